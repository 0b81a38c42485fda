/*
 * Drives the command history dialog over a wxArrayString that the test owns, and checks the listed
 * rows, the bytes of the saved file and what clearing does to the shared array and the device. The
 * fixture replaces the file dialog with a callback that answers with chosen_path, so a test sets
 * that path before it clicks Save. The last test fills the history through
 * append_output_history_line and follows its count of dropped lines into the dialog's note.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/file_bytes.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/command_history_dialog.h"
#include "tool_windows/output_history.h"

namespace {

// These have to equal the identifiers that the dialog gives its controls; with another ID_LIST,
// SetUp finds no list and fails.
enum { ID_LIST = 11001, ID_CLOSE = 11002, ID_CLEAR = 11003, ID_SAVE = 11004 };

// Answers the error box with OK and keeps its text.
class ExpectErrorBox : public wxExpectModalBase<wxMessageDialog, ExpectErrorBox> {
public:
    // Keeps a reference, so the string must outlive the wxTEST_DIALOG statement. OnInvoked is
    // const and can still write the text, because the reference member itself does not change.
    explicit ExpectErrorBox(wxString& message) : message(message) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        message = dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString& message;
};

class CommandHistoryTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        dialog = new CommandHistoryDialog(g_test_frame, wxID_ANY, "Command history", wxDefaultPosition,
                                          wxSize(400, 300));
        // The callback reads chosen_path when Save is clicked, not here, so a test may set it
        // after SetUp. An empty path returns false, as a cancelled file dialog would.
        dialog->set_save_path_chooser([this](wxWindow& parent, wxString& path) {
            EXPECT_EQ(&parent, dialog);
            path = chosen_path;
            return !chosen_path.empty();
        });
        // The cast gives null both for a missing window and for one of another type. The fatal
        // assertion in SetUp then keeps the test body from running with a null list.
        list = dynamic_cast<wxListBox*>(dialog->FindWindow(ID_LIST));
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override { dialog->Destroy(); }
    wxString in_workspace(const wxString& name) const { return wxString::FromUTF8(workspace.path()) + "/" + name; }

    CommandHistoryDialog* dialog = nullptr;
    wxListBox* list = nullptr;
    // The dialog gets a pointer to this array and no ownership: Clear in the dialog empties this
    // very object.
    wxArrayString history;
    wxString chosen_path;
};

}  // namespace

TEST_F(CommandHistoryTest, ListsTheLinesWithTheNewestSelected)
{
    history.Add("G0 X1\n");
    history.Add("G0 Y2\n");
    history.Add("M30\n");
    dialog->command_history_dialog_set_items(&history);
    EXPECT_EQ(list->GetStrings(), history);
    EXPECT_EQ(list->GetSelection(), 2);

    list->SetSelection(0);  // the modal show selects the newest line again
    int result = 0;
    // A modal call would otherwise wait for an operator; the expectation answers it with wxID_OK.
    wxTEST_DIALOG(result = dialog->ShowModal(), wxExpectDismissableModal<CommandHistoryDialog>(wxID_OK));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(list->GetSelection(), 2);
    show_aside(*dialog);
    save_screenshot(dialog, "command_history_dialog");
}

TEST_F(CommandHistoryTest, AnEmptyHistoryListsNothing)
{
    dialog->command_history_dialog_set_items(&history);
    EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
}

TEST_F(CommandHistoryTest, CloseEndsWithOk)
{
    show_aside(*dialog);
    click(*dialog, ID_CLOSE);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(CommandHistoryTest, EscapeClosesItAsCloseDoes)
{
    history.Add("G0 X1\n");
    dialog->command_history_dialog_set_items(&history);
    show_aside(*dialog);
    list->SetFocus();
    // The simulated key goes to whichever window has the focus, and the focus may arrive late, so
    // the test waits for it before it sends Escape.
    ASSERT_TRUE(wait_for([&] { return list->HasFocus(); }));
    wxUIActionSimulator keys;
    keys.Char(WXK_ESCAPE);
    EXPECT_TRUE(wait_for([&] { return !dialog->IsShown(); }));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
}

TEST_F(CommandHistoryTest, ClearEmptiesBothListsAndTellsTheDevice)
{
    history.Add("one\n");
    history.Add("two\n");
    dialog->command_history_dialog_set_items(&history);
    click(*dialog, ID_CLEAR);
    EXPECT_TRUE(history.empty());
    EXPECT_TRUE(list->IsEmpty());
    const std::vector<SimCall> calls = calls_of(ENTRY_device_e127_is);
    // Fatal, because calls[0] would be out of range if clearing had made no device call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(int_input(calls[0], 0), 0);
    EXPECT_EQ(text_input(calls[0], 1), COMMAND_HISTORY_CLEAR_TEXT);

    chosen_path = in_workspace("cleared.txt");  // a save after clear writes an empty file
    click(*dialog, ID_SAVE);
    EXPECT_TRUE(wxFileName::FileExists(chosen_path));
    EXPECT_EQ(file_bytes(chosen_path), "");
}

TEST_F(CommandHistoryTest, SaveWritesTheListedLinesAsUtf8)
{
    history.Add("Loaded square.txt");
    history.Add(wxString::FromUTF8("Stra\xC3\x9F" "e\r\n"));
    history.Add("Program started");
    dialog->command_history_dialog_set_items(&history);
    history.Add("added later\n");  // not listed, so not saved
    chosen_path = in_workspace("history.txt");
    click(*dialog, ID_SAVE);
    // A line without an end gets "\n", and one that already ends in "\r\n" keeps it, so three
    // listed lines give three line ends and none is doubled.
    EXPECT_EQ(file_bytes(chosen_path), "Loaded square.txt\nStra\xC3\x9F" "e\r\nProgram started\n");
}

TEST_F(CommandHistoryTest, CancelledChooserWritesNothing)
{
    history.Add("line\n");
    dialog->command_history_dialog_set_items(&history);
    click(*dialog, ID_SAVE);  // chosen_path empty: the operator cancelled
    // Shows that the folder exists, so that the zero below means no saved file and not a folder
    // that could not be read.
    EXPECT_TRUE(wxFileName::DirExists(wxString::FromUTF8(workspace.path())));
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(wxString::FromUTF8(workspace.path()), &files, "*.txt"), 0u);
    EXPECT_EQ(list->GetCount(), 1u);
}

TEST_F(CommandHistoryTest, AFileThatCannotBeWrittenIsReportedWithItsPath)
{
    history.Add("line\n");
    dialog->command_history_dialog_set_items(&history);
    chosen_path = in_workspace("no such folder/history.txt");
    wxString message;
    wxLogNull quiet;  // the file class logs too; the box is what the operator sees here
    wxTEST_DIALOG(click(*dialog, ID_SAVE), ExpectErrorBox(message));
    // The path is looked for with its quotation marks, so the message has to set it off from the
    // words around it.
    EXPECT_NE(message.Find("\"" + chosen_path + "\""), wxNOT_FOUND) << message;
    EXPECT_FALSE(wxFileName::FileExists(chosen_path));
}

TEST_F(CommandHistoryTest, ADeviceThatTalksWithoutEndKeepsTheNewestLinesAndTheDialogSaysSo)
{
    std::size_t dropped = 0;
    const std::size_t total = 3 * MAX_OUTPUT_HISTORY_LINES + 17;
    for (std::size_t k = 0; k < total; ++k)
        append_output_history_line(history, dropped, wxString::Format("line %zu", k));
    // Lines go in blocks, so the size may run past the limit by less than one block before it
    // falls back; it must not fall below the limit.
    EXPECT_LT(history.size(), MAX_OUTPUT_HISTORY_LINES + OUTPUT_HISTORY_DROP_BLOCK);
    EXPECT_GE(history.size(), MAX_OUTPUT_HISTORY_LINES);
    EXPECT_EQ(history.size() + dropped, total);
    EXPECT_EQ(history.Last(), wxString::Format("line %zu", total - 1));
    EXPECT_EQ(history[0], wxString::Format("line %zu", dropped));  // nothing in between is lost

    // The counter is passed by address as well: Clear sets the test's own variable back to 0.
    dialog->command_history_dialog_set_items(&history, &dropped);
    const wxString note = wxString::Format("%zu older lines were dropped.", dropped);
    EXPECT_NE(wxWindow::FindWindowByLabel(note, dialog), nullptr);
    click(*dialog, ID_CLEAR);
    EXPECT_EQ(dropped, 0u);
    // The note is hidden but keeps its old label, which is why the search by that label still
    // finds a window to ask.
    EXPECT_FALSE(wxWindow::FindWindowByLabel(note, dialog)->IsShown());
}
