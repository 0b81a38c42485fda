/*
 * Loads device files by the routes open to the operator: the file menu, the recent files, the
 * chooser, typed files and an outside program that edits the loaded file. File dialogs are
 * answered by answer_file_dialog, which shares g_answer with the fixture. A load goes to the
 * device first and the rows reach the frame through the event loop, so tests poll shows_file for
 * success and use load_calls to show that nothing was loaded. Relative names such as "go" and
 * "args.txt" pass signals between a test and the outside program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/weakref.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/controls/device_text_list_box.h"
#include "app/main_frame/main_frame.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/app/started_frame_fixture.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/choice_list_dialog.h"

namespace {

// Answers the main window's file dialogs with a preset result and path, and keeps what the last
// dialog offered.
struct FileDialogAnswer {
    // Cancel is the default, so a test that sets no answer loads nothing by accident.
    int result = wxID_CANCEL;
    wxString path;
    // Counts the dialogs since SetUp, which lets a test show that a command opened none.
    int shown = 0;
    wxString wildcard;
    wxString directory;
};
// Shared by answer_file_dialog and the fixture; SetUp resets it so that no answer carries over
// from the test before.
FileDialogAnswer g_answer;

// Takes the place of showing the dialog. It notes what the dialog offers and fills path only for
// wxID_OK, so a cancelled dialog leaves the caller's path untouched.
int answer_file_dialog(wxFileDialog& dialog, wxString& path)
{
    ++g_answer.shown;
    g_answer.wildcard = dialog.GetWildcard();
    g_answer.directory = dialog.GetDirectory();
    if (g_answer.result == wxID_OK)
        path = g_answer.path;
    return g_answer.result;
}

class FileLoadingTest : public StartedFrameTest {
protected:
    // The replacement is in place before the frame starts and is taken back only after the frame
    // has been torn down, so a file dialog opened at either end is answered as well.
    void SetUp() override
    {
        g_answer = FileDialogAnswer();
        previous_shower = set_file_dialog_shower(answer_file_dialog);
        StartedFrameTest::SetUp();
    }
    void TearDown() override
    {
        StartedFrameTest::TearDown();
        set_file_dialog_shower(previous_shower);
    }
    void answer(int result, const std::string& path = "")
    {
        g_answer.result = result;
        g_answer.path = wxString::FromUTF8(path);
    }
    std::string write_file(const std::string& name, const std::string& content)
    {
        const std::string path = workspace.path() + "/" + name;
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the path is returned.
        std::ofstream(path) << content;
        return path;
    }
    // True only when the label and both lists agree, which makes it fit for polling while a load
    // is still arriving. An empty path with 0 rows describes the cleared state.
    bool shows_file(const wxString& path, int rows)
    {
        return frame->loaded_file_label->GetLabelText() == path &&
               frame->device_text_list_a->GetItemCount() == static_cast<size_t>(rows) &&
               frame->device_text_list_b->GetItemCount() == static_cast<size_t>(rows);
    }
    // Counts the load calls since the log was last cleared, whatever their path or result.
    int load_calls()
    {
        int count = 0;
        for (const SimCall& call : entry_calls())
            count += call.number == ENTRY_device_e111_is ? 1 : 0;
        return count;
    }

    FileDialogShower previous_shower = nullptr;
};

}  // namespace

TEST_F(FileLoadingTest, OpenFromTheFileMenuFillsBothListsAndTheRecentFiles)
{
    const std::string demo = workspace.path() + "/configurations/demo/demo-program.txt";
    answer(wxID_OK, demo);
    command(ID_OPEN_FILE_MENU);
    EXPECT_EQ(g_answer.wildcard, "Device files (*.txt;*.nc)|*.txt;*.nc|All files (*)|*");
    EXPECT_EQ(g_answer.directory, wxGetCwd());  // no folder stored yet
    ASSERT_TRUE(wait_for([&] { return frame->loaded_file_label->GetLabelText() == wxString::FromUTF8(demo); }));
    EXPECT_GT(frame->device_text_list_a->GetItemCount(), 1u);
    EXPECT_EQ(frame->device_text_list_a->GetItemCount(), frame->device_text_list_b->GetItemCount());
    ASSERT_EQ(frame->recent_files.size(), 1u);
    EXPECT_EQ(frame->recent_files[0], wxString::FromUTF8(demo));
    ASSERT_NE(frame->recent_files_menu, nullptr);
    EXPECT_EQ(frame->recent_files_menu->GetMenuItemCount(), 1u);
    EXPECT_TRUE(messages.shown().empty());
    // The next dialog starts in the file's folder.
    char folder[261] = {};
    // The length passed is 260 for a buffer of 261, which leaves room for the terminating zero.
    device_read_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_LAST_FOLDER, folder, 260, "");
    EXPECT_EQ(std::string(folder), workspace.path() + "/configurations/demo");
    save_screenshot(frame, "file_opened");

    // A cancelled dialog changes nothing: no clearing, no device call, no list change.
    sim_clear_calls();
    answer(wxID_CANCEL);
    command(ID_OPEN_FILE_MENU);
    EXPECT_EQ(g_answer.directory, wxString::FromUTF8(workspace.path() + "/configurations/demo"));
    EXPECT_EQ(frame->loaded_file_label->GetLabelText(), wxString::FromUTF8(demo));
    EXPECT_EQ(frame->recent_files.size(), 1u);
    // Only clearing and loading are ruled out; other entries may well be logged while the command
    // runs.
    for (const SimCall& call : entry_calls()) {
        EXPECT_NE(call.number, ENTRY_device_e053_i);
        EXPECT_NE(call.number, ENTRY_device_e111_is);
    }
}

TEST_F(FileLoadingTest, EveryFailedLoadShowsItsMessageAndLeavesTheListsEmpty)
{
    const std::string empty = write_file("empty.txt", "");
    struct Case {
        std::string path;
        // A part of the message that tells this failure from the others.
        const char* also;
    };
    const Case cases[] = {
        {workspace.path() + "/gone.txt", "not found"},
        {workspace.path(), "folder"},
        {empty, "no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::size_t before = messages.shown().size();
        // A recent file that no longer exists still goes to the device, which says why it failed.
        frame->recent_files.Clear();
        frame->recent_files.Add(wxString::FromUTF8(c.path));
        // The menu items are made from recent_files, so after changing the list directly the menu
        // has to be rebuilt before its first item is used.
        frame->rebuild_recent_files_menu();
        command(RECENT_FILE_ID_BASE);
        ASSERT_EQ(messages.shown().size(), before + 1);
        EXPECT_TRUE(messages.shown().back().message.Contains(c.also)) << messages.shown().back().message;
        EXPECT_EQ(messages.shown().back().style, wxOK | wxCENTRE);
        // Lets updates that are still queued arrive, so that the empty lists are the settled state
        // and not just an early look.
        handle_pending_events();
        EXPECT_TRUE(shows_file("", 0));
    }
}

TEST_F(FileLoadingTest, RecentFileWithAnAmpersandLoadsThePathAsWritten)
{
    const std::string path = write_file("a & b.txt", "G0 X0\nG1 X1\n");
    frame->recent_files.Clear();
    frame->recent_files.Add(wxString::FromUTF8(path));
    frame->rebuild_recent_files_menu();
    // In a menu label a single & marks a mnemonic and is not shown, so the path must be escaped
    // there, while the load has to use the path as it was.
    EXPECT_EQ(frame->recent_file_menu_items[0]->GetItemLabelText(), wxString::FromUTF8(path));
    command(RECENT_FILE_ID_BASE);
    EXPECT_TRUE(wait_for([&] { return shows_file(wxString::FromUTF8(path), 2); })) << frame->loaded_file_label->GetLabelText() << " " << frame->device_text_list_a->GetItemCount();
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FileLoadingTest, RecentFileChooserLoadsTheChosenRowWithoutReordering)
{
    const std::string first = write_file("first.txt", "A\n");
    const std::string second = write_file("second.txt", "B\nC\n");
    frame->recent_files.Clear();
    frame->recent_files.Add(wxString::FromUTF8(first));
    frame->recent_files.Add(wxString::FromUTF8(second));
    const wxArrayString before = frame->recent_files;

    struct PickRow : wxExpectModalBase<ChoiceListDialog> {
        // A row of -1 stands for pressing OK without choosing.
        explicit PickRow(int row) : row(row) {}
        int OnInvoked(ChoiceListDialog* dialog) const override
        {
            EXPECT_EQ(dialog->choice_list->GetCount(), 2u);
            // The chooser opens with no row selected, so pressing OK straight away cannot load the
            // first file.
            EXPECT_EQ(dialog->choice_list->GetSelection(), wxNOT_FOUND);
            if (row >= 0)
                dialog->choice_list->SetSelection(row);
            return wxID_OK;
        }
        int row;
    };
    wxTEST_DIALOG(press(ID_CHOOSE_RECENT_FILE_BUTTON), PickRow(1));
    EXPECT_TRUE(wait_for([&] { return shows_file(wxString::FromUTF8(second), 2); }));
    // The chosen file was second and stays second; a load through the chooser does not move it to
    // the front.
    EXPECT_EQ(frame->recent_files, before);

    // OK with no row chosen loads nothing.
    sim_clear_calls();
    wxTEST_DIALOG(press(ID_CHOOSE_RECENT_FILE_BUTTON), PickRow(-1));
    EXPECT_EQ(load_calls(), 0);

    // With none yet, the operator is told so instead of getting an empty list.
    frame->recent_files.Clear();
    const std::size_t shown = messages.shown().size();
    press(ID_CHOOSE_RECENT_FILE_BUTTON);
    ASSERT_EQ(messages.shown().size(), shown + 1);
    EXPECT_NE(messages.shown().back().message.Find("no recent files"), wxNOT_FOUND);
    EXPECT_EQ(load_calls(), 0);
}

TEST_F(FileLoadingTest, TypedFileMenuOffersTheDeviceTypesAndHandsThePathOver)
{
    answer(wxID_OK, "/tmp/part.dxf");
    sim_clear_calls();
    command(ID_LOAD_TYPED_FILE_MENU);
    EXPECT_EQ(g_answer.wildcard, "DXF files (*.dxf)|*.dxf|SVG files (*.svg)|*.svg");
    EXPECT_EQ(g_answer.directory, wxGetCwd() + "/projects/demo/imports");
    std::vector<SimValue> sent;
    // Keeps the inputs of the last matching call. With no such call, sent stays empty and the
    // comparison below fails.
    for (const SimCall& call : entry_calls())
        if (call.number == ENTRY_device_e296_hs)
            sent = call.inputs;
    EXPECT_EQ(sent, (std::vector<SimValue>{int64_t{0}, std::string("/tmp/part.dxf")}));

    // A device that cannot list its types shows no dialog.
    sim_preset_status(ENTRY_device_e301_h_to_s, -1);
    command(ID_LOAD_TYPED_FILE_MENU);
    // The 1 is the dialog from the first command, so the second one opened none.
    EXPECT_EQ(g_answer.shown, 1);
}

namespace {

// An outside program that writes its arguments, one per line, to args.txt in its working
// directory, after waiting until the file "go" exists there.
std::string write_recording_program(const std::string& folder)
{
    const std::string path = folder + "/editor";
    // Its process id is written first, for program_ended. The wait is 200 steps of 0.05 seconds,
    // about 10 seconds, after which it goes on even without "go". The arguments are written under
    // another name and then renamed, so once args.txt exists it is complete.
    std::ofstream(path) << "#!/bin/sh\n"
                           "echo $$ > pid.txt\n"
                           "for i in $(seq 200); do [ -e go ] && break; sleep 0.05; done\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.tmp && mv args.tmp args.txt\n";
    // Without the execute permission the script could not be started as a program.
    chmod(path.c_str(), 0755);
    return path;
}

// The recording program has ended and its end has been handled, with what that end queued.
bool program_ended()
{
    long pid = 0;
    std::ifstream("pid.txt") >> pid;
    // A missing or empty pid.txt leaves pid at 0, which counts as not ended, so this can be polled
    // from the start. Events are handled only after the process has been reaped, because its end
    // is not queued before that.
    return pid > 0 && process_reaped(pid) && handle_pending_events();
}

std::vector<std::string> recorded_arguments()
{
    std::ifstream input("args.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(input, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST_F(FileLoadingTest, OutsideProgramGetsTheFileAsOneArgumentAndTheFileLoadsAgainWhenItEnds)
{
    const std::string program = write_recording_program(workspace.path());
    // Quotes, a semicolon and blanks in the name would split or change the argument if a shell
    // read the command.
    const std::string file = write_file("part \"one\"; two.txt", "G0 X0\nG1 X3\nM30\n");
    frame->load_file_into_device(0, wxString::FromUTF8(file));
    ASSERT_TRUE(wait_for([&] { return shows_file(wxString::FromUTF8(file), 3); }));

    sim_clear_calls();
    press(ID_EDIT_LOADED_FILE_BUTTON);
    EXPECT_TRUE(shows_file("", 0));  // cleared while the program runs
    std::vector<SimValue> logged;
    for (const SimCall& call : entry_calls())
        if (call.number == ENTRY_device_e113_issi)
            logged = call.inputs;
    EXPECT_EQ(logged, (std::vector<SimValue>{int64_t{0}, "Outside program: \"" + program + "\" \"" + file + "\"",
                                             std::string("operator"), int64_t{3897}}));

    // Lets the program finish. Holding it back until now is what made the cleared state above
    // observable.
    std::ofstream("go").close();
    ASSERT_TRUE(wait_for([&] { return shows_file(wxString::FromUTF8(file), 3); }, std::chrono::seconds(10)));
    // One element, equal to the path, shows that the name was neither split nor left with added
    // quotes.
    EXPECT_EQ(recorded_arguments(), std::vector<std::string>{file});
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FileLoadingTest, OutsideProgramWithoutAFileLoadsNothingAndOneEndingAfterTheFrameIsHarmless)
{
    write_recording_program(workspace.path());
    frame->clear_loaded_content();
    // Created before the press, so this run does not have to wait.
    std::ofstream("go").close();
    sim_clear_calls();
    press(ID_EDIT_LOADED_FILE_BUTTON);
    ASSERT_TRUE(wait_for([] { return std::filesystem::exists("args.txt"); }, std::chrono::seconds(10)));
    // args.txt appears before the program has ended, so the end is awaited as well; only then does
    // a count of 0 loads mean something.
    ASSERT_TRUE(wait_for([] { return program_ended(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(recorded_arguments().empty());
    EXPECT_EQ(load_calls(), 0);

    // The program outlives the frame: its end must not reach the destroyed frame.
    std::filesystem::remove("go");
    // The old file has to go as well, or the wait below would be met by the first run's output.
    std::filesystem::remove("args.txt");
    const std::string file = write_file("late.txt", "A\n");
    frame->load_file_into_device(0, wxString::FromUTF8(file));
    ASSERT_TRUE(wait_for([&] { return shows_file(wxString::FromUTF8(file), 1); }));
    press(ID_EDIT_LOADED_FILE_BUTTON);
    frame->Destroy();
    // Destroy only schedules a top-level window for deletion; handling the pending events carries
    // it out, which the next check confirms.
    handle_pending_events();
    ASSERT_FALSE(frame);
    // The load of late.txt is in the log and would be counted below if it stayed there.
    sim_clear_calls();
    std::ofstream("go").close();
    ASSERT_TRUE(wait_for([] { return std::filesystem::exists("args.txt"); }, std::chrono::seconds(10)));
    ASSERT_TRUE(wait_for([] { return program_ended(); }, std::chrono::seconds(10)));
    EXPECT_EQ(load_calls(), 0);
}

TEST_F(FileLoadingTest, OutsideProgramThatCannotStartLeavesTheFileLoadedAndSaysSo)
{
    // Points the editor setting at a file that does not exist, so starting the program fails.
    device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_FILE_EDITOR, (workspace.path() + "/no-editor").c_str());
    const std::string file = write_file("kept.txt", "A\nB\n");
    frame->load_file_into_device(0, wxString::FromUTF8(file));
    ASSERT_TRUE(wait_for([&] { return shows_file(wxString::FromUTF8(file), 2); }));
    press(ID_EDIT_LOADED_FILE_BUTTON);
    // Polled rather than checked once, so the test holds whether the file stays loaded throughout
    // or is loaded again after the failed start.
    EXPECT_TRUE(wait_for([&] { return shows_file(wxString::FromUTF8(file), 2); }));
    ASSERT_EQ(messages.shown().size(), 1u);  // the operator hears which editor did not start
    EXPECT_TRUE(messages.shown()[0].message.Contains(wxString::FromUTF8(workspace.path() + "/no-editor")));
}
