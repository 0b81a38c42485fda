/*
 * Puts a history button into the status bar and keeps it centred: each size event reads the
 * rectangle of field 0 again and moves the button there. A press opens a modal dialog that is
 * given pointers to the owner frame's history, so owner_frame must be set by then, which the
 * constructor does.
 */
#include "app/main_frame/main_status_bar.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>

#include "app/main_frame/main_frame.h"
#include "tool_windows/command_history_dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainStatusBar, wxStatusBar);

wxBEGIN_EVENT_TABLE(MainStatusBar, wxStatusBar)
    EVT_BUTTON(ID_HISTORY_BUTTON, MainStatusBar::main_status_bar_on_history_button)
    EVT_SIZE(MainStatusBar::main_status_bar_on_size)
wxEND_EVENT_TABLE()

namespace {

const wxSize COMMAND_HISTORY_SIZE(400, 300);

}  // namespace

wxPoint centred_in_field(const wxRect& field, const wxSize& button_size)
{
    // A field at x = 2 that is 200 wide and a button 80 wide give 2 + 60 = 62.
    return wxPoint(field.x + (field.width - button_size.x) / 2, field.y + (field.height - button_size.y) / 2);
}

MainStatusBar::MainStatusBar(MainFrame* parent)
    : wxStatusBar(parent, ID_STATUS_BAR, wxSTB_SIZEGRIP | wxBORDER_SIMPLE, wxStatusBarNameStr)
{
    main_status_bar_create_controls();
    owner_frame = parent;
}

void MainStatusBar::main_status_bar_create_controls()
{
    history_button = new wxButton(this, ID_HISTORY_BUTTON, _("History"), wxDefaultPosition, wxDefaultSize, 0);
    hidden_list = new wxListBox(this, ID_HIDDEN_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    hidden_list->Hide();
    // The bar is as tall as the toolkit's button, so the button is never cut off.
    SetMinHeight(history_button->GetBestSize().y);
}

void MainStatusBar::main_status_bar_on_size(wxSizeEvent& event)
{
    wxRect field;
    if (GetFieldsCount() >= 1 && GetFieldRect(0, field))
        history_button->Move(centred_in_field(field, history_button->GetSize()));
    event.Skip();
}

void MainStatusBar::main_status_bar_on_history_button(wxCommandEvent&)
{
    auto* dialog = new CommandHistoryDialog(owner_frame, wxID_ANY, _("Command history"), wxDefaultPosition,
                                            COMMAND_HISTORY_SIZE);
    // The dialog gets the addresses of the frame's own members, which outlive it.
    dialog->command_history_dialog_set_items(&owner_frame->output_history, &owner_frame->output_history_dropped);
    dialog->ShowModal();
    // Without Destroy each dialog would stay, hidden, as a child of the frame until the frame
    // itself goes.
    dialog->Destroy();
}
