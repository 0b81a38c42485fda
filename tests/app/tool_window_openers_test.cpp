/*
 * Sends the main frame the menu commands that open its tool windows and checks what appears: the
 * parent, the title, the content and the use of one window for repeated openings. Modeless windows
 * are examined after the command has returned, while modal dialogs are answered by hooks from
 * inside the command, so no real modal loop runs. The simulator's call log is cleared after the
 * start, which leaves the calls of the commands to look at. The last test also diverts the
 * standard error of the process to a file and searches it for toolkit warnings.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/grid/data_grid.h"
#include "app/main_frame/main_frame.h"
#include "app/services/language_settings.h"
#include "ui/toolkit/main_window_ids.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/app/started_frame_fixture.h"
#include "tests/projects/dialog_answers.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/device_info_dialog.h"
#include "tool_windows/inventory_frame.h"
#include "tool_windows/module_list_dialog.h"
#include "tool_windows/parameter_table_frame.h"
#include "tool_windows/record_table_frame.h"

namespace {

// When output 0 of this entry is 1, the information dialog hides the device's details.
enum { DETAILS_QUERY = ENTRY_device_e104_iii_to_d };

class ToolWindowOpeners : public StartedFrameTest {
protected:
    // The reset comes before the base class starts the frame, so that the start meets a fresh
    // device. The clearing comes after it, so that the start's calls are out of the log.
    void SetUp() override
    {
        sim_reset();
        StartedFrameTest::SetUp();
        sim_clear_calls();
    }
};

// What the toolkit prints on the standard error while it lives (GTK warns there).
class CapturedErrors {
public:
    // Works on descriptor 2 itself, because the toolkit writes there from C code that no C++
    // stream buffer could intercept. The old target is kept in saved.
    explicit CapturedErrors(const std::string& path) : path(path)
    {
        // Sends out what is still buffered, so that earlier text does not end up in the captured
        // file.
        std::fflush(stderr);
        saved = dup(2);
        FILE* file = std::fopen(path.c_str(), "w");
        dup2(fileno(file), 2);
        // The file can be closed at once: descriptor 2 is now a duplicate of its own and keeps it
        // open.
        std::fclose(file);
    }
    ~CapturedErrors()
    {
        restore();
        std::remove(path.c_str());
    }
    // Ends the capture before reading, so whatever is printed after this call goes to the real
    // standard error again.
    std::string text()
    {
        restore();
        std::ifstream file(path);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

private:
    void restore()
    {
        // A saved descriptor of -1 means that the standard error is already back. This lets text()
        // and then the destructor both call restore() while the descriptor is closed once.
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        saved = -1;
    }
    std::string path;
    int saved = -1;
};

// Shows each modal dialog for a moment, as a modal one is shown (the test support refuses real
// modal loops), and cancels it.
class ShowAndCancel : public wxModalDialogHook {
public:
    // Registering here and unregistering in the destructor ties the hook to the scope of the
    // object.
    ShowAndCancel() { Register(); }
    ~ShowAndCancel() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        dialog->Show();
        EXPECT_TRUE(wait_for([&] { return dialog->IsShownOnScreen(); }) && handle_pending_events());
        dialog->Hide();
        ++shown;
        // Any result other than wxID_NONE makes ShowModal return it at once, without a loop of its
        // own.
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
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

    // Closing has to hide the window and not destroy it: the same pointer is used again below, and
    // the second command must bring that window back.
    inventory->Close();
    handle_pending_events();
    EXPECT_FALSE(inventory->IsShown());
    command(ID_INVENTORY_MENU);
    EXPECT_EQ(frame->inventory_window, inventory) << "the same window";
    EXPECT_TRUE(inventory->IsShown());
}

TEST_F(ToolWindowOpeners, TheEntryListNamesItsOwnerAndListsTheDeviceEntries)
{
    int rows = 0;
    // The command returns after the dialog has been answered, so rows is filled in by the time it
    // is checked.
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
    EXPECT_EQ(called.front(),
        ENTRY_device_set_owner_window) << "the owner window is named before the dialog reads the device";
}

TEST_F(ToolWindowOpeners, TheDeviceInformationShowsTheDetailsUnlessTheDeviceHidesThem)
{
    // The shown pass comes first, because the preset made for the hidden pass stays in force
    // afterwards.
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
        // One line covers both passes: the model must match when the details are shown and must
        // differ when they are hidden.
        EXPECT_EQ(model == "SIM-6 six-axis simulator", !hidden);
    }
}

TEST_F(ToolWindowOpeners, EachWindowIsCalledWhatItsMenuItemCallsIt)
{
    // Reduces a menu label to the bare title: "&Open...\tCtrl+O" becomes "Open". EndsWith stores
    // what stands before the suffix and leaves the text alone when there is no such suffix.
    const auto menu_text = [&](int id) {
        wxString text = wxStripMenuCodes(frame->GetMenuBar()->FindItem(id)->GetItemLabel());
        text.EndsWith("...", &text);
        return text;
    };
    for (const int id : {ID_PARAMETER_TABLE_MENU, ID_RECORD_TABLE_MENU, ID_INVENTORY_MENU, ID_SHOW_LOG_MENU}) {
        SCOPED_TRACE(id);
        command(id);
        wxTopLevelWindow* shown = nullptr;
        // Finds the tool window as the visible top-level window that is neither the main frame nor
        // the test's own frame.
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown() && window != frame.get() && window != g_test_frame)
                shown = dynamic_cast<wxTopLevelWindow*>(window);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTitle(), menu_text(id));
        // Hidden again, so that the search in the next pass finds the window of that pass and not
        // this one.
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

// The tool windows open, and the tables scroll under an open cell editor, without a toolkit warning.
TEST_F(ToolWindowOpeners, OpeningTheToolWindowsLeavesNoToolkitWarning)
{
    LanguageSettings languages(*wxTheApp, workspace.path() + "/languages");
    frame->language_settings = &languages;
    CapturedErrors errors(workspace.path() + "/stderr.txt");
    command(ID_SHOW_LOG_MENU);
    ASSERT_TRUE(handle_pending_events());
    {
        // The block ends the hook's life before the modeless windows are opened.
        ShowAndCancel cancel;
        command(ID_CHOOSE_LANGUAGE_MENU);
        EXPECT_EQ(cancel.shown, 1);
    }
    for (const int id : {ID_PARAMETER_TABLE_MENU, ID_RECORD_TABLE_MENU}) {
        command(id);
        ASSERT_TRUE(handle_pending_events());
        wxGrid* grid = id == ID_PARAMETER_TABLE_MENU ? frame->parameter_table_window->grid
                                                     : frame->record_table_window->grid;
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->GetNumberRows(), 0);
        grid->SetGridCursor(0, grid->GetNumberCols() - 1);
        grid->EnableCellEditControl();
        ASSERT_TRUE(handle_pending_events());
        // Scrolls to 0, 3, 6, 9 and 12 units with the editor open, so that its control is moved
        // along with the cell and partly out of view.
        for (int step = 0; step < 5; ++step) {
            grid->Scroll(0, step * 3);
            ASSERT_TRUE(handle_pending_events());
        }
        grid->DisableCellEditControl();
        // Scrolled again once the edit has ended: the editor's control is hidden by then.
        ASSERT_TRUE(handle_pending_events());
        grid->Scroll(0, 0);
        ASSERT_TRUE(handle_pending_events());
    }
    // Taken before the checks, so that their failure messages reach the real standard error and
    // not the file.
    const std::string printed = errors.text();
    for (const char* complaint : {"Gtk-", "GLib-", "Gdk-", "CRITICAL", "WARNING"})
        EXPECT_EQ(printed.find(complaint), std::string::npos) << complaint << " in:\n" << printed;
}
