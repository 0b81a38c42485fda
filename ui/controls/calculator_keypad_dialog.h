#pragma once

#include <wx/dialog.h>

#include "ui/controls/keypad_engine.h"

// A small modal calculator without a caption bar. It has no display of its own: it edits the
// text of its source window (a value label) live, and always ends with wxID_OK; the caller reads
// the source window's text afterwards. It blocks the propagation of its key events, whose ids
// are shared with the main window's commands.
class CalculatorKeypadDialog : public wxDialog {
public:
    CalculatorKeypadDialog() = default;  // for the class factory: no window yet
    // id is not used; the creator places the dialog.
    CalculatorKeypadDialog(wxWindow* parent, wxWindow* source_window, wxWindowID id, const wxString& title);

private:
    void keypad_create_controls();
    void keypad_on_key(wxCommandEvent& event);

    wxWindow* source_window = nullptr;  // not owned
    KeypadState state;

    wxDECLARE_DYNAMIC_CLASS(CalculatorKeypadDialog);
};
