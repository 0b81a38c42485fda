/*
 * Builds a form with a name field and a template field and hands the typed texts back through two
 * getters. Both constructors start with null control pointers; the create step then makes the
 * window, its controls and its final size, in that order, and the getters may be called only after
 * it. The browse button puts a bare file name, not a path, into the template field.
 */
#include "app/projects/folder_name_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/projects/configuration_folders.h"
#include "app/projects/project_dialog_texts.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/shared_handlers.h"

namespace {

enum { ID_FOLDER_NAME_DIALOG = 10150, ID_TEMPLATE_FIELD = 10154, ID_BROWSE_TEMPLATE = 10155, ID_NAME_FIELD = 11151 };

}  // namespace

// An object made through the default constructor, as run-time creation by class name does, has no
// window until folder_name_dialog_create is called.
wxIMPLEMENT_DYNAMIC_CLASS(FolderNameDialog, wxDialog);

wxBEGIN_EVENT_TABLE(FolderNameDialog, wxDialog)
    EVT_SHARED_HANDLER(wxEVT_CLOSE_WINDOW, wxID_ANY, dialog_end_modal_cancel)
    EVT_BUTTON(ID_BROWSE_TEMPLATE, FolderNameDialog::on_browse_template)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_OK, dialog_end_modal_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, dialog_end_modal_cancel)
wxEND_EVENT_TABLE()

FolderNameDialog::FolderNameDialog(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    Init();
    folder_name_dialog_create(parent, caption, size);
}

void FolderNameDialog::Init()
{
    name_field = nullptr;
    template_label = nullptr;
    template_field = nullptr;
    browse_button = nullptr;
}

bool FolderNameDialog::folder_name_dialog_create(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_FOLDER_NAME_DIALOG, caption, wxDefaultPosition, size, PROJECT_DIALOG_STYLE);
    folder_name_dialog_create_controls();
    // The sizer's minimum size is applied first and the title fit after it; centring comes last
    // because it depends on the final size.
    GetSizer()->SetSizeHints(this);
    fit_to_title(*this);
    Centre(wxBOTH);
    return true;
}

void FolderNameDialog::folder_name_dialog_create_controls()
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    wxFlexGridSizer* grid = new wxFlexGridSizer(0, 3, 0, 0);
    column->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    constexpr int LABEL_FLAGS = wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL;
    constexpr int CELL_FLAGS = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL;
    grid->Add(new wxStaticText(this, wxID_STATIC, _(FOLDER_NAME_LABEL)), 0, LABEL_FLAGS, 2);
    name_field = new wxTextCtrl(this, ID_NAME_FIELD, wxEmptyString);
    grid->Add(name_field, 0, CELL_FLAGS, 2);
    // A spacer fills the third cell of the name row; without it the template label would move up
    // into that row.
    grid->Add(5, 5, 0, CELL_FLAGS, 2);
    template_label = new wxStaticText(this, wxID_STATIC, _("Template:"));
    grid->Add(template_label, 0, LABEL_FLAGS, 2);
    template_field = new wxTextCtrl(this, ID_TEMPLATE_FIELD, wxEmptyString);
    grid->Add(template_field, 0, CELL_FLAGS, 2);
    browse_button = new wxButton(this, ID_BROWSE_TEMPLATE, _("..."), wxDefaultPosition, wxSize(35, -1));
    grid->Add(browse_button, 0, CELL_FLAGS, 2);
    add_ok_cancel_buttons(*this, *column, wxALIGN_RIGHT | wxALL)->SetDefault();  // Enter in the name field confirms
}

wxString FolderNameDialog::get_folder_name() const
{
    return name_field->GetValue();
}

wxString FolderNameDialog::get_template_name() const
{
    return template_field->GetValue();
}

void FolderNameDialog::on_browse_template(wxCommandEvent&)
{
    wxFileDialog chooser(this, _("Choose a template archive"), template_folder(wxGetCwd()), wxEmptyString,
                         _(TEMPLATE_FILE_TYPES), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    wxString path;
    const bool chosen = show_file_dialog(chooser, path) == wxID_OK;
    // Only the file name is kept, so /work/templates/base.zip becomes base.zip; a cancelled choice
    // empties the field, including a name typed before.
    template_field->SetValue(chosen ? wxFileName(path).GetFullName() : wxString());
}
