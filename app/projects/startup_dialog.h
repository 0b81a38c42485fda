#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include "app/startup/selected_path.h"

class FolderNameDialog;
class wxListBox;

// The modal chooser of a configuration folder below the working directory's configuration root:
// lists the folders and creates, copies, reports on, deletes and imports them. The chosen folder's
// name (not a path) comes back through get_selected_path.
class StartupDialog : public wxDialog, public SelectedPath {
public:
    StartupDialog() { Init(); }
    StartupDialog(const wxString& caption, const wxSize& size);

    bool startup_dialog_create(const wxString& caption, const wxSize& size);

    wxListBox* folder_list;
    wxArrayString folder_names;

private:
    void Init();
    void startup_dialog_create_controls();
    // Adds name to the rows, sorts them and selects it.
    void add_name_to_list(const wxString& name);
    void on_startup_init_dialog(wxInitDialogEvent& event);
    void on_folder_list_select(wxCommandEvent& event);
    void on_folder_list_activate(wxCommandEvent& event);
    // Shows dialog until it ends with a name that can be a folder (true) or is cancelled (false).
    bool ask_folder_name(FolderNameDialog& dialog, wxString& name);
    void on_new_folder(wxCommandEvent& event);
    void on_copy_folder(wxCommandEvent& event);
    void on_folder_report(wxCommandEvent& event);
    void on_delete_folder(wxCommandEvent& event);
    void on_import_archive(wxCommandEvent& event);
    void on_startup_ok(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(StartupDialog);
    wxDECLARE_EVENT_TABLE();
};

// Shows the dialog as the application's start-up does; the chosen folder name, or empty.
wxString choose_start_folder_with_dialog();
