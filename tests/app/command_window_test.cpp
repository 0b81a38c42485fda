/*
 * Operates the main window's buttons, fields, keys and lists and checks which device entries the
 * simulator logged as a result. The usual path is to put the frame or the simulator in a state,
 * clear the call log, trigger one control and compare inputs_of for an entry with the expected
 * argument lists, which begin with the device number 0. Clearing comes last before the action,
 * because calls made while setting up would otherwise count. Some tests write frame fields such as
 * device_state_code directly instead of having the device report them. Effects that pass through
 * the event loop are polled with wait_for.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "ui/controls/device_text_list_box.h"
#include "ui/controls/indicator_light.h"
#include "ui/controls/number_field.h"
#include "ui/controls/device_text_list_box.h"
#include "ui/controls/indicator_light.h"
#include "ui/controls/number_field.h"
#include "app/live/live_window_view.h"
#include "app/main_frame/main_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "ui/toolkit/update_ui_windows.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/app/started_frame_fixture.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/script_chooser_dialog.h"

namespace {

// The inputs of every logged call of entry number, oldest first.
std::vector<std::vector<SimValue>> inputs_of(int number)
{
    std::vector<std::vector<SimValue>> found;
    // Calls of other entries are skipped, so unrelated traffic does not disturb a comparison. An
    // empty result means that the entry has not been called since the log was last cleared.
    for (const SimCall& call : entry_calls())
        if (call.number == number)
            found.push_back(call.inputs);
    return found;
}

// Names the vector type for a braced list, so that it can stand inside a further braced list.
// Callers spell out int64_t{2} or 2.0, because one entry is expected to get a whole number and
// another a floating one.
std::vector<SimValue> values(std::initializer_list<SimValue> list)
{
    return list;
}

class CommandWindowTest : public StartedFrameTest {
protected:
    // Delivers Enter as an event built by hand, so neither the focus nor a real key is needed.
    // ChangeValue sends no text event, and ProcessEvent runs the handler before it returns, so the
    // caller can read the call log at once.
    void enter_in(wxTextCtrl* field, const wxString& text)
    {
        field->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
        // A hand-made event has no source of its own; a handler that asks which field was meant
        // needs this.
        enter.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(enter);
    }
    // SetSelection sends the page change events, which ChangeSelection would not, so handlers
    // bound to them run as they do for a click on the tab.
    void show_upper_page(int page) { frame->main_notebook->SetSelection(page); }
};

}  // namespace

// Comparing the whole list of calls catches a missing call, a repeated one and a wrong argument in
// a single check.
TEST_F(CommandWindowTest, OneCallCommandsSendTheirEntryWithDeviceZero)
{
    struct Case {
        int id;
        int number;
        std::vector<SimValue> inputs;
    };
    const Case cases[] = {
        {ID_AXES_COMMAND_BUTTON_A, ENTRY_device_e023_i, values({int64_t{0}})},
        {ID_AXES_COMMAND_BUTTON_B, ENTRY_device_e023_i, values({int64_t{0}})},
        {ID_POSITION_COMMAND_BUTTON, ENTRY_device_e106_i, values({int64_t{0}})},
        {ID_SECOND_COMMAND_BUTTON, ENTRY_device_e002_i, values({int64_t{0}})},
        {ID_RED_COMMAND_BUTTON, ENTRY_device_e058_i, values({int64_t{0}})},
        {ID_PLAIN_COMMAND_BUTTON, ENTRY_device_e120_i, values({int64_t{0}})},
        {ID_FIRST_ROWS_BUTTON, ENTRY_device_e121_i, values({int64_t{0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared for each case because the first two buttons share ENTRY_device_e023_i: without
        // this the second case would find two calls instead of one.
        sim_clear_calls();
        press(c.id);
        EXPECT_EQ(inputs_of(c.number), std::vector<std::vector<SimValue>>{c.inputs});
    }
}

// A toggle asks the device for the flag and sends back its logical opposite. The row that reads 7
// expects a 0 to be written, so a nonzero reading counts as set; computing 1 - 7 would send -6.
TEST_F(CommandWindowTest, FlagTogglesWriteTheOppositeOfWhatTheyRead)
{
    struct Case {
        int id;
        int read;
        int write;
        int64_t value_read;
        int64_t written;
    };
    const Case cases[] = {
        {ID_FLAG_TOGGLE_BUTTON_A, ENTRY_device_e365_i_to_i, ENTRY_device_e377_ib, 0, 1},   {ID_FLAG_TOGGLE_BUTTON_A_2,
         ENTRY_device_e365_i_to_i, ENTRY_device_e377_ib, 1, 0},
        {ID_FLAG_TOGGLE_BUTTON_B, ENTRY_device_e367_i_to_i, ENTRY_device_e378_ib, 7, 0},   {ID_FLAG_TOGGLE_BUTTON_B_2,
         ENTRY_device_e367_i_to_i, ENTRY_device_e378_ib, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        sim_preset_output_int(c.read, 0, c.value_read);
        sim_clear_calls();
        press(c.id);
        // Exactly one read per press: the new value comes from the device's answer, not from a
        // state remembered in the window.
        EXPECT_EQ(inputs_of(c.read).size(), 1u);
        EXPECT_EQ(inputs_of(c.write), (std::vector<std::vector<SimValue>>{values({int64_t{0}, c.written})}));
    }
}

// On the simulated device, Flag A and a device entry of the menu are answered where the operator
// sees it: on the output line of the status bar.
TEST_F(CommandWindowTest, FlagAAndADeviceEntryAreAnsweredInTheStatusBar)
{
    // Reads the status bar afresh on each call, since wait_for polls it until the answer has come
    // through.
    const auto output_line = [&] { return frame->GetStatusBar()->GetStatusText(OUTPUT_LINE_FIELD); };
    // The flag is read again before each press, so the expected text does not depend on the state
    // the simulator starts in, and the second press covers the other direction.
    for (int press_number = 0; press_number < 2; ++press_number) {
        int32_t flag = 0;
        device_e365_i_to_i(0, &flag);
        // The text names the state after the press: a flag read as 1 must lead to "Flag A off".
        const wxString said = flag != 0 ? "Flag A off" : "Flag A on";
        press(ID_FLAG_TOGGLE_BUTTON_A);
        EXPECT_TRUE(wait_for([&] { return output_line() == said; })) << output_line();
    }

    // The item is found by its visible label; GetItemLabelText strips mnemonics and accelerators,
    // so those may change without breaking the search. Items inside submenus are not searched.
    wxMenuItem* probe = nullptr;
    for (wxMenu* menu : {frame->GetMenuBar()->GetMenu(frame->GetMenuBar()->FindMenu("Device"))})
        for (wxMenuItem* item : menu->GetMenuItems())
            if (item->GetItemLabelText() == "Probe cycle")
                probe = item;
    ASSERT_NE(probe, nullptr);
    command(probe->GetId());
    EXPECT_TRUE(wait_for([&] { return output_line() == "Probe cycle started"; })) << output_line();
}

TEST_F(CommandWindowTest, ObjectToggleAndLightsAndTheThirdGroupButton)
{
    sim_clear_calls();
    press(ID_DEVICE_OBJECT_TOGGLE_BUTTON);
    // ASSERT rather than EXPECT, because the next line indexes the first call and would read past
    // an empty vector.
    ASSERT_EQ(inputs_of(ENTRY_device_find_object_by_id).size(), 1u);
    EXPECT_EQ(inputs_of(ENTRY_device_find_object_by_id)[0], values({int64_t{0}, int64_t{1144}}));
    ASSERT_EQ(inputs_of(ENTRY_device_object_set_flag).size(), 1u);

    IndicatorLight* option_light = frame->option_lights[1];
    // IsThisEnabled gives the light's own state; IsEnabled would also be false whenever a parent
    // window is disabled.
    const bool before = option_light->IsThisEnabled();
    sim_clear_calls();
    press(ID_OPTION_LIGHT_BUTTON);
    // The light flips and the device is sent the new state: a light that was on before the press
    // gives a 0.
    EXPECT_NE(option_light->IsThisEnabled(), before);
    EXPECT_EQ(inputs_of(ENTRY_device_e131_ib), (std::vector<std::vector<SimValue>>{values({int64_t{0},
        int64_t{before ? 0 : 1}})}));

    IndicatorLight* local_light = frame->option_lights[0];
    const bool local_before = local_light->IsThisEnabled();
    sim_clear_calls();
    press(ID_LOCAL_LIGHT_BUTTON);
    EXPECT_NE(local_light->IsThisEnabled(), local_before);
    EXPECT_TRUE(entry_calls().empty() || inputs_of(ENTRY_device_e131_ib).empty());  // nothing sent for the local light

    // The first press takes the opposite of the light; every later one the opposite of the last.
    const int64_t first = frame->third_group_light->IsThisEnabled() ? 0 : 1;
    sim_clear_calls();
    // With the light off at the start, first is 1 and the four presses send 1, 0, 1, 0. Turning
    // the light over by hand before the fourth press does not shift that series.
    for (int i = 0; i < 3; ++i)
        press(ID_THIRD_GROUP_BUTTON);
    frame->third_group_light->Enable(!frame->third_group_light->IsThisEnabled());  // read only once
    press(ID_THIRD_GROUP_BUTTON);
    EXPECT_EQ(inputs_of(ENTRY_device_e337_ii), (std::vector<std::vector<SimValue>>{values({int64_t{0}, first}),
                                                                  values({int64_t{0}, 1 - first}),
                                                                  values({int64_t{0}, first}),
                                                                  values({int64_t{0}, 1 - first})}));
}

// Gives the same text to three controls that treat it differently. Go to line and the current line
// send one less than the number typed, so "3" becomes 2 and 2.0, while the event value is sent
// unchanged. For 0 and -4 the button still sends -1 and -5, but Enter in the current line field
// sends nothing.
TEST_F(CommandWindowTest, NumberFieldsSendTheirWholeNumberAndRefuseTheRest)
{
    struct Case {
        const char* text;
        // Empty means two things here and for event_value: no call is made, and the field is
        // marked as refused.
        std::vector<std::vector<SimValue>> go_to_line;     // entry 59
        // Empty means only that no call is made. The mark is not compared with it, since 0 and -4
        // are readable numbers that still send nothing.
        std::vector<std::vector<SimValue>> current_line;   // entry 126
        std::vector<std::vector<SimValue>> event_value;    // entry 385
    };
    // Blanks around a number are accepted, as " 0 " shows, but letters or a comma after the digits
    // make the whole text refused; the leading 12 of "12abc" is not used.
    const Case cases[] = {
        {"3", {values({int64_t{0}, int64_t{2}})}, {values({int64_t{0}, 2.0})}, {values({int64_t{0}, int64_t{3}})}},
        {" 0 ", {values({int64_t{0}, int64_t{-1}})}, {}, {values({int64_t{0}, int64_t{0}})}},
        {"-4", {values({int64_t{0}, int64_t{-5}})}, {}, {values({int64_t{0}, int64_t{-4}})}},
        // Refused: nothing is sent, and the field says so.
        {"abc", {}, {}, {}},
        {"12abc", {}, {}, {}},
        {"1,5", {}, {}, {}},
        {"", {}, {}, {}},
        {"4294967297", {}, {}, {}},  // beyond 32 bits: never wrapped into a small number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sim_clear_calls();
        // The button takes its number from this field, so the text has to be in place before the
        // press.
        frame->current_line_text->ChangeValue(c.text);
        press(ID_GO_TO_LINE_BUTTON);
        EXPECT_EQ(inputs_of(ENTRY_device_e059_ii), c.go_to_line);
        // Checked before Enter is sent to the same field below, so the mark seen here is the one
        // left by the button.
        EXPECT_EQ(is_marked_refused(*frame->current_line_text), c.go_to_line.empty());
        sim_clear_calls();
        enter_in(frame->current_line_text, c.text);
        EXPECT_EQ(inputs_of(ENTRY_device_e126_id), c.current_line);
        sim_clear_calls();
        enter_in(frame->event_value_text, c.text);
        EXPECT_EQ(inputs_of(ENTRY_device_e385_ii), c.event_value);
        EXPECT_EQ(is_marked_refused(*frame->event_value_text), c.event_value.empty());
    }
    // A number beyond 32 bits is not wrapped into a small one: nothing is sent.
    sim_clear_calls();
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would send a plausible 1.
    enter_in(frame->event_value_text, "4294967297");
    EXPECT_TRUE(inputs_of(ENTRY_device_e385_ii).empty());
    // The current line is only sent while the device's state code is 0.
    frame->device_state_code = 2;
    // With state code 0 the text "2" would send 1.0, so the empty log comes from the state code
    // alone.
    sim_clear_calls();
    enter_in(frame->current_line_text, "2");
    EXPECT_TRUE(inputs_of(ENTRY_device_e126_id).empty());
}

// Go to line shows the line it went to, also while no program runs, or says why it did not go.
TEST_F(CommandWindowTest, GoToLineShowsTheLineOrSaysWhyNot)
{
    device_e053_i(0);  // no file loaded
    // Returns the message raised by this press, or an empty string if none was added, so "" stands
    // for success without a message. Comparing the count first keeps an older message from being
    // taken for the answer.
    const auto go_to = [&](const char* line) {
        const std::size_t before = messages.shown().size();
        frame->current_line_text->ChangeValue(line);
        press(ID_GO_TO_LINE_BUTTON);
        return messages.shown().size() > before ? messages.shown().back().message : wxString();
    };
    EXPECT_NE(go_to("2").Find("No program is loaded"), wxNOT_FOUND);

    const std::string program = workspace.path() + "/three_rows.txt";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the device opens it.
    std::ofstream(program) << "G1 X1\nG1 X2\nG1 X3\n";
    ASSERT_EQ(device_e111_is(0, program.c_str()), DEVICE_OK);
    // The rows reach the list through the event loop after the load call has returned; the range 1
    // to 3 expected below depends on them.
    ASSERT_TRUE(wait_for([&] { return frame->device_text_list_a->GetItemCount() == 3; }));
    EXPECT_EQ(go_to("2"), "");
    EXPECT_EQ(frame->device_text_list_a->GetSelection(), 1);
    EXPECT_EQ(frame->current_line_text->GetValue(), "2");
    EXPECT_EQ(go_to("7"), "There is no line 7: the program has the lines 1 to 3.");
    EXPECT_EQ(go_to("0"), "There is no line 0: the program has the lines 1 to 3.");
    ASSERT_EQ(device_e057_i(0), DEVICE_OK);
    EXPECT_NE(go_to("1").Find("runs a program"), wxNOT_FOUND);

    frame->device_state_code = 2;
    // Enter in the field gives its own message when the state code is not 0; the exact count shows
    // that one box appears, not two.
    const std::size_t before = messages.shown().size();
    enter_in(frame->current_line_text, "1");
    ASSERT_EQ(messages.shown().size(), before + 1);
    EXPECT_NE(messages.shown().back().message.Find("not ready"), wxNOT_FOUND);
    EXPECT_EQ(messages.shown().back().caption, "Go to line");
}

TEST_F(CommandWindowTest, ListSelectionGoesToTheDeviceOnlyWhileNoProgramRuns)
{
    // Row 2 is selected next, so at least three rows must have arrived.
    ASSERT_TRUE(wait_for([&] { return frame->device_text_list_a->GetItemCount() > 2; }));
    // A selection made by code sends no wxEVT_LISTBOX, so the event an operator's click would
    // cause is sent by hand.
    frame->device_text_list_a->SetSelection(2);
    wxCommandEvent select(wxEVT_LISTBOX, ID_DEVICE_TEXT_LIST_A);
    select.SetEventObject(frame->device_text_list_a);
    sim_clear_calls();
    frame->device_text_list_a->GetEventHandler()->ProcessEvent(select);
    EXPECT_EQ(inputs_of(ENTRY_device_e126_id), (std::vector<std::vector<SimValue>>{values({int64_t{0}, 2.0})}));

    // An answer of 1 from this entry makes the frame treat a program as running: the same event
    // for the same row, which sent 2.0 before, now sends nothing.
    sim_preset_output_int(ENTRY_device_e109_i_to_i, 0, 1);
    sim_clear_calls();
    frame->device_text_list_a->GetEventHandler()->ProcessEvent(select);
    EXPECT_TRUE(inputs_of(ENTRY_device_e126_id).empty());

    wxCommandEvent double_click(wxEVT_LISTBOX_DCLICK, ID_DEVICE_TEXT_LIST_B);
    double_click.SetEventObject(frame->device_text_list_b);
    // The double click must change list B alone. The last check compares list A with this value
    // too, so it relies on both lists starting with the same setting.
    const bool numbers = frame->device_text_list_b->get_show_numbers();
    frame->device_text_list_b->GetEventHandler()->ProcessEvent(double_click);
    EXPECT_NE(frame->device_text_list_b->get_show_numbers(), numbers);
    EXPECT_EQ(frame->device_text_list_a->get_show_numbers(), numbers);
}

TEST_F(CommandWindowTest, ChannelButtonsFollowTheBusyFlag)
{
    show_upper_page(3);  // the signals page: only shown controls are asked
    wxWindow* channel = frame->FindWindow(ID_CHANNEL_BUTTON_1);
    // The field is set directly, and UpdateWindowUI with wxUPDATE_UI_RECURSE then runs the rules
    // of the child windows at once, without waiting for an idle pass.
    frame->device_busy_flag = false;
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(channel->IsEnabled());
    frame->device_busy_flag = true;
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(channel->IsEnabled());
}

// The program sends update-UI events only to windows that ask for them: every control with a rule
// must have asked, and the rule must still reach it from the idle pass.
TEST_F(CommandWindowTest, UpdateUiRulesReachTheirControlsWhenOnlyMarkedWindowsAreAsked)
{
    // The mode belongs to the whole process, not to this frame, so it is put back at the end for
    // the tests that run afterwards.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    std::vector<wxWindow*> pending{frame};
    int ruled = 0;
    // Walks the window tree breadth first. The vector grows while it is read, so the loop goes by
    // index; an iterator would become invalid when push_back reallocates. The limit of 10000
    // bounds the walk.
    for (size_t i = 0; i < pending.size() && i < 10000; ++i) {
        for (wxWindow* child : pending[i]->GetChildren())
            pending.push_back(child);
        if (pending[i] != frame && has_update_ui_rule(*pending[i])) {
            ++ruled;
            // In this mode wxWidgets sends update events only to windows with this extra style, so
            // a control that has a rule but lacks the style would keep a stale state.
            EXPECT_TRUE(pending[i]->GetExtraStyle() & wxWS_EX_PROCESS_UI_UPDATES) << pending[i]->GetId();
        }
    }
    // Without a minimum the test would pass even if the walk had found no rule and the check in
    // the loop had not run.
    EXPECT_GT(ruled, 10);

    show_upper_page(3);
    wxWindow* channel = frame->FindWindow(ID_CHANNEL_BUTTON_1);
    frame->device_busy_flag = false;
    // Runs an idle pass at once, so the whole way from the idle pass to the rule is tested, not
    // only a direct UpdateWindowUI.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(channel->IsEnabled());
    frame->device_busy_flag = true;
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(channel->IsEnabled());
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_ALL);
}

// Most of the frame's controls sit on pages not shown; the idle pass leaves those out and reaches
// them again once their page is shown.
TEST_F(CommandWindowTest, WindowsOnHiddenPagesAreLeftOutOfTheIdlePassUntilTheirPageIsShown)
{
    auto* probe = new wxWindow(frame->main_notebook->GetPage(3), wxID_ANY);
    // Once the mode below is set, only windows with this style are sent idle events; the probe has
    // it, so the page being hidden is what keeps the count at 0.
    probe->SetExtraStyle(wxWS_EX_PROCESS_IDLE);
    int idle_events = 0;
    probe->Bind(wxEVT_IDLE, [&idle_events](wxIdleEvent&) { ++idle_events; });
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    show_upper_page(0);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(idle_events, 0);
    show_upper_page(3);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(idle_events, 1);
    wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL);
    // The bound handler refers to the local idle_events, so the probe has to be gone before this
    // function returns.
    probe->Destroy();
}

// The button chooses among three entries. On page 1 it sends the typed text through
// ENTRY_device_e117_is, but with state code 201 it calls ENTRY_device_e057_i instead, as it does
// on page 0. With mode_signal_flag set, page 0 sends "Start" through ENTRY_device_e127_is.
TEST_F(CommandWindowTest, StartButtonSendsTheCommandLineOnItsPageExceptInStates201And207)
{
    show_upper_page(1);
    frame->command_line_text->ChangeValue("G1 X2");
    frame->device_state_code = 0;
    sim_clear_calls();
    press(ID_START_BUTTON);
    EXPECT_EQ(inputs_of(ENTRY_device_e117_is), (std::vector<std::vector<SimValue>>{values({int64_t{0},
        std::string("G1 X2")})}));
    EXPECT_TRUE(inputs_of(ENTRY_device_e057_i).empty());

    // The page and the text stay as they were, so the state code alone changes which entry is
    // called.
    frame->device_state_code = 201;
    sim_clear_calls();
    press(ID_START_BUTTON);
    EXPECT_TRUE(inputs_of(ENTRY_device_e117_is).empty());
    EXPECT_EQ(inputs_of(ENTRY_device_e057_i).size(), 1u);

    show_upper_page(0);
    frame->device_state_code = 0;
    sim_clear_calls();
    press(ID_START_BUTTON);
    EXPECT_EQ(inputs_of(ENTRY_device_e057_i).size(), 1u);

    frame->mode_signal_flag = true;
    sim_clear_calls();
    press(ID_START_BUTTON);
    EXPECT_EQ(inputs_of(ENTRY_device_e127_is), (std::vector<std::vector<SimValue>>{values({int64_t{0},
        std::string("Start")})}));
    EXPECT_TRUE(inputs_of(ENTRY_device_e057_i).empty());
}

// The operator's keyboard: Alt+Enter submits, plain Enter only types, Alt+Delete puts the default
// text, Alt+Up and Alt+Down browse the history; the device's answer reaches the output history.
TEST_F(CommandWindowTest, CommandLineKeysAsTheOperatorTypesThem)
{
    show_upper_page(1);
    frame->Raise();
    frame->command_line_text->SetFocus();
    // Simulated keys go to whichever window has the focus, so typing before it has arrived would
    // lose them.
    ASSERT_TRUE(wait_for([&] { return wxWindow::FindFocus() == frame->command_line_text; }));
    wxUIActionSimulator keys;
    keys.Text("G0 X1");
    keys.Char(WXK_RETURN);  // without Alt: a new line in the field, nothing sent
    ASSERT_TRUE(wait_for([&] { return frame->command_line_text->GetValue().Contains("\n"); }));
    // The new line was awaited first, so the key has been handled by now and an empty log does not
    // just mean that it is still on its way.
    EXPECT_TRUE(inputs_of(ENTRY_device_e117_is).empty());

    // Replaces the text, which now holds a line break from the plain Enter; the call checked below
    // must carry the bare line.
    frame->command_line_text->ChangeValue("G0 X1");
    frame->command_line_text->SetInsertionPointEnd();
    sim_clear_calls();
    keys.Char(WXK_RETURN, wxMOD_ALT);
    ASSERT_TRUE(wait_for([&] { return !inputs_of(ENTRY_device_e117_is).empty(); }));
    EXPECT_EQ(inputs_of(ENTRY_device_e117_is)[0], values({int64_t{0}, std::string("G0 X1")}));
    EXPECT_EQ(frame->command_line_text->GetValue(), "G0 X1");  // the field keeps its text
    EXPECT_TRUE(wait_for([&] { return frame->output_history.Index("ok") != wxNOT_FOUND; }));

    frame->command_line_text->ChangeValue("G0 Y2");
    keys.Char(WXK_RETURN, wxMOD_ALT);
    // The history is kept oldest first, with "G0 X1" at index 0 and "G0 Y2" at index 1, so Down
    // leads to the newer entry and Up back to the older one.
    ASSERT_TRUE(wait_for([&] { return frame->command_history.entries.size() == 2; }));

    keys.Char(WXK_DELETE, wxMOD_ALT);
    ASSERT_TRUE(wait_for([&] { return frame->command_line_text->GetValue() == DEVICE_DEFAULT_TEXT; }));

    keys.Char(WXK_DOWN, wxMOD_ALT);  // index 0 to 1
    ASSERT_TRUE(wait_for([&] { return frame->command_line_text->GetValue() == "G0 Y2"; }));
    keys.Char(WXK_UP, wxMOD_ALT);
    ASSERT_TRUE(wait_for([&] { return frame->command_line_text->GetValue() == "G0 X1"; }));
    save_screenshot(frame, "command_line");
}

TEST_F(CommandWindowTest, ChosenScriptRunsAndRunsAgain)
{
    // The scripts are written in reverse order of name and beside a text file, so the chooser's
    // list shows that it sorts, leaves out other file types and drops the extension.
    std::filesystem::create_directories("scripts");
    std::ofstream("scripts/b_second.lua") << "dev.device_e345_ii(0, 22)\n";
    std::ofstream("scripts/a_first.lua") << "dev.device_e345_ii(0, 11 + dev.get_run_flag())\n";
    std::ofstream("scripts/notes.txt") << "not a script\n";

    // The operator picks the second row of the sorted list.
    struct PickSecond : wxExpectModalBase<ScriptChooserDialog> {
        int OnInvoked(ScriptChooserDialog* dialog) const override
        {
            // The expectation answers before the modal loop starts, so the initialisation that
            // ShowModal would trigger is called by hand before the list is read.
            dialog->InitDialog();
            EXPECT_EQ(dialog->script_list->GetStrings(), wxArrayString(2, std::vector<wxString>{"a_first", "b_second"}.data()));
            // Setting the row sends no event, so the selection event below tells the dialog about
            // the choice.
            dialog->script_list->SetSelection(1);
            wxCommandEvent select(wxEVT_LISTBOX, dialog->script_list->GetId());
            select.SetInt(1);
            select.SetEventObject(dialog->script_list);
            dialog->script_list->GetEventHandler()->ProcessEvent(select);
            return wxID_OK;
        }
    };
    sim_clear_calls();
    wxTEST_DIALOG(press(ID_RUN_SCRIPT_BUTTON), PickSecond());
    EXPECT_EQ(frame->script_file_path, ScriptChooserDialog::script_folder() + "b_second.lua");
    EXPECT_EQ(inputs_of(ENTRY_device_e345_ii), (std::vector<std::vector<SimValue>>{values({int64_t{0}, int64_t{22}})}));

    sim_clear_calls();
    // Outside wxTEST_DIALOG, because no chooser is expected here: the path remembered from the
    // last run is used.
    press(ID_RERUN_SCRIPT_BUTTON);
    EXPECT_EQ(inputs_of(ENTRY_device_e345_ii), (std::vector<std::vector<SimValue>>{values({int64_t{0}, int64_t{22}})}));

    // A cancelled chooser changes nothing.
    sim_clear_calls();
    struct Cancel : wxExpectModalBase<ScriptChooserDialog> {
        int OnInvoked(ScriptChooserDialog*) const override { return wxID_CANCEL; }
    };
    wxTEST_DIALOG(press(ID_RUN_SCRIPT_BUTTON), Cancel());
    EXPECT_TRUE(inputs_of(ENTRY_device_e345_ii).empty());
    EXPECT_EQ(frame->script_file_path, ScriptChooserDialog::script_folder() + "b_second.lua");
}

TEST_F(CommandWindowTest, DeviceChoiceMessageOnlyForAChangedChoice)
{
    struct Choose : wxExpectModalBase<wxDialog> {
        explicit Choose(const char* choice) : choice(choice) {}
        int OnInvoked(wxDialog*) const override
        {
            // The setting is written while the dialog counts as open, so the frame finds the new
            // choice when the dialog returns.
            device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_DEVICE_CHOICE, choice);
            return wxID_OK;
        }
        // Only the pointer is kept, so the string has to outlive the dialog call; the callers pass
        // constants.
        const char* choice;
    };
    const auto choose = [&](const char* choice) { wxTEST_DIALOG(command(ID_DEVICE_SELECT_MENU), Choose(choice)); };
    choose("sim-unit-a");  // the same again
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(frame->device_choice_made);
    choose("sim-unit-b");
    EXPECT_EQ(messages.shown().size(), 1u);
    choose(DEVICE_DEFAULT_TEXT);  // back at the default: no device chosen, no message
    // The count runs over the whole test: this 1 is still the message for "sim-unit-b".
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(frame->device_choice_made);
}
