#include "app/services/message_log_frame.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "ui/toolkit/event_table_entry.h"
#include "ui/toolkit/main_window_ids.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/update_ui_windows.h"
#include "ui/toolkit/event_table_entry.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/main_window_ids.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/update_ui_windows.h"
#include "device/device_entries.h"
#include "tool_windows/history_file.h"
#include "tool_windows/tool_pictures.h"

namespace {

constexpr long MESSAGE_LOG_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
constexpr int32_t MESSAGE_LOG_DEVICE = 0;

const char* const MESSAGES_ON_PICTURE_NAME = "msg_on_image";
const char* const MESSAGES_OFF_PICTURE_NAME = "msg_off_image";
const char* const SAVE_DIALOG_NAME = "log_file_dlg";

// A lamp that is lit (device messages on) or dark (off).
wxBitmap messages_switch_picture(bool on)
{
    return draw_masked_picture(16, 16, [on](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(40, 40, 40)));
        dc.SetBrush(wxBrush(on ? wxColour(40, 200, 60) : wxColour(90, 90, 90)));
        // Centre 8 and radius 6 make the lamp reach from 2 to 14, which leaves a margin inside the
        // 16 pixel picture.
        dc.DrawCircle(8, 8, 6);
    });
}

bool choose_path_with_file_dialog(wxWindow& parent, wxString& path)
{
    wxFileDialog chooser(&parent, _("Save the device messages"), wxGetCwd(), wxEmptyString,
                         _("Text files (*.txt)|*.txt|All files (*)|*"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                         wxDefaultPosition, wxDefaultSize, SAVE_DIALOG_NAME);
    return show_file_dialog(chooser, path) == wxID_OK;
}

}  // namespace

wxIMPLEMENT_CLASS(MessageLogFrame, wxFrame);

wxBEGIN_EVENT_TABLE(MessageLogFrame, wxFrame)
    EVT_ANY_EVENT(wxEVT_CLOSE_WINDOW, wxID_ANY, MessageLogFrame::on_hide_message_log)
    EVT_SHARED_HANDLER(wxEVT_TOOL, ID_MESSAGE_LOG_STAY_ON_TOP, on_toggle_stay_on_top)
    EVT_UPDATE_UI(ID_MESSAGE_LOG_STAY_ON_TOP, MessageLogFrame::on_update_message_log_stay_on_top)
    EVT_TOOL(ID_MESSAGE_LOG_MESSAGES_ON, MessageLogFrame::on_device_messages_on)
    EVT_UPDATE_UI(ID_MESSAGE_LOG_MESSAGES_ON, MessageLogFrame::on_update_device_messages_on)
    EVT_TOOL(ID_MESSAGE_LOG_MESSAGES_OFF, MessageLogFrame::on_device_messages_off)
    EVT_UPDATE_UI(ID_MESSAGE_LOG_MESSAGES_OFF, MessageLogFrame::on_update_device_messages_off)
    EVT_UPDATE_UI(ID_MESSAGE_LOG_OFF_NOTE, MessageLogFrame::on_update_messages_off_note)
    EVT_ANY_EVENT(wxEVT_BUTTON, ID_MESSAGE_LOG_HIDE, MessageLogFrame::on_hide_message_log)
    EVT_BUTTON(ID_MESSAGE_LOG_CLEAR, MessageLogFrame::on_clear_message_log)
    EVT_UPDATE_UI(ID_MESSAGE_LOG_CLEAR, MessageLogFrame::on_update_message_log_has_lines)
    EVT_BUTTON(ID_MESSAGE_LOG_SAVE, MessageLogFrame::on_save_message_log)
    EVT_UPDATE_UI(ID_MESSAGE_LOG_SAVE, MessageLogFrame::on_update_message_log_has_lines)
wxEND_EVENT_TABLE()

wxArrayString message_log_file_lines(const wxArrayString& lines)
{
    wxArrayString file_lines;
    // The list holds its lines without line ends, so each copy gets a carriage return and a line
    // feed: "ready" becomes "ready\r\n". An empty list gives an empty array.
    for (const wxString& line : lines)
        file_lines.Add(line + "\r\n");
    return file_lines;
}

// The path chooser is kept in a member, and on_save_message_log calls it through that, so saving
// is not tied to the file dialog.
MessageLogFrame::MessageLogFrame(wxWindow* parent, const wxString& caption, const wxSize& size)
    : geometry(MESSAGE_LOG_GEOMETRY_SECTION, size), choose_save_path(choose_path_with_file_dialog)
{
    message_log_frame_create(parent, caption, size);
}

MessageLogFrame::~MessageLogFrame()
{
    // Covers a window destroyed while it is still shown, which has not passed through
    // on_hide_message_log. The frame's base part still exists here, so its position can be read.
    geometry.save(*this, MESSAGE_LOG_DEVICE);
}

bool MessageLogFrame::message_log_frame_create(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    wxFrame::Create(parent, ID_MESSAGE_LOG_FRAME, caption, wxDefaultPosition, size, MESSAGE_LOG_STYLE,
                    wxFrameNameStr);
    message_log_frame_create_controls();
    mark_update_ui_windows(*this);
    SetIcon(message_log_frame_get_icon_resource(TOOL_FRAME_ICON_NAME));
    Centre(wxBOTH);
    return true;
}

void MessageLogFrame::message_log_frame_create_controls()
{
    wxToolBar* tools = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, ID_MESSAGE_LOG_TOOL_BAR, wxToolBarNameStr);
    tools->AddTool(ID_MESSAGE_LOG_STAY_ON_TOP, wxEmptyString,
                   message_log_frame_get_bitmap_resource(STAY_ON_TOP_PICTURE_NAME), wxNullBitmap, wxITEM_CHECK,
                   _("Keep on top"), wxEmptyString);
    tools->AddTool(ID_MESSAGE_LOG_MESSAGES_ON, wxEmptyString,
                   message_log_frame_get_bitmap_resource(MESSAGES_ON_PICTURE_NAME), wxNullBitmap, wxITEM_RADIO,
                   _("Device messages on"), wxEmptyString);
    tools->AddTool(ID_MESSAGE_LOG_MESSAGES_OFF, wxEmptyString,
                   message_log_frame_get_bitmap_resource(MESSAGES_OFF_PICTURE_NAME), wxNullBitmap, wxITEM_RADIO,
                   _("Device messages off"), wxEmptyString);
    tools->Realize();
    SetToolBar(tools);

    auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frame_sizer);
    auto* panel = new wxPanel(this, ID_MESSAGE_LOG_PANEL, wxDefaultPosition, wxDefaultSize,
                              wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    frame_sizer->Add(panel, 1, wxEXPAND | wxALL, 0);
    auto* panel_sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(panel_sizer);
    // The window opens with messages off: without a word it would look as if the device said nothing.
    messages_off_note = new wxStaticText(panel, ID_MESSAGE_LOG_OFF_NOTE,
                                         _("Device messages are off: they wait in the device until the "
                                           "\"Device messages on\" tool (the green lamp) is pressed."));
    panel_sizer->Add(messages_off_note, 0, wxEXPAND | wxALL, 5);
    message_list = new wxListBox(panel, ID_MESSAGE_LOG_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                 wxLB_SINGLE);
    panel_sizer->Add(message_list, 1, wxEXPAND | wxALL, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    panel_sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    auto* hide = new wxButton(panel, ID_MESSAGE_LOG_HIDE, _("Hide"));
    buttons->Add(hide, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    buttons->Add(new wxButton(panel, ID_MESSAGE_LOG_CLEAR, _("Clear")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    buttons->Add(new wxButton(panel, ID_MESSAGE_LOG_SAVE, _("Save...")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    hide->SetDefault();
}

bool MessageLogFrame::Show(bool show)
{
    // Only the first showing restores the geometry, and does so before the window appears, so it
    // does not jump. Later showings leave it where the operator put it.
    if (show && geometry_pending) {
        geometry.restore(*this, MESSAGE_LOG_DEVICE);
        geometry_pending = false;
    }
    return wxFrame::Show(show);
}

bool MessageLogFrame::SendIdleEvents(wxIdleEvent& event)
{
    // A hidden log gets no idle events, and neither do its children, which spares their update
    // handlers. False tells the library that no further idle events are wanted.
    if (!IsShown())
        return false;
    return wxFrame::SendIdleEvents(event);
}

wxBitmap MessageLogFrame::message_log_frame_get_bitmap_resource(const wxString& name)
{
    // The controls look their pictures up by name, so a new tool picture needs a row here. The
    // rows hold functions rather than bitmaps, so building the table draws nothing.
    static const NamedPicture pictures[] = {
        {STAY_ON_TOP_PICTURE_NAME, stay_on_top_picture},
        {MESSAGES_ON_PICTURE_NAME, [] { return messages_switch_picture(true); }},
        {MESSAGES_OFF_PICTURE_NAME, [] { return messages_switch_picture(false); }},
    };
    return find_named_picture(pictures, name);
}

wxIcon MessageLogFrame::message_log_frame_get_icon_resource(const wxString& name)
{
    return find_tool_frame_icon(name);
}

void MessageLogFrame::on_hide_message_log(wxEvent&)
{
    // The event is not skipped: the library's own close handling would destroy the frame and lose
    // the lines. The geometry is saved while the window is still shown.
    geometry.save(*this, MESSAGE_LOG_DEVICE);
    Show(false);
}

void MessageLogFrame::on_update_message_log_stay_on_top(wxUpdateUIEvent& event)
{
    // Not passed on: the library applies the check only to an update event that was handled.
    on_update_stay_on_top(*this, event);
}

void MessageLogFrame::on_device_messages_on(wxCommandEvent&)
{
    // The flag records the last command given here, not an answer from the device. The update
    // handlers show this flag, so another place that switches the messages has to set it as well.
    device_set_switch(MESSAGE_LOG_DEVICE, 1);
    device_messages_on = true;
}

void MessageLogFrame::on_update_device_messages_on(wxUpdateUIEvent& event)
{
    event.Check(device_messages_on);
}

void MessageLogFrame::on_device_messages_off(wxCommandEvent&)
{
    device_set_switch(MESSAGE_LOG_DEVICE, 0);
    device_messages_on = false;
}

void MessageLogFrame::on_update_device_messages_off(wxUpdateUIEvent& event)
{
    // The opposite of the other tool's test, so exactly one of the two is checked.
    event.Check(!device_messages_on);
}

void MessageLogFrame::on_update_messages_off_note(wxUpdateUIEvent&)
{
    if (messages_off_note->IsShown() == device_messages_on) {
        messages_off_note->Show(!device_messages_on);
        messages_off_note->GetParent()->Layout();
    }
}

void MessageLogFrame::on_clear_message_log(wxCommandEvent&)
{
    message_list->Clear();
    message_list->Refresh(true);
}

void MessageLogFrame::on_update_message_log_has_lines(wxUpdateUIEvent& event)
{
    // Asked again as the user interface updates, so the code that adds or clears lines need not
    // touch the buttons.
    event.Enable(!message_list->IsEmpty());
}

void MessageLogFrame::on_save_message_log(wxCommandEvent& event)
{
    wxString path;
    // A cancelled choice ends here, without passing the event on. After an attempt to write,
    // failed or not, the event is skipped and so goes on to further handlers.
    if (!choose_save_path(*this, path))
        return;
    // Written beside the file and renamed over it, so a failed write keeps what was there.
    if (!write_history_file(path, message_log_file_lines(message_list->GetStrings())))
        wxLogError(_("Cannot write the file \"%s\"."), path);
    event.Skip();
}

void MessageLogFrame::append_line(const wxString& line)
{
    // The list is not sorted, so a new line goes last: with five lines present its index is 5.
    // Scrolling to it keeps the newest message in view.
    const int index = message_list->Append(line);
    message_list->EnsureVisible(index);
}
