/*
 * Runs the timed dialog modally under the wx testing hooks and inspects its timer after the loop
 * has ended. One test hands in a timer and also checks where the dialog sits on the screen; the
 * other hands in none and expects the dialog to have supplied one.
 */
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/testing.h>

#include "tests/support/wx_test_support.h"
#include "tool_windows/timed_dialog.h"

TEST(TimedDialog, EachModalRunArmsItsTimerOnceAndCentresOnTheScreen)
{
    g_test_frame->SetSize(0, 0, 300, 200);  // far from the screen's centre
    auto* dialog = dynamic_cast<TimedDialog*>(wxCreateDynamicObject("TimedDialog"));
    ASSERT_NE(dialog, nullptr) << "the class registry makes it by name";
    dialog->Create(g_test_frame, wxID_ANY, "Timed", wxDefaultPosition, wxSize(200, 100));
    wxTimer timer;
    dialog->timed_dialog_timer = &timer;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Stopped before each run, so a running timer below proves that this run started it and
        // not the one before.
        timer.Stop();
        int result = 0;
        wxTEST_DIALOG(result = dialog->ShowModal(), wxExpectDismissableModal<TimedDialog>(wxID_OK));
        EXPECT_EQ(result, wxID_OK);
        EXPECT_TRUE(timer.IsRunning());
        EXPECT_TRUE(timer.IsOneShot());
        EXPECT_EQ(timer.GetInterval(), TIMED_DIALOG_INTERVAL_MS);
    }
    const wxRect screen = wxDisplay(0u).GetGeometry();
    // Top left corner plus half the size; the tolerance of two pixels absorbs halves lost to
    // integer division.
    const wxPoint centre = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
    EXPECT_NEAR(centre.x, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(centre.y, screen.y + screen.height / 2, 2);
    timer.Stop();
    dialog->Destroy();
}

TEST(TimedDialog, WithoutATimerHandedInItArmsItsOwn)
{
    auto* dialog = new TimedDialog();
    dialog->Create(g_test_frame, wxID_ANY, "Timed");
    wxTEST_DIALOG(dialog->ShowModal(), wxExpectDismissableModal<TimedDialog>(wxID_CANCEL));
    ASSERT_NE(dialog->timed_dialog_timer, nullptr);
    EXPECT_TRUE(dialog->timed_dialog_timer->IsRunning());
    dialog->Destroy();
}
