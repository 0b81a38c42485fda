#pragma once

#include <wx/dialog.h>
#include <wx/listbox.h>

// Lets the operator pick one script of the script folder below the working directory; the dialog
// only lists and builds the path, its creator runs the script.
class ScriptChooserDialog : public wxDialog {
public:
    ScriptChooserDialog();
    // The id, position and style are the dialog's own; the arguments are not used.
    ScriptChooserDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                        long style = 0);
    ~ScriptChooserDialog() override;

    bool script_chooser_dialog_create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                      const wxPoint& position, const wxSize& size, long style);
    // The chosen script's path; empty when nothing was chosen.
    wxString get_selected_path() const { return script_path; }

    // The folder that holds the scripts, with a trailing separator, and the path of a listed name.
    static wxString script_folder();
    static wxString script_path_of(const wxString& name);

    wxListBox* script_list = nullptr;  // a child: wx deletes it with us
    wxString script_path;

private:
    void script_chooser_dialog_create_controls();
    void on_script_chooser_init(wxInitDialogEvent& event);
    void on_script_selected(wxCommandEvent& event);
    void on_script_activated(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ScriptChooserDialog);
    wxDECLARE_EVENT_TABLE();
};

constexpr const char* SCRIPT_FOLDER = "scripts";
constexpr const char* SCRIPT_PATTERN = "*.lua";  // five characters
constexpr const char* SCRIPT_SUFFIX = ".lua";
// The most entries the dialog lists: a folder is the operator's, but not without end.
constexpr int SCRIPT_LIST_LIMIT = 10000;
