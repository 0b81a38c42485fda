#pragma once

#include <wx/dialog.h>

#include "app/startup/selected_path.h"

class wxTextCtrl;

// Asks for one name, shown pre-filled with the value the caller set; OK takes the field's text.
class NameEntryDialog : public wxDialog, public SelectedPath {
public:
    NameEntryDialog() { Init(); }
    NameEntryDialog(wxWindow* parent, const wxString& caption, const wxSize& size);

    bool name_entry_dialog_create(wxWindow* parent, const wxString& caption, const wxSize& size);
    void set_value(const wxString& value) { selected_name = value; }

    wxTextCtrl* name_field;

private:
    void Init();
    void name_entry_dialog_create_controls();
    void on_name_entry_ok(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(NameEntryDialog);
    wxDECLARE_EVENT_TABLE();
};
