/*
 * Drives two list dialogs, one that finds the scripts in a folder of the working directory and one
 * whose rows the test appends itself, and checks which row they report after OK, Cancel or a
 * double click. show_aside returns while the dialog is open, so a test can act on it, then read
 * its return code and selection before it calls Destroy.
 */
#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>

#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/choice_list_dialog.h"
#include "tool_windows/script_chooser_dialog.h"

namespace {

// Sends a selection or double click on row of list, as the list itself would.
void list_event(wxListBox& list, wxEventType type, int row)
{
    // SetSelection emits no event of its own, so the row is selected first and the event is built
    // by hand; a handler may then read the row from the control or from the event.
    list.SetSelection(row);
    wxCommandEvent event(type, list.GetId());
    event.SetInt(row);
    event.SetEventObject(&list);
    list.ProcessWindowEvent(event);
}

wxArrayString texts(std::initializer_list<const char*> list)
{
    wxArrayString result;
    for (const char* text : list)
        result.Add(text);
    return result;
}

}  // namespace

TEST(ScriptChooser, ListsTheScriptsSortedAndSelectsTheFirst)
{
    TempWorkspace workspace;
    // Makes scripts and, inside it, a directory with the script suffix. It is expected in the list
    // as "folder", so the listing goes by name and not by file type.
    std::filesystem::create_directories("scripts/folder.lua");
    for (const char* name : {"zeta.lua", "alpha.lua", "two.dots.lua", ".hidden.lua", "notes.txt", "lua"})
        std::ofstream(std::string("scripts/") + name) << "-- script\n";

    auto* dialog = new ScriptChooserDialog(g_test_frame, wxID_ANY, "Scripts");
    EXPECT_EQ(dialog->GetId(), 30200);
    EXPECT_TRUE(dialog->get_selected_path().empty());  // nothing before the dialog is shown
    show_aside(*dialog);
    // Only the last suffix is cut, so two.dots.lua is listed as "two.dots"; notes.txt and the bare
    // name lua do not end in .lua and stay out.
    EXPECT_EQ(dialog->script_list->GetStrings(), texts({".hidden", "alpha", "folder", "two.dots", "zeta"}));
    const wxString folder = wxGetCwd() + "/scripts/";
    EXPECT_EQ(dialog->get_selected_path(), folder + ".hidden.lua");  // OK at once confirms the first row
    EXPECT_EQ(dialog->script_list->GetSelection(), 0);

    // Row 3 of the sorted list is "two.dots"; the path must regain the suffix that the list leaves
    // off.
    list_event(*dialog->script_list, wxEVT_LISTBOX, 3);
    EXPECT_EQ(dialog->get_selected_path(), folder + "two.dots.lua");
    list_event(*dialog->script_list, wxEVT_LISTBOX_DCLICK, 1);
    EXPECT_EQ(dialog->get_selected_path(), folder + "alpha.lua");
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    dialog->Destroy();
}

TEST(ScriptChooser, AMissingFolderIsCreatedAndListsNothing)
{
    TempWorkspace workspace;
    auto* dialog = new ScriptChooserDialog(g_test_frame, wxID_ANY, "Scripts");
    show_aside(*dialog);
    EXPECT_TRUE(std::filesystem::is_directory("scripts"));
    EXPECT_EQ(dialog->script_list->GetCount(), 0u);
    click(*dialog, wxID_OK);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    // OK with no rows still returns wxID_OK, so a caller has to test the path as well as the
    // return code.
    EXPECT_TRUE(dialog->get_selected_path().empty());
    dialog->Destroy();
}

TEST(ChoiceList, KeepsTheCreatorsOrderAndReturnsTheChosenRow)
{
    auto* dialog = new ChoiceListDialog(g_test_frame, wxID_ANY, "Recent files");
    EXPECT_EQ(dialog->GetId(), 10214);
    EXPECT_EQ(dialog->GetIcons().GetIconCount(), 1u);
    EXPECT_TRUE(ChoiceListDialog::choice_list_dialog_icon(CHOICE_LIST_ICON_NAME).IsOk());
    EXPECT_FALSE(ChoiceListDialog::choice_list_dialog_icon("choice_list_dialog_1").IsOk());
    dialog->choice_list->Append(texts({"/b.txt", "/a.txt", "/b.txt"}));
    show_aside(*dialog);
    EXPECT_EQ(dialog->choice_list->GetStrings(), texts({"/b.txt", "/a.txt", "/b.txt"}));  // not sorted, not merged
    EXPECT_TRUE(dialog->choice_list_dialog_get_selected_text().empty());
    click(*dialog, wxID_OK);  // OK without a row: nothing to act on
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_TRUE(dialog->choice_list_dialog_get_selected_text().empty());

    show_aside(*dialog);
    dialog->choice_list->SetSelection(1);
    click(*dialog, wxID_CANCEL);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    // Cancel leaves the selection in place, so the text alone does not tell a confirmed row from a
    // cancelled one.
    EXPECT_EQ(dialog->choice_list_dialog_get_selected_text(), "/a.txt");
    dialog->Destroy();
}

// The operator double-clicks the last row with the real mouse: the dialog ends with that row.
TEST(ChoiceList, DoubleClickWithTheMouseEndsWithTheRow)
{
    auto* dialog = new ChoiceListDialog(g_test_frame, wxID_ANY, "Recent files");
    dialog->choice_list->Append(texts({"/one.txt", "/two.txt", "/three.txt"}));
    show_aside(*dialog);
    dialog->Raise();
    ASSERT_TRUE(wait_for([&] { return dialog->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    wxUIActionSimulator mouse;
    int row_y = -1;  // the first client line of the third row
    // Row height depends on font and theme, so the control itself is asked, pixel by pixel, where
    // index 2 begins.
    for (int y = 0; y < dialog->choice_list->GetClientSize().y && row_y < 0; ++y)
        if (dialog->choice_list->HitTest(wxPoint(20, y)) == 2)
            row_y = y;
    ASSERT_GE(row_y, 0);
    // Four pixels below the first line of the row keep the pointer clear of its border with the
    // row above.
    EXPECT_TRUE(move_pointer(mouse, dialog->choice_list->ClientToScreen(wxPoint(20, row_y + 4))));
    handle_pending_events();
    mouse.MouseDblClick();
    // The click arrives through the event loop, so the dialog closes some time after MouseDblClick
    // returns.
    ASSERT_TRUE(wait_for([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog->choice_list_dialog_get_selected_text(), "/three.txt");
    save_screenshot(dialog, "choice_list");
    dialog->Destroy();
}
