#pragma once

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// Asks for the name of a configuration folder and, optionally, the file name of a template
// archive, which the browse button picks from the template folder. It checks nothing: the
// command that shows it does.
class FolderNameDialog : public wxDialog {
public:
    FolderNameDialog() { Init(); }
    FolderNameDialog(wxWindow* parent, const wxString& caption, const wxSize& size);

    bool folder_name_dialog_create(wxWindow* parent, const wxString& caption, const wxSize& size);
    wxString get_folder_name() const;
    wxString get_template_name() const;

    wxTextCtrl* name_field;
    wxStaticText* template_label;
    wxTextCtrl* template_field;
    wxButton* browse_button;

private:
    void Init();
    void folder_name_dialog_create_controls();
    void on_browse_template(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(FolderNameDialog);
    wxDECLARE_EVENT_TABLE();
};
