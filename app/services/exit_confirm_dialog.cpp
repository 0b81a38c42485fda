#include "app/services/exit_confirm_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/event_table_entry.h"
#include "ui/toolkit/shared_handlers.h"

namespace {

// wxTRANSLATE only marks a text for the catalogs; the lookup has to wait until the controls are
// made, when a catalog can be installed.
const char* const EXIT_QUESTION = wxTRANSLATE("Do you really want to end the program?");
const char* const EXIT_SKIP_LABEL = wxTRANSLATE("Do not ask again");
const char* const EXIT_YES_LABEL = wxTRANSLATE("&Yes");
const char* const EXIT_NO_LABEL = wxTRANSLATE("&No");
constexpr int BORDER = 5;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(ExitConfirmDialog, wxDialog);

// Close and button events have different classes, so the handler they share takes the common base
// wxEvent.
wxBEGIN_EVENT_TABLE(ExitConfirmDialog, wxDialog)
    EVT_ANY_EVENT(wxEVT_CLOSE_WINDOW, wxID_ANY, ExitConfirmDialog::exit_confirm_dialog_on_no)
    EVT_BUTTON(wxID_YES, ExitConfirmDialog::exit_confirm_dialog_on_yes)
    EVT_ANY_EVENT(wxEVT_BUTTON, wxID_NO, ExitConfirmDialog::exit_confirm_dialog_on_no)
wxEND_EVENT_TABLE()

ExitConfirmDialog::ExitConfirmDialog() = default;

ExitConfirmDialog::ExitConfirmDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& position, const wxSize& size, long style)
{
    exit_confirm_dialog_create(parent, id, caption, position, size, style);
}

ExitConfirmDialog::~ExitConfirmDialog() = default;

bool ExitConfirmDialog::exit_confirm_dialog_create(wxWindow* parent, wxWindowID, const wxString& caption,
                                                   const wxPoint&, const wxSize& size, long)
{
    // Keeps the command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, EXIT_CONFIRM_DIALOG_ID, caption, wxDefaultPosition, size, EXIT_CONFIRM_DIALOG_STYLE))
        return false;
    exit_confirm_dialog_create_controls();
    // This fits the window to its contents and makes that the minimum size, so centring must
    // follow it.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ExitConfirmDialog::exit_confirm_dialog_create_controls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    const int flags = wxALL | wxALIGN_CENTER_HORIZONTAL;
    column->Add(BORDER, BORDER, 0, flags, BORDER);
    column->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(EXIT_QUESTION)), 0, flags, BORDER);
    column->Add(BORDER, BORDER, 0, flags, BORDER);
    skip_check_box = new wxCheckBox(this, EXIT_CONFIRM_CHECK_BOX_ID, wxGetTranslation(EXIT_SKIP_LABEL));
    skip_check_box->SetValue(false);
    column->Add(skip_check_box, 0, flags, BORDER);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* yes = new_button(this, wxID_YES, EXIT_YES_LABEL);
    buttons->AddButton(yes);
    buttons->AddButton(new_button(this, wxID_NO, EXIT_NO_LABEL));
    // Realize puts the added buttons in the platform's usual order; without it they would not be
    // laid out.
    buttons->Realize();
    column->Add(buttons, 0, flags, BORDER);
    // Return answers the question, not the check box; Escape answers No, as the close box does.
    yes->SetDefault();
    yes->SetFocus();
    SetEscapeId(wxID_NO);
}

bool ExitConfirmDialog::do_not_ask_again() const
{
    // Before the controls exist the answer is false, so the question would be asked again.
    return skip_check_box != nullptr && skip_check_box->GetValue();
}

void ExitConfirmDialog::exit_confirm_dialog_on_yes(wxCommandEvent&)
{
    end_dialog(*this, wxID_YES);
}

void ExitConfirmDialog::exit_confirm_dialog_on_no(wxEvent&)
{
    end_dialog(*this, wxID_NO);
}
