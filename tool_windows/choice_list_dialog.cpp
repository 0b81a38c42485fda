/*
 * Builds a modal dialog around a single list and hands back the text of the chosen row. The full
 * constructor runs the create method, which makes the window, then its controls, then fits and
 * centres it. After the default constructor the create method has to be called before the list is
 * filled or read. A double click or OK accepts; Cancel or closing the window cancels, and all of
 * them end the modal loop through shared handlers.
 */
#include "tool_windows/choice_list_dialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/shared_handlers.h"
#include "tool_windows/tool_pictures.h"

namespace {

enum {
    ID_CHOICE_LIST_DIALOG = 10214,
    ID_CHOICE_LIST = 10215,
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(ChoiceListDialog, wxDialog);

wxBEGIN_EVENT_TABLE(ChoiceListDialog, wxDialog)
    EVT_SHARED_HANDLER(wxEVT_CLOSE_WINDOW, wxID_ANY, dialog_end_modal_cancel)
    EVT_SHARED_HANDLER(wxEVT_LISTBOX_DCLICK, ID_CHOICE_LIST, dialog_end_modal_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_OK, dialog_end_modal_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, dialog_end_modal_cancel)
wxEND_EVENT_TABLE()

ChoiceListDialog::ChoiceListDialog() = default;

ChoiceListDialog::ChoiceListDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& position, const wxSize& size, long style)
{
    choice_list_dialog_create(parent, id, caption, position, size, style);
}

bool ChoiceListDialog::choice_list_dialog_create(wxWindow* parent, wxWindowID, const wxString& caption,
                                                 const wxPoint&, const wxSize& size, long)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_CHOICE_LIST_DIALOG, caption, wxDefaultPosition, size, TOOL_DIALOG_STYLE);
    choice_list_dialog_create_controls();
    // The toolkit selects the first row of a list that gets the focus: the list starts without one.
    FindWindow(wxID_OK)->SetFocus();
    SetIcon(choice_list_dialog_icon(CHOICE_LIST_ICON_NAME));
    // Fits the window to its controls and makes that its smallest size. Centring comes after it
    // because it depends on the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ChoiceListDialog::choice_list_dialog_create_controls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    choice_list = new wxListBox(this, ID_CHOICE_LIST, wxDefaultPosition, wxSize(300, 200), 0, nullptr, wxLB_SINGLE);
    // The list alone has a stretch factor, so it takes up the height gained when the dialog grows.
    top->Add(choice_list, 1, wxEXPAND | wxALL, 5);
    add_ok_cancel_buttons(*this, *top, wxALL);
}

wxString ChoiceListDialog::choice_list_dialog_get_selected_text() const
{
    const int row = choice_list->GetSelection();
    // With no selection the row is -1, which is not a valid index for GetString.
    return row == wxNOT_FOUND ? wxString() : choice_list->GetString(row);
}

wxIcon ChoiceListDialog::choice_list_dialog_icon(const wxString& name)
{
    return find_named_icon({CHOICE_LIST_ICON_NAME, tool_frame_icon_picture}, name);
}
