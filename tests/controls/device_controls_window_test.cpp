/*
 * Checks three window controls against the test frame: a list box whose rows come from a device
 * call, a control holding two bitmaps, and a decoder that turns text into a bitmap. The list test
 * presets the simulated device's answer first, then shows the list and waits until painting has
 * caused the row reads. Afterwards it asks for single rows directly, so the markup is compared
 * without looking at pixels.
 */
#include <gtest/gtest.h>
#include <wx/image.h>

#include <set>

#include "ui/controls/decode_bitmap_text.h"
#include "ui/controls/device_text_list_box.h"
#include "ui/controls/two_bitmap_control.h"
#include "ui/toolkit/main_window_ids.h"
#include "simulator/sim_control.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

// Selects the same device call twice: for presetting its output text and for picking its calls out
// of the recorded ones.
constexpr int ROW_ENTRY = ENTRY_device_e077_ii_to_s;

// The rows the list asked the device for, each checked for device 0 and a 1024-byte buffer.
std::set<int64_t> rows_read()
{
    // A set, because a row may be read again on each repaint; the result then depends on which
    // rows were drawn, not how often.
    std::set<int64_t> rows;
    for (const SimCall& call : sim_calls()) {
        if (call.number != ROW_ENTRY)
            continue;
        EXPECT_EQ(std::get<int64_t>(call.inputs.at(0)), 0);
        EXPECT_EQ(std::get<int64_t>(call.inputs.at(2)), 1024);
        rows.insert(std::get<int64_t>(call.inputs.at(1)));
    }
    return rows;
}

}  // namespace

TEST(DeviceTextListBoxWindow, RowsComeFromTheDeviceWithNumbersOnAndOff)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    sim_reset();
    // The text holds <, > and & as well as a two-byte UTF-8 letter, so one row exercises both
    // escaping and decoding.
    sim_preset_output_text(ROW_ENTRY, 0, "G1 X<5> & \xC3\xA4");

    auto* list = new DeviceTextListBox(g_test_frame, ID_DEVICE_TEXT_LIST_A, wxPoint(40, 40), wxSize(300, 200), 0);
    list->SetItemCount(3);
    list->SetSelection(1);
    g_test_frame->Layout();
    ASSERT_TRUE(wait_for([&] { return list->IsShownOnScreen(); }));
    EXPECT_TRUE(wait_for([&] { return rows_read() == std::set<int64_t>{0, 1, 2}; }))
        << "the list draws its rows from the device";

    EXPECT_EQ(list->device_text_list_get_item(0), wxString::FromUTF8("<nobr>G1 X&lt;5&gt; &amp; \xC3\xA4</nobr>"));
    list->set_show_numbers(true);
    // Row numbers are one-based: index 2 gets the prefix "3: ". Switching them on must leave the
    // item count and selection as they were.
    EXPECT_EQ(list->device_text_list_get_item(2), wxString::FromUTF8("<nobr>3: G1 X&lt;5&gt; &amp; \xC3\xA4</nobr>"));
    EXPECT_EQ(list->GetItemCount(), 3u);
    EXPECT_EQ(list->GetSelection(), 1);
    save_screenshot(list, "device_text_list_numbered");
    list->Destroy();
}

TEST(DeviceTextListBoxWindow, RowThatCannotBeReadIsEmpty)
{
    // No device library in this process's working directory: every read fails.
    TempWorkspace workspace;
    auto* list = new DeviceTextListBox(g_test_frame, wxID_ANY, wxDefaultPosition, wxSize(200, 100), 0);
    list->set_show_numbers(true);
    EXPECT_EQ(list->device_text_list_get_item(0), "<nobr>1: </nobr>");
    list->Destroy();
}

TEST(TwoBitmapControlWindow, DestroyingRemovesPushedHandlersWithoutDeletingThem)
{
    auto* control = new TwoBitmapControl;
    ASSERT_TRUE(control->two_bitmap_control_create(g_test_frame));
    ASSERT_TRUE(control->get_first_bitmap().IsOk());
    ASSERT_TRUE(control->get_second_bitmap().IsOk());
    // The index is the red byte of pixel (8, 8) in an image 16 pixels wide with 3 bytes a pixel:
    // 384 for eight full rows plus 24 gives 408.
    EXPECT_NE(control->get_first_bitmap().ConvertToImage().GetData()[8 * 16 * 3 + 8 * 3],
              control->get_second_bitmap().ConvertToImage().GetData()[8 * 16 * 3 + 8 * 3]);

    // Being a local variable, the handler may only be unlinked by the control; deleting it there
    // would free stack memory.
    wxEvtHandler editor_handler;  // outlives the control, as the editor's handler does
    control->PushEventHandler(&editor_handler);
    delete control;  // wx asserts (and the test fails) if a pushed handler is left behind
    EXPECT_EQ(editor_handler.GetNextHandler(), nullptr);
}

TEST(DecodeBitmapTextWindow, BuildsPixelsMaskAndAlpha)
{
    const wxBitmap plain = decode_bitmap_text(L"pic:2,1,0,0,0,0,0,0,/wAAAP8A");
    ASSERT_TRUE(plain.IsOk());
    ASSERT_EQ(plain.GetSize(), wxSize(2, 1));
    const wxImage image = plain.ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)), *wxRED);
    EXPECT_EQ(wxColour(image.GetRed(1, 0), image.GetGreen(1, 0), image.GetBlue(1, 0)), wxColour(0, 255, 0));

    const wxImage masked = decode_bitmap_text(L"pic:2,1,1,255,0,0,0,0,/wAAAP8A").ConvertToImage();
    // The red pixel is the key colour: transparent, the green one stays.
    EXPECT_TRUE(masked.IsTransparent(0, 0));
    EXPECT_FALSE(masked.IsTransparent(1, 0));

    const wxImage translucent = decode_bitmap_text(L"pic:2,1,0,0,0,0,1,128,/wAAAP8A").ConvertToImage();
    ASSERT_TRUE(translucent.HasAlpha());
    EXPECT_EQ(translucent.GetAlpha(0, 0), 128);
    EXPECT_EQ(translucent.GetAlpha(1, 0), 128);

    // The padded last group yields five bytes, one short of the six that two RGB pixels need, so
    // the result is an invalid bitmap.
    EXPECT_FALSE(decode_bitmap_text(L"pic:2,1,0,0,0,0,0,0,/wAAAP8=").IsOk());
    EXPECT_TRUE(decode_bitmap_text(L"\u00E4:2\u00E4,1,0,0,0,0,0,0,/wAAAP8A").IsOk());  // any tag, digits then junk
}
