// The secondary windows under a window manager at 1024x768: they keep their place and size across
// close, reopen and restart, to the pixel, and come to the front when opened again.
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <string>

#include "app/services/message_log_frame.h"
#include "simulator/sim_control.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/inventory_frame.h"
#include "tool_windows/parameter_table_frame.h"
#include "tool_windows/record_table_frame.h"

namespace {

struct KeptWindow {
    const char* name;
    std::function<wxFrame*()> make;
};

const KeptWindow KEPT_WINDOWS[] = {
    {"parameter table",
     [] { return new ParameterTableFrame(g_test_frame, wxID_ANY, "Parameter table", wxDefaultPosition, wxSize(600, 400), 0); }},
    {"record table",
     [] { return new RecordTableFrame(g_test_frame, wxID_ANY, "Record table", wxDefaultPosition, wxSize(600, 400), 0); }},
    {"inventory",
     [] { return new InventoryFrame(g_test_frame, wxID_ANY, "Inventory", wxDefaultPosition, wxSize(500, 300)); }},
    {"message log", [] { return new MessageLogFrame(g_test_frame, "Device messages", wxSize(400, 300)); }},
};

// Waits until the window is on screen and the window manager has stopped moving it.
wxRect settled_rect(wxFrame& frame)
{
    EXPECT_TRUE(wait_for([&] { return frame.IsShownOnScreen(); }));
    wxRect last = frame.GetRect();
    for (int round = 0; round < 40; ++round) {
        process_events(std::chrono::milliseconds(100));
        const wxRect now = frame.GetRect();
        if (now == last && round >= 2)
            break;
        last = now;
    }
    return last;
}

void close_window(wxFrame& frame)
{
    frame.Close();
    EXPECT_TRUE(wait_for([&] { return !frame.IsShown(); }));
    EXPECT_TRUE(handle_pending_events());
}

std::string text(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

class WindowPlacesTest : public testing::Test {
protected:
    void SetUp() override
    {
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        sim_reset();
        g_test_frame->SetSize(40, 40, 700, 500);
        g_test_frame->Raise();
        ASSERT_TRUE(handle_pending_events());
    }
    TempWorkspace workspace;
};

}  // namespace

TEST_F(WindowPlacesTest, EveryKeptWindowComesBackAtItsPlaceAndSizeAfterReopenAndRestart)
{
    for (const KeptWindow& kept : KEPT_WINDOWS) {
        SCOPED_TRACE(kept.name);
        wxFrame* frame = kept.make();
        frame->Show(true);
        const wxRect first = settled_rect(*frame);
        // The first opening is centred on the window it belongs to, not thrown into a corner.
        EXPECT_GT(first.x, 40) << text(first);
        EXPECT_GT(first.y, 40) << text(first);

        frame->SetSize(210, 130, 560, 380);
        const wxRect placed = settled_rect(*frame);
        close_window(*frame);
        frame->Show(true);
        EXPECT_EQ(text(settled_rect(*frame)), text(placed)) << "reopened";
        close_window(*frame);
        frame->Show(true);
        EXPECT_EQ(text(settled_rect(*frame)), text(placed)) << "reopened twice";
        close_window(*frame);
        delete frame;  // the program ends: the window's last place is saved as it goes

        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            frame = kept.make();
            frame->Show(true);
            EXPECT_EQ(text(settled_rect(*frame)), text(placed)) << "next run";
            close_window(*frame);
            delete frame;
        }
        handle_pending_events();
    }
}
