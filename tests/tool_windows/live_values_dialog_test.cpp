#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/live_values_dialog.h"

namespace {

enum { ID_FIRST_CHECK = 30001, ID_MOVE_TICKED = 30007, ID_MOVE_UNTICKED = 30008 };
// The second reading of an axis. The dialog shows this value minus the position, and moves by the
// same amount.
enum { TARGET = ENTRY_device_e067_ii_to_d };

class LiveValuesTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        dialog = new LiveValuesDialog(g_test_frame, wxID_ANY, "Live values", wxDefaultPosition, wxSize(400, 300));
    }
    void TearDown() override { dialog->Destroy(); }
    // Every axis reads the same two positions (the presets are per entry).
    void device_reports(double position, double target)
    {
        sim_preset_output_double(ENTRY_device_get_position_b, 0, position);
        sim_preset_output_double(TARGET, 0, target);
        // Refreshing by hand brings the new readings into the dialog at once, without an idle
        // event. The log is cleared afterwards, so a test sees just the calls that its own clicks
        // cause.
        dialog->live_values_dialog_refresh();
        sim_clear_calls();
    }
    wxCheckBox* check(int axis) const
    {
        // The check boxes have consecutive ids in axis order: axis 0 is 30001 and axis 5 is 30006,
        // right below the first move button. The result is null if the id belongs to another kind
        // of control.
        return dynamic_cast<wxCheckBox*>(dialog->FindWindow(ID_FIRST_CHECK + axis));
    }
    // The value texts: the static texts whose label is a number, in creation (axis) order.
    std::vector<wxString> value_texts() const
    {
        std::vector<wxString> texts;
        for (wxWindow* box : dialog->GetChildren())
            for (wxWindow* child : box->GetChildren())
                if (dynamic_cast<wxStaticText*>(child) && child->GetLabel().find('.') != wxString::npos)
                    texts.push_back(child->GetLabel());
        return texts;
    }

    LiveValuesDialog* dialog = nullptr;
};

}  // namespace

TEST_F(LiveValuesTest, RefreshReadsEveryAxisAndShowsTheDistance)
{
    sim_preset_output_double(ENTRY_device_get_position_b, 0, 1.25);
    sim_preset_output_double(TARGET, 0, 3.75);
    dialog->live_values_dialog_refresh();
    std::vector<SimCall> calls;
    for (const SimCall& call : sim_calls())
        if (call.number != 0)  // the library's initialisation at the first call
            calls.push_back(call);
    // Six axes with two readings each.
    ASSERT_EQ(calls.size(), 12u);
    for (int axis = 0; axis < 6; ++axis) {  // both readings of an axis, then the next axis
        EXPECT_EQ(calls[2 * axis].number, ENTRY_device_get_position_b);
        EXPECT_EQ(calls[2 * axis + 1].number, TARGET);
        EXPECT_EQ(int_input(calls[2 * axis], 1), axis);
        EXPECT_EQ(int_input(calls[2 * axis + 1], 1), axis);
        EXPECT_TRUE(check(axis)->IsEnabled());
    }
    // 3.75 - 1.25 = 2.5, shown with three decimals.
    EXPECT_EQ(value_texts(), std::vector<wxString>(6, "2.500"));

    device_reports(3.75, 3.75);  // reached: nothing left to move
    EXPECT_EQ(value_texts(), std::vector<wxString>(6, "0.000"));
    for (int axis = 0; axis < 6; ++axis)
        EXPECT_FALSE(check(axis)->IsEnabled());
    // SetValue works on a disabled box, and click() hands the event straight to the button. The
    // handlers themselves must therefore leave out axes with nothing to move: axis 2 for the first
    // button, the other five for the second.
    check(2)->SetValue(true);
    click(*dialog, ID_MOVE_TICKED);
    click(*dialog, ID_MOVE_UNTICKED);
    EXPECT_TRUE(sim_calls().empty());
}

TEST_F(LiveValuesTest, MoveButtonsTakeTheTickedOrTheUntickedAxes)
{
    // The distance is target minus position, -1.5 - 1.0 = -2.5, and this is the value expected in
    // each relative move below.
    device_reports(1.0, -1.5);
    check(1)->SetValue(true);
    check(4)->SetValue(true);
    struct Case { int button; std::vector<int64_t> axes; };
    const Case cases[] = {{ID_MOVE_TICKED, {1, 4}}, {ID_MOVE_UNTICKED, {0, 2, 3, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sim_clear_calls();
        click(*dialog, c.button);
        // The busy state is asked for the chosen axes and no others, in rising axis order.
        EXPECT_EQ(axes_of(ENTRY_device_get_axis_busy), c.axes);
        EXPECT_EQ(axes_of(ENTRY_device_move_relative), c.axes);
        for (const SimCall& move : calls_of(ENTRY_device_move_relative))
            EXPECT_EQ(std::get<double>(move.inputs.at(2)), -2.5);
    }
}

TEST_F(LiveValuesTest, BusyAxesAreNotMoved)
{
    device_reports(0.0, 4.0);
    // The preset holds for the entry, not for one axis, so all six axes report busy.
    sim_preset_output_int(ENTRY_device_get_axis_busy, 0, 1);
    click(*dialog, ID_MOVE_UNTICKED);
    EXPECT_EQ(axes_of(ENTRY_device_get_axis_busy), (std::vector<int64_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(calls_of(ENTRY_device_move_relative).empty());
}

TEST_F(LiveValuesTest, ShownItRefreshesAndHiddenItReadsNothing)
{
    for (const int how : {int{wxID_CANCEL}, int{wxID_OK}, 0}) {  // 0: the close box
        SCOPED_TRACE(how);
        show_aside(*dialog);
        // Without a window manager wx maps a window again hidden after a short delay; a hide
        // before that would be undone.
        ASSERT_TRUE(wait_for([&] { return dialog->IsShownOnScreen(); }) && handle_pending_events());
        sim_clear_calls();
        ASSERT_TRUE(wait_for([] { return !calls_of(ENTRY_device_get_position_b).empty(); }));  // idle refreshes
        if (how == 0)
            dialog->Close();
        else
            click(*dialog, how);
        ASSERT_FALSE(dialog->IsShown());
        sim_clear_calls();
        ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(100), 3));
        EXPECT_TRUE(sim_calls().empty());
    }
    show_aside(*dialog);
    save_screenshot(dialog, "live_values_dialog");
}
