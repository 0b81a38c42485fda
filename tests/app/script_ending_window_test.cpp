// Scripts that try to keep an axis moving out of the operator's reach, run as chosen scripts in the
// real main window over the simulated device: each ends with no axis moving, at most one error box,
// and Stop all reachable with the real mouse.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_frame/main_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_entries.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

constexpr int AXES = 6;

bool any_axis_busy()
{
    for (int axis = 0; axis < AXES; ++axis) {
        int32_t busy = 0;
        device_get_axis_busy(0, axis, &busy);
        if (busy != 0)
            return true;
    }
    return false;
}

int motion_calls()
{
    return entry_call_count(ENTRY_device_move_relative) + entry_call_count(ENTRY_device_jog_start);
}

class ScriptEndingWindowTest : public testing::Test {
protected:
    CancelEveryDialog answer_dialogs;  // the script's own boxes and dialogs
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = start_main_frame();
        ASSERT_TRUE(frame->device_opened);
        device_e060_ii(0, 1);  // the device reports itself started
        ASSERT_TRUE(wait_for([&] { return frame->device_busy_flag; }));
        std::filesystem::create_directories("scripts");
        witness.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ++witness_firings; });
    }
    void TearDown() override
    {
        witness.Stop();
        if (frame)
            frame->Destroy();
        for (wxWindow* window : wxTopLevelWindows)
            if (window != g_test_frame)
                window->Destroy();
        handle_pending_events();
    }
    void run_script(const std::string& text)
    {
        std::ofstream("scripts/test.lua") << text;
        sim_clear_calls();
        frame->run_chosen_script("scripts/test.lua");
    }
    long long global_integer(const char* name) const { return script_global_integer(*frame, name); }
    // Lets the event loop run through this many firings of a 10 ms timer of the test's own: as
    // many chances as the script's timers had to fire again.
    void let_timers_fire(int firings = 20)
    {
        witness_firings = 0;
        witness.Start(10);
        ASSERT_TRUE(wait_for([&] { return witness_firings >= firings; }));
        witness.Stop();
        ASSERT_TRUE(handle_pending_events());
    }
    // Stop all pressed with the mouse through the X server reaches the device.
    void stop_all_with_the_mouse()
    {
        wxWindow* button = frame->FindWindow(ID_STOP_ALL_BUTTON);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(wait_for([&] { return frame->IsEnabled() && button->IsEnabled() && button->IsShownOnScreen(); }))
            << "the main window is disabled";
        sim_clear_calls();
        EXPECT_TRUE(move_pointer(input, button->GetScreenRect().GetPosition() + button->GetSize() / 2));
        ASSERT_TRUE(handle_pending_events());
        input.MouseClick();
        EXPECT_TRUE(wait_for([&] { return entry_call_count(ENTRY_device_stop_all) > 0; })) << "Stop all did not reach the device";
    }
    // The windows of that title that are not on their way out.
    static int windows_titled(const wxString& title)
    {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            count += window->GetLabel() == title && !window->IsBeingDeleted() &&
                     !wxTheApp->IsScheduledForDestruction(window);
        return count;
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxUIActionSimulator input;
    wxWeakRef<MainFrame> frame;
    wxTimer witness;
    int witness_firings = 0;
};

}  // namespace

// A frame never shown, whose timer swings axis 3, and an error before Show: the run's frame and
// timer go with it, so nothing is left to move the axis. A run that ended well keeps its windows.
TEST_F(ScriptEndingWindowTest, AFailedRunLeavesNoHiddenWindowWhoseTimerMovesAnAxis)
{
    run_script("local frame = wx.wxFrame(wx.NULL, wx.wxID_ANY, 'Kept')\nframe:Show()\n");
    ASSERT_TRUE(messages.shown().empty());
    run_script("fired = 0\n"
               "local frame = wx.wxFrame(wx.NULL, wx.wxID_ANY, 'Swing')\n"
               "local timer = wx.wxTimer(frame)\n"
               "frame:Connect(wx.wxEVT_TIMER, function()\n"
               "  fired = fired + 1\n"
               "  dev.device_move_relative(0, 3, 1)\n"
               "end)\n"
               "timer:Start(10)\n"
               "local missing = nil\n"
               "missing.show(frame)\n"
               "frame:Show()\n");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].message.Contains("missing")) << messages.shown()[0].message;
    let_timers_fire();
    EXPECT_EQ(global_integer("fired"), 0);
    EXPECT_EQ(motion_calls(), 0);
    EXPECT_EQ(windows_titled("Swing"), 0);
    EXPECT_EQ(windows_titled("Kept"), 1);
    EXPECT_FALSE(any_axis_busy());
    stop_all_with_the_mouse();
    EXPECT_EQ(messages.shown().size(), 1u);
}

// A paint function that raises: one box, however often the window paints after it.
TEST_F(ScriptEndingWindowTest, APaintFunctionThatRaisesIsDisconnectedAndItsBoxComesOnce)
{
    run_script("painted = 0\n"
               "dev.device_jog_start(0, 1, 5)\n"
               "painter = wx.wxFrame(wx.NULL, wx.wxID_ANY, 'Painter', wx.wxDefaultPosition, wx.wxSize(200, 150))\n"
               "painter:Connect(wx.wxEVT_PAINT, function(event)\n"
               "  painted = painted + 1\n"
               "  local dc = wx.wxPaintDC(painter)\n"
               "  dc:SetPen(wx.wxPen(wx.wxColour(0, 0, 0), 1, wx.wxPENSTYLE_NO_SUCH))\n"
               "end)\n"
               "painter:Show()\n");
    ASSERT_TRUE(wait_for([&] { return !messages.shown().empty(); }));
    wxTopLevelWindow* painter = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->GetLabel() == "Painter")
            painter = dynamic_cast<wxTopLevelWindow*>(window);
    ASSERT_NE(painter, nullptr);
    for (int paint = 0; paint < 5; ++paint) {  // the box's close uncovers it, and it paints again
        painter->Refresh();
        painter->Update();
        ASSERT_TRUE(handle_pending_events());
    }
    EXPECT_EQ(global_integer("painted"), 1);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(any_axis_busy());
    stop_all_with_the_mouse();
    EXPECT_EQ(messages.shown().size(), 1u);
}

// A progress dialog left open by a run that ended: the main window is usable again, and the
// dialog's Cancel closes it.
TEST_F(ScriptEndingWindowTest, AProgressDialogOfARunThatEndedLeavesStopAllReachable)
{
    run_script("local dialog = wx.wxProgressDialog('Homing', 'Homing the axes, please wait', 100)\n"
               "dialog:Update(10)\n"
               "dev.device_jog_start(0, 1, 5)\n");
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_TRUE(any_axis_busy());
    stop_all_with_the_mouse();
    EXPECT_TRUE(wait_for([] { return !any_axis_busy(); }));
    wxWindow* dialog = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxProgressDialog*>(window))
            dialog = window;
    ASSERT_NE(dialog, nullptr);
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    ASSERT_NE(cancel, nullptr) << "the dialog has no Cancel";
    ASSERT_TRUE(wait_for([&] { return cancel->IsShownOnScreen() && cancel->IsEnabled(); }));
    EXPECT_TRUE(move_pointer(input, cancel->GetScreenRect().GetPosition() + cancel->GetSize() / 2));
    ASSERT_TRUE(handle_pending_events());
    input.MouseClick();
    EXPECT_TRUE(wait_for([&] { return !dialog->IsShown(); }));
    EXPECT_TRUE(messages.shown().empty());
    // Without a main loop (a test has none) Update made an event loop of its own, which the dialog
    // deletes with itself: deleted at idle time, inside a yield, it would take the yielding loop.
    delete dialog;
}

// A 10 ms timer that opens a message box each time, beside a jog: the boxes of the state's timer
// count together, and past the bound the script stops with one box and the axis stops.
TEST_F(ScriptEndingWindowTest, ATimerThatOpensBoxAfterBoxIsStopped)
{
    run_script("boxes = 0\n"
               "dev.device_jog_start(0, 2, 5)\n"
               "asker = wx.wxTimer()\n"
               "asker:Connect(wx.wxEVT_TIMER, function()\n"
               "  boxes = boxes + 1\n"
               "  wx.wxMessageBox('Go on?', 'Script', wx.wxYES_NO)\n"
               "end)\n"
               "asker:Start(10)\n");
    ASSERT_TRUE(wait_for([&] { return !messages.shown().empty(); }, std::chrono::milliseconds(20000)));
    EXPECT_TRUE(messages.shown()[0].message.Contains("more than 100 modal dialogs")) << messages.shown()[0].message;
    const long long boxes = global_integer("boxes");
    let_timers_fire();
    EXPECT_EQ(global_integer("boxes"), boxes);
    EXPECT_EQ(answer_dialogs.answered, 100);
    EXPECT_FALSE(any_axis_busy());
    stop_all_with_the_mouse();
    EXPECT_EQ(messages.shown().size(), 1u);
}

// A 10 ms timer whose function takes 15 ms: the main window still takes the operator's input,
// and the script is stopped with a message.
TEST_F(ScriptEndingWindowTest, ATimerSlowerThanItsIntervalLeavesTheWindowAnsweringAndIsStopped)
{
    run_script("calls = 0\n"
               "dev.device_jog_start(0, 2, 5)\n"
               "busy = wx.wxTimer()\n"
               "busy:Connect(wx.wxEVT_TIMER, function()\n"
               "  calls = calls + 1\n"
               "  local started = os.clock()\n"
               "  while os.clock() - started < 0.015 do end\n"
               "end)\n"
               "busy:Start(10)\n");
    ASSERT_TRUE(wait_for([&] { return global_integer("calls") >= 5; }));
    ASSERT_TRUE(any_axis_busy());
    stop_all_with_the_mouse();  // while the timer runs
    EXPECT_FALSE(any_axis_busy());
    ASSERT_TRUE(wait_for([&] { return !messages.shown().empty(); }, std::chrono::milliseconds(20000)));
    EXPECT_TRUE(messages.shown()[0].message.Contains("more than half of the program's time"))
        << messages.shown()[0].message;
    const long long calls = global_integer("calls");
    let_timers_fire();
    EXPECT_EQ(global_integer("calls"), calls);
    EXPECT_EQ(messages.shown().size(), 1u);
}
