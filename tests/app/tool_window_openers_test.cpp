#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <filesystem>

#include "app/grid/data_grid.h"
#include "app/main_frame/main_frame.h"
#include "app/toolkit/main_window_ids.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/app/started_frame_fixture.h"
#include "tests/projects/dialog_answers.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/device_info_dialog.h"
#include "tool_windows/inventory_frame.h"
#include "tool_windows/module_list_dialog.h"

namespace {

enum { DETAILS_QUERY = 104, OWNER_WINDOW = 157 };

class ToolWindowOpeners : public StartedFrameTest {
protected:
    void SetUp() override
    {
        sim_reset();
        StartedFrameTest::SetUp();
        sim_clear_calls();
    }
};

}  // namespace

TEST_F(ToolWindowOpeners, TheInventoryIsMadeOnceAndShownAgainAfterItsClose)
{
    command(ID_INVENTORY_MENU);
    auto* inventory = dynamic_cast<InventoryFrame*>(frame->inventory_window);
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(wait_for([&] { return inventory->IsShownOnScreen(); }));
    EXPECT_EQ(inventory->GetParent(), frame.get());
    EXPECT_EQ(inventory->GetTitle(), "Inventory");
    EXPECT_GT(inventory->inventory_tree->GetCount(), 4u) << "the simulated device's entries and objects";
    save_screenshot(inventory, "inventory_from_the_main_window");

    inventory->Close();
    process_events();
    EXPECT_FALSE(inventory->IsShown());
    command(ID_INVENTORY_MENU);
    EXPECT_EQ(frame->inventory_window, inventory) << "the same window";
    EXPECT_TRUE(inventory->IsShown());
}

TEST_F(ToolWindowOpeners, TheEntryListNamesItsOwnerAndListsTheDeviceEntries)
{
    int rows = 0;
    wxTEST_DIALOG(command(ID_MODULE_LIST_MENU), AnswerDialog<ModuleListDialog>([&](ModuleListDialog& dialog) {
                      dialog.InitDialog();  // as its modal start fills it
                      EXPECT_EQ(dialog.GetParent(), frame.get());
                      EXPECT_EQ(dialog.device_index, 0);
                      rows = dialog.entry_grid->GetNumberRows();
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(rows, 4);
    const std::vector<int> called = called_entries();
    ASSERT_FALSE(called.empty());
    EXPECT_EQ(called.front(), OWNER_WINDOW) << "the owner window is named before the dialog reads the device";
}

TEST_F(ToolWindowOpeners, TheDeviceInformationShowsTheDetailsUnlessTheDeviceHidesThem)
{
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        if (hidden)
            sim_preset_output_double(DETAILS_QUERY, 0, 1.0);
        wxString model;
        wxTEST_DIALOG(command(ID_DEVICE_INFO_MENU), AnswerDialog<DeviceInfoDialog>([&](DeviceInfoDialog& dialog) {
                          dialog.InitDialog();
                          EXPECT_EQ(dialog.GetParent(), frame.get());
                          EXPECT_EQ(dialog.hide_device_details, hidden);
                          model = dialog.model_text->GetLabel();
                          return wxID_CANCEL;
                      }));
        EXPECT_EQ(model == "SIM-6 six-axis simulator", !hidden);
    }
}

TEST_F(ToolWindowOpeners, EachWindowIsCalledWhatItsMenuItemCallsIt)
{
    const auto menu_text = [&](int id) {
        wxString text = wxStripMenuCodes(frame->GetMenuBar()->FindItem(id)->GetItemLabel());
        text.EndsWith("...", &text);
        return text;
    };
    for (const int id : {ID_PARAMETER_TABLE_MENU, ID_RECORD_TABLE_MENU, ID_INVENTORY_MENU, ID_SHOW_LOG_MENU}) {
        SCOPED_TRACE(id);
        command(id);
        wxTopLevelWindow* shown = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown() && window != frame.get() && window != g_test_frame)
                shown = dynamic_cast<wxTopLevelWindow*>(window);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTitle(), menu_text(id));
        shown->Hide();
    }
    for (const int id : {ID_MODULE_LIST_MENU, ID_DEVICE_INFO_MENU}) {
        SCOPED_TRACE(id);
        wxString title;
        wxTEST_DIALOG(command(id), AnswerDialog<wxDialog>([&](wxDialog& dialog) {
                          title = dialog.GetTitle();
                          return wxID_CANCEL;
                      }));
        EXPECT_EQ(title, menu_text(id));
    }
}
