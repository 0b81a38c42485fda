#pragma once

#include <wx/dialog.h>

#include <functional>

#include "ui/controls/keypad_engine.h"

// A small modal calculator without a caption bar. It has no display of its own: it edits the
// text of its source window (a value label) live, and always ends with wxID_OK; the caller reads
// the source window's text afterwards. It blocks the propagation of its key events, whose ids
// are shared with the main window's commands. Digits, '.' and ',', Backspace, Return and Escape
// typed on the keyboard act as its keys. Its keys keep at least their minimum size whatever frame
// the window manager adds once it is shown.
class CalculatorKeypadDialog : public wxDialog {
public:
    CalculatorKeypadDialog() = default;  // for the class factory: no window yet
    // id is not used; the creator places the dialog.
    CalculatorKeypadDialog(wxWindow* parent, wxWindow* source_window, wxWindowID id, const wxString& title);

    // Where the keypad goes for its window size; applied again once it is shown, since a window
    // manager may place a new window on its own and change its size by its frame.
    void set_placement(std::function<wxPoint(const wxSize&)> placement);

private:
    void keypad_create_controls();
    void keypad_on_key(wxCommandEvent& event);
    void keypad_on_typed(wxKeyEvent& event);
    void keypad_on_size(wxSizeEvent& event);
    void keypad_on_show(wxShowEvent& event);
    void keypad_fit_keys();
    void keypad_place();
    void keypad_present();

    std::function<wxPoint(const wxSize&)> placement;
    bool fitting = false;  // a fit to the keys' room is queued

    wxWindow* source_window = nullptr;  // not owned
    KeypadState state;

    wxDECLARE_DYNAMIC_CLASS(CalculatorKeypadDialog);
};
