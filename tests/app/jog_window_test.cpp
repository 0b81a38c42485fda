// The jog commands of the real main window against the simulated device, whose clock the tests
// drive: the mouse and keys go through the X server as the operator's would.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/settings.h>

#include <wx/button.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>

#include "ui/controls/indicator_light.h"
#include "ui/controls/value_entry_control.h"
#include "app/main_frame/coloured_button.h"
#include "app/main_frame/layout_parts.h"
#include "app/main_frame/main_frame.h"
#include "app/services/message_log_frame.h"
#include "ui/text/number_text.h"
#include "device/device_api_constants.h"
#include "device/device_entries.h"
#include "script/script_motion.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/app/x11_windows.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

constexpr std::chrono::milliseconds POLL_TICK(50);  // the interval of the main window's poll timer
constexpr double KEY_SPEED = 10.0;  // the jog speed slider starts at 100

// Kept to the same signature as position(), so a test can pick either function by a condition.
double position_b(int axis)
{
    double value = 0;
    device_get_position_b(0, axis, &value);
    return value;
}

// Used as a condition for wait_for: a jog starts and stops through window events, which need some
// turns of the event loop.
bool axis_busy(int axis)
{
    int32_t busy = 0;
    device_get_axis_busy(0, axis, &busy);
    return busy != 0;
}

int jog_starts()
{
    return entry_call_count(ENTRY_device_jog_start);
}

class JogWindowTest : public testing::Test {
protected:
    CancelEveryDialog answer_dialogs;
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = start_main_frame();
        ASSERT_TRUE(frame->device_opened);
        sim_clock_stop();
        device_e060_ii(0, 1);  // the device reports itself active through its event
        ASSERT_TRUE(wait_for([&] { return frame->device_busy_flag; }));
        frame->apply_jog_steps({0.5, 1.0, 2.0}, 1);
        wxWindow* jog_page = frame->FindWindow(ID_JOG_PAGE);
        auto* lower_notebook = dynamic_cast<wxNotebook*>(jog_page->GetParent());
        lower_notebook->SetSelection(lower_notebook->FindPage(jog_page));
        ASSERT_TRUE(wait_for([&] { return window(ID_JOG_AXIS_0_PLUS)->IsShownOnScreen() && window(ID_JOG_AXIS_0_PLUS)->IsEnabled(); }));
        ASSERT_TRUE(handle_pending_events());
    }
    void TearDown() override
    {
        input.MouseUp();
        wxTheApp->SetTopWindow(g_test_frame);
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }

    wxWindow* window(int id) { return frame->FindWindow(id); }
    // Aims at the target's centre until the pointer is over it: the device's first answers can
    // still show or hide a row and move the controls, as they move under an operator's hand.
    void point_at(wxWindow* target)
    {
        for (int aim = 0; aim < 20; ++aim) {
            ASSERT_TRUE(move_pointer(input, target->GetScreenRect().GetPosition() + target->GetSize() / 2));
            if (target->GetScreenRect().Contains(wxGetMousePosition()))
                return;
        }
        ADD_FAILURE() << "the pointer never came over window " << target->GetId();
    }
    void click(int id) { click(window(id)); }
    void click(wxWindow* target)
    {
        point_at(target);
        handle_pending_events();  // the pointer's entry into another window too: GTK takes a press only then
        input.MouseClick();
        handle_pending_events();
    }
    // Stop all as the operator presses it: the stop goes out on the press.
    void press_stop_all()
    {
        ASSERT_TRUE(wait_for([&] { return window(ID_STOP_ALL_BUTTON)->IsEnabled(); }));
        sim_clear_calls();
        click(ID_STOP_ALL_BUTTON);
        ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_stop_all) == 1; }));
        ASSERT_TRUE(handle_pending_events());  // the release too, before the pointer moves on
    }
    // The lines of the message log that say text.
    int log_lines(const std::string& text)
    {
        const wxArrayString lines = frame->log_window->message_list->GetStrings();
        return static_cast<int>(std::count(lines.begin(), lines.end(), wxString::FromUTF8(text)));
    }
    // A chosen script, run as the operator runs one.
    void run_script(const std::string& text)
    {
        wxTheApp->SetTopWindow(frame);  // as in the program: a script's GetTopWindow is the main window
        std::filesystem::create_directories("scripts");
        std::ofstream("scripts/chosen.lua") << text;
        frame->run_chosen_script("scripts/chosen.lua");
    }
    double script_number(const char* name)
    {
        lua_State* state = frame->script_run.state->lua();
        lua_getglobal(state, name);  // push the global
        const double value = lua_isnumber(state, -1) ? lua_tonumber(state, -1) : -1e9;
        lua_pop(state, 1);  // pop it
        return value;
    }
    // Presses the jog button with the mouse and waits until its axis runs.
    void press_jog_button(int id, int axis)
    {
        point_at(window(id));
        input.MouseDown();
        ASSERT_TRUE(wait_for([&] { return axis_busy(axis); }));
    }
    void keyboard_jog_on()
    {
        if (!frame->jog.keyboard_jog_active())
            click(ID_KEYBOARD_JOG_BUTTON);
        // Under a window manager the click can reach the window only after the manager replayed it.
        ASSERT_TRUE(wait_for([&] { return frame->jog.keyboard_jog_active(); }));
        ASSERT_TRUE(wait_for([&] { return wxWindow::FindFocus() == frame->keyboard_jog_button; }));
    }

    // Members are destroyed in reverse order, so the workspace outlives the message recorder and
    // the input simulator.
    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxUIActionSimulator input;
    // Turns null by itself when wx deletes the window, which a plain pointer would not do.
    wxWeakRef<MainFrame> frame;
};

}  // namespace

TEST_F(JogWindowTest, HeldJogButtonMovesItsAxisBySpeedTimesHeldTimeAndItsReleaseStopsIt)
{
    const struct {
        int button;
        int axis;
        double sign;
    } buttons[] = {
        {ID_JOG_AXIS_0_PLUS, 0, 1},  {ID_JOG_AXIS_0_MINUS, 0, -1}, {ID_JOG_AXIS_1_PLUS, 1, 1},
        {ID_JOG_AXIS_1_MINUS, 1, -1}, {ID_JOG_AXIS_2_PLUS, 2, 1},  {ID_JOG_AXIS_2_MINUS, 2, -1},
        {ID_JOG_AXIS_3_PLUS, 3, 1},  {ID_JOG_AXIS_3_MINUS, 3, -1},
    };
    for (const auto& jog : buttons) {
        SCOPED_TRACE(jog.button);
        const double start = axis_position(jog.axis);
        press_jog_button(jog.button, jog.axis);
        sim_clock_advance(1.5);
        point_at(frame->jog_speed_slider);  // the operator lets go away from the button
        input.MouseUp();
        ASSERT_TRUE(wait_for([&] { return !axis_busy(jog.axis); }));
        sim_clock_advance(1.0);
        EXPECT_DOUBLE_EQ(axis_position(jog.axis), start + jog.sign * FULL_JOG_SPEED * 1.5);
    }
}

TEST_F(JogWindowTest, StepModeMovesByTheCurrentStepAndNextStepChangesIt)
{
    click(ID_JOG_MODE_BUTTON);
    EXPECT_FALSE(frame->continuous_jog_light->IsThisEnabled());
    EXPECT_TRUE(frame->step_jog_light->IsThisEnabled());
    EXPECT_EQ(frame->jog_step_label->GetLabel(), wxString::FromUTF8(step_text(1.0)));

    press_jog_button(ID_JOG_AXIS_0_PLUS, 0);
    input.MouseUp();
    sim_clock_advance(1.0);  // long enough for the move to end
    EXPECT_DOUBLE_EQ(axis_position(0), 1.0);

    click(ID_NEXT_STEP_BUTTON);
    EXPECT_EQ(frame->jog_step_label->GetLabel(), wxString::FromUTF8(step_text(2.0)));
    press_jog_button(ID_JOG_AXIS_0_MINUS, 0);
    input.MouseUp();
    sim_clock_advance(1.0);
    EXPECT_DOUBLE_EQ(axis_position(0), -1.0);
    EXPECT_FALSE(axis_busy(0));

    click(ID_JOG_MODE_BUTTON);  // back to continuous: the lights follow
    EXPECT_TRUE(frame->continuous_jog_light->IsThisEnabled());
    EXPECT_FALSE(frame->step_jog_light->IsThisEnabled());
}

TEST_F(JogWindowTest, HeldButtonStopsWhenItIsDisabledOrTheWindowIsDeactivated)
{
    const struct {
        const char* name;
        std::function<void(MainFrame&)> interrupt;
    } interruptions[] = {
        {"device reports itself inactive",
         [](MainFrame& main) {
             main.device_busy_flag = false;
             wait_for([&] { return !main.FindWindow(ID_JOG_AXIS_1_PLUS)->IsEnabled(); });
         }},
        {"window deactivated",
         [](MainFrame& main) {
             wxActivateEvent deactivate(wxEVT_ACTIVATE, false);
             main.ProcessWindowEvent(deactivate);
         }},
    };
    for (const auto& interruption : interruptions) {
        SCOPED_TRACE(interruption.name);
        frame->device_busy_flag = true;
        ASSERT_TRUE(wait_for([&] { return window(ID_JOG_AXIS_1_PLUS)->IsEnabled(); }));
        const double start = axis_position(1);
        press_jog_button(ID_JOG_AXIS_1_PLUS, 1);
        sim_clock_advance(1.0);
        interruption.interrupt(*frame);
        EXPECT_FALSE(axis_busy(1));
        sim_clock_advance(1.0);
        input.MouseUp();
        handle_pending_events();
        EXPECT_DOUBLE_EQ(axis_position(1), start + FULL_JOG_SPEED);
    }
}

TEST_F(JogWindowTest, ArrowKeyHeldOnTheKeyboardJogButtonStartsOneJogAndItsReleaseStopsIt)
{
    keyboard_jog_on();
    EXPECT_EQ(frame->keyboard_jog_button->GetLabel(), "Keyboard jog on");
    sim_clear_calls();
    input.KeyDown(WXK_RIGHT);
    ASSERT_TRUE(wait_for([] { return axis_busy(0); }));
    input.KeyDown(WXK_RIGHT);  // the key's auto-repeat
    input.KeyDown(WXK_RIGHT);
    handle_pending_events();
    sim_clock_advance(2.0);
    input.KeyUp(WXK_RIGHT);
    ASSERT_TRUE(wait_for([] { return !axis_busy(0); }));
    sim_clock_advance(1.0);
    EXPECT_DOUBLE_EQ(axis_position(0), 2.0 * KEY_SPEED);
    EXPECT_EQ(jog_starts(), 1);
    EXPECT_EQ(wxWindow::FindFocus(), frame->keyboard_jog_button);  // the arrows did not move the focus

    click(ID_KEYBOARD_JOG_BUTTON);  // off again: the arrows do nothing
    EXPECT_EQ(frame->keyboard_jog_button->GetLabel(), "Keyboard jog");
    input.Char(WXK_LEFT);
    handle_pending_events();
    EXPECT_FALSE(axis_busy(0));
    EXPECT_DOUBLE_EQ(axis_position(0), 2.0 * KEY_SPEED);
}

TEST_F(JogWindowTest, KeyboardJogStopsWhenTheFocusGoesTheWindowIsDeactivatedOrADialogOpens)
{
    const struct {
        const char* name;
        std::function<void(MainFrame&)> interrupt;
        bool keyboard_jog_stays;
    } interruptions[] = {
        {"focus moves", [](MainFrame& main) { main.axes_factor_text->SetFocus(); }, false},
        {"window deactivated",
         [](MainFrame& main) {
             wxActivateEvent deactivate(wxEVT_ACTIVATE, false);
             main.ProcessWindowEvent(deactivate);
         },
         true},
        {"message box opens",
         [](MainFrame& main) {
             wxCommandEvent store(wxEVT_BUTTON, ID_STORE_POINT_BUTTON);
             main.ProcessWindowEvent(store);
         },
         true},
        {"a modal dialog opens",
         [](MainFrame& main) {
             wxDialog dialog(&main, wxID_ANY, "Any dialog");
             dialog.ShowModal();
         },
         true},
    };
    for (const auto& interruption : interruptions) {
        SCOPED_TRACE(interruption.name);
        keyboard_jog_on();
        const double start = axis_position(1);
        input.KeyDown(WXK_UP);
        ASSERT_TRUE(wait_for([] { return axis_busy(1); }));
        sim_clock_advance(1.0);
        interruption.interrupt(*frame);
        handle_pending_events();
        EXPECT_FALSE(axis_busy(1));
        EXPECT_EQ(frame->jog.keyboard_jog_active(), interruption.keyboard_jog_stays);
        if (!interruption.keyboard_jog_stays) {
            EXPECT_EQ(frame->keyboard_jog_button->GetLabel(), "Keyboard jog");
        }
        sim_clock_advance(1.0);
        input.KeyUp(WXK_UP);
        handle_pending_events();
        EXPECT_DOUBLE_EQ(axis_position(1), start + KEY_SPEED);
    }
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].style, wxOK | wxCENTRE);
}

TEST_F(JogWindowTest, TypedValueSetsTheReadoutOfTheShownKind)
{
    const struct {
        const char* name;
        bool view_b;  // the second kind is shown
        int axis;
        const char* typed;
        double value;
    } entries[] = {
        {"plain readout", false, 1, "12.5", 12.5},
        {"second readout", true, 2, "-7.25", -7.25},
        {"axis 3, plain again", false, 3, "3", 3.0},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        if (frame->position_mode_lights_a[1]->IsThisEnabled() != entry.view_b) {
            wxCommandEvent view(wxEVT_BUTTON, ID_POSITION_VIEW_B_BUTTON);
            frame->ProcessWindowEvent(view);
        }
        // What the poll reads: the lights and the kind agree.
        EXPECT_EQ(frame->position_mode_lights_b[1]->IsThisEnabled(), entry.view_b);
        EXPECT_EQ(frame->shown_position_kind(), entry.view_b ? PositionKind::B : PositionKind::PLAIN);

        ValueEntryControl* field = frame->axis_position_entries_a[entry.axis];
        point_at(field);
        input.MouseClick();
        ASSERT_TRUE(wait_for([&] { return field->is_editing() && wxWindow::FindFocus() == field->get_editor(); }));
        input.Text(entry.typed);
        input.Char(WXK_RETURN);
        const auto readout = entry.view_b ? position_b : axis_position;
        EXPECT_TRUE(wait_for([&] { return readout(entry.axis) == entry.value; }));
        // The readout shows what was typed, in the same unit.
        EXPECT_TRUE(wait_for([&] { return field->GetLabel() == wxString::FromUTF8(format_fixed(entry.value, 3)); }))
            << field->GetLabel();
        EXPECT_DOUBLE_EQ((entry.view_b ? axis_position : position_b)(entry.axis), 0.0);  // the other kind kept its
    }
}

TEST_F(JogWindowTest, AJogHeldWhileAMenuOpensFromTheKeyboardStopsAndStaysStoppedAfterTheRelease)
{
    // The menu takes the pointer grab: the button never sees its release.
    const struct {
        const char* name;
        int key;
        int modifiers;
    } openers[] = {{"F10", WXK_F10, wxMOD_NONE}, {"Alt+V", 'V', wxMOD_ALT}};
    bool menu_open = false;
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) { menu_open = true; event.Skip(); });
    frame->Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) { menu_open = false; event.Skip(); });
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.name);
        const double start = axis_position(0);
        press_jog_button(ID_JOG_AXIS_0_PLUS, 0);
        sim_clock_advance(1.0);
        input.Char(opener.key, opener.modifiers);
        ASSERT_TRUE(wait_for([&] { return menu_open; }));
        ASSERT_TRUE(wait_for_timer_firings(POLL_TICK, 3));  // 2 turns of the poll timer
        EXPECT_FALSE(axis_busy(0));
        input.MouseUp();
        ASSERT_TRUE(handle_pending_events());
        sim_clock_advance(1.0);
        EXPECT_FALSE(axis_busy(0));
        EXPECT_DOUBLE_EQ(axis_position(0), start + FULL_JOG_SPEED);
        input.Char(WXK_ESCAPE);
        input.Char(WXK_ESCAPE);
        ASSERT_TRUE(wait_for([&] { return !menu_open; }));
        ASSERT_TRUE(handle_pending_events());
    }
}

TEST_F(JogWindowTest, AJogWhoseReleaseIsLostStopsAtTheNextPollTick)
{
    // A release that reaches no window: the held mouse button or key is gone all the same.
    const double start = axis_position(0);
    press_jog_button(ID_JOG_AXIS_0_PLUS, 0);
    wxWindow* button = window(ID_JOG_AXIS_0_PLUS);
    button->Bind(wxEVT_LEFT_UP, [](wxMouseEvent&) {}, ID_JOG_AXIS_0_PLUS);  // swallowed before the frame's
    sim_clock_advance(1.0);
    input.MouseUp();
    ASSERT_TRUE(wait_for_timer_firings(POLL_TICK, 5));  // 4 turns of the poll timer
    ASSERT_FALSE(axis_busy(0));
    sim_clock_advance(1.0);
    EXPECT_DOUBLE_EQ(axis_position(0), start + FULL_JOG_SPEED);

    keyboard_jog_on();
    frame->keyboard_jog_button->Bind(wxEVT_KEY_UP, [](wxKeyEvent&) {}, ID_KEYBOARD_JOG_BUTTON);
    input.KeyDown(WXK_UP);
    ASSERT_TRUE(wait_for([] { return axis_busy(1); }));
    ASSERT_TRUE(wait_for_timer_firings(POLL_TICK, 3));
    EXPECT_TRUE(axis_busy(1));  // still held: the poll leaves it running
    input.KeyUp(WXK_UP);
    ASSERT_TRUE(wait_for_timer_firings(POLL_TICK, 5));  // 4 turns of the poll timer
    EXPECT_FALSE(axis_busy(1));
}

TEST_F(JogWindowTest, AnotherWindowTakingThePointerStopsTheHeldJogAtOnce)
{
    // A capture of the program's own, and a popup list of the toolkit opened from the keyboard:
    // the release would reach them, not the button.
    auto* list = new wxComboBox(frame->FindWindow(ID_JOG_PAGE), wxID_ANY, "one", wxDefaultPosition, wxDefaultSize,
                                wxArrayString(2, std::array<wxString, 2>{"one", "two"}.data()));
    const struct {
        const char* name;
        std::function<void()> take;
        std::function<void()> give_back;
    } takers[] = {
        {"mouse capture", [&] { frame->jog_speed_slider->CaptureMouse(); },
         [&] { frame->jog_speed_slider->ReleaseMouse(); }},
        {"popup list", [&] { list->Popup(); }, [&] { list->Dismiss(); }},
    };
    for (const auto& taker : takers) {
        SCOPED_TRACE(taker.name);
        const double start = axis_position(0);
        press_jog_button(ID_JOG_AXIS_0_PLUS, 0);
        sim_clock_advance(1.0);
        taker.take();
        ASSERT_TRUE(wait_for_timer_firings(POLL_TICK, 4));  // 3 turns of the poll timer
        EXPECT_FALSE(axis_busy(0));
        taker.give_back();
        input.MouseUp();
        ASSERT_TRUE(handle_pending_events());
        sim_clock_advance(1.0);
        EXPECT_DOUBLE_EQ(axis_position(0), start + FULL_JOG_SPEED);
    }
    list->Destroy();
}

// Axes move before the device is started (here a script's jog): the yellow Stop all stops them
// then too, while the other run commands keep their rules and look disabled.
TEST_F(JogWindowTest, StopAllStopsAScriptsJogOnADeviceNotStarted)
{
    device_e060_ii(0, 0);  // back to not started
    ASSERT_TRUE(wait_for([&] { return !frame->device_busy_flag; }));
    std::filesystem::create_directories("scripts");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is run.
    std::ofstream("scripts/jog.lua") << "dev.device_jog_start(0, 1, 5)\n";
    frame->run_chosen_script("scripts/jog.lua");
    // No wait: the script's jog must already be running when run_chosen_script returns.
    ASSERT_TRUE(axis_busy(1));
    // The cast gives null if the id belongs to another kind of window, which the checks below turn
    // into a clear failure.
    auto* stop_all = dynamic_cast<ColouredButton*>(window(ID_STOP_ALL_BUTTON));
    auto* abort = dynamic_cast<ColouredButton*>(window(ID_RED_COMMAND_BUTTON));
    ASSERT_NE(stop_all, nullptr);
    ASSERT_NE(abort, nullptr);
    ASSERT_TRUE(wait_for([&] { return stop_all->IsEnabled(); }));
    EXPECT_FALSE(abort->IsEnabled());
    EXPECT_FALSE(window(ID_START_BUTTON)->IsEnabled());
    // A disabled coloured button shows so: greyed, not in its colour.
    EXPECT_EQ(stop_all->GetBackgroundColour(), LAYOUT_YELLOW);
    EXPECT_NE(abort->GetBackgroundColour(), LAYOUT_RED);
    EXPECT_EQ(abort->GetForegroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    save_screenshot(frame, "stop_all_not_started");

    point_at(stop_all);
    input.MouseDown();  // the stop goes out on the press
    // Checked while the mouse button is still down, which shows that the press alone is enough.
    EXPECT_TRUE(wait_for([&] { return !axis_busy(1); }));
    input.MouseUp();
}

TEST_F(JogWindowTest, AfterStopAllTheDemoAxisPanelsJogPlusMovesNothingUntilCycleStart)
{
    std::ifstream demo(DEMO_SCRIPT_FOLDER "/axis_panel.lua");
    ASSERT_TRUE(demo);
    run_script(std::string(std::istreambuf_iterator<char>(demo), {}));
    wxWindow* jog_plus = wxWindow::FindWindowByLabel("Jog +");
    ASSERT_NE(jog_plus, nullptr);
    wxTopLevelWindow* panel = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(jog_plus));
    ASSERT_TRUE(wait_for([&] { return jog_plus->IsShownOnScreen(); }));
    // Placed off the main window's run buttons; a window manager places it in its own time.
    const wxPoint place(frame->GetScreenRect().GetRight() - panel->GetSize().x, frame->GetScreenRect().GetTop() + 60);
    panel->Move(place);
    ASSERT_TRUE(wait_for([&] {
        const wxPoint at = jog_plus->GetScreenPosition();
        return at.x >= place.x && at.y >= place.y;
    }));
    ASSERT_TRUE(handle_pending_events());
    sim_clear_calls();
    click(jog_plus);
    ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_move_relative) == 1; })) << "Jog + moves X before the stop";

    press_stop_all();
    const double stopped_at = axis_position(0);
    const std::string held = script_motion_hold_text();
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        click(jog_plus);
        ASSERT_TRUE(wait_for([&] { return log_lines(held) == 1; }));  // the sign the click was handled
        ASSERT_TRUE(handle_pending_events());
        EXPECT_EQ(entry_call_count(ENTRY_device_move_relative), 0) << "Jog + reached the device after Stop all";
        EXPECT_FALSE(axis_busy(0));
    }
    sim_clock_advance(2.0);
    EXPECT_DOUBLE_EQ(axis_position(0), stopped_at);
    save_screenshot(frame, "stop_all_holds_axis_panel");

    ASSERT_TRUE(wait_for([&] { return window(ID_START_BUTTON)->IsEnabled(); }));
    click(ID_START_BUTTON);  // the operator starts again
    ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_e057_i) == 1; }));
    click(jog_plus);
    EXPECT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_move_relative) == 1; }));
    EXPECT_EQ(log_lines(held), 1);
    panel->Destroy();
}

TEST_F(JogWindowTest, AChosenScriptsJogAfterStopAllIsRefusedWithAStatusItSeesUntilAScriptRunsAgain)
{
    run_script("local frame = wx.wxFrame(wx.wxGetApp():GetTopWindow(), wx.wxID_ANY, 'Jog test', wx.wxPoint(700, 40),\n"
               "                       wx.wxDefaultSize, wx.wxDEFAULT_FRAME_STYLE + wx.wxFRAME_FLOAT_ON_PARENT)\n"
               "local button = wx.wxButton(frame, wx.wxID_ANY, 'Jog axis 1')\n"
               "button:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function()\n"
               "  presses = (presses or 0) + 1\n"
               "  jog_status = dev.device_jog_start(0, 1, 5)\n"
               "end)\n"
               "frame:Show(true)\n"
               "dev.device_jog_start(0, 2, 5)\n");  // something moves: Stop all is enabled
    wxWindow* button = wxWindow::FindWindowByLabel("Jog axis 1");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(wait_for([&] { return button->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    press_stop_all();
    ASSERT_FALSE(axis_busy(2));
    click(button);
    ASSERT_TRUE(wait_for([&] { return script_number("presses") == 1; }));
    EXPECT_EQ(script_number("jog_status"), SCRIPT_DEVICE_MOTION_HELD);
    EXPECT_EQ(jog_starts(), 0);
    EXPECT_FALSE(axis_busy(1));

    // Running a script again is the operator's act too: the hold ends for every script of the window.
    run_script("dev.device_get_position(0, 1)\n");
    click(button);
    ASSERT_TRUE(wait_for([&] { return script_number("presses") == 2; }));
    EXPECT_EQ(script_number("jog_status"), DEVICE_OK);
    EXPECT_TRUE(axis_busy(1));

    keyboard_jog_on();
    sim_clear_calls();
    input.Char(' ');  // the space key is Stop all too, and holds the same
    ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_stop_all) == 1; }));
    ASSERT_TRUE(handle_pending_events());
    click(button);
    ASSERT_TRUE(wait_for([&] { return script_number("presses") == 3; }));
    EXPECT_EQ(script_number("jog_status"), SCRIPT_DEVICE_MOTION_HELD);
    EXPECT_EQ(jog_starts(), 0);
    EXPECT_FALSE(axis_busy(1));
    EXPECT_EQ(log_lines(script_motion_hold_text()), 2) << "one line for each of the two holds";
    wxGetTopLevelParent(button)->Destroy();
}

TEST_F(JogWindowTest, ClosingAScriptWindowStopsTheJogsItsScriptLeftRunningAndLetsAMoveFinish)
{
    X11Windows x11;
    ASSERT_TRUE(x11.is_open());
    const struct {
        const char* kind;  // a frame goes when closed, a modeless dialog only hides
        const char* title;
    } windows[] = {{"wxFrame", "Key jog frame"}, {"wxDialog", "Key jog dialog"}};
    for (const auto& each : windows) {
        SCOPED_TRACE(each.kind);
        // The author forgot to stop the jog when the window closes.
        run_script(std::string("local window = wx.") + each.kind + "(wx.NULL, wx.wxID_ANY, '" + each.title +
                   "', wx.wxPoint(700, 40), wx.wxSize(200, 100))\n"
                   "dev.device_jog_start(0, 1, 5)\n"
                   "dev.device_jog_start(0, 3, -5)\n"
                   "dev.device_jog_stop(0, 3)\n"
                   "dev.device_move_relative(0, 2, 50)\n"
                   "window:Show(true)\n");
        wxTopLevelWindow* script_window = dynamic_cast<wxTopLevelWindow*>(wxWindow::FindWindowByLabel(each.title));
        ASSERT_NE(script_window, nullptr);
        ASSERT_TRUE(wait_for([&] { return x11.find_viewable(each.title, getpid()) != 0; }));
        ASSERT_TRUE(axis_busy(1) && axis_busy(2));
        sim_clear_calls();
        x11.request_close(x11.find_viewable(each.title, getpid()));  // the close box, Alt+F4
        ASSERT_TRUE(wait_for([&] { return !axis_busy(1); }));
        ASSERT_TRUE(handle_pending_events());
        EXPECT_EQ(entry_call_count(ENTRY_device_jog_stop), 1);
        EXPECT_EQ(entry_call_count(ENTRY_device_stop_all), 0);
        EXPECT_TRUE(axis_busy(2)) << "the bounded move may finish";
        EXPECT_EQ(log_lines(script_motion_jogs_stopped_text({1})), 1);
        if (wxWindow* still = wxWindow::FindWindowByLabel(each.title))
            still->Destroy();  // the hidden dialog: its end stops nothing more
        ASSERT_TRUE(wait_for([&] { return !wxWindow::FindWindowByLabel(each.title); }));
        ASSERT_TRUE(handle_pending_events());
        EXPECT_EQ(entry_call_count(ENTRY_device_jog_stop), 1);
        device_stop_all(0);
        frame->log_window->message_list->Clear();
    }
}
