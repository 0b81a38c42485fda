#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "tests/support/wx_test_support.h"

// The harness itself: a real click reaches a real button under Xvfb, and a screenshot is written.
TEST(WindowHarness, ClickReachesButtonAndScreenshotIsWritten)
{
    auto* button = new wxButton(g_test_frame, wxID_ANY, "Press");
    g_test_frame->Layout();
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    ASSERT_TRUE(wait_for([&] { return button->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());

    wxUIActionSimulator simulator;
    EXPECT_TRUE(move_pointer(simulator, button->GetScreenRect().GetPosition() + wxPoint(5, 5)));
    handle_pending_events();
    simulator.MouseClick();
    EXPECT_TRUE(wait_for([&] { return clicks == 1; }));

    const wxString file = save_screenshot(g_test_frame, "harness");
    EXPECT_TRUE(wxFileName::FileExists(file)) << file.utf8_str();
    button->Destroy();
}

// What a test proves absent rests on this: events queued in wx and input the X server holds are
// handled by the time it returns, with no time to wait for.
TEST(WindowHarness, HandlePendingEventsReturnsOnceQueuedEventsAndInputAreHandled)
{
    auto* button = new wxButton(g_test_frame, wxID_ANY, "Keys");
    g_test_frame->Layout();
    ASSERT_TRUE(wait_for([&] { return button->IsShownOnScreen(); }));
    button->SetFocus();
    ASSERT_TRUE(wait_for([&] { return wxWindow::FindFocus() == button; }));
    int queued = 0;
    int keys = 0;
    button->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
        ++keys;
        event.Skip();
    });
    for (int i = 0; i < 3; ++i)
        g_test_frame->CallAfter([&queued] { ++queued; });
    wxUIActionSimulator simulator;
    simulator.Char('a');
    ASSERT_TRUE(handle_pending_events());
    EXPECT_EQ(queued, 3);
    EXPECT_EQ(keys, 1);
    button->Destroy();
}

// A repaint asked for is drawn by the time the events before it are handled: the toolkit would
// otherwise draw it on its next frame, and a test that counts paints would count too early.
TEST(WindowHarness, HandlePendingEventsDrawsTheRepaintsAskedFor)
{
    auto* panel = new wxPanel(g_test_frame, wxID_ANY, wxPoint(0, 0), wxSize(80, 60));
    int paints = 0;
    panel->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(panel);
        ++paints;
    });
    ASSERT_TRUE(wait_for([&] { return panel->IsShownOnScreen() && paints > 0; }));
    ASSERT_TRUE(handle_pending_events());
    const int before = paints;
    panel->Refresh();
    ASSERT_TRUE(handle_pending_events());
    EXPECT_GT(paints, before);
    panel->Destroy();
}

// A program's timer of the same interval, started first, has had its turns by then.
TEST(WindowHarness, WaitForTimerFiringsLetsAnEarlierTimerOfTheSameIntervalFire)
{
    int fired = 0;
    wxTimer program_timer;
    program_timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++fired; });
    program_timer.Start(20, wxTIMER_CONTINUOUS);
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(20), 4));
    EXPECT_GE(fired, 3);
    program_timer.Stop();
}
