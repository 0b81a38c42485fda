/*
 * Checks the stay-on-top handlers and the storing of a window's geometry as five device settings:
 * x, y, width, height and stay-on-top, in the order of WINDOW_GEOMETRY_KEYS. Each test gets a
 * fresh centred frame and a simulated device. Presets stand in for stored settings, and the call
 * log shows what was read or written. A keeper writes only after it has restored once, so the
 * order of the two calls is part of what is tested.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "ui/toolkit/shared_handlers.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/window_geometry.h"

namespace {

constexpr int ID_STAY_ON_TOP_TOOL = 30402;

// A frame that binds the stay-on-top handlers in its static table, as the tool frames do.
class OnTopFrame : public wxFrame {
public:
    OnTopFrame() : wxFrame(g_test_frame, wxID_ANY, "geometry", wxDefaultPosition, wxSize(300, 200)) {}
    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(OnTopFrame, wxFrame)
    EVT_SHARED_HANDLER(wxEVT_TOOL, ID_STAY_ON_TOP_TOOL, on_toggle_stay_on_top)
    EVT_SHARED_HANDLER(wxEVT_UPDATE_UI, ID_STAY_ON_TOP_TOOL, on_update_stay_on_top)
wxEND_EVENT_TABLE()

class WindowGeometryTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        frame = new OnTopFrame;
        // Gives the frame a definite position, which a stored -1 must then leave alone.
        frame->Centre();
    }
    void TearDown() override { frame->Destroy(); }
    // Asks the window's style itself, so a handler that merely remembered the state would fail.
    bool on_top() const { return (frame->GetWindowStyleFlag() & wxSTAY_ON_TOP) != 0; }
    OnTopFrame* frame = nullptr;
};

}  // namespace

// On comes before off, so the second pass has a set style to remove.
TEST_F(WindowGeometryTest, ToolSwitchesStayOnTopAndTheItemFollowsTheStyle)
{
    for (const int on : {1, 0}) {
        SCOPED_TRACE(on);
        wxCommandEvent toggle(wxEVT_TOOL, ID_STAY_ON_TOP_TOOL);
        toggle.SetInt(on);
        EXPECT_TRUE(frame->ProcessWindowEvent(toggle));
        EXPECT_FALSE(toggle.GetSkipped());
        EXPECT_EQ(on_top(), on == 1);

        wxUpdateUIEvent update(ID_STAY_ON_TOP_TOOL);
        EXPECT_TRUE(frame->ProcessWindowEvent(update));
        // An update event reads as unchecked by default, so the off pass would succeed without any
        // handler; this line proves that the handler did set the state.
        EXPECT_TRUE(update.GetSetChecked());
        EXPECT_EQ(update.GetChecked(), on == 1);
    }
}

TEST_F(WindowGeometryTest, NothingIsWrittenBeforeTheFirstRestore)
{
    WindowGeometryKeeper keeper(PARAMETER_TABLE_GEOMETRY_SECTION, wxSize(600, 400));
    keeper.save(*frame, 0);
    EXPECT_TRUE(calls_of(ENTRY_device_write_setting_int).empty());  // a window never shown keeps the stored geometry

    keeper.restore_once(*frame, 0);
    keeper.restore_once(*frame, 0);
    const std::vector<SimCall> reads = calls_of(ENTRY_device_read_setting_int);
    ASSERT_EQ(reads.size(), 5u);  // restored once only
    // The defaults handed over with each read: -1 for no stored position, the keeper's own size,
    // and 0 for not on top.
    const int64_t defaults[5] = {-1, -1, 600, 400, 0};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(int_input(reads[i], 0), 0);
        EXPECT_EQ(text_input(reads[i], 1), PARAMETER_TABLE_GEOMETRY_SECTION);
        EXPECT_EQ(text_input(reads[i], 2), WINDOW_GEOMETRY_KEYS[i]);
        EXPECT_EQ(int_input(reads[i], 3), defaults[i]);
    }
}

TEST_F(WindowGeometryTest, SaveWritesPositionSizeAndStayOnTopInOrder)
{
    WindowGeometryKeeper keeper(RECORD_TABLE_GEOMETRY_SECTION, wxSize(600, 400));
    // Without this restore the save below would write nothing.
    keeper.restore(*frame, 0);
    frame->SetSize(130, 90, 320, 210);
    frame->SetWindowStyleFlag(frame->GetWindowStyleFlag() | wxSTAY_ON_TOP);
    sim_clear_calls();
    keeper.save(*frame, 0);

    // The outer rectangle counts, borders included, not the client area. The last check ties it to
    // the numbers set above, so the expected values are not just whatever the window reports.
    const wxRect outer = frame->GetRect();
    const int64_t expected[5] = {outer.x, outer.y, outer.width, outer.height, 1};
    const std::vector<SimCall> writes = calls_of(ENTRY_device_write_setting_int);
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(sim_calls().size(), 5u);  // nothing but the five writes
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(int_input(writes[i], 0), 0);
        EXPECT_EQ(text_input(writes[i], 1), RECORD_TABLE_GEOMETRY_SECTION);
        EXPECT_EQ(text_input(writes[i], 2), WINDOW_GEOMETRY_KEYS[i]);
        EXPECT_EQ(int_input(writes[i], 3), expected[i]);
    }
    EXPECT_EQ(outer, wxRect(130, 90, 320, 210));
}

TEST_F(WindowGeometryTest, StoredValuesAreApplied)
{
    // The default size of 500 x 300 must lose against the stored 240 x 240.
    sim_preset_output_int(ENTRY_device_read_setting_int, 0, 240);  // every key reads 240: stay-on-top non-zero as well
    restore_window_geometry(*frame, 0, INVENTORY_GEOMETRY_SECTION, wxSize(500, 300));
    EXPECT_EQ(frame->GetRect(), wxRect(240, 240, 240, 240));
    EXPECT_TRUE(on_top());
}

TEST_F(WindowGeometryTest, StoredMinusOneKeepsTheCentredPosition)
{
    const wxPoint centred = frame->GetPosition();
    // Applies to all five keys, so stay-on-top reads -1 too: any value but 0 switches it on.
    sim_preset_output_int(ENTRY_device_read_setting_int, 0, -1);
    restore_window_geometry(*frame, 0, INVENTORY_GEOMETRY_SECTION, wxSize(500, 300));
    EXPECT_EQ(frame->GetPosition(), centred);
    EXPECT_TRUE(on_top());
}
