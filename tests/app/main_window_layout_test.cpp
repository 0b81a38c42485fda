/*
 * Checks the newly built main window against expected tables and numbers: its window tree, the
 * members that point into it, starting values, menus, sizes, colours and label contrast. The
 * fixture builds a new frame over the simulated device for each of its tests and destroys it
 * afterwards, so a test may switch pages, enable lights or fill the history without changing what
 * the next one sees. Controls are looked up by id or through the frame's public members, and
 * traces add the id or text at hand to a failure. The history test reads a modal dialog through a
 * hook, and the centring test needs no frame because it works on rectangles alone.
 */
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "ui/controls/device_text_list_box.h"
#include "ui/controls/indicator_light.h"
#include "ui/controls/number_field.h"
#include "ui/controls/value_entry_control.h"
#include "app/main_frame/main_frame.h"
#include "app/main_frame/main_status_bar.h"
#include "app/services/message_log_frame.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/command_history_dialog.h"

namespace {

// The frame as the application creates it, before its start step, over the simulated device.
class MainWindowLayoutTest : public testing::Test {
protected:
    // The simulator is reset and its library linked before the frame is built, so nothing in the
    // frame's construction can meet state left by an earlier test. The late pages must exist
    // before a test looks up their ids, and the final event handling lets the first layout finish
    // before sizes are read.
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = make_main_frame();  // the layout alone: the start-up fills some controls later
        frame->create_late_pages();  // as the start-up does, before the first layout
        handle_pending_events();
    }
    void TearDown() override
    {
        // The weak reference is null if set-up failed before the frame was made or if the window
        // is already gone. Destroy() on a frame only queues its deletion, which is why events are
        // handled once more below: the window must really be gone before the members of the
        // fixture are destroyed.
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }
    // Searches the frame and its descendants and returns null for an unknown id, so callers that
    // dereference the result for a table row assert on it first.
    wxWindow* find(int id) const { return frame->FindWindow(id); }

    // Members are destroyed in reverse order, so the workspace, declared first, outlives the
    // message recorder and the frame reference.
    TempWorkspace workspace;
    MessageBoxRecorder messages;
    // Does not own the window: it turns null by itself when the frame is deleted, so it can't
    // dangle in TearDown.
    wxWeakRef<MainFrame> frame;
};

// A marker that is not compared with a real id. The tree test branches on it and then checks only
// the parent's type.
constexpr int IN_STATIC_BOX = -2;  // the parent is a static box (whose id the library assigns)

// One expected control. The class name is compared with the run-time class information, so it must
// be the exact class: a DeviceTextListBox does not pass as its base class, and a derived class
// that registers its own name needs that name here.
struct WindowRow {
    int id;
    const char* class_name;
    int parent;  // a window id, or IN_STATIC_BOX
};

// Every control of the window that is not a light or a value field.
const WindowRow WINDOW_TABLE[] = {
    {ID_STATUS_BAR, "MainStatusBar", MAIN_FRAME_ID},
    {ID_HISTORY_BUTTON, "wxButton", ID_STATUS_BAR},
    {ID_HIDDEN_LIST, "wxListBox", ID_STATUS_BAR},
    {ID_MAIN_PANEL, "wxPanel", MAIN_FRAME_ID},
    {ID_MAIN_NOTEBOOK, "wxNotebook", ID_MAIN_PANEL},
    {ID_AXES_PAGE_A, "wxPanel", ID_MAIN_NOTEBOOK},
    {ID_DEVICE_TEXT_LIST_A, "DeviceTextListBox", IN_STATIC_BOX},
    {ID_AXES_COMMAND_BUTTON_A, "wxButton", IN_STATIC_BOX},
    {ID_ZERO_BUTTON_A_0, "wxButton", IN_STATIC_BOX},
    {ID_AXIS_MARKER_A_0, "wxPanel", IN_STATIC_BOX},
    {ID_ZERO_BUTTON_A_3, "wxButton", IN_STATIC_BOX},
    {ID_AXIS_MARKER_A_3, "wxPanel", IN_STATIC_BOX},
    {ID_POSITION_LIGHT_C_HOLDER, "wxPanel", IN_STATIC_BOX},
    {ID_POSITION_LIGHT_B_HOLDER, "wxPanel", IN_STATIC_BOX},
    {ID_POSITION_OPTION_LIGHT_HOLDER, "wxPanel", IN_STATIC_BOX},
    {ID_POSITION_COMMAND_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_POSITION_VIEW_C_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_POSITION_VIEW_B_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_POSITION_OPTION_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_RUN_SCRIPT_BUTTON, "wxButton", ID_AXES_PAGE_A},
    {ID_NO_ACTION_BUTTON, "wxButton", ID_AXES_PAGE_A},
    {ID_RERUN_SCRIPT_BUTTON, "wxButton", ID_AXES_PAGE_A},
    {ID_BLANK_BUTTON, "wxButton", ID_AXES_PAGE_A},
    {ID_DEVICE_VIEW_PANEL_A, "wxPanel", IN_STATIC_BOX},
    {ID_PROGRESS_BUTTON, "wxButton", ID_AXES_PAGE_A},
    {ID_FLAG_TOGGLE_BUTTON_A, "wxButton", ID_AXES_PAGE_A},
    {ID_FLAG_TOGGLE_BUTTON_B, "wxButton", ID_AXES_PAGE_A},
    {ID_AXES_PAGE_B, "wxPanel", ID_MAIN_NOTEBOOK},
    {ID_AXES_COMMAND_BUTTON_B, "wxButton", IN_STATIC_BOX},
    {ID_ZERO_BUTTON_B_0, "wxButton", IN_STATIC_BOX},
    {ID_AXIS_MARKER_B_2, "wxPanel", IN_STATIC_BOX},
    {ID_SECOND_COMMAND_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_POSITION_VIEW_C_BUTTON_TWIN, "wxButton", IN_STATIC_BOX},
    {ID_POSITION_VIEW_B_BUTTON_TWIN, "wxButton", IN_STATIC_BOX},
    {ID_SPARE_BUTTON_B, "wxButton", IN_STATIC_BOX},
    {ID_DEVICE_VIEW_PANEL_B, "wxPanel", ID_AXES_PAGE_B},
    {ID_COMMAND_HISTORY_PREVIOUS, "wxBitmapButton", IN_STATIC_BOX},
    {ID_COMMAND_HISTORY_NEXT, "wxBitmapButton", IN_STATIC_BOX},
    {ID_COMMAND_LINE_TEXT, "wxTextCtrl", IN_STATIC_BOX},
    {ID_LIST_PAGE, "wxPanel", ID_MAIN_NOTEBOOK},
    {ID_DEVICE_TEXT_LIST_B, "DeviceTextListBox", ID_LIST_PAGE},
    {ID_DEVICE_VIEW_PANEL_C, "wxPanel", ID_LIST_PAGE},
    {ID_SIGNALS_PAGE, "wxPanel", ID_MAIN_NOTEBOOK},
    {ID_CHANNEL_BUTTON_0, "wxButton", IN_STATIC_BOX},
    {ID_CHANNEL_MARKER_3, "wxPanel", IN_STATIC_BOX},
    {ID_SELECTOR_SPIN, "wxSpinCtrl", IN_STATIC_BOX},
    {ID_READOUT_TEXT_FIRST, "wxTextCtrl", IN_STATIC_BOX},
    {ID_READOUT_TEXT_FIRST + 9, "wxTextCtrl", IN_STATIC_BOX},
    {ID_STATE_TEXT, "wxTextCtrl", IN_STATIC_BOX},
    {ID_VALUES_TEXT, "wxTextCtrl", IN_STATIC_BOX},
    {ID_START_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_STOP_ALL_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_RED_COMMAND_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_PLAIN_COMMAND_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_BLINK_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_LOWER_NOTEBOOK, "wxNotebook", ID_MAIN_PANEL},
    {ID_FILE_PAGE, "wxPanel", ID_LOWER_NOTEBOOK},
    {ID_EDIT_LOADED_FILE_BUTTON, "wxButton", ID_FILE_PAGE},
    {ID_CHOOSE_RECENT_FILE_BUTTON, "wxButton", ID_FILE_PAGE},
    {ID_CLEAR_LOADED_BUTTON, "wxButton", ID_FILE_PAGE},
    {ID_OPEN_FILE_BUTTON, "wxButton", ID_FILE_PAGE},
    {ID_FILE_SPARE_BUTTON, "wxButton", ID_FILE_PAGE},
    {ID_GO_TO_LINE_BUTTON, "wxButton", ID_FILE_PAGE},
    {ID_CURRENT_LINE_TEXT, "wxTextCtrl", ID_FILE_PAGE},
    {ID_OPTIONS_PAGE, "wxPanel", ID_LOWER_NOTEBOOK},
    {ID_FIRST_ROWS_BUTTON, "wxButton", ID_OPTIONS_PAGE},
    {ID_DEVICE_OPTION_BUTTON, "wxButton", ID_OPTIONS_PAGE},
    {ID_LOCAL_LIGHT_BUTTON, "wxButton", ID_OPTIONS_PAGE},
    {ID_OPTION_LIGHT_BUTTON, "wxButton", ID_OPTIONS_PAGE},
    {ID_DEVICE_OBJECT_TOGGLE_BUTTON, "wxButton", ID_OPTIONS_PAGE},
    {ID_OPTION_TOGGLE_0, "wxToggleButton", ID_OPTIONS_PAGE},
    {ID_OPTION_TOGGLE_3, "wxToggleButton", ID_OPTIONS_PAGE},
    {ID_PROGRESS_PAGE, "wxPanel", ID_LOWER_NOTEBOOK},
    {ID_PROGRESS_BUTTON_2, "wxButton", ID_PROGRESS_PAGE},
    {ID_FLAG_TOGGLE_BUTTON_A_2, "wxButton", ID_PROGRESS_PAGE},
    {ID_FLAG_TOGGLE_BUTTON_B_2, "wxButton", ID_PROGRESS_PAGE},
    {ID_JOG_PAGE, "wxPanel", ID_LOWER_NOTEBOOK},
    {ID_JOG_AXIS_0_MINUS, "wxButton", ID_JOG_PAGE},
    {ID_JOG_AXIS_3_PLUS, "wxButton", ID_JOG_PAGE},
    {ID_AXES_FACTOR_SLIDER, "wxSlider", ID_JOG_PAGE},
    {ID_AXES_FACTOR_TEXT, "wxTextCtrl", ID_JOG_PAGE},
    {ID_NEXT_STEP_BUTTON, "wxButton", ID_JOG_PAGE},
    {ID_JOG_MODE_BUTTON, "wxButton", ID_JOG_PAGE},
    {ID_KEYBOARD_JOG_BUTTON, "wxButton", ID_JOG_PAGE},
    {ID_EVENT_VALUE_TEXT, "wxTextCtrl", IN_STATIC_BOX},
    {ID_EVENT_RESULT_TEXT_0, "wxTextCtrl", IN_STATIC_BOX},
    {ID_EVENT_RESULT_TEXT_1, "wxTextCtrl", IN_STATIC_BOX},
    {ID_EVENT_SPARE_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_STORE_POINT_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_RETURN_TO_POINT_BUTTON, "wxButton", IN_STATIC_BOX},
    {ID_JOG_SPEED_SLIDER, "wxSlider", IN_STATIC_BOX},
    {ID_SECOND_SPEED_SLIDER, "wxSlider", IN_STATIC_BOX},
    {ID_THIRD_SLIDER, "wxSlider", IN_STATIC_BOX},
    {ID_THIRD_GROUP_BUTTON, "wxButton", IN_STATIC_BOX},
};

// One expected light. The blink period is compared only in rows whose light is switched on; in the
// other rows it is not read. A row that is both on and enabled would need a change in the test,
// which leaves each light that is on disabled after measuring it.
struct LightRow {
    int id;
    int look;
    bool on;
    int blink_period;  // the blink timer's interval when enabled and on; 0: it does not blink
    bool enabled;
    int size;
};

// The lights whose set-up differs from "off, disabled, 16x16"; the rest are signal lights.
const LightRow LIGHT_TABLE[] = {
    {ID_POSITION_LIGHT_C, 6, true, 500, false, 16},      {ID_POSITION_LIGHT_B, 1, false, 0, false, 16},
    {ID_POSITION_OPTION_LIGHT, 2, false, 0, false, 16},  {ID_POSITION_LIGHT_C_TWIN, 6, true, 500, false, 16},
    {ID_POSITION_LIGHT_B_TWIN, 1, false, 0, false, 16},  {10083, 2, false, 0, false, 16},
    {ID_MODE_SIGNAL_LIGHT, 3, false, 0, false, 16},      {10110, 2, false, 0, false, 16},
    {10128, 0, false, 0, false, 20},                     {ID_DEVICE_OPTION_LIGHT, 1, true, 250, false, 20},
    {ID_LOCAL_LIGHT, 3, false, 0, false, 20},            {ID_OPTION_LIGHT, 1, false, 0, false, 20},
    {ID_DEVICE_OBJECT_LIGHT, 2, false, 0, false, 20},    {ID_OPTION_CAPTION_LIGHT, 3, false, 0, false, 20},
    {ID_CONTINUOUS_JOG_LIGHT, 6, false, 0, true, 20},    {ID_STEP_JOG_LIGHT, 6, false, 0, false, 20},
    {ID_EVENT_LIGHT, 6, true, 500, false, 20},           {ID_EVENT_SECOND_LIGHT, 6, false, 0, false, 20},
    {ID_THIRD_GROUP_LIGHT, 2, false, 0, false, 20},
};

// Visits a window before its children, depth first. A visitor that returns early skips just its
// own work: the descent into the children goes on. The visitor must not create or destroy windows,
// because the loop runs over the live list of children.
void walk(wxWindow* window, const std::function<void(wxWindow*)>& visit)
{
    visit(window);
    for (wxWindow* child : window->GetChildren())
        walk(child, visit);
}

// Turns a menu into a list that one comparison can check for content, order and separators at
// once. A separator becomes 0, so the first menu reads as open, clear, 0, exit. A submenu gives
// just the id of its own item; its entries need a second call.
std::vector<int> menu_ids(const wxMenu* menu)
{
    std::vector<int> ids;
    for (const wxMenuItem* item : menu->GetMenuItems())
        ids.push_back(item->IsSeparator() ? 0 : item->GetId());
    return ids;
}

// Lists the page ids in tab order, so a moved page fails the comparison just as a missing one
// does.
std::vector<int> page_ids(const wxNotebook* notebook)
{
    std::vector<int> ids;
    for (size_t page = 0; page < notebook->GetPageCount(); ++page)
        ids.push_back(notebook->GetPage(page)->GetId());
    return ids;
}

}  // namespace

// Works in three passes. The table finds controls that are missing, of the wrong class or under
// the wrong parent; the totals find surplus ones, which the table can't notice; the light table
// then checks the set-up of single lights. The lights come last because that pass switches some of
// them on and off, which would disturb a count of enabled lights.
TEST_F(MainWindowLayoutTest, WindowTreeMatchesTheTableOfIds)
{
    for (const WindowRow& row : WINDOW_TABLE) {
        SCOPED_TRACE(row.id);
        wxWindow* window = find(row.id);
        // Ends the whole test at the first missing id, since the lines below dereference the
        // window.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetClassInfo()->GetClassName(), wxString(row.class_name));
        if (row.parent == IN_STATIC_BOX)
            EXPECT_NE(dynamic_cast<wxStaticBox*>(window->GetParent()), nullptr);
        else
            EXPECT_EQ(window->GetParent()->GetId(), row.parent);
    }

    std::map<wxString, int> counts;
    int lights = 0, enabled_lights = 0, entries = 0;
    walk(frame.get(), [&](wxWindow* window) {
        // The log window is a child of the frame, so the walk reaches it too. This leaves the log
        // frame and its direct children out of the totals, which describe the main window.
        if (dynamic_cast<MessageLogFrame*>(window->GetParent()) || dynamic_cast<MessageLogFrame*>(window))
            return;
        // Lights and value fields are sorted out by type before the count by class name, so they
        // don't appear in the map. A new kind of control lands in the map without failing anything
        // until a total for it is added below.
        if (auto* light = dynamic_cast<IndicatorLight*>(window)) {
            ++lights;
            // IsThisEnabled() gives the light's own flag. IsEnabled() would also be false under a
            // disabled parent and so hide how the light itself was set up.
            enabled_lights += light->IsThisEnabled() ? 1 : 0;
        } else if (auto* entry = dynamic_cast<ValueEntryControl*>(window)) {
            ++entries;
            SCOPED_TRACE(entry->GetId());
            EXPECT_EQ(entry->GetForegroundColour(), wxColour(0, 255, 0));
            EXPECT_EQ(entry->GetBackgroundColour(), wxColour(0, 0, 0));
            EXPECT_EQ(entry->GetFont().GetPointSize(), 22);
            EXPECT_EQ(entry->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        } else {
            ++counts[window->GetClassInfo()->GetClassName()];
        }
    });
    // These totals change whenever a control of the class is added or removed. The single enabled
    // light is the continuous-jog light, the one row of the light table with its enabled flag set.
    EXPECT_EQ(lights, 60);
    EXPECT_EQ(enabled_lights, 1);
    EXPECT_EQ(entries, 12);
    // Looking up a class that was not met creates an entry of 0, so a missing control shows up as
    // a wrong count and not as a crash.
    EXPECT_EQ(counts["wxNotebook"], 2);
    EXPECT_EQ(counts["wxSlider"], 4);
    EXPECT_EQ(counts["wxToggleButton"], 4);
    EXPECT_EQ(counts["wxSpinCtrl"], 1);
    EXPECT_EQ(counts["wxBitmapButton"], 2);
    EXPECT_EQ(counts["DeviceTextListBox"], 2);

    for (const LightRow& row : LIGHT_TABLE) {
        SCOPED_TRACE(row.id);
        // The cast gives null both for an unknown id and for a window that is not a light, so the
        // next line covers both cases.
        auto* light = dynamic_cast<IndicatorLight*>(find(row.id));
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->get_look(), row.look);
        EXPECT_EQ(light->is_switched_on(), row.on);
        EXPECT_EQ(light->IsThisEnabled(), row.enabled);
        EXPECT_EQ(light->GetSize(), wxSize(row.size, row.size));
        // The rows that are on are all disabled at the start, so their timers have to be started
        // by enabling them: the device-option light then reports 250, the position light 500.
        // Disabling the light again restores the state its row describes.
        if (row.on) {  // the period shows once the light blinks
            light->Enable();
            EXPECT_EQ(light->blink_interval(), row.blink_period);
            light->Disable();
        }
    }
    // a holder, not a light
    EXPECT_EQ(find(ID_POSITION_LIGHT_C_HOLDER)->GetClassInfo()->GetClassName(), wxString("wxPanel"));
}

// Compares pointers as well as ids. In the first table a member must be the very window that the
// lookup by id returns, so a member left null, one set to a neighbouring control and an id used
// twice can all show up here. The arrays further down are checked by id alone.
TEST_F(MainWindowLayoutTest, MembersHoldTheirControls)
{
    const std::pair<const wxWindow*, int> members[] = {
        {frame->main_notebook, ID_MAIN_NOTEBOOK},
        {frame->device_text_list_a, ID_DEVICE_TEXT_LIST_A},
        {frame->device_text_list_b, ID_DEVICE_TEXT_LIST_B},
        {frame->position_mode_button, ID_POSITION_VIEW_C_BUTTON},
        {frame->run_script_button, ID_RUN_SCRIPT_BUTTON},
        {frame->no_action_button, ID_NO_ACTION_BUTTON},
        {frame->rerun_script_button, ID_RERUN_SCRIPT_BUTTON},
        {frame->progress_button, ID_PROGRESS_BUTTON},
        {frame->command_line_text, ID_COMMAND_LINE_TEXT},
        {frame->selector_spin, ID_SELECTOR_SPIN},
        {frame->blink_button, ID_BLINK_BUTTON},
        {frame->open_file_button, ID_OPEN_FILE_BUTTON},
        {frame->current_line_text, ID_CURRENT_LINE_TEXT},
        {frame->options_page, ID_OPTIONS_PAGE},
        {frame->device_option_button, ID_DEVICE_OPTION_BUTTON},
        {frame->device_option_light, ID_DEVICE_OPTION_LIGHT},
        {frame->option_button, ID_OPTION_LIGHT_BUTTON},
        {frame->progress_button_2, ID_PROGRESS_BUTTON_2},
        {frame->axes_factor_slider, ID_AXES_FACTOR_SLIDER},
        {frame->axes_factor_text, ID_AXES_FACTOR_TEXT},
        {frame->jog_mode_button, ID_JOG_MODE_BUTTON},
        {frame->continuous_jog_light, ID_CONTINUOUS_JOG_LIGHT},
        {frame->step_jog_light, ID_STEP_JOG_LIGHT},
        {frame->keyboard_jog_button, ID_KEYBOARD_JOG_BUTTON},
        {frame->event_value_text, ID_EVENT_VALUE_TEXT},
        {frame->event_light, ID_EVENT_LIGHT},
        {frame->event_second_light, ID_EVENT_SECOND_LIGHT},
        {frame->jog_speed_slider, ID_JOG_SPEED_SLIDER},
        {frame->second_speed_slider, ID_SECOND_SPEED_SLIDER},
        {frame->third_slider, ID_THIRD_SLIDER},
        {frame->third_group_button, ID_THIRD_GROUP_BUTTON},
        {frame->third_group_light, ID_THIRD_GROUP_LIGHT},
    };
    for (const auto& [member, id] : members) {
        SCOPED_TRACE(id);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member, find(id));
    }
    // The position fields, axis markers and channel controls share this one index, so each of
    // these arrays and id tables must have at least POSITION_AXIS_COUNT entries, in the same
    // order.
    for (int axis = 0; axis < POSITION_AXIS_COUNT; ++axis) {
        SCOPED_TRACE(axis);
        EXPECT_EQ(frame->axis_position_entries_a[axis]->GetId(), POSITION_ENTRY_A_IDS[axis]);
        EXPECT_EQ(frame->axis_position_entries_b[axis]->GetId(), POSITION_ENTRY_B_IDS[axis]);
        EXPECT_EQ(frame->axis_position_entries_c[axis]->GetId(), POSITION_ENTRY_C_IDS[axis]);
        EXPECT_EQ(frame->axis_marker_panels_a[axis]->GetId(), AXIS_MARKER_A_IDS[axis]);
        EXPECT_EQ(frame->axis_marker_panels_b[axis]->GetId(), AXIS_MARKER_B_IDS[axis]);
        EXPECT_EQ(frame->channel_buttons[axis]->GetId(), CHANNEL_BUTTON_IDS[axis]);
        EXPECT_EQ(frame->channel_marker_panels[axis]->GetId(), CHANNEL_MARKER_IDS[axis]);
        EXPECT_EQ(frame->axis_marker_panels_a[axis]->GetBackgroundColour(), wxColour(255, 0, 0));
        // The second axes page's fields never get smaller than this.
        EXPECT_EQ(frame->axis_position_entries_b[axis]->GetMinSize(), wxSize(160, 35));
    }
    const int light_a_ids[3] = {ID_POSITION_LIGHT_C, ID_POSITION_LIGHT_B, ID_POSITION_OPTION_LIGHT};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(frame->position_mode_lights_a[k]->GetId(), light_a_ids[k]);
    EXPECT_EQ(frame->position_mode_lights_b[0]->GetId(), ID_POSITION_LIGHT_C_TWIN);
    EXPECT_EQ(frame->position_mode_lights_b[1]->GetId(), ID_POSITION_LIGHT_B_TWIN);
    // The order matters, not just the presence: code that picks a panel by index relies on entry k
    // belonging to id k of the table.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(frame->device_view_panels[k]->GetId(), VIEW_PANEL_IDS[k]);
    for (int k = 0; k < SIGNAL_LIGHT_A_COUNT; ++k)
        EXPECT_EQ(frame->signal_lights_a[k]->GetId(), SIGNAL_LIGHT_A_IDS[k]);
    for (int k = 0; k < SIGNAL_LIGHT_B_COUNT; ++k)
        EXPECT_EQ(frame->signal_lights_b[k]->GetId(), SIGNAL_LIGHT_B_IDS[k]);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(frame->option_lights[k]->GetId(), OPTION_LIGHT_IDS[k]);
        EXPECT_EQ(frame->option_toggles[k]->GetId(), OPTION_TOGGLE_IDS[k]);
    }
    // The readout ids are consecutive, counted up from the first one. The window table relies on
    // the same rule when it names the tenth field as the first id + 9, so no other id may be
    // placed in this range.
    for (int k = 0; k < READOUT_TEXT_COUNT; ++k)
        EXPECT_EQ(frame->readout_texts[k]->GetId(), ID_READOUT_TEXT_FIRST + k);
    EXPECT_EQ(frame->state_texts[1]->GetId(), ID_VALUES_TEXT);
    EXPECT_EQ(frame->event_result_texts[1]->GetId(), ID_EVENT_RESULT_TEXT_1);
    // The controls of the group are children of the static box itself and not its siblings. The
    // rows marked IN_STATIC_BOX expect the same nesting elsewhere.
    EXPECT_EQ(frame->event_group_sizer->GetStaticBox(), frame->event_group_box);
    EXPECT_EQ(frame->event_value_text->GetParent(), frame->event_group_box);
    // As a child of the frame the log window is destroyed together with it. It exists from the
    // start but stays hidden.
    EXPECT_EQ(frame->log_window->GetParent(), frame.get());
    EXPECT_FALSE(frame->log_window->IsShown());
    EXPECT_EQ(frame->GetStatusBar(), frame->status_bar);
}

// Fixes what the layout alone sets, before any start step has filled a control. A default that
// moves into the start-up code, or out of it, shows up here.
TEST_F(MainWindowLayoutTest, InitialStatesOfTheControls)
{
    struct SliderRow {
        wxSlider* slider;
        int value, maximum;
        bool vertical;
    };
    // The factor slider is the horizontal one and runs from 0 to 1000, starting in the middle at
    // 500. The vertical ones start at 100, which is the top of the first but not of the other two,
    // whose maximum is 250.
    for (const SliderRow& row : {SliderRow{frame->axes_factor_slider, 500, 1000, false},
                                 SliderRow{frame->jog_speed_slider, 100, 100, true},
                                 SliderRow{frame->second_speed_slider, 100, 250, true},
                                 SliderRow{frame->third_slider, 100, 250, true}}) {
        SCOPED_TRACE(row.slider->GetId());
        EXPECT_EQ(row.slider->GetValue(), row.value);
        EXPECT_EQ(row.slider->GetMin(), 0);
        EXPECT_EQ(row.slider->GetMax(), row.maximum);
        // One flag of the row decides three styles, because they belong together here: a vertical
        // slider is also inverted, which puts its maximum at the top, and shows labels.
        // wxSL_LABELS is made of several bits, so this check passes as soon as one of them is set.
        const long style = row.slider->GetWindowStyleFlag();
        EXPECT_EQ((style & wxSL_VERTICAL) != 0, row.vertical);
        EXPECT_EQ((style & wxSL_INVERSE) != 0, row.vertical);
        EXPECT_EQ((style & wxSL_LABELS) != 0, row.vertical);  // the factor slider shows no labels
    }
    EXPECT_EQ(frame->selector_spin->GetValue(), 1);
    EXPECT_EQ(frame->selector_spin->GetMin(), 1);
    EXPECT_EQ(frame->selector_spin->GetMax(), 20);
    // Tests the fields' own flag, so the result does not depend on whether their page or box is
    // enabled.
    for (wxTextCtrl* readout : frame->readout_texts)
        EXPECT_FALSE(readout->IsThisEnabled());
    for (wxToggleButton* toggle : frame->option_toggles)
        EXPECT_FALSE(toggle->GetValue());
    for (wxTextCtrl* numeric : {frame->current_line_text, frame->axes_factor_text, frame->event_value_text}) {
        SCOPED_TRACE(numeric->GetId());
        // The cast gives null when the field has no validator and also when it has one of another
        // type; the assertion stops the test in both cases before kind() is called. Of the three
        // fields the factor takes real numbers, the other two whole ones.
        auto* validator = dynamic_cast<NumberValidator*>(numeric->GetValidator());
        ASSERT_NE(validator, nullptr);  // the filter of number fields
        EXPECT_EQ(validator->kind(), numeric == frame->axes_factor_text ? NumberKind::REAL : NumberKind::INTEGER);
        EXPECT_TRUE(numeric->IsEmpty());
    }
    EXPECT_TRUE(frame->command_line_text->IsMultiLine());
    EXPECT_TRUE(frame->event_result_texts[0]->GetWindowStyleFlag() & wxTE_READONLY);
    EXPECT_EQ(frame->blink_button->GetBackgroundColour(), wxColour(0, 255, 0));
    EXPECT_TRUE(frame->loaded_file_label->GetLabel().empty());
    EXPECT_FALSE(frame->keyboard_jog_button->GetToolTipText().empty());

    // The upper pages in their order, the first one showing; then the lower notebook's.
    EXPECT_EQ(page_ids(frame->main_notebook),
              (std::vector<int>{ID_AXES_PAGE_A, ID_AXES_PAGE_B, ID_LIST_PAGE, ID_SIGNALS_PAGE}));
    EXPECT_EQ(frame->main_notebook->GetSelection(), 0);
    // In page order: the two axes pages are white, the list and signals pages light grey.
    const wxColour page_colours[4] = {wxColour(255, 255, 255), wxColour(255, 255, 255), wxColour(230, 230, 230),
                                      wxColour(230, 230, 230)};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(frame->main_notebook->GetPage(page)->GetBackgroundColour(), page_colours[page]);
    const auto* lower = dynamic_cast<wxNotebook*>(find(ID_LOWER_NOTEBOOK));
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(page_ids(lower), (std::vector<int>{ID_FILE_PAGE, ID_OPTIONS_PAGE, ID_PROGRESS_PAGE, ID_JOG_PAGE}));

    // The status bar: five fields, the folder in field 2, the history button inside field 0.
    ASSERT_EQ(frame->status_bar->GetFieldsCount(), 5);
    EXPECT_EQ(frame->status_bar->GetStatusText(2), "Folder: demo");
    wxRect field;
    ASSERT_TRUE(frame->status_bar->GetFieldRect(0, field));
    // Tests the middle of the button, its position plus half its size, and not its whole
    // rectangle: a button may be larger than the field and still be placed correctly. Both
    // rectangles are relative to the status bar, so they can be compared directly.
    EXPECT_TRUE(field.Contains(frame->status_bar->get_history_button()->GetRect().GetPosition() +
                               frame->status_bar->get_history_button()->GetSize() / 2));
    EXPECT_FALSE(find(ID_HIDDEN_LIST)->IsShown());
}

// Compares complete id lists, so a new, moved or removed menu entry needs a change here as well.
// The file and setup menus are also compared by pointer, since the frame keeps members for them.
TEST_F(MainWindowLayoutTest, MenusAndMinimumSize)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenu(0), frame->file_menu);
    EXPECT_EQ(bar->GetMenu(1), frame->setup_menu);
    EXPECT_EQ(menu_ids(bar->GetMenu(0)), (std::vector<int>{ID_OPEN_FILE_MENU, ID_CLEAR_LOADED_MENU, 0, ID_EXIT_MENU}));
    EXPECT_EQ(menu_ids(bar->GetMenu(1)), (std::vector<int>{ID_DEVICE_SELECT_MENU, ID_MODULE_LIST_MENU,
        ID_SETTINGS_MENU, ID_EDIT_SCRIPT_MENU}));
    EXPECT_EQ(menu_ids(bar->GetMenu(2)), (std::vector<int>{ID_CHECK_OPTION_MENU, 0, ID_LOAD_TYPED_FILE_MENU,
        ID_PARAMETER_TABLE_MENU, ID_RECORD_TABLE_MENU, ID_SHOW_LOG_MENU, ID_CHOOSE_LANGUAGE_MENU}));
    EXPECT_EQ(menu_ids(bar->GetMenu(3)), (std::vector<int>{ID_PROJECT_MENU, 0, ID_INVENTORY_MENU, 0,
        ID_DEVICE_INFO_MENU}));
    // This entry opens a submenu. menu_ids() gave just its id above, so the entries inside are
    // compared separately; the assertion keeps GetSubMenu() from returning null.
    const wxMenuItem* project = bar->GetMenu(3)->FindItem(ID_PROJECT_MENU);
    ASSERT_TRUE(project->IsSubMenu());
    EXPECT_EQ(menu_ids(project->GetSubMenu()), (std::vector<int>{ID_PACK_PROJECT_MENU, ID_AUX_LIBRARY_MENU}));
    // Exactly one entry may carry a check mark. The loop looks at the top level of each menu, not
    // inside the submenu.
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
        for (const wxMenuItem* item : bar->GetMenu(menu)->GetMenuItems())
            EXPECT_EQ(item->IsCheckable(), item->GetId() == ID_CHECK_OPTION_MENU) << item->GetId();

    // Asks for less than the minimum on purpose. The frame has to stay at 1024 x 768 or more, and
    // the events are handled first because the window system may apply a new size later.
    frame->SetSize(800, 600);
    handle_pending_events();
    EXPECT_GE(frame->GetSize().x, 1024);
    EXPECT_GE(frame->GetSize().y, 768);
}

namespace {

// Looks at the history dialog while it is shown, then clears it.
class ExpectHistoryDialog : public wxExpectModalBase<CommandHistoryDialog, ExpectHistoryDialog> {
public:
    // The results leave through references, because OnInvoked() is const and could not change
    // plain members. The vector and the number must outlive the expectation; both are locals of
    // the test.
    ExpectHistoryDialog(wxWindow* parent, std::vector<wxString>& listed, int& selected)
        : parent(parent), listed(listed), selected(selected)
    {
    }

protected:
    // Called in place of the dialog's modal loop, and the value returned becomes the result of
    // ShowModal(), so no user is needed. Lines and selection are copied before the clear button is
    // pressed, since clearing would empty what is to be read.
    int OnInvoked(CommandHistoryDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetParent(), parent);
        auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow(11001));
        // ASSERT_NE can't be used here: it returns without a value, and this method has to return
        // an int. Hence the soft check followed by an explicit return.
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return wxID_OK;
        for (const wxString& line : list->GetStrings())
            listed.push_back(line);
        selected = list->GetSelection();
        // The event goes straight to the dialog and is processed before the call returns, so the
        // history is already cleared when the dialog ends.
        wxCommandEvent clear(wxEVT_BUTTON, 11003);
        dialog->ProcessWindowEvent(clear);
        return wxID_OK;
    }

private:
    // The window the dialog must belong to; it is compared only and not owned.
    wxWindow* parent;
    std::vector<wxString>& listed;
    int& selected;
};

}  // namespace

// Opens the dialog twice, once with three lines and once after clearing, to show that the clear
// button empties the frame's own history and not just the list in the dialog.
TEST_F(MainWindowLayoutTest, HistoryButtonShowsTheOutputLinesAndItsClearEmptiesThem)
{
    frame->output_history.Add("G0 X1");
    // A line with letters outside ASCII, to show that it comes through unchanged. The literal is
    // split before the last letter because "e" is a hexadecimal digit and would otherwise be read
    // as part of the escape before it.
    frame->output_history.Add(wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
    frame->output_history.Add("M30");
    std::vector<wxString> listed;
    // Neither a list index nor wxNOT_FOUND, which is -1, so neither check on the selection can
    // pass unless the hook has set the value.
    int selected = -2;
    wxCommandEvent press(wxEVT_BUTTON, ID_HISTORY_BUTTON);
    // Fails by itself when no dialog appears or one of another class does, so the press can't be
    // ignored unnoticed.
    wxTEST_DIALOG(frame->status_bar->ProcessWindowEvent(press), ExpectHistoryDialog(frame.get(), listed, selected));
    EXPECT_EQ(listed, (std::vector<wxString>{"G0 X1", wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"), "M30"}));
    EXPECT_EQ(selected, 2);  // the newest line
    EXPECT_TRUE(frame->output_history.empty());

    // The hook appends to the vector, so the lines of the first round must go before the second.
    // An empty history still opens the dialog, then with nothing selected.
    listed.clear();
    wxTEST_DIALOG(frame->status_bar->ProcessWindowEvent(press), ExpectHistoryDialog(frame.get(), listed, selected));
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(selected, wxNOT_FOUND);
}

// The place is the field's origin plus half the spare room. In the first case that is (90 - 60) /
// 2 = 15 and (30 - 20) / 2 = 5. In the second the spare room is 31 and 11, halved to 15 and 5 and
// added to the origin (100, 2). In the third it is negative, -20 and -4, which gives -10 and -2.
TEST(MainStatusBar, ButtonIsCentredInItsField)
{
    struct Case {
        wxRect field;
        wxSize button;
        wxPoint place;
    };
    const Case cases[] = {
        {{0, 0, 90, 30}, {60, 20}, {15, 5}},
        {{100, 2, 91, 31}, {60, 20}, {115, 7}},  // halves are cut toward zero
        {{0, 0, 40, 30}, {60, 34}, {-10, -2}},   // a narrower field: the button overhangs both sides
    };
    for (const Case& c : cases)
        EXPECT_EQ(centred_in_field(c.field, c.button), c.place);
}

// The lower Progress page: its three buttons one row high and as wide as the widest label needs;
// the empty button beside the scripts takes no click.
TEST_F(MainWindowLayoutTest, ProgressPageButtonsHaveTheSizesTheirLabelsNeed)
{
    auto* lower = dynamic_cast<wxNotebook*>(find(ID_LOWER_NOTEBOOK));
    ASSERT_NE(lower, nullptr);
    wxWindow* progress = find(ID_PROGRESS_BUTTON_2);
    // The page is found through the button's parent, so the test does not depend on the order of
    // the tabs. It is brought to the front and its events are handled before sizes are read, so
    // that they are those of a shown page.
    lower->SetSelection(static_cast<size_t>(lower->FindPage(progress->GetParent())));
    handle_pending_events();
    // The progress button's best size is the measure for all three: none may be narrower, and none
    // may be more than 4 pixels taller, which a label wrapped onto a second row would exceed.
    const wxSize wanted = progress->GetBestSize();
    for (const int id : {ID_PROGRESS_BUTTON_2, ID_FLAG_TOGGLE_BUTTON_A_2, ID_FLAG_TOGGLE_BUTTON_B_2}) {
        SCOPED_TRACE(id);
        const wxSize size = find(id)->GetSize();
        EXPECT_GE(size.x, wanted.x);
        EXPECT_LE(size.y, wanted.y + 4) << "one row high";
    }
    EXPECT_EQ(find(ID_FLAG_TOGGLE_BUTTON_A_2)->GetSize().x, find(ID_FLAG_TOGGLE_BUTTON_B_2)->GetSize().x);
    EXPECT_FALSE(find(ID_BLANK_BUTTON)->IsEnabled());
}

// Walks both notebooks with one index, which works because each has four pages. File names count
// from 1, so index 0 gives main_window_page_1. An empty result from save_screenshot() counts as a
// failure.
TEST_F(MainWindowLayoutTest, ScreenshotsOfEveryPage)
{
    auto* lower = dynamic_cast<wxNotebook*>(find(ID_LOWER_NOTEBOOK));
    ASSERT_NE(lower, nullptr);
    for (size_t page = 0; page < frame->main_notebook->GetPageCount(); ++page) {
        frame->main_notebook->SetSelection(page);
        lower->SetSelection(page);
        ASSERT_TRUE(handle_pending_events());
        EXPECT_FALSE(save_screenshot(frame.get(), wxString::Format("main_window_page_%zu", page + 1)).empty());
    }
}

namespace {

// The contrast ratio of two colours as the accessibility guidelines define it: 1 to 21.
double contrast_ratio(const wxColour& a, const wxColour& b)
{
    // Relative luminance: 0 for black, 1 for white, since the weights add up to 1. Each channel is
    // scaled to 0..1 and made linear before it is weighted; the darkest values use the straight
    // part of the curve, the others the power.
    const auto luminance = [](const wxColour& colour) {
        double sum = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        const unsigned char channels[3] = {colour.Red(), colour.Green(), colour.Blue()};
        for (int k = 0; k < 3; ++k) {
            const double c = channels[k] / 255.0;
            sum += weights[k] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    // Sorting the two makes the order of the arguments irrelevant. Equal colours give 1, black and
    // white (1 + 0.05) / 0.05 = 21. On pure green, luminance 0.7152, black text reaches about 15.3
    // but white text only about 1.4.
    const double lighter = std::max(luminance(a), luminance(b)), darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace

// Checks two ways in which a label can become unreadable: too little contrast on a coloured
// button, and a field too narrow for its longest text.
TEST_F(MainWindowLayoutTest, ColouredButtonsKeepReadableLabelsAndNarrowFieldsHoldTheirTexts)
{
    ASSERT_TRUE(handle_pending_events());  // as shown to the operator
    for (int id : {ID_START_BUTTON, ID_STOP_ALL_BUTTON, ID_RED_COMMAND_BUTTON, ID_BLINK_BUTTON}) {
        SCOPED_TRACE(id);
        wxWindow* button = find(id);
        // Remembers the button's own flag, so that it goes back to its earlier state whatever that
        // was and the button is measured in its normal colours.
        const bool was_enabled = button->IsThisEnabled();
        button->Enable();  // a disabled one is greyed on purpose
        // 4.5 is the guidelines' minimum for normal text. White on pure red gives only about 4.0
        // and would fail, while black on it gives about 5.3.
        EXPECT_GE(contrast_ratio(button->GetForegroundColour(), button->GetBackgroundColour()), 4.5);
        button->Enable(was_enabled);
    }
    // A short and a long text for each field; the long ones, "12345" and "100.00", decide the
    // width.
    const struct {
        wxTextCtrl* field;
        const char* text;
    } fields[] = {{frame->event_value_text, "42"}, {frame->event_value_text, "12345"},
                  {frame->axes_factor_text, "50.00"}, {frame->axes_factor_text, "100.00"}};
    for (const auto& shown : fields) {
        SCOPED_TRACE(shown.text);
        // The text is measured in the field's own font, then GetSizeFromTextSize() adds the
        // borders and margins of the control. Comparing with the bare text width would accept a
        // field that cuts off its last digit.
        EXPECT_GE(shown.field->GetSize().x, shown.field->GetSizeFromTextSize(shown.field->GetTextExtent(shown.text).x).x);
    }
}
