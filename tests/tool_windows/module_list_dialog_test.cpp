#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/ffile.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include "ui/grid/bitmap_cell_renderer.h"
#include "ui/grid/button_cell_renderer.h"
#include "ui/grid/data_grid.h"
#include "device/device_entries.h"
#include "tests/projects/dialog_answers.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/module_list_dialog.h"

namespace {

enum {
    RUN_ACTION = ENTRY_device_e254_ii,
    HAND_STATE = ENTRY_device_e258_hi,
    ADD_ENTRY = ENTRY_device_e264_s,
    REMOVE_ENTRY = ENTRY_device_e266_s,
};

class ModuleListDialogTest : public OpenDeviceTest {
protected:
    void SetUp() override
    {
        OpenDeviceTest::SetUp();
        dialog = new ModuleListDialog(g_test_frame, wxID_ANY, "Entries", wxDefaultPosition, wxSize(400, 300));
        dialog->InitDialog();
        grid = dialog->entry_grid;
        sim_clear_calls();
    }
    void TearDown() override
    {
        dialog->Destroy();
        handle_pending_events();
        OpenDeviceTest::TearDown();
    }
    void grid_click(wxEventType type, int row, int col, bool control = false)
    {
        wxGridEvent event(grid->GetId(), type, grid, row, col, -1, -1, true, wxKeyboardState(control));
        grid->GetEventHandler()->ProcessEvent(event);
    }
    std::vector<wxString> column(int col) const
    {
        std::vector<wxString> texts;
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            texts.push_back(grid->GetCellValue(row, col));
        return texts;
    }
    // The (handle, value) pairs handed to the device on OK, in call order.
    static std::vector<std::pair<int64_t, int64_t>> handed_states()
    {
        std::vector<std::pair<int64_t, int64_t>> states;
        for (const SimCall& call : calls_of(HAND_STATE))
            states.emplace_back(int_input(call, 0), int_input(call, 1));
        return states;
    }
    static int32_t stored_state(const char* name)
    {
        int32_t value = -1;
        device_read_setting_int(0, ENTRY_SECTION, name, &value, -1);
        return value;
    }
    ModuleListDialog* dialog = nullptr;
    DataGrid* grid = nullptr;
};

}  // namespace

TEST_F(ModuleListDialogTest, EveryEntryHasARowWithItsStateTextsAndAction)
{
    ASSERT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(column(0), (std::vector<wxString>{"0", "0", "0", "0"})) << "nothing stored: not enabled";
    EXPECT_EQ(column(1), (std::vector<wxString>{"Probe cycle", "Change tool", "Service", "Calibrate axes"}));
    EXPECT_EQ(column(3), (std::vector<wxString>{"1", "2", NO_ACTION_TEXT, "4"}));
    EXPECT_EQ(dialog->entry_handles, (std::vector<uint32_t>{0x1001, 0x1002, 0x1003, 0x1004}));
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        wxGridCellRenderer* renderer = grid->GetCellRenderer(row, 3);
        EXPECT_EQ(dynamic_cast<ButtonCellRenderer*>(renderer) != nullptr, row != 2);
        renderer->DecRef();
        EXPECT_TRUE(grid->IsReadOnly(row, 3));
        EXPECT_TRUE(grid->IsReadOnly(row, 1));
        EXPECT_FALSE(grid->IsReadOnly(row, 0));
    }
    show_aside(*dialog);
    ASSERT_TRUE(handle_pending_events());
    save_screenshot(dialog, "module_list_dialog");
}

TEST_F(ModuleListDialogTest, AClickTicksAnEntryAndOkStoresEveryState)
{
    dialog->SetPosition(wxPoint(300, 300));
    dialog->Show();
    ASSERT_TRUE(wait_for([&] { return grid->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    wxUIActionSimulator input;
    const wxRect cell = grid->CellToRect(1, 0);
    EXPECT_TRUE(move_pointer(input, grid->GetGridWindow()->ClientToScreen(cell.GetPosition() + cell.GetSize() / 2)));
    handle_pending_events();
    input.MouseClick();
    ASSERT_TRUE(wait_for([&] { return grid->GetCellValue(1, 0) == "1"; })) << "one click ticks the entry";

    click(*dialog, wxID_OK);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(handed_states(), (std::vector<std::pair<int64_t, int64_t>>{{0x1001, 0}, {0x1002, 1}, {0x1003, 0}, {0x1004, 0}}));
    EXPECT_EQ(stored_state("toolchange"), 1);
    EXPECT_EQ(stored_state("probe"), 0);
}

TEST_F(ModuleListDialogTest, CancelLeavesTheStoredStatesAlone)
{
    grid->SetCellValue(0, 0, "1");
    click(*dialog, wxID_CANCEL);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_TRUE(calls_of(ENTRY_device_write_setting_int).empty());
    EXPECT_TRUE(calls_of(HAND_STATE).empty());
    // Still the default: nothing has been stored under this name, not even a 0.
    EXPECT_EQ(stored_state("probe"), -1);
}

TEST_F(ModuleListDialogTest, AnActionCellRunsItsNumberEvenWithoutAnAction)
{
    grid_click(wxEVT_GRID_CELL_LEFT_CLICK, 1, 3);
    grid_click(wxEVT_GRID_CELL_LEFT_CLICK, 2, 3);
    ASSERT_EQ(calls_of(RUN_ACTION).size(), 2u);
    // The number comes from the text of the cell: row 1 shows "2".
    EXPECT_EQ(int_input(calls_of(RUN_ACTION)[0], 1), 2);
    EXPECT_EQ(int_input(calls_of(RUN_ACTION)[1], 1), 0) << "the three-character text reads as 0";
    EXPECT_EQ(calls_of(ENTRY_device_set_owner_window).size(), 2u);
    EXPECT_TRUE(dialog->selected_rows.empty()) << "an action click picks no row";
}

TEST_F(ModuleListDialogTest, ControlClicksAddRowsAndAPlainClickStartsAgain)
{
    // Row 2 is clicked twice with Control held, once before and once after row 3. The second click
    // neither adds it again nor drops it.
    grid_click(wxEVT_GRID_CELL_LEFT_CLICK, 2, 1, true);
    grid_click(wxEVT_GRID_LABEL_LEFT_CLICK, 3, -1, true);
    grid_click(wxEVT_GRID_CELL_LEFT_CLICK, 2, 2, true);
    EXPECT_EQ(dialog->selected_rows, (std::vector<int32_t>{2, 3}));
    grid_click(wxEVT_GRID_LABEL_LEFT_CLICK, -1, -1);  // the corner: nothing
    EXPECT_EQ(dialog->selected_rows, (std::vector<int32_t>{2, 3}));
    // Without Control the earlier rows are forgotten and the clicked row stands alone.
    grid_click(wxEVT_GRID_CELL_LEFT_CLICK, 1, 0);
    EXPECT_EQ(dialog->selected_rows, (std::vector<int32_t>{1}));
}

TEST_F(ModuleListDialogTest, AddThenRemoveActOnTheDeviceAndKeepRowsAndHandlesPaired)
{
    const wxString file = wxFileName(wxGetCwd(), "extra.entry").GetFullPath();
    wxFFile(file, "w").Write("extra entry");
    // A tick not yet confirmed with OK survives the refill that the Add makes.
    const wxString first_tick = grid->GetCellValue(0, 0);
    const wxString ticked = first_tick == "1" ? "0" : "1";
    grid->SetCellValue(0, 0, ticked);
    {
        const FileAnswer answer(file);
        click(*dialog, ID_MODULE_LIST_ADD);
    }
    ASSERT_EQ(calls_of(ADD_ENTRY).size(), 1u);
    EXPECT_EQ(text_input(calls_of(ADD_ENTRY)[0], 0), file.utf8_string());
    ASSERT_EQ(grid->GetNumberRows(), 5);
    EXPECT_EQ(grid->GetCellValue(0, 0), ticked);
    grid->SetCellValue(0, 0, first_tick);

    // The question names the entries and offers Yes and No.
    grid_click(wxEVT_GRID_LABEL_LEFT_CLICK, 3, -1, true);
    grid_click(wxEVT_GRID_LABEL_LEFT_CLICK, 1, -1, true);
    wxString question;
    long style = 0;
    wxTEST_DIALOG(click(*dialog, ID_MODULE_LIST_REMOVE), AnswerDialog<wxMessageDialog>([&](wxMessageDialog& box) {
                      question = box.GetMessage();
                      style = box.GetMessageDialogStyle();
                      return wxID_YES;
                  }));
    EXPECT_NE(question.Find("toolchange"), wxNOT_FOUND) << question;
    EXPECT_NE(question.Find("calibration"), wxNOT_FOUND) << question;
    EXPECT_EQ(style & wxCANCEL, 0);
    const std::vector<SimCall> removed = calls_of(REMOVE_ENTRY);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(text_input(removed[0], 0), "calibration") << "the highest row goes first";
    EXPECT_EQ(text_input(removed[1], 0), "toolchange");
    EXPECT_EQ(column(1), (std::vector<wxString>{"Probe cycle", "Service", "extra"}));
    EXPECT_TRUE(dialog->selected_rows.empty());

    click(*dialog, wxID_OK);
    const auto states = handed_states();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].first, 0x1001);
    EXPECT_EQ(states[1].first, 0x1003);
    EXPECT_EQ(states[2].first, 0x1005) << "the added entry's handle stays with its row";
}

TEST_F(ModuleListDialogTest, RowsPickedBeforeAnAddAreNotRemovedAfterIt)
{
    grid_click(wxEVT_GRID_LABEL_LEFT_CLICK, 2, -1, true);
    grid_click(wxEVT_GRID_LABEL_LEFT_CLICK, 3, -1, true);
    const wxString file = wxFileName(wxGetCwd(), "later.entry").GetFullPath();
    wxFFile(file, "w").Write("later entry");
    {
        const FileAnswer answer(file);
        click(*dialog, ID_MODULE_LIST_ADD);
    }
    ASSERT_EQ(grid->GetNumberRows(), 5);
    EXPECT_TRUE(dialog->selected_rows.empty());
    // The question appears even with nothing picked, and a Yes then removes nothing. Rows 2 and 3
    // from before the add must not come back into play.
    wxTEST_DIALOG(click(*dialog, ID_MODULE_LIST_REMOVE), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_TRUE(calls_of(REMOVE_ENTRY).empty());
    EXPECT_EQ(grid->GetNumberRows(), 5);
}

TEST_F(ModuleListDialogTest, ARemoveAnsweredNoRemovesNothingButForgetsThePick)
{
    grid_click(wxEVT_GRID_LABEL_LEFT_CLICK, 0, -1);
    wxTEST_DIALOG(click(*dialog, ID_MODULE_LIST_REMOVE), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_TRUE(calls_of(REMOVE_ENTRY).empty());
    EXPECT_EQ(grid->GetNumberRows(), 4);
    // The pick is dropped whatever the answer, so a second remove does not act on row 0 by
    // surprise.
    EXPECT_TRUE(dialog->selected_rows.empty());
}
