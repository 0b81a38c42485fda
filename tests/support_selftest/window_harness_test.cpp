/*
 * Drives one button in the shared test frame with simulated mouse input, then saves the frame's
 * picture.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "tests/support/wx_test_support.h"

// The harness itself: a real click reaches a real button under Xvfb, and a screenshot is written.
TEST(WindowHarness, ClickReachesButtonAndScreenshotIsWritten)
{
    auto* button = new wxButton(g_test_frame, wxID_ANY, "Press");
    g_test_frame->Layout();
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    // The button's screen position is of use only once it is shown, so this comes before the mouse
    // moves.
    ASSERT_TRUE(wait_for([&] { return button->IsShownOnScreen(); }));
    process_events(std::chrono::milliseconds(200));

    wxUIActionSimulator simulator;
    simulator.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(5, 5));
    process_events();
    simulator.MouseClick();
    // The click arrives through the event loop, so the count is polled.
    EXPECT_TRUE(wait_for([&] { return clicks == 1; }));

    const wxString file = save_screenshot(g_test_frame, "harness");
    EXPECT_TRUE(wxFileName::FileExists(file)) << file.utf8_str();
    button->Destroy();
}
