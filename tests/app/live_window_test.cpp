#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "ui/controls/device_text_list_box.h"
#include "ui/controls/indicator_light.h"
#include "ui/controls/value_entry_control.h"
#include "ui/controls/value_label.h"
#include "app/live/live_texts.h"
#include "app/live/unit_conversion.h"
#include "app/toolkit_animations.h"
#include "app/main_frame/device_callback.h"
#include "app/main_frame/main_frame.h"
#include "app/main_frame/main_status_bar.h"
#include "app/services/device_event.h"
#include "app/services/message_log_frame.h"
#include "ui/text/number_text.h"
#include "device/device_entries.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/device_progress_dialog.h"
#include "tool_windows/live_values_dialog.h"
#include "tool_windows/parameter_table_frame.h"

namespace {

// Answers every modal dialog with Cancel at once and counts them, for as long as it lives.
class ModalCounter : public wxModalDialogHook {
public:
    ModalCounter() { Register(); }
    ~ModalCounter() override { Unregister(); }
    int shown = 0;
    wxString caption;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        caption = dialog->GetTitle();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// The main window over the simulated device, opened and listening as the start-up leaves it:
// the device open, the callback registered, the poll and blink timers bound (not started).
class LiveWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // As the program starts: the theme's transitions would repaint the windows on their own.
        disable_toolkit_animations();
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        std::filesystem::create_directories(workspace.path() + "/configurations/demo");
        frame = make_main_frame();
        frame->create_late_pages();  // as the start step does, before it reads or writes a control
        ASSERT_EQ(device_open("demo", 0), DEVICE_OK);
        frame->device_opened = true;
        for (auto [timer, id, handler] : {std::make_tuple(&frame->poll_timer, POLL_TIMER_ID, &MainFrame::on_poll_timer),
                                          std::make_tuple(&frame->blink_timer, BLINK_TIMER_ID, &MainFrame::on_blink_timer)}) {
            if (*timer)
                continue;
            *timer = std::make_unique<wxTimer>(frame.get(), id);
            frame->Bind(wxEVT_TIMER, handler, frame.get(), id);
        }
        device_set_event_callback(0, on_device_callback);
        settle();  // what a new listener is told: the busy state and the loaded rows
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }

    // Delivers everything the device has sent so far.
    void settle()
    {
        ASSERT_EQ(sim_wait_for_events(2000), 1);
        handle_pending_events();
    }
    void poll()
    {
        wxTimerEvent tick(*frame->poll_timer);
        frame->on_poll_timer(tick);
    }
    void blink()
    {
        wxTimerEvent tick(*frame->blink_timer);
        frame->on_blink_timer(tick);
    }
    // An event as the device's thread sends it, handled on the GUI thread.
    void device_sends(int32_t code, int32_t value, int32_t value2 = 0)
    {
        sim_fire_events_from_device(code, value, value2, 1, 0);
        settle();
    }
    wxTextCtrl* text(int id) { return dynamic_cast<wxTextCtrl*>(frame->FindWindow(id)); }
    IndicatorLight* light(int id) { return dynamic_cast<IndicatorLight*>(frame->FindWindow(id)); }
    wxString status(int field) { return frame->status_bar->GetStatusText(field); }
    std::vector<wxTextCtrl*> change_only_texts()
    {
        return {text(ID_STATE_TEXT), text(ID_VALUES_TEXT), text(ID_EVENT_VALUE_TEXT)};
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxWeakRef<MainFrame> frame;
};

}  // namespace

TEST_F(LiveWindowTest, PollTickShowsTheDeviceAndAQuietTickRewritesNothing)
{
    sim_clock_stop();
    ASSERT_EQ(device_move_relative(0, 1, 12.5), DEVICE_OK);
    sim_clock_advance(60.0);  // the move has ended
    sim_set_state(7, "Bereit \xC3\xA4 \xFF");  // one faulty byte
    sim_preset_output_double(ENTRY_device_e090_ii_to_d, 0, 2.5);      // every device value
    sim_preset_output_double(ENTRY_device_e333_i_to_d, 0, 0.5);
    sim_preset_output_int(ENTRY_device_e351_i_to_i, 0, 42);
    sim_preset_output_int(ENTRY_device_e319_i_to_i, 0, 3);
    sim_clear_calls();
    poll();

    // The device draws into the panels on screen, told by their X11 window ids.
    int panel_calls = 0;
    for (const SimCall& call : sim_calls())
        if (call.number == ENTRY_device_e383_ih) {
            ++panel_calls;
            EXPECT_NE(std::get<int64_t>(call.inputs[1]), 0);
        }
    EXPECT_GE(panel_calls, 1);

    EXPECT_EQ(frame->device_state_code, 7);
    EXPECT_EQ(text(ID_STATE_TEXT)->GetValue(), wxString::FromUTF8("Bereit \xC3\xA4 \xEF\xBF\xBD"));
    std::string values;
    for (int n = 0; n < 15; ++n)
        values += "2.5 ";
    EXPECT_EQ(text(ID_VALUES_TEXT)->GetValue(), values);
    EXPECT_EQ(text(ID_EVENT_VALUE_TEXT)->GetValue(), "42");
    EXPECT_EQ(frame->selector_spin->GetValue(), 3);
    EXPECT_EQ(status(SECOND_FIELD), "Value: 0.5");
    EXPECT_TRUE(status(PATH_FIELD).StartsWith("Path: "));
    const DeviceUnits units = DeviceUnits::read();
    for (int axis = 0; axis < 4; ++axis) {
        double position = 0;
        device_get_position(0, axis, &position);
        const wxString shown = format_axis_position_text(axis == 3 ? position : units.convert(position));
        for (const auto* entries : {&frame->axis_position_entries_a, &frame->axis_position_entries_b,
                                    &frame->axis_position_entries_c})
            EXPECT_EQ((*entries)[axis]->GetLabel(), shown) << "axis " << axis;
    }
    EXPECT_NE(frame->axis_position_entries_a[1]->GetLabel(), "0.000");

    // Nothing changed: the change-only controls keep the mark a write would clear.
    for (wxTextCtrl* control : change_only_texts())
        control->MarkDirty();
    poll();
    for (wxTextCtrl* control : change_only_texts())
        EXPECT_TRUE(control->IsModified()) << control->GetId();

    // A changed device value is written; the others are not.
    sim_preset_output_int(ENTRY_device_e351_i_to_i, 0, 43);
    poll();
    EXPECT_EQ(text(ID_EVENT_VALUE_TEXT)->GetValue(), "43");
    EXPECT_TRUE(text(ID_STATE_TEXT)->IsModified());
}

TEST_F(LiveWindowTest, AQuietTickSkipsWhatTheViewLastWroteAndAChangeIsWritten)
{
    sim_set_state(7, "Ready");
    device_sends(1018, 1130, 1);  // axis 1's markers on
    poll();
    // Put there behind the view's back, with no event: a tick or signal that gives the same values
    // again leaves them, so none was written.
    ValueEntryControl* entry = frame->axis_position_entries_a[1];
    wxWindow* marker = frame->FindWindow(AXIS_MARKER_A_IDS[1]);
    const wxColour planted_colour(0, 0, 255);
    text(ID_STATE_TEXT)->ChangeValue("planted");
    entry->get_label()->SetLabel("planted");
    frame->status_bar->SetStatusText("planted", PATH_FIELD);
    marker->SetBackgroundColour(planted_colour);
    poll();
    device_sends(1018, 1130, 1);
    EXPECT_EQ(text(ID_STATE_TEXT)->GetValue(), "planted");
    EXPECT_EQ(entry->GetLabel(), "planted");
    EXPECT_EQ(status(PATH_FIELD), "planted");
    EXPECT_EQ(marker->GetBackgroundColour(), planted_colour);

    sim_clock_stop();
    ASSERT_EQ(device_move_relative(0, 1, 5.0), DEVICE_OK);
    sim_clock_advance(60.0);
    sim_preset_output_double(ENTRY_device_e021_ii_to_d, 0, 7.0);  // the path
    sim_set_state(7, "Moved");
    device_sends(1018, 1130, 0);
    poll();
    EXPECT_EQ(text(ID_STATE_TEXT)->GetValue(), "Moved");
    EXPECT_NE(entry->GetLabel(), "planted");
    EXPECT_NE(status(PATH_FIELD), "planted");
    EXPECT_EQ(marker->GetBackgroundColour(), wxColour(LIVE_OFF_COLOUR_NAME));
}

TEST_F(LiveWindowTest, WhatTheOperatorChangesShowsTheDeviceAgainAtTheNextTick)
{
    sim_set_state(7, "Ready");
    sim_preset_output_int(ENTRY_device_e319_i_to_i, 0, 3);
    poll();
    ValueEntryControl* entry = frame->axis_position_entries_a[0];
    const wxString position = entry->GetLabel();
    ASSERT_FALSE(position.empty());
    // The operator clears a position field and presses Enter, with the real mouse and keyboard: no
    // number, so the device is not moved and the field shows what the operator left.
    wxUIActionSimulator input;
    ASSERT_TRUE(wait_for([&] { return entry->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    const auto open_entry = [&] {
        EXPECT_TRUE(move_pointer(input, entry->GetScreenRect().GetPosition() + entry->GetSize() / 2));
        handle_pending_events();
        input.MouseClick();
        ASSERT_TRUE(wait_for([&] { return entry->is_editing() && wxWindow::FindFocus() == entry->get_editor(); }));
    };
    const auto clear_and_enter = [&] {
        input.Char(WXK_BACK);
        input.Char(WXK_RETURN);
        ASSERT_TRUE(wait_for([&] { return !entry->is_editing(); }));
        EXPECT_EQ(entry->GetLabel(), "");
    };

    text(ID_STATE_TEXT)->SetValue("typed");  // a text event, as typing sends
    frame->selector_spin->SetValue(9);
    wxSpinEvent turned(wxEVT_SPINCTRL, ID_SELECTOR_SPIN);  // as the spin's arrows send
    turned.SetPosition(9);
    turned.SetEventObject(frame->selector_spin);
    frame->selector_spin->ProcessWindowEvent(turned);
    open_entry();  // and ended between two ticks
    clear_and_enter();
    poll();
    EXPECT_EQ(text(ID_STATE_TEXT)->GetValue(), "Ready");
    EXPECT_EQ(frame->selector_spin->GetValue(), 3);
    EXPECT_EQ(entry->GetLabel(), position);

    // A tick while the entry is open leaves the field to the operator, and the next one after it
    // shows the device again.
    // The click may come within the double-click time of the last: it opens the entry all the same.
    ASSERT_TRUE(handle_pending_events());
    open_entry();
    poll();
    clear_and_enter();
    poll();
    EXPECT_EQ(entry->GetLabel(), position);
}

TEST_F(LiveWindowTest, MessagesReachTheLogWindowOnlyWhileSwitchedOn)
{
    wxListBox* list = frame->log_window->message_list;
    frame->log_window->device_messages_on = true;
    poll();  // what the device said at open
    list->Clear();
    frame->log_window->device_messages_on = false;
    sim_push_message("Erste Meldung \xC3\xBC");
    sim_push_message("");
    poll();
    EXPECT_EQ(list->GetCount(), 0u);  // they wait in the device

    frame->log_window->device_messages_on = true;
    sim_push_message("third");
    poll();
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->GetString(0), wxString::FromUTF8("Erste Meldung \xC3\xBC"));
    EXPECT_EQ(list->GetString(1), "");
    EXPECT_EQ(list->GetString(2), "third");
    poll();
    EXPECT_EQ(list->GetCount(), 3u);
}

TEST_F(LiveWindowTest, OutputLinesFromTheDeviceReachFieldOneAndTheHistory)
{
    frame->output_history.Clear();
    sim_push_output_line("G1 X10");
    sim_push_output_line("");
    sim_push_output_line("G1 Y\xC3\xA9");  // each line also tells the frame through its event
    settle();
    EXPECT_EQ(status(OUTPUT_LINE_FIELD), wxString::FromUTF8("G1 Y\xC3\xA9"));
    const std::vector<wxString> history(frame->output_history.begin(), frame->output_history.end());
    EXPECT_EQ(history, (std::vector<wxString>{"G1 X10", wxString::FromUTF8("G1 Y\xC3\xA9")}));  // no empty line
    device_sends(1005, 0);
    EXPECT_EQ(status(OUTPUT_LINE_FIELD), "");
}

TEST_F(LiveWindowTest, BusyEventsDriveTheBlinkButtonAndTheRunningTimerBlinksIt)
{
    const wxColour blink_colour(LIVE_BLINK_COLOUR_NAME);
    device_sends(1008, 1);
    EXPECT_FALSE(frame->blink_timer->IsRunning());
    EXPECT_TRUE(frame->device_busy_flag);
    EXPECT_EQ(frame->blink_button->GetLabel(), "Stop");
    EXPECT_EQ(frame->blink_button->GetBackgroundColour(), wxColour(LIVE_OFF_COLOUR_NAME));

    frame->blink_button_pressed = true;
    device_sends(1008, 0);
    EXPECT_FALSE(frame->blink_button_pressed);
    EXPECT_FALSE(frame->device_busy_flag);
    EXPECT_EQ(frame->blink_button->GetLabel(), "Start");
    ASSERT_TRUE(frame->blink_timer->IsRunning());
    EXPECT_EQ(frame->blink_timer->GetInterval(), 500);
    // The running timer alternates the button between the blink colour and its default.
    EXPECT_TRUE(wait_for([&] { return frame->blink_button->GetBackgroundColour() == blink_colour; }));
    EXPECT_TRUE(wait_for([&] { return frame->blink_button->GetBackgroundColour() != blink_colour; }));
    frame->blink_timer->Stop();
    const bool was_blink = frame->blink_button->GetBackgroundColour() == blink_colour;
    blink();
    EXPECT_NE(frame->blink_button->GetBackgroundColour() == blink_colour, was_blink);
}

TEST_F(LiveWindowTest, DeviceThreadEventsSwitchLightsAndSelectRowsInBothLists)
{
    DeviceTextListBox* lists[] = {frame->device_text_list_a, frame->device_text_list_b};
    // The rows the device announced to the new listener are in both lists.
    int32_t last_row = -1;
    device_e078_i_to_i(0, &last_row);
    ASSERT_GT(last_row, 2);
    for (DeviceTextListBox* list : lists)
        EXPECT_EQ(list->GetItemCount(), static_cast<size_t>(last_row + 1));
    EXPECT_TRUE(frame->loaded_file_label->GetLabel().EndsWith("demo-program.txt"));

    struct SignalCase {
        int32_t key, state;
        int light;
        bool enabled;
    };
    const SignalCase SIGNALS[] = {{3, 1, 10092, true}, {3, 2, 10092, false}, {1020, 1, 10113, true},
                                  {1141, 1, ID_THIRD_GROUP_LIGHT, true}, {99, 1, 10092, false}};
    for (const SignalCase& c : SIGNALS) {
        SCOPED_TRACE(c.key);
        device_sends(1018, c.key, c.state);
        EXPECT_EQ(light(c.light)->IsThisEnabled(), c.enabled);
    }
    device_sends(1018, 1130, 1);  // axis 1's three markers
    for (int id : {AXIS_MARKER_A_IDS[1], CHANNEL_MARKER_IDS[1], AXIS_MARKER_B_IDS[1]})
        EXPECT_EQ(frame->FindWindow(id)->GetBackgroundColour(), wxColour(LIVE_ON_COLOUR_NAME)) << id;

    device_sends(1009, 2);
    for (DeviceTextListBox* list : lists)
        EXPECT_EQ(list->GetSelection(), 2);
    EXPECT_EQ(frame->current_line_text->GetValue(), "3");
    device_sends(1009, last_row + 5);  // past the end: no row
    for (DeviceTextListBox* list : lists)
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    device_sends(1017, 0);
    for (DeviceTextListBox* list : lists)
        EXPECT_EQ(list->GetSelection(), 0);
    device_sends(1000, 0);
    EXPECT_TRUE(frame->event_light->IsThisEnabled());
    save_screenshot(frame, "live_window_events");
}

TEST_F(LiveWindowTest, PollTickKeepsBothListsOnTheDevicesCurrentRow)
{
    const int32_t last_row = static_cast<int32_t>(frame->device_text_list_a->GetItemCount()) - 1;
    ASSERT_GT(last_row, 4);
    sim_preset_output_int(ENTRY_device_e109_i_to_i, 0, 1);
    for (const int32_t row : {last_row, -1}) {
        SCOPED_TRACE(row);
        sim_preset_output_int(ENTRY_device_e079_i_to_i, 0, row);
        poll();
        // -1 is no current row: the lists stay where they were.
        for (DeviceTextListBox* list : {frame->device_text_list_a, frame->device_text_list_b})
            EXPECT_EQ(list->GetSelection(), last_row);
        EXPECT_TRUE(frame->device_text_list_a->IsRowVisible(last_row));
        EXPECT_EQ(frame->current_line_text->GetValue(), wxString::Format("%d", last_row + 1));
    }
}

TEST_F(LiveWindowTest, EventsOpenTheLiveValuesAndProgressWindows)
{
    auto count_live_values = [&] {
        return std::count_if(frame->GetChildren().begin(), frame->GetChildren().end(),
                             [](wxWindow* child) { return dynamic_cast<LiveValuesDialog*>(child) != nullptr; });
    };
    for (int k = 0; k < 20; ++k)
        device_sends(1007, 0);
    EXPECT_EQ(count_live_values(), 1);  // one window, shown again; no timer piles up
    frame->live_values_dialog->Hide();
    device_sends(1007, 0);
    EXPECT_EQ(count_live_values(), 1);
    EXPECT_TRUE(frame->live_values_dialog->IsShown());

    // A progress dialog whose start the device refuses is not shown; one that starts is shown
    // modally. Both are gone afterwards.
    ModalCounter modal;
    for (const int32_t start_status : {1, 0}) {
        SCOPED_TRACE(start_status);
        sim_preset_status(ENTRY_device_e358_i, start_status);
        DeviceEvent loaded(1025, 0, 0, 0);
        frame->ProcessWindowEvent(loaded);
        EXPECT_EQ(modal.shown, start_status == 0 ? 1 : 0);
        EXPECT_EQ(frame->device_text_list_a->GetSelection(), 0);
        EXPECT_TRUE(std::none_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [](wxWindow* window) {
            return dynamic_cast<DeviceProgressDialog*>(window) != nullptr;
        }));
    }
    EXPECT_EQ(modal.caption, "Device operation");
}

// Answers every modal dialog at once; the first one also delivers more events to the frame, as a
// device that keeps reporting does while the dialog is shown.
class ReportsWhileShown : public wxModalDialogHook {
public:
    ReportsWhileShown(wxWindow& frame, int reports) : frame(frame), reports(reports) { Register(); }
    ~ReportsWhileShown() override { Unregister(); }
    int shown = 0;
    int deepest = 0;

protected:
    int Enter(wxDialog*) override
    {
        deepest = std::max(deepest, ++depth);
        if (++shown == 1)
            for (int k = 0; k < reports; ++k) {
                DeviceEvent again(1025, 0, 0, 0);
                frame.ProcessWindowEvent(again);
            }
        --depth;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    wxWindow& frame;
    int reports;
    int depth = 0;
};

TEST_F(LiveWindowTest, TheTablesOpenOnceAndAChangedParameterReachesItsCell)
{
    for (int k = 0; k < 2; ++k) {
        wxCommandEvent open_parameters(wxEVT_MENU, ID_PARAMETER_TABLE_MENU);
        frame->ProcessWindowEvent(open_parameters);
        wxCommandEvent open_records(wxEVT_MENU, ID_RECORD_TABLE_MENU);
        frame->ProcessWindowEvent(open_records);
    }
    ParameterTableFrame* parameters = frame->parameter_table_window;
    ASSERT_NE(parameters, nullptr);
    ASSERT_NE(frame->record_table_window, nullptr);
    EXPECT_TRUE(parameters->IsShown());
    EXPECT_EQ(std::count_if(frame->GetChildren().begin(), frame->GetChildren().end(),
                            [](wxWindow* child) { return dynamic_cast<ParameterTableFrame*>(child) != nullptr; }),
              1);
    // Row 127 is scrolled out of view: only the device's report of the change refreshes it.
    ASSERT_EQ(device_e132_iid(0, 9386, -2.5), DEVICE_OK);
    EXPECT_TRUE(wait_for([&] { return parameters->grid->GetCellValue(127, 5) == "-2.5000"; }));
    parameters->Close();
    EXPECT_FALSE(parameters->IsShown());
    EXPECT_EQ(frame->parameter_table_window, parameters);  // hidden, not destroyed
}

TEST_F(LiveWindowTest, AtMostOneProgressDialogAndFurtherReportsAreLogged)
{
    const unsigned int logged_before = frame->log_window->message_list->GetCount();
    {
        ReportsWhileShown hook(*frame, 20);
        DeviceEvent loaded(1025, 0, 0, 0);
        frame->ProcessWindowEvent(loaded);
        EXPECT_EQ(hook.shown, 1);
        EXPECT_EQ(hook.deepest, 1);
    }
    EXPECT_EQ(frame->log_window->message_list->GetCount(), logged_before + 20);
    ModalCounter modal;  // once it is closed, the next report opens one again
    DeviceEvent later(1025, 0, 0, 0);
    frame->ProcessWindowEvent(later);
    EXPECT_EQ(modal.shown, 1);
}

TEST_F(LiveWindowTest, NothingHappensOnceClosingHasStartedAndTheDeviceIsLeftClosed)
{
    frame->blink_button->SetBackgroundColour(wxColour(LIVE_OFF_COLOUR_NAME));
    IndicatorLight* mode_light = light(ID_MODE_SIGNAL_LIGHT);
    ASSERT_FALSE(mode_light->IsThisEnabled());
    frame->skip_exit_prompt = true;  // closes without asking
    sim_clear_calls();
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, MAIN_FRAME_ID);
    frame->ProcessWindowEvent(close);
    ASSERT_TRUE(frame->closing);
    // The callback went before the device was closed.
    const std::vector<int> at_close = called_entries();
    ASSERT_GE(at_close.size(), 2u);
    EXPECT_EQ(std::vector<int>(at_close.end() - 2, at_close.end()), (std::vector<int>{ENTRY_device_set_event_callback, ENTRY_device_close}));
    sim_clear_calls();
    // Queued before the frame is gone: handled while it still exists, and ignored.
    for (DeviceEvent event : {DeviceEvent(1018, 164, 1, 0), DeviceEvent(1007, 0, 0, 0), DeviceEvent(1029, 0, 0, 0)})
        frame->ProcessWindowEvent(event);
    blink();
    EXPECT_FALSE(mode_light->IsThisEnabled());
    EXPECT_EQ(frame->blink_button->GetBackgroundColour(), wxColour(LIVE_OFF_COLOUR_NAME));
    EXPECT_TRUE(called_entries().empty());

    EXPECT_TRUE(wait_for([&] { return !frame; }));
    EXPECT_TRUE(called_entries().empty());  // nothing came after the close
}

TEST_F(LiveWindowTest, AMovingAxisRepaintsItsReadoutsButNeitherDeviceList)
{
    std::map<wxWindow*, int> list_paints_by_list;
    const auto count_paint = [&list_paints_by_list](wxPaintEvent& event) {
        ++list_paints_by_list[static_cast<wxWindow*>(event.GetEventObject())];
        event.Skip();
    };
    for (DeviceTextListBox* list : {frame->device_text_list_a, frame->device_text_list_b})
        list->Bind(wxEVT_PAINT, count_paint);
    for (int tick = 0; tick < 5; ++tick) {  // the first ticks write every readout once
        poll();
        handle_pending_events();
    }
    // The lists' first showing, and the layout the first readouts changed, are drawn in the
    // toolkit's own time (later on a loaded machine): wait until a round of events draws nothing.
    DeviceTextListBox* const shown_list = frame->device_text_list_a;
    ASSERT_TRUE(shown_list->IsShownOnScreen());
    for (int round = 0, before = -1; round < 100 && before != list_paints_by_list[shown_list]; ++round) {
        before = list_paints_by_list[shown_list];
        ASSERT_TRUE(handle_pending_events());
    }
    list_paints_by_list.clear();
    sim_clock_stop();
    ASSERT_EQ(device_move_relative(0, 2, 50.0), DEVICE_OK);
    const wxString before = frame->axis_position_entries_a[2]->GetLabel();
    for (int tick = 0; tick < 20; ++tick) {  // a second of poll ticks while the axis moves
        sim_clock_advance(0.05);
        poll();
        handle_pending_events();
    }
    EXPECT_NE(frame->axis_position_entries_a[2]->GetLabel(), before);
    EXPECT_TRUE(list_paints_by_list.empty());
    for (DeviceTextListBox* list : {frame->device_text_list_a, frame->device_text_list_b})
        list->Unbind(wxEVT_PAINT, count_paint);
}
