#include "app/projects/name_entry_dialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "app/projects/project_dialog_texts.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/shared_handlers.h"

namespace {

enum { ID_ENTERED_NAME_FIELD = 30901 };

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(NameEntryDialog, wxDialog);

wxBEGIN_EVENT_TABLE(NameEntryDialog, wxDialog)
    EVT_SHARED_HANDLER(wxEVT_CLOSE_WINDOW, wxID_ANY, dialog_end_modal_cancel)
    EVT_BUTTON(wxID_OK, NameEntryDialog::on_name_entry_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, dialog_end_modal_cancel)
wxEND_EVENT_TABLE()

NameEntryDialog::NameEntryDialog(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    Init();
    name_entry_dialog_create(parent, caption, size);
}

void NameEntryDialog::Init()
{
    name_field = nullptr;
}

bool NameEntryDialog::name_entry_dialog_create(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, wxID_ANY, caption, wxDefaultPosition, size, PROJECT_DIALOG_STYLE);
    name_entry_dialog_create_controls();
    // Shrinks or grows the window to its controls, replacing the size passed in, so the controls
    // must exist by now.
    GetSizer()->SetSizeHints(this);
    fit_to_title(*this);
    Centre(wxBOTH);
    return true;
}

void NameEntryDialog::name_entry_dialog_create_controls()
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    wxStaticText* prompt = new wxStaticText(this, wxID_STATIC, _("Name of the imported configuration folder:"));
    // Breaks the prompt at 200 pixels before the sizer measures it, so that a long translation
    // does not widen the dialog.
    prompt->Wrap(200);
    column->Add(prompt, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _(FOLDER_NAME_LABEL), wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator keeps a pointer to selected_name, which lives in the same dialog object. No
    // filter is set, so any text is accepted, an empty one included.
    name_field = new wxTextCtrl(this, ID_ENTERED_NAME_FIELD, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                wxTextValidator(wxFILTER_NONE, &selected_name));
    row->Add(name_field, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    add_ok_cancel_buttons(*this, *column, wxALIGN_RIGHT | wxALL)->SetDefault();  // Enter in the name field confirms
}

void NameEntryDialog::on_name_entry_ok(wxCommandEvent&)
{
    // Stored before the dialog ends, so the caller finds the new name as soon as ShowModal
    // returns.
    selected_name = name_field->GetValue();
    end_dialog(*this, wxID_OK);
}
