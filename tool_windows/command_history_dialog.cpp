/*
 * Shows the caller's output lines in a list and lets the operator clear them or save them to a
 * file. The list holds its own copies, while pointers to the caller's array and dropped-line count
 * are kept so that clearing can reset both. Lines added to the array later do not appear by
 * themselves. The create method must run before the items are set, since that step fills controls
 * made there; showing the dialog comes last.
 */
#include "tool_windows/command_history_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/shared_handlers.h"
#include "device/device_entries.h"
#include "tool_windows/history_file.h"

const char* const COMMAND_HISTORY_CLEAR_TEXT = "ClearHistory";
const wxString MAIN_ICON_NAME = "operator_station_icon";

namespace {

enum {
    ID_COMMAND_HISTORY_DIALOG = 11000,
    ID_HISTORY_LIST = 11001,
    ID_HISTORY_CLOSE = 11002,
    ID_HISTORY_CLEAR = 11003,
    ID_HISTORY_SAVE = 11004,
};

// The default answer to the save button. It has the signature of SavePathChooser, so another
// function can take its place.
bool choose_path_with_file_dialog(wxWindow& parent, wxString& path)
{
    wxFileDialog chooser(&parent, _("Save the command history"), wxGetCwd(), _("history.txt"),
                         _("Text files (*.txt)|*.txt|All files (*)|*"), wxFD_SAVE);
    return show_file_dialog(chooser, path) == wxID_OK;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CommandHistoryDialog, wxDialog);

wxBEGIN_EVENT_TABLE(CommandHistoryDialog, wxDialog)
    EVT_SHARED_HANDLER(wxEVT_INIT_DIALOG, wxID_ANY, consume_event)
    EVT_SHARED_HANDLER(wxEVT_SET_FOCUS, wxID_ANY, skip_event)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, ID_HISTORY_CLOSE, dialog_end_modal_ok)
    EVT_BUTTON(ID_HISTORY_CLEAR, CommandHistoryDialog::command_history_dialog_on_clear)
    EVT_BUTTON(ID_HISTORY_SAVE, CommandHistoryDialog::command_history_dialog_on_save)
wxEND_EVENT_TABLE()

CommandHistoryDialog::CommandHistoryDialog() : choose_save_path(choose_path_with_file_dialog) {}

// Both constructors set the chooser, because calling an empty std::function throws.
CommandHistoryDialog::CommandHistoryDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
    : choose_save_path(choose_path_with_file_dialog)
{
    command_history_dialog_create(parent, id, caption, position, size, style);
}

bool CommandHistoryDialog::command_history_dialog_create(wxWindow* parent, wxWindowID, const wxString& caption,
                                                         const wxPoint&, const wxSize& size, long)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The style asks for no close box, so the Close button and Escape are the ways out.
    wxDialog::Create(parent, ID_COMMAND_HISTORY_DIALOG, caption, wxDefaultPosition, size,
                     wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    command_history_dialog_create_controls();
    SetEscapeId(ID_HISTORY_CLOSE);  // it has no Cancel button: Escape closes it as Close does
    const wxIcon icon = command_history_dialog_get_icon_resource(MAIN_ICON_NAME);
    // The lookup gives a null icon at present, and only a valid one is handed to the window.
    if (icon.IsOk())
        SetIcon(icon);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// The outer column s1 holds a row with the labels on the left and the list on the right, and below
// it the row of buttons. Only the list stretches in width.
void CommandHistoryDialog::command_history_dialog_create_controls()
{
    wxBoxSizer* s1 = new wxBoxSizer(wxVERTICAL);
    SetSizer(s1);
    wxBoxSizer* s2 = new wxBoxSizer(wxHORIZONTAL);
    s1->Add(s2, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* s3 = new wxBoxSizer(wxVERTICAL);
    s2->Add(s3, 0, wxEXPAND | wxALL, 2);
    s3->Add(new wxStaticText(this, wxID_STATIC, _("Device output")), 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    s3->Add(new wxStaticText(this, wxID_STATIC, _("Oldest line first")), 0, wxEXPAND | wxALL, 5);
    // Made in every case but hidden, so it takes no room in the layout; setting the items only has
    // to fill and show it.
    dropped_text = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    dropped_text->Hide();
    s3->Add(dropped_text, 0, wxEXPAND | wxALL, 5);
    history_list = new wxListBox(this, ID_HISTORY_LIST, wxDefaultPosition, wxSize(400, 200), 0, nullptr, wxLB_SINGLE);
    s2->Add(history_list, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* s4 = new wxBoxSizer(wxHORIZONTAL);
    s1->Add(s4, 0, wxALL, 5);
    s4->Add(new wxButton(this, ID_HISTORY_CLOSE, _("Close")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    s4->Add(new wxButton(this, ID_HISTORY_CLEAR, _("Clear")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    s4->Add(new wxButton(this, ID_HISTORY_SAVE, _("Save...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

wxIcon CommandHistoryDialog::command_history_dialog_get_icon_resource(const wxString&)
{
    // The main icon's image is not built into the program yet: every name gives the null icon.
    return wxNullIcon;
}

// Both pointers may be null: without items the list stays as it is, and without a count no note
// appears. The list is not emptied first, so a second call puts its lines above those already
// there.
void CommandHistoryDialog::command_history_dialog_set_items(wxArrayString* items, std::size_t* dropped)
{
    history = items;
    dropped_lines = dropped;
    if (dropped != nullptr && *dropped > 0) {
        // The count is passed twice, once to choose the wording and once to fill the placeholder:
        // 1 gives "1 older line was dropped.", 3 gives "3 older lines were dropped."
        dropped_text->SetLabel(wxString::Format(
            wxPLURAL("%zu older line was dropped.", "%zu older lines were dropped.", *dropped), *dropped));
        dropped_text->Show();
        // Showing a hidden control does not rearrange the sizers, so the labels need a new layout
        // to make room for it.
        Layout();
    }
    if (history && !history->empty())
        history_list->Insert(*history, 0);
    select_last_line();
}

// Returns early on an empty list, where the count less one would be no valid row. With three
// lines, row 2 is scrolled into view and selected.
void CommandHistoryDialog::select_last_line()
{
    if (!history || history_list->IsEmpty())
        return;
    const int last = static_cast<int>(history_list->GetCount()) - 1;
    history_list->EnsureVisible(last);
    history_list->SetSelection(last);
}

int CommandHistoryDialog::ShowModal()
{
    select_last_line();
    return wxDialog::ShowModal();
}

void CommandHistoryDialog::command_history_dialog_on_clear(wxCommandEvent&)
{
    if (history)
        history->Clear();
    // Reset together with the lines, or a dialog opened later on the same data would still report
    // dropped ones.
    if (dropped_lines)
        *dropped_lines = 0;
    dropped_text->Hide();
    device_e127_is(0, COMMAND_HISTORY_CLEAR_TEXT);
    // The rows are copies, so emptying the caller's array does not remove them from the screen.
    history_list->Clear();
}

// A cancelled chooser ends the save before any file is touched, and a failed write is reported
// with its path.
void CommandHistoryDialog::command_history_dialog_on_save(wxCommandEvent&)
{
    wxString path;
    if (!choose_save_path(*this, path))
        return;
    // Takes the lines from the list and not from the caller's array, so the file matches what the
    // operator sees.
    if (!write_history_file(path, history_list->GetStrings()))
        show_message_box(_("Cannot write the file \"") + path + _("\"."), _("Save failed"), wxOK | wxCENTRE, nullptr);
}
