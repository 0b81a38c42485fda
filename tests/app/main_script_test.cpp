/*
 * Runs Lua main scripts inside a live main frame over the simulated device and checks how ticking
 * starts, repeats, fails, holds motion and survives an edit or a close. A test calls prepare
 * first, which lays out the folders, writes the script and stores the tick interval in the device
 * settings; start then brings up the frame that reads them. From there the tests run the event
 * loop until a condition holds, or call a handler directly. Results are read from Lua globals,
 * recorded message boxes, the log window and the simulator's list of calls.
 */
#include <gtest/gtest.h>

#include <lua.hpp>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "app/main_frame/loaded_files.h"
#include "app/main_frame/main_frame.h"
#include "app/services/main_script_texts.h"
#include "app/services/message_log_frame.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "script/script_event.h"
#include "script/script_motion.h"
#include "script/script_state.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/file_bytes.h"

namespace {

void write_file(const std::string& path, const std::string& text)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a frame or a shell opens it. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

class MainScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }
    // The simulated device's folder is the working directory; its settings live below configurations/.
    std::string device_folder() const { return workspace.path(); }
    // Built from start_folder on every call, so a test that wants another folder must set it
    // before prepare.
    std::string script_path() const { return device_folder() + "/projects/" + start_folder + "/main.lua"; }
    // The device's settings and the main script as the start-up finds them.
    void prepare(const char* script, int tick_interval = 5)
    {
        // A null script still gets its project folder but no main.lua, which is the state a first
        // start meets.
        std::filesystem::create_directories(device_folder() + "/projects/" + start_folder);
        std::filesystem::create_directories(workspace.path() + "/configurations/" + start_folder);
        if (script != nullptr)
            write_file(script_path(), script);
        // The device is open only long enough to store the setting and is closed again, so that
        // the frame's start-up does its own opening.
        device_open(start_folder.c_str(), 0);
        // The interval is in milliseconds. With 0 the start-up runs no script at all; tests that
        // pass 60000 keep the timer's own ticks out of the way.
        device_write_setting_int(0, DEVICE_SECTION_MAIN, DEVICE_KEY_TICK_INTERVAL, tick_interval);
        device_close(0);
    }
    void start()
    {
        frame = start_main_frame(start_folder);
        // The tests compare files below the workspace, so the frame must have settled on that very
        // folder.
        ASSERT_EQ(frame->device_folder, wxString::FromUTF8(device_folder()));
    }
    long long global_integer(const char* name) const { return script_global_integer(*frame, name); }

    std::string start_folder = "demo";
    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxWeakRef<MainFrame> frame;
};

// Each tick leaves run_flag at 7, so the next one counts a fault unless the frame has put it back
// to 0. An unset flag would count as well, since nil differs from 0 in Lua.
const char* const COUNTING_SCRIPT =
    "ticks = 0\n"
    "flag_not_zero = 0\n"
    "function tick()\n"
    "  if run_flag ~= 0 then flag_not_zero = flag_not_zero + 1 end\n"
    "  run_flag = 7\n"
    "  ticks = ticks + 1\n"
    "end\n";

}  // namespace

TEST_F(MainScriptTest, AMissingScriptIsCreatedWithTheDefaultTextAndTicks)
{
    prepare(nullptr);
    start();
    EXPECT_EQ(file_bytes(script_path()), MAIN_SCRIPT_DEFAULT_TEXT);
    // The file holds the bare default text; the prefix and suffix are added only to the source
    // kept in memory.
    EXPECT_EQ(frame->script_source, wxString(MAIN_SCRIPT_PREFIX) + MAIN_SCRIPT_DEFAULT_TEXT + MAIN_SCRIPT_SUFFIX);
    ASSERT_TRUE(frame->script_tick_timer->IsRunning());
    EXPECT_TRUE(frame->script_tick_timer->IsOneShot());
    // Five firings of a timer with the same interval give the frame's one-shot timer time to run
    // out, so finding it running afterwards means that it was started again.
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(5), 5));
    EXPECT_TRUE(frame->script_tick_timer->IsRunning());  // re-armed after every tick
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainScriptTest, EveryTickCallsTheTickFunctionWithTheRunFlagAtZero)
{
    prepare(COUNTING_SCRIPT);
    start();
    ASSERT_TRUE(wait_for([&] { return global_integer("ticks") >= 5; }));
    EXPECT_EQ(global_integer("flag_not_zero"), 0);

    // Thousands of ticks leave the interpreter's stack as it was.
    frame->script_tick_timer->Stop();
    lua_State* state = frame->script_run.state->lua();
    const int depth = lua_gettop(state);
    const long long before = global_integer("ticks");
    // The handler is called directly with the timer stopped, and no events run inside the loop, so
    // the count is exactly 3000 more. One value left on the stack per tick would raise the depth
    // by 3000.
    wxTimerEvent tick(*frame->script_tick_timer);
    for (int i = 0; i < 3000; ++i)
        frame->on_script_tick_timer(tick);
    EXPECT_EQ(lua_gettop(state), depth);
    EXPECT_EQ(global_integer("ticks"), before + 3000);
    EXPECT_EQ(global_integer("flag_not_zero"), 0);
    EXPECT_TRUE(frame->script_run.idle);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainScriptTest, WithoutATickFunctionTickingEndsAfterOneTick)
{
    prepare("started = 1\n");
    start();
    EXPECT_EQ(global_integer("started"), 1);
    ASSERT_TRUE(frame->script_tick_timer->IsRunning());
    // The first tick finds no function to call and leaves the one-shot timer unarmed. The firings
    // waited for next show that nothing starts it later.
    ASSERT_TRUE(wait_for([&] { return !frame->script_tick_timer->IsRunning(); }));
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(5), 3));
    EXPECT_FALSE(frame->script_tick_timer->IsRunning());
    EXPECT_TRUE(frame->script_run.idle);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainScriptTest, AnErrorInTheTickShowsOneBoxAndStopsTicking)
{
    prepare("function tick()\n  error('axis lost')\nend\n");
    start();
    ASSERT_TRUE(wait_for([&] { return !messages.shown().empty(); }));
    // Had ticking gone on, these five intervals would have brought further boxes.
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(5), 5));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(frame->script_tick_timer->IsRunning());
    const ShownMessage& stopped = messages.shown()[0];
    EXPECT_EQ(stopped.caption, SCRIPT_TICK_CAPTION);
    EXPECT_TRUE(stopped.message.StartsWith(wxString(SCRIPT_ERROR_LINE_PREFIX) + "2\n")) << stopped.message;
    EXPECT_TRUE(stopped.message.Contains("axis lost"));
    EXPECT_TRUE(stopped.message.EndsWith(SCRIPT_TICK_STOPPED_TEXT)) << stopped.message;
    EXPECT_EQ(frame->script_run.last_line, 2);
    EXPECT_EQ(stopped.style, wxOK | wxCENTRE);
}

TEST_F(MainScriptTest, AStopThatNamesNoLineShowsNoLine)
{
    prepare("x = 1\n");
    start();
    // The last argument is the line. With 0 the box carries the bare message, without the line
    // prefix that the error tests expect.
    ScriptEvent stop(SCRIPT_ERROR_EVENT, wxID_ANY, "script stopped: it needed more than its memory limit of 512 MiB", 0);
    frame->ProcessWindowEvent(stop);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].message, "script stopped: it needed more than its memory limit of 512 MiB");
}

TEST_F(MainScriptTest, ARunawayTickIsStoppedAtItsLimitAndTheAxisItJoggedStops)
{
    // The loop never returns by itself, so the tick can end only by being interrupted, and by then
    // the jog is already under way.
    prepare("function tick()\n  dev.device_jog_start(0, 1, 5)\n  while true do end\nend\n");
    // prepare has closed the device, so it is opened once more to add the limit of one second
    // before the frame starts.
    device_open(start_folder.c_str(), 0);
    device_write_setting_int(0, DEVICE_SECTION_MAIN, DEVICE_KEY_TICK_TIME_LIMIT, 1);
    device_close(0);
    start();
    ASSERT_TRUE(wait_for([&] { return !messages.shown().empty(); }, std::chrono::milliseconds(20000)));
    EXPECT_TRUE(messages.shown()[0].message.Contains("time limit of 1 s")) << messages.shown()[0].message;
    EXPECT_FALSE(frame->script_tick_timer->IsRunning());
    // Starts at 1 so that a call which leaves it untouched fails the check instead of passing it.
    int32_t busy = 1;
    ASSERT_EQ(device_get_axis_busy(0, 1, &busy), DEVICE_OK);
    EXPECT_EQ(busy, 0);  // the script's jog does not run on
    // Other calls may come before and after the stop, so it is looked for anywhere in the record.
    const std::vector<int> entries = called_entries();
    EXPECT_NE(std::find(entries.begin(), entries.end(), ENTRY_device_stop_all), entries.end());
}

TEST_F(MainScriptTest, AScriptThatDoesNotCompileShowsItsLineAndDoesNotTick)
{
    prepare("x = 1\ny = = 2\n");
    start();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].message.StartsWith(wxString(SCRIPT_ERROR_LINE_PREFIX) + "2\n"))
        << messages.shown()[0].message;
    EXPECT_FALSE(frame->script_tick_timer->IsRunning());
}

TEST_F(MainScriptTest, PrintsAreRememberedButShowNothing)
{
    prepare("print('hello', 2)\n", 0);  // no script at start: the edit road runs it
    start();
    EXPECT_TRUE(frame->script_source.empty());
    EXPECT_TRUE(frame->load_and_run_script_file(wxString::FromUTF8(script_path())));
    // Lua's print puts a tab between its arguments and turns the number into text; the frame keeps
    // the joined line together with the line that printed it.
    EXPECT_EQ(frame->script_run.last_message, "hello\t2");
    EXPECT_EQ(frame->script_run.last_line, 1);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainScriptTest, TheEditorGetsThePathWholeAndTheChangedScriptRunsAgain)
{
    start_folder = "my demo";  // a space in the script's path
    prepare("function tick() end\n");
    const std::string editor = device_folder() + "/" + EDITOR_PROGRAM_NAME;
    write_file(editor, "#!/bin/sh\nprintf '%s\\n' \"$#\" > \"$(dirname \"$0\")/arguments\"\n"
                       "printf 'edited = 1\\n' >> \"$1\"\n");
    // Without the execute permission the program could not be started.
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    start();
    wxCommandEvent edit(wxEVT_MENU, ID_EDIT_SCRIPT_MENU);
    // The checks follow without any wait, so the command must not return before the editor has
    // ended and the changed script has run.
    frame->ProcessWindowEvent(edit);
    EXPECT_EQ(file_bytes(device_folder() + "/arguments"), "1\n");
    EXPECT_EQ(file_bytes(script_path()), "function tick() end\nedited = 1\n");
    EXPECT_EQ(global_integer("edited"), 1);
    EXPECT_FALSE(frame->closing);
    EXPECT_TRUE(frame->script_tick_timer->IsRunning());
    EXPECT_FALSE(frame->script_tick_timer->IsOneShot());  // the edit road arms it repeating
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainScriptTest, WithoutAnEditorTheScriptRunsAgainUnchangedAndTheWindowSaysWhy)
{
    prepare("runs = (runs or 0) + 1\nfunction tick() end\n", 60000);
    start();
    wxCommandEvent edit(wxEVT_MENU, ID_EDIT_SCRIPT_MENU);
    frame->ProcessWindowEvent(edit);
    // The count adds up because the rerun uses the same Lua state; a fresh state would start again
    // at 1.
    EXPECT_EQ(global_integer("runs"), 2);  // at start and after the failed edit
    wxListBox* log = frame->log_window->message_list;
    ASSERT_EQ(log->GetCount(), 1u);
    EXPECT_TRUE(log->GetString(0).Contains(wxString::FromUTF8(device_folder() + "/editor"))) << log->GetString(0);
    EXPECT_TRUE(frame->script_tick_timer->IsRunning());
    EXPECT_FALSE(frame->script_tick_timer->IsOneShot());
    // The window says it too, and so it does for an editor that ends without opening the file.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].message, log->GetString(0));
    const std::string editor = device_folder() + "/" + EDITOR_PROGRAM_NAME;
    // This editor starts but fails at once and leaves the script alone. The box then gives its
    // exit status, and the script still runs a third time.
    write_file(editor, "#!/bin/sh\nexit 1\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    frame->ProcessWindowEvent(edit);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[1].message.Contains("status 1")) << messages.shown()[1].message;
    EXPECT_TRUE(messages.shown()[1].message.Contains("VISUAL"));
    EXPECT_EQ(global_integer("runs"), 3);
}

TEST_F(MainScriptTest, ACloseDuringATickWaitsForTheTickAndThenEndsCleanly)
{
    // The tick's error box stands for any modal window that is up while a tick is on its way: the
    // operator closes the main window meanwhile, and the box's loop goes on running events and
    // idle time.
    prepare("function tick()\n  error('stop')\nend\n", 60000);
    start();
    ASSERT_TRUE(wait_for([&] { return frame->IsShownOnScreen(); }) && handle_pending_events());  // mapped on the screen before it is closed
    // Lets the close below go through without asking the operator.
    frame->skip_exit_prompt = true;
    bool frame_alive_after_close = false;
    bool tick_held_the_close = false;
    MainFrame* raw = frame.get();
    // Takes the recorder out and keeps it for putting back, because this test needs its own code
    // to run while the box is up.
    const MessageBoxShower previous = set_message_box_shower(nullptr);
    // The shower is a plain function pointer, so its lambda cannot capture and reaches this
    // through static storage. The references to the test's locals stay valid, as it is used up
    // inside the tick call below.
    static std::function<void()> during_box;
    during_box = [&] {
        tick_held_the_close = raw->close_sequence.held();
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, raw->GetId());
        close.SetEventObject(raw);
        raw->ProcessWindowEvent(close);
        // A nested loop like that of a modal box, ended by a timer after 300 ms. A frame already
        // queued for deletion would be deleted in its idle time.
        wxGUIEventLoop loop;
        wxTimer end_loop;
        end_loop.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
        end_loop.StartOnce(300);
        loop.Run();  // with idle time, when pending deletions happen
        // The close has hidden the frame, but the running tick must still keep the object alive.
        frame_alive_after_close = frame.get() != nullptr && !raw->IsShown();
    };
    set_message_box_shower([](const wxString&, const wxString&, long, wxWindow*) {
        if (during_box) {
            // Moved out and cleared before it runs, so a second box raised in the nested loop
            // returns at once instead of starting another loop.
            auto run = std::move(during_box);
            during_box = nullptr;
            run();
        }
        return static_cast<int>(wxOK);
    });
    // Drops the calls made so far, among them the device_close from prepare, which would spoil the
    // count below.
    sim_clear_calls();
    wxTimerEvent tick(*raw->script_tick_timer);
    raw->on_script_tick_timer(tick);
    set_message_box_shower(previous);
    EXPECT_TRUE(tick_held_the_close);
    EXPECT_TRUE(frame_alive_after_close);
    const std::vector<int> during_tick = called_entries();
    EXPECT_EQ(std::count(during_tick.begin(), during_tick.end(), ENTRY_device_close), 0) << "the device stays open while the tick runs";
    // With the handler finished, the held close can go on: the frame is deleted, and closing the
    // device is the last call it makes.
    ASSERT_TRUE(wait_for([&] { return frame.get() == nullptr; }));
    ASSERT_FALSE(called_entries().empty());
    EXPECT_EQ(called_entries().back(), ENTRY_device_close);
}

// A script's timer whose function raises: one box however often it fires while the box is up,
// the axis its function set moving stops, and the timer does not fire again.
TEST_F(MainScriptTest, AFailingScriptTimerGivesOneBoxStopsTheAxesAndDoesNotComeBack)
{
    prepare("fired = 0\n"
            "timer = wx.wxTimer()\n"
            "timer:Connect(wx.wxEVT_TIMER, function(event)\n"
            "  fired = fired + 1\n"
            "  dev.device_jog_start(0, 1, 5)\n"
            "  error('timer broke')\n"
            "end)\n"
            "timer:Start(20)\n",
            60000);
    // The first box stays up a while, as it does while the operator reads it; the recorder below
    // keeps every box.
    static MessageBoxShower recorder;
    static bool first_box;
    first_box = true;
    recorder = set_message_box_shower([](const wxString& message, const wxString& caption, long style, wxWindow* parent) {
        // True for the first box only, so later ones are recorded without delay. Ten firings at 20
        // ms keep the first box up for about 200 ms, in which a timer still running would fire
        // again and again.
        if (std::exchange(first_box, false)) {  // the failing timer's interval: it would fire on meanwhile
            EXPECT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(20), 10));
        }
        return recorder(message, caption, style, parent);
    });
    // The wrapper has to be in place by now, since the script starts its timer as soon as it runs.
    start();
    const auto boxes = [&] { return static_cast<int>(messages.shown().size()); };
    ASSERT_TRUE(wait_for([&] { return boxes() > 0; }));
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(20), 5));
    // Read twice, five intervals apart: equal values show that the timer is dead, whatever the
    // count was when it stopped.
    const auto fired = global_integer("fired");
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(20), 5));
    set_message_box_shower(recorder);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(global_integer("fired"), fired);  // stopped
    int32_t busy = 1;
    ASSERT_EQ(device_get_axis_busy(0, 1, &busy), DEVICE_OK);
    EXPECT_EQ(busy, 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].message.Contains("timer broke"));
}

// The demo's main script moves axis 2 on every tick. After the operator's Stop all no tick moves it
// (counted over thirty ticks, the three seconds of the demo's own tick), and Start lets it go on.
TEST_F(MainScriptTest, StopAllHoldsTheDemoMainScriptOverItsTicksUntilStart)
{
    std::ifstream demo(DEMO_MAIN_SCRIPT);
    ASSERT_TRUE(demo);
    // The demo's own text, its tick counted around it.
    const std::string counted = std::string(std::istreambuf_iterator<char>(demo), {}) +
                                "\nlocal demo_tick = tick\nticks = 0\n"
                                "function tick()\n  ticks = ticks + 1\n  demo_tick()\nend\n";
    prepare(counted.c_str(), 10);
    start();
    sim_clock_stop();  // the first move never ends: Stop all stays enabled for the press
    // Counts over the whole record each time, so it starts again from zero after sim_clear_calls.
    const auto motion_calls = [] {
        int count = 0;
        for (const SimCall& call : sim_calls())
            count += call.number == ENTRY_device_move_relative || call.number == ENTRY_device_jog_start ||
                     call.number == ENTRY_device_e057_i;
        return count;
    };
    ASSERT_TRUE(wait_for([&] { return motion_calls() > 0; }));
    wxWindow* stop_all = frame->FindWindow(ID_STOP_ALL_BUTTON);
    wxWindow* start_button = frame->FindWindow(ID_BLINK_BUTTON);  // "Start": the device is not started yet
    ASSERT_TRUE(stop_all && start_button);
    ASSERT_TRUE(wait_for([&] { return stop_all->IsShownOnScreen() && stop_all->IsEnabled(); }));
    wxUIActionSimulator input;
    // The click lands where the pointer is, so it goes to the button's middle first: a button at
    // (100, 50) that is 80 by 30 is hit at (140, 65).
    EXPECT_TRUE(move_pointer(input, stop_all->GetScreenRect().GetPosition() + stop_all->GetSize() / 2));
    ASSERT_TRUE(handle_pending_events());
    // Cleared between moving and clicking, so that the first recorded call is the answer to the
    // press.
    sim_clear_calls();
    input.MouseClick();
    ASSERT_TRUE(wait_for([] { return !sim_calls().empty() && sim_calls()[0].number == ENTRY_device_stop_all; }))
        << "Stop all goes out before anything else";
    ASSERT_TRUE(handle_pending_events());

    const lua_Integer ticks_at_stop = global_integer("ticks");
    // Calls made up to the stop no longer count; a move found after the next thirty ticks was let
    // through by the hold.
    sim_clear_calls();
    ASSERT_TRUE(wait_for([&] { return global_integer("ticks") >= ticks_at_stop + 30; }, std::chrono::seconds(20)));
    EXPECT_EQ(motion_calls(), 0) << "a tick moved an axis after Stop all";
    const wxArrayString log = frame->log_window->message_list->GetStrings();
    EXPECT_EQ(std::count(log.begin(), log.end(), wxString::FromUTF8(script_motion_hold_text())), 1)
        << "one line for the hold, not one per tick";
    EXPECT_TRUE(frame->script_tick_timer->IsRunning()) << "the script goes on ticking: only its motion is held";

    // The record needs no clearing here: it held no motion after the thirty ticks, so a motion
    // call found after the click shows that the hold has ended.
    ASSERT_TRUE(wait_for([&] { return start_button->IsEnabled(); }));
    EXPECT_TRUE(move_pointer(input, start_button->GetScreenRect().GetPosition() + start_button->GetSize() / 2));
    ASSERT_TRUE(handle_pending_events());
    input.MouseClick();
    EXPECT_TRUE(wait_for([&] { return motion_calls() > 0; })) << "after Start the tick moves axis 2 again";
}

TEST_F(MainScriptTest, TheMainScriptFindsTheConfigurationFolderAndSavesAFileThere)
{
    // io.open gives nil when it fails, and calling write on nil raises an error. The absence of a
    // box therefore shows that the folder exists and can be written to.
    prepare("local file = io.open(dev.configuration_folder() .. '/saved.txt', 'w')\n"
            "file:write('kept')\n"
            "file:close()\n");
    start();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(file_bytes(workspace.path() + "/configurations/" + start_folder + "/saved.txt"), "kept");
}
