#include "app/projects/startup_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "app/projects/app_paths.h"
#include "app/projects/busy_progress.h"
#include "app/projects/configuration_folders.h"
#include "app/projects/folder_document.h"
#include "app/projects/folder_name_dialog.h"
#include "app/projects/folder_operations.h"
#include "app/projects/list_report_dialog.h"
#include "app/projects/name_entry_dialog.h"
#include "app/projects/project_dialog_texts.h"
#include "app/projects/project_literals.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/shared_handlers.h"

namespace {

// Except for the dialog's own ID, each value ties a control to its row in the event table, so two
// equal values would send one button's click to another's handler.
enum {
    ID_STARTUP_DIALOG = 11054,
    ID_FOLDER_LIST = 11055,
    ID_NEW_FOLDER = 11056,
    ID_DELETE_FOLDER = 11057,
    ID_COPY_FOLDER = 11148,
    ID_FOLDER_REPORT = 11149,
    ID_IMPORT_ARCHIVE = 10000,
};

// Only marked for translation here; _() translates it at each use. It serves as the button's label
// and, without its "&", as the title of the report.
constexpr const char* FOLDER_REPORT_LABEL = wxTRANSLATE("&Documents...");
constexpr int MAX_LISTED_LEFT_OUT = 20;  // named in the import's message; the rest are counted

void show_message(const wxString& message, const wxString& caption, wxWindow* parent)
{
    show_message_box(message, caption, wxOK | wxCENTRE, parent);
}

// Builds one line per name up to the limit, then a count: 23 names give 20 lines and "and 3
// more.", while exactly 20 give no last line. The count is unsigned, so the subtraction must stay
// behind the size test.
wxString left_out_message(const wxArrayString& names)
{
    wxString message = _("These entries of the archive are no part of a project and were not copied:");
    for (size_t index = 0; index < names.size() && index < static_cast<size_t>(MAX_LISTED_LEFT_OUT); ++index)
        message += "\n" + names[index];
    if (names.size() > static_cast<size_t>(MAX_LISTED_LEFT_OUT))
        message += wxString::Format(_("\nand %zu more."), names.size() - MAX_LISTED_LEFT_OUT);
    return message;
}

}  // namespace

// Lets wxWidgets create the class by name, which needs the default constructor; an object made
// that way has no window until startup_dialog_create runs.
wxIMPLEMENT_DYNAMIC_CLASS(StartupDialog, wxDialog);

// Cancel goes to a shared handler of the toolkit, not to a method of this class, so a caller must
// look at ShowModal's result before using the name.
wxBEGIN_EVENT_TABLE(StartupDialog, wxDialog)
    EVT_INIT_DIALOG(StartupDialog::on_startup_init_dialog)
    EVT_LISTBOX(ID_FOLDER_LIST, StartupDialog::on_folder_list_select)
    EVT_LISTBOX_DCLICK(ID_FOLDER_LIST, StartupDialog::on_folder_list_activate)
    EVT_BUTTON(ID_NEW_FOLDER, StartupDialog::on_new_folder)
    EVT_BUTTON(ID_COPY_FOLDER, StartupDialog::on_copy_folder)
    EVT_BUTTON(ID_FOLDER_REPORT, StartupDialog::on_folder_report)
    EVT_BUTTON(ID_DELETE_FOLDER, StartupDialog::on_delete_folder)
    EVT_BUTTON(ID_IMPORT_ARCHIVE, StartupDialog::on_import_archive)
    EVT_BUTTON(wxID_OK, StartupDialog::on_startup_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, dialog_end_modal_cancel)
wxEND_EVENT_TABLE()

StartupDialog::StartupDialog(const wxString& caption, const wxSize& size)
{
    Init();
    startup_dialog_create(caption, size);
}

// Must run before the controls are made: afterwards it would wipe the list pointer that
// startup_dialog_create_controls sets.
void StartupDialog::Init()
{
    folder_list = nullptr;
    selected_name.clear();
    folder_names.clear();
}

// Second step of construction, after Init. The order matters: the sizer must hold its controls
// before SetSizeHints can measure them, and centring needs the final size. SetSizeHints fits the
// window to its controls, so the size handed in is only a starting value.
bool StartupDialog::startup_dialog_create(const wxString& caption, const wxSize& size)
{
    // Command events of the controls stop at the dialog and do not climb to a parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(nullptr, ID_STARTUP_DIALOG, caption, wxDefaultPosition, size, PROJECT_DIALOG_STYLE);
    startup_dialog_create_controls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// The list takes the spare width and height (proportion 1), while the button column keeps its
// natural width. Nothing made with new is deleted here: the window owns its sizer and its child
// windows.
void StartupDialog::startup_dialog_create_controls()
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND | wxALL, 5);
    wxStaticBoxSizer* folders = new wxStaticBoxSizer(wxVERTICAL, this, _("Configuration folders"));
    row->Add(folders, 1, wxEXPAND | wxALL, 5);
    // The parent is the static box, not the dialog, as wxWidgets recommends for controls inside a
    // wxStaticBoxSizer.
    folder_list = new wxListBox(folders->GetStaticBox(), ID_FOLDER_LIST, wxDefaultPosition, wxSize(150, 200),
                                wxArrayString(), wxLB_SINGLE);
    folders->Add(folder_list, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_NEW_FOLDER, _("&New...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_COPY_FOLDER, _("Co&py...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_FOLDER_REPORT, _(FOLDER_REPORT_LABEL)), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_DELETE_FOLDER, _("&Delete")), 0, wxEXPAND | wxALL, 5);
    wxBoxSizer* bottom = new wxBoxSizer(wxHORIZONTAL);
    // Takes the height left below the other buttons, so that Import sits at the bottom.
    buttons->Add(bottom, 1, wxEXPAND, 0);
    bottom->Add(new wxButton(this, ID_IMPORT_ARCHIVE, _("&Import...")), 1, wxALIGN_BOTTOM | wxALL, 5);
    add_ok_cancel_buttons(*this, *column, wxALIGN_RIGHT | wxALL)->SetDefault();
}

// Runs when the dialog is about to be shown. A missing root leaves the list and selected_name
// empty, but the dialog still opens. folder_names is filled here only: later changes start from
// the list box's own rows, so it does not follow creations or deletions.
void StartupDialog::on_startup_init_dialog(wxInitDialogEvent&)
{
    if (!list_configuration_folders(configuration_root(wxGetCwd()), folder_names)) {
        show_message(wxString::Format(_("There is no folder \"%s\" in the working directory: no configuration folder "
                                        "can be listed."),
                                      CONFIG_ROOT_FOLDER_NAME),
                     _("Configuration folders"), this);
        return;
    }
    folder_list->Clear();
    folder_list->Append(folder_names);
    if (!folder_names.empty()) {
        folder_list->SetSelection(0);
        selected_name = folder_list->GetString(0);
    }
    folder_list->SetFocus();  // arrow keys and Enter choose a folder at once
}

// Starts from the rows shown, not from the disk, so folders that appeared meanwhile are not picked
// up. The name is looked up again because its index depends on the new order; the comparison
// respects case, so "Plant" is not taken for "plant".
void StartupDialog::add_name_to_list(const wxString& name)
{
    const wxArrayString rows = rows_with_name(folder_list->GetStrings(), name);
    folder_list->Clear();
    folder_list->Append(rows);
    folder_list->SetSelection(rows.Index(name, true));
    selected_name = name;
    folder_list->SetFocus();  // Enter now starts on the new folder
}

void StartupDialog::on_folder_list_select(wxCommandEvent& event)
{
    selected_name = event.GetString();
}

// A double click selects and confirms in one step. The name is stored before the dialog ends,
// since the caller reads it once ShowModal has returned.
void StartupDialog::on_folder_list_activate(wxCommandEvent& event)
{
    selected_name = event.GetString();
    end_dialog(*this, wxID_OK);
}

// Takes the row highlighted at this moment. With none, the stored name stays, and that is empty
// once the last folder was deleted, so OK can end with an empty name.
void StartupDialog::on_startup_ok(wxCommandEvent&)
{
    if (folder_list->GetSelection() != wxNOT_FOUND)
        selected_name = folder_list->GetStringSelection();
    end_dialog(*this, wxID_OK);
}

bool StartupDialog::ask_folder_name(FolderNameDialog& dialog, wxString& name)
{
    // A refused name comes back in the dialog, as typed, for the operator to correct it.
    for (;;) {
        if (dialog.ShowModal() != wxID_OK)
            return false;
        name = dialog.get_folder_name();
        if (accept_folder_name(name, this))
            return true;
        dialog.name_field->SetFocus();
        dialog.name_field->SelectAll();
    }
}

void StartupDialog::on_new_folder(wxCommandEvent&)
{
    FolderNameDialog dialog(this, _(FOLDER_NAME_CAPTION), wxSize(250, 100));
    wxString name;
    if (!ask_folder_name(dialog, name))
        return;
    if (create_configuration_folder(wxGetCwd(), name, dialog.get_template_name(), this))
        add_name_to_list(name);
}

void StartupDialog::on_copy_folder(wxCommandEvent&)
{
    if (selected_name.empty())
        return;  // the root itself is no folder to copy
    FolderNameDialog dialog(this, _(FOLDER_NAME_CAPTION), wxSize(250, 100));
    dialog.SetTitle(_("Copy of the configuration folder ") + selected_name);
    fit_to_title(dialog);
    dialog.Centre(wxBOTH);
    wxString name;
    if (ask_folder_name(dialog, name) && copy_configuration_folder(wxGetCwd(), selected_name, name, this))
        add_name_to_list(name);
}

void StartupDialog::on_folder_report(wxCommandEvent&)
{
    if (selected_name.empty())
        return;
    ListReportDialog dialog(this, wxStripMenuCodes(_(FOLDER_REPORT_LABEL)), wxSize(400, 300));
    dialog.folder_name = selected_name;
    dialog.ShowModal();
}

void StartupDialog::on_delete_folder(wxCommandEvent&)
{
    if (selected_name.empty())
        return;
    const int remembered = folder_list->GetSelection();
    if (show_message_box(_("Delete the configuration folder \"") + selected_name + _("\" with everything in it?"),
                         _("Delete folder"), wxYES_NO | wxCENTRE, this) != wxYES)
        return;
    const wxString working = wxGetCwd();
    if (!delete_folder_recursive(configuration_folder(working, selected_name), configuration_root(working)))
        return;
    const RowsAfterDelete after = rows_after_delete(folder_list->GetStrings(), selected_name, remembered);
    folder_list->Clear();
    folder_list->Append(after.rows);
    if (after.selection < 0) {
        selected_name.clear();
        return;
    }
    folder_list->SetSelection(after.selection);
    selected_name = folder_list->GetString(static_cast<unsigned int>(after.selection));
}

void StartupDialog::on_import_archive(wxCommandEvent&)
{
    const wxString working = wxGetCwd();
    wxString archive;
    {
        wxFileDialog chooser(this, _("Import a project archive"), working, wxEmptyString,
                             _("Project archives (*.zip)|*.zip|All files (*)|*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (show_file_dialog(chooser, archive) != wxID_OK)
            return;
    }
    const wxString work = join_path(working, IMPORT_WORK_FOLDER_NAME);
    // A work folder that stays behind would be merged by the next import: it must go, or the import stops.
    const auto remove_work = [&] {
        if (!wxDirExists(work) && !wxFileExists(work) && !wxFileName::Exists(work, wxFILE_EXISTS_SYMLINK))
            return true;
        if (delete_folder_recursive(work, working))
            return true;
        show_message(wxString::Format(_("The work folder \"%s\" of the import could not be removed. Remove it by "
                                        "hand before the next import."),
                                      work),
                     _("Import"), this);
        return false;
    };
    if (!remove_work())
        return;
    wxString failure;
    wxArrayString skipped;
    bool unpacked = false;
    {
        BusyProgress busy(this, _("Import"), _("Unpacking the archive..."));
        unpacked = unpack_project_archive(archive, work, failure, &skipped, busy.progress());
    }
    if (!unpacked) {
        remove_work();  // what was written goes before the operator reads why
        show_message(failure, _("Import"), this);
        return;
    }
    ImportPlan plan = plan_import(work);
    WX_APPEND_ARRAY(plan.left_out, skipped);
    if (plan.project_name.empty()) {
        remove_work();
        show_message(wxString::Format(_("The archive \"%s\" holds no configuration folder."), archive), _("Import"),
                     this);
        return;
    }
    const wxString imported_root = join_path(work, CONFIG_ROOT_FOLDER_NAME);
    wxString name = plan.project_name;
    {
        NameEntryDialog dialog(this, _("Import"), wxSize(400, 300));
        dialog.set_value(name);
        if (dialog.ShowModal() != wxID_OK) {
            remove_work();
            return;
        }
        const wxString new_name = dialog.get_selected_path();
        if (!accept_folder_name(new_name, this)) {
            remove_work();
            return;
        }
        if (new_name != name) {
            if (!wxRenameFile(join_path(imported_root, name), join_path(imported_root, new_name), false)) {
                remove_work();
                return;
            }
            write_folder_document(join_path(join_path(imported_root, new_name), FOLDER_DOCUMENT_NAME), new_name,
                                  nullptr);
            name = new_name;
            plan.project_name = new_name;
        }
    }
    // A folder without its document would be listed now and gone at the next start: it gets one,
    // unless it is merged into a folder that has one.
    const wxString document = join_path(join_path(imported_root, name), FOLDER_DOCUMENT_NAME);
    const wxString no_template;
    const auto written_quietly = [&] {
        wxLogNull quiet;  // the message below says it: no log box of its own before it
        return write_folder_document(document, name, &no_template);
    };
    if (!wxFileExists(document) && !wxFileExists(join_path(configuration_folder(working, name), FOLDER_DOCUMENT_NAME)) &&
        !written_quietly()) {
        remove_work();
        show_message(wxString::Format(_("The imported folder \"%s\" has no folder document, and none could be "
                                        "written: nothing was imported."),
                                      name),
                     _("Import"), this);
        return;
    }
    if (!plan.left_out.empty())
        show_message(left_out_message(plan.left_out), _("Import"), this);
    MergeReport merged;
    {
        BusyProgress busy(this, _("Import"), _("Copying the project..."));
        merged = merge_import(work, working, plan, busy.progress());
    }
    remove_work();  // one that stays is reported there
    switch (merged.outcome) {
    case MergeOutcome::MERGED:
        // Names differing by case are other folders: rows are found by their exact text.
        if (const int existing = folder_list->FindString(name, true); existing == wxNOT_FOUND) {
            add_name_to_list(name);
        } else {
            folder_list->SetSelection(existing);
            selected_name = name;
        }
        folder_list->EnsureVisible(folder_list->GetSelection());
        break;
    case MergeOutcome::REFUSED:
        show_message(wxString::Format(_("The project \"%s\" does not fit into the working directory (see the log): "
                                        "nothing was imported."),
                                      name),
                     _("Import"), this);
        break;
    case MergeOutcome::CANCELLED:
        show_message(_("The import was cancelled before anything was copied: nothing was imported."), _("Import"),
                     this);
        break;
    case MergeOutcome::FAILED:
        show_message(wxString::Format(_("The import of \"%s\" stopped at a file that could not be copied (see the "
                                        "log): %d files were copied and stay, %d were not copied."),
                                      name, merged.copied, merged.not_copied),
                     _("Import"), this);
        break;
    }
}

// An empty result means Cancel, or OK with no folder selected; the caller cannot tell the two
// apart.
wxString choose_start_folder_with_dialog()
{
    StartupDialog dialog(_(STARTUP_DIALOG_CAPTION), wxSize(400, 350));
    return dialog.ShowModal() == wxID_OK ? dialog.get_selected_path() : wxString();
}
