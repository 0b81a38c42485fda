#include "app/main_frame/main_frame_live_view.h"

#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "ui/controls/device_text_list_box.h"
#include "ui/controls/indicator_light.h"
#include "ui/controls/value_label.h"
#include "app/live/live_texts.h"
#include "app/main_frame/main_frame.h"
#include "app/main_frame/main_status_bar.h"
#include "app/services/message_log_frame.h"
#include "ui/text/utf8_text.h"
#include "ui/toolkit/native_window_handle.h"
#include "tool_windows/device_progress_dialog.h"
#include "tool_windows/live_values_dialog.h"
#include "tool_windows/output_history.h"
#include "tool_windows/parameter_table_frame.h"

namespace {

wxString device_text(std::string_view text)
{
    return wxString::FromUTF8(utf8_replacing_invalid(text));
}

wxColour live_colour(LiveColour colour)
{
    switch (colour) {
    case LiveColour::BLINK:
        return wxColour(LIVE_BLINK_COLOUR_NAME);
    case LiveColour::ON:
        return wxColour(LIVE_ON_COLOUR_NAME);
    case LiveColour::OFF:
        return wxColour(LIVE_OFF_COLOUR_NAME);
    case LiveColour::DEFAULT:
        break;
    }
    return wxNullColour;
}

// Depth first in creation order, so that the first window with an id is the one kept; windows
// of their own (the message log, tool windows) are not part of the frame's controls.
void index_windows(wxWindow& parent, std::unordered_map<int, wxWindow*>& windows)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        windows.emplace(child->GetId(), child);
        index_windows(*child, windows);
    }
}

}  // namespace

MainFrameLiveView::MainFrameLiveView(MainFrame& frame) : frame(frame)
{
    // Typing and the spin's arrows reach the frame as these; the program's own writes send none.
    frame.Bind(wxEVT_TEXT, &MainFrameLiveView::on_control_changed, this);
    frame.Bind(wxEVT_SPINCTRL, &MainFrameLiveView::on_control_changed, this);
}

MainFrameLiveView::~MainFrameLiveView()
{
    frame.Unbind(wxEVT_TEXT, &MainFrameLiveView::on_control_changed, this);
    frame.Unbind(wxEVT_SPINCTRL, &MainFrameLiveView::on_control_changed, this);
    for (ValueEntryControl* entry : watched_entries)
        if (entry != nullptr)
            entry->get_label()->Unbind(wxEVT_LEFT_DOWN, &MainFrameLiveView::on_entry_click, this);
}

void MainFrameLiveView::on_control_changed(wxCommandEvent& event)
{
    event.Skip();  // only noted: the frame's own handlers still run
    written_texts.forget(event.GetId());
    written_spin.forget(event.GetId());
}

void MainFrameLiveView::watch_entry(ValueEntryControl& entry)
{
    // Bound after the entry's own handler, so called before it: the click that starts an entry.
    if (std::find(watched_entries.begin(), watched_entries.end(), &entry) != watched_entries.end())
        return;
    watched_entries.emplace_back(&entry);
    entry.get_label()->Bind(wxEVT_LEFT_DOWN, &MainFrameLiveView::on_entry_click, this);
}

void MainFrameLiveView::on_entry_click(wxMouseEvent& event)
{
    event.Skip();
    if (const auto* label = dynamic_cast<wxWindow*>(event.GetEventObject()); label != nullptr && label->GetParent())
        written_texts.forget(label->GetParent()->GetId());
}

wxWindow* MainFrameLiveView::window(int id) const
{
    if (windows.empty())
        index_windows(frame, windows);
    const auto found = windows.find(id);
    return found != windows.end() ? found->second : nullptr;
}

template <typename Control>
Control* MainFrameLiveView::control(int id) const
{
    return dynamic_cast<Control*>(window(id));
}

bool MainFrameLiveView::closing() const
{
    return frame.closing;
}

void MainFrameLiveView::set_device_state_code(int32_t code)
{
    frame.device_state_code = code;
}

void MainFrameLiveView::set_device_busy(bool busy)
{
    frame.device_busy_flag = busy;
}

void MainFrameLiveView::set_mode_signal(bool on)
{
    frame.mode_signal_flag = on;
}

void MainFrameLiveView::clear_blink_button_pressed()
{
    frame.blink_button_pressed = false;
}

bool MainFrameLiveView::light_enabled(int light_id) const
{
    const IndicatorLight* light = control<IndicatorLight>(light_id);
    return light != nullptr && light->IsThisEnabled();
}

void MainFrameLiveView::enable_light(int light_id, bool enabled)
{
    if (IndicatorLight* light = control<IndicatorLight>(light_id))
        light->Enable(enabled);
}

void MainFrameLiveView::set_text(int text_id, std::string_view text)
{
    // Compared before the conversion, so a text with a faulty byte is not written on every tick.
    if (written_texts.holds(text_id, text))
        return;
    wxTextCtrl* control_text = control<wxTextCtrl>(text_id);
    if (control_text == nullptr)
        return;
    written_texts.keep(text_id, text);
    control_text->ChangeValue(device_text(text));  // no text event: the program wrote it, not the operator
}

void MainFrameLiveView::set_label(int window_id, std::string_view text)
{
    wxWindow* labelled = window(window_id);
    if (labelled == nullptr)
        return;
    auto* entry = dynamic_cast<ValueEntryControl*>(labelled);
    // An open entry keeps the operator's text and may leave it shown: written again once it ends.
    if (entry != nullptr && entry->is_editing()) {
        written_texts.forget(window_id);
        return;
    }
    if (!written_texts.changes(window_id, text))
        return;
    if (entry != nullptr)
        watch_entry(*entry);
    labelled->SetLabel(device_text(text));
}

void MainFrameLiveView::set_loaded_file_label(std::string_view text)
{
    if (frame.loaded_file_label != nullptr)
        frame.loaded_file_label->SetLabelText(device_text(text));  // a file name, not mnemonics
}

void MainFrameLiveView::set_status_text(int field, std::string_view text)
{
    // Nothing else writes the fields the live logic writes (menu help takes field 0).
    if (frame.status_bar != nullptr && field < frame.status_bar->GetFieldsCount() && written_status.changes(field, text))
        frame.status_bar->SetStatusText(device_text(text), field);
}

void MainFrameLiveView::set_spin_value(int32_t value)
{
    // The last value asked for, not the one shown: a value outside the spin's range is not
    // written again on every tick.
    if (frame.selector_spin != nullptr && written_spin.changes(ID_SELECTOR_SPIN, value))
        frame.selector_spin->SetValue(value);
}

namespace {

DeviceTextListBox* device_list(const MainFrame& frame, DeviceList list)
{
    return list == DeviceList::A ? frame.device_text_list_a : frame.device_text_list_b;
}

}  // namespace

int32_t MainFrameLiveView::list_row_count(DeviceList list) const
{
    const DeviceTextListBox* box = device_list(frame, list);
    return box != nullptr ? static_cast<int32_t>(box->GetItemCount()) : 0;
}

int32_t MainFrameLiveView::list_visible_rows(DeviceList list) const
{
    const DeviceTextListBox* box = device_list(frame, list);
    if (box == nullptr)
        return 0;
    return static_cast<int32_t>(box->GetVisibleRowsEnd() - box->GetVisibleRowsBegin());
}

void MainFrameLiveView::set_list_row_count(DeviceList list, int32_t count)
{
    if (DeviceTextListBox* box = device_list(frame, list)) {
        box->SetItemCount(static_cast<size_t>(count));
        box->Refresh();
    }
}

void MainFrameLiveView::select_list_row(DeviceList list, int32_t row)
{
    if (DeviceTextListBox* box = device_list(frame, list))
        box->SetSelection(row);  // -1 (wxNOT_FOUND) clears it
}

void MainFrameLiveView::scroll_list_to_row(DeviceList list, int32_t first_row)
{
    if (DeviceTextListBox* box = device_list(frame, list))
        box->ScrollToRow(static_cast<size_t>(first_row));
}

void MainFrameLiveView::set_background(int window_id, LiveColour colour)
{
    wxWindow* coloured = window(window_id);
    if (coloured != nullptr && written_colours.changes(window_id, colour)) {
        coloured->SetBackgroundColour(live_colour(colour));
        coloured->Refresh();
    }
}

void MainFrameLiveView::start_blink_timer(int period_ms)
{
    if (frame.blink_timer)
        frame.blink_timer->Start(period_ms, wxTIMER_CONTINUOUS);
}

void MainFrameLiveView::stop_blink_timer()
{
    if (frame.blink_timer)
        frame.blink_timer->Stop();
}

bool MainFrameLiveView::panel_visible(int panel_id) const
{
    const wxWindow* panel = window(panel_id);
    return panel != nullptr && panel->IsShownOnScreen();
}

uint32_t MainFrameLiveView::native_handle(int panel_id) const
{
    return native_window_handle(window(panel_id));
}

bool MainFrameLiveView::device_messages_on() const
{
    return frame.log_window != nullptr && frame.log_window->device_messages_on;
}

void MainFrameLiveView::append_log_message(std::string_view text)
{
    if (frame.log_window != nullptr)
        frame.log_window->append_line(device_text(text));
}

void MainFrameLiveView::append_output_history(std::string_view line)
{
    append_output_history_line(frame.output_history, frame.output_history_dropped, device_text(line));
}

void MainFrameLiveView::open_live_values_dialog()
{
    // One window, kept while the frame lives: a later report shows and raises it again.
    if (!frame.live_values_dialog)
        frame.live_values_dialog = new LiveValuesDialog(&frame, wxID_ANY, _("Live values"));
    frame.live_values_dialog->Show();
    frame.live_values_dialog->Raise();
}

void MainFrameLiveView::open_device_progress_dialog()
{
    // One at a time: a further report while one is shown would nest modal loops without end.
    if (frame.progress_dialog_open) {
        frame.add_message_log_line(_("The device reported another operation with progress while one is shown; no second "
                           "progress window is opened."));
        return;
    }
    frame.progress_dialog_open = true;
    // Building the dialog starts the device operation; it is destroyed when this returns.
    DeviceProgressDialog dialog(&frame, wxID_ANY, _("Device operation"));
    if (!dialog.start_failed())
        dialog.ShowModal();
    frame.progress_dialog_open = false;
}

void MainFrameLiveView::refresh_parameter_cell(int32_t number)
{
    if (frame.parameter_table_window != nullptr)
        frame.parameter_table_window->parameter_table_frame_refresh_cell(number);
}
