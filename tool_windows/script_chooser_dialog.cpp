#include "tool_windows/script_chooser_dialog.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/shared_handlers.h"

namespace {

enum {
    ID_SCRIPT_CHOOSER_DIALOG = 30200,
    ID_SCRIPT_LIST = 30201,
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(ScriptChooserDialog, wxDialog);

wxBEGIN_EVENT_TABLE(ScriptChooserDialog, wxDialog)
    EVT_INIT_DIALOG(ScriptChooserDialog::on_script_chooser_init)
    EVT_SHARED_HANDLER(wxEVT_CLOSE_WINDOW, wxID_ANY, dialog_end_modal_cancel)
    EVT_LISTBOX(ID_SCRIPT_LIST, ScriptChooserDialog::on_script_selected)
    EVT_LISTBOX_DCLICK(ID_SCRIPT_LIST, ScriptChooserDialog::on_script_activated)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_OK, dialog_end_modal_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, dialog_end_modal_cancel)
wxEND_EVENT_TABLE()

ScriptChooserDialog::ScriptChooserDialog() = default;

ScriptChooserDialog::ScriptChooserDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& position, const wxSize& size, long style)
{
    script_chooser_dialog_create(parent, id, caption, position, size, style);
}

ScriptChooserDialog::~ScriptChooserDialog() = default;

bool ScriptChooserDialog::script_chooser_dialog_create(wxWindow* parent, wxWindowID, const wxString& caption,
                                                       const wxPoint&, const wxSize& size, long)
{
    // Command events of the controls stop at the dialog instead of travelling on to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_SCRIPT_CHOOSER_DIALOG, caption, wxDefaultPosition, size, TOOL_DIALOG_STYLE);
    script_chooser_dialog_create_controls();
    // Fits the window to its controls and makes that its minimum size, so the size given to Create
    // does not last.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    fit_to_title(*this);
    // Centred last, because the steps above still change the size.
    Centre(wxBOTH);
    return true;
}

void ScriptChooserDialog::script_chooser_dialog_create_controls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    script_list = new wxListBox(this, ID_SCRIPT_LIST, wxDefaultPosition, wxSize(-1, 150), 0, nullptr, wxLB_SINGLE);
    top->Add(script_list, 0, wxEXPAND | wxALL, 5);
    add_ok_cancel_buttons(*this, *top, wxALIGN_CENTER_HORIZONTAL | wxALL);
}

wxString ScriptChooserDialog::script_folder()
{
    // The working directory is read at each call, so the path follows it if it changes. For the
    // name "home" the result is <working directory>/scripts/home.lua.
    return wxGetCwd() + wxFILE_SEP_PATH + SCRIPT_FOLDER + wxFILE_SEP_PATH;
}

wxString ScriptChooserDialog::script_path_of(const wxString& name)
{
    return script_folder() + name + SCRIPT_SUFFIX;
}

void ScriptChooserDialog::on_script_chooser_init(wxInitDialogEvent& event)
{
    const wxString folder = script_folder();
    // Made when missing, so that opening it below does not fail and a first run shows an empty
    // list. Mkdir creates just this last level.
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0777);
    wxArrayString names;
    wxDir listing(folder);
    if (listing.IsOpened()) {
        wxString entry;
        bool more = listing.GetFirst(&entry, SCRIPT_PATTERN, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        // The limit counts entries before the sort: beyond 10000 matches, the ones listed are
        // those the folder yields first.
        while (more && static_cast<int>(names.size()) < SCRIPT_LIST_LIMIT) {
            wxString name;
            // Only the last extension goes: "a.b.lua" is listed as "a.b", and script_path_of puts
            // ".lua" back.
            wxFileName::SplitPath(folder + entry, nullptr, &name, nullptr);
            names.Add(name);
            more = listing.GetNext(&entry);
        }
    }
    // Sorted, so the operator finds a script whatever order the folder gives.
    names.Sort();
    if (!names.empty())
        script_list->Append(names);
    if (script_list->GetCount() > 0) {
        // Selecting from code sends no list box event, so the path has to be set here as well.
        // With an empty list it stays empty.
        script_list->SetSelection(0);
        script_path = script_path_of(script_list->GetString(0));
    }
    event.Skip();
}

void ScriptChooserDialog::on_script_selected(wxCommandEvent& event)
{
    const int row = event.GetInt();
    // A row of -1, meaning no selection, keeps the path chosen before.
    if (row >= 0 && static_cast<unsigned>(row) < script_list->GetCount())
        script_path = script_path_of(script_list->GetString(row));
}

void ScriptChooserDialog::on_script_activated(wxCommandEvent& event)
{
    // Takes the row first, so the path is current when the dialog ends with OK.
    on_script_selected(event);
    end_dialog(*this, wxID_OK);
}
