#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/device_progress_dialog.h"

namespace {

enum { ID_GAUGE = 20090, ID_STATE = 20091, ID_CANCEL = 10091 };
enum { START = ENTRY_device_e358_i, CANCEL = ENTRY_device_e359_i, PROGRESS = ENTRY_device_e360_i_to_d };

class ProgressTest : public SimTest {
protected:
    void make_dialog()
    {
        dialog = new DeviceProgressDialog(g_test_frame, wxID_ANY, "Device operation", wxDefaultPosition,
                                          wxSize(400, 300));
        gauge = dynamic_cast<wxGauge*>(dialog->FindWindow(ID_GAUGE));
        ASSERT_NE(gauge, nullptr);
    }
    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
    }
    // Reports percent and waits until the gauge shows expected.
    bool report(double percent, int expected)
    {
        sim_preset_output_double(PROGRESS, 0, percent);
        return wait_for([&] { return gauge->GetValue() == expected; });
    }
    // True when no poll follows over a few turns of a timer as quick as the dialog's first poll.
    static bool polling_stopped()
    {
        const size_t polls = calls_of(PROGRESS).size();
        if (!wait_for_timer_firings(std::chrono::milliseconds(100), 3))
            return false;
        return calls_of(PROGRESS).size() == polls;
    }

    DeviceProgressDialog* dialog = nullptr;
    wxGauge* gauge = nullptr;
};

}  // namespace

TEST_F(ProgressTest, ARefusedStartIsNeverPolledOrCancelled)
{
    sim_preset_status(START, 5);
    make_dialog();
    EXPECT_TRUE(dialog->start_failed());
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(100), 3));
    EXPECT_TRUE(calls_of(PROGRESS).empty());
    EXPECT_TRUE(calls_of(CANCEL).empty());
}

TEST_F(ProgressTest, ReportsMoveTheGaugeUntilHundredEndsWithOk)
{
    make_dialog();
    EXPECT_FALSE(dialog->start_failed());
    ASSERT_EQ(calls_of(START).size(), 1u);
    show_aside(*dialog);
    // Until the device reports a share, the dialog says that nothing runs.
    auto* state = dynamic_cast<wxStaticText*>(dialog->FindWindow(ID_STATE));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetLabel(), "No operation is running.");
    ASSERT_TRUE(report(10, 10));
    EXPECT_EQ(state->GetLabel(), "10 % done");
    ASSERT_TRUE(report(50, 50));
    save_screenshot(dialog, "device_progress_dialog");
    ASSERT_TRUE(report(99.9, 99));
    EXPECT_TRUE(dialog->IsShown());  // still polling
    ASSERT_TRUE(report(100, 100));
    ASSERT_TRUE(wait_for([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_TRUE(polling_stopped());
    EXPECT_TRUE(calls_of(CANCEL).empty());
}

TEST_F(ProgressTest, PollingStartsWhenShownAndAnOvershootEndsIt)
{
    sim_preset_output_double(PROGRESS, 0, 250);
    make_dialog();
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(100), 3));
    EXPECT_TRUE(calls_of(PROGRESS).empty()) << "not polled before it is shown";
    show_aside(*dialog);
    ASSERT_TRUE(wait_for([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(gauge->GetValue(), 100);  // clamped
    EXPECT_TRUE(polling_stopped());
}

TEST_F(ProgressTest, CancelOrCloseStopsPollingAndCancelsOnce)
{
    for (const bool by_button : {true, false}) {
        SCOPED_TRACE(by_button);
        // Also drops the calls recorded in the first pass; otherwise the count of cancels below
        // would be 2 in the second.
        sim_reset();
        make_dialog();
        show_aside(*dialog);
        ASSERT_TRUE(report(40, 40));
        if (by_button)
            click(*dialog, ID_CANCEL);
        else
            dialog->Close();
        EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_TRUE(polling_stopped());
        // Counted after the wait in polling_stopped, so a late second cancel would be noticed too.
        EXPECT_EQ(calls_of(CANCEL).size(), 1u);
        dialog->Destroy();
        dialog = nullptr;
    }
}
