/*
 * Checks what leaving the program does to the main frame, the window-state file and the simulated
 * device. Each test works in a workspace with its own home folder. The exit tests send the exit
 * menu command to a started frame and answer the question through the dialog's own controls. They
 * then read three places: the weak frame reference, the simulator's call log and the state file.
 * The log is cleared just before the exit command, so that start-up calls do not count. Further
 * tests exercise the geometry helpers on configurations held in memory and the saved size of a
 * secondary window.
 */
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/modalhook.h>
#include <wx/slider.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/stdpaths.h>
#include <wx/testing.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/main_frame/main_frame.h"
#include "app/main_frame/work_area.h"
#include "app/services/exit_confirm_dialog.h"
#include "app/services/window_state_config.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/file_bytes.h"

namespace {

// The two YES values press the same button and differ only in the ticked check box; CLOSE_BOX ends
// the dialog without pressing a button.
enum class Answer { YES, YES_AND_DO_NOT_ASK, NO, CLOSE_BOX };

// Answers the exit question through the dialog's own controls.
class AnswerExitQuestion : public wxExpectModalBase<ExitConfirmDialog, AnswerExitQuestion> {
public:
    explicit AnswerExitQuestion(Answer answer) : answer(answer) {}

protected:
    // Runs in place of showing the dialog: the code returned here becomes the result of ShowModal,
    // so the frame goes on as if an operator had answered.
    int OnInvoked(ExitConfirmDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetId(), EXIT_CONFIRM_DIALOG_ID);
        EXPECT_EQ(dialog->GetWindowStyleFlag(), 0x20081840);
        EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
        // The box must start unticked, otherwise a plain YES would also switch the question off.
        EXPECT_FALSE(dialog->skip_check_box->GetValue());
        EXPECT_EQ(dialog->skip_check_box->GetId(), EXIT_CONFIRM_CHECK_BOX_ID);
        if (answer == Answer::CLOSE_BOX) {
            dialog->Close();
            return dialog->GetReturnCode();
        }
        if (answer == Answer::YES_AND_DO_NOT_ASK)
            dialog->skip_check_box->SetValue(true);
        const int id = answer == Answer::NO ? wxID_NO : wxID_YES;
        // The click goes to the button's window and, being a command event, travels up to the
        // dialog, so the dialog's own handling sets the return code read below.
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->ProcessWindowEvent(click);
        return dialog->GetReturnCode();
    }

private:
    Answer answer;
};

class ClosingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The simulator's state outlives a single test, so it is reset before a frame can use it.
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        std::filesystem::create_directories(home());
        // HOME has to point into the workspace before a frame exists, because wx builds the
        // configuration and lock paths from it.
        use_home_folder(home());
        wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);  // as the program does
    }
    void TearDown() override
    {
        // The reference is already null when the test closed the frame, so nothing is destroyed
        // twice.
        if (frame)
            frame->Destroy();
        // Destroy only queues a top-level window for deletion; handling the pending events carries
        // it out while the workspace still exists.
        handle_pending_events();
    }
    std::string home() const { return workspace.path() + "/home"; }
    // Under the XDG layout the user's configuration lies in .config below HOME.
    std::string state_file() const { return home() + "/.config/operator_station_windows.conf"; }
    void close_with(Answer answer)
    {
        // Takes the menu's path, so the frame's own exit handling runs. The macro fails the test
        // when the question does not appear, so this suits only frames that still ask.
        wxCommandEvent exit(wxEVT_MENU, ID_EXIT_MENU);
        wxTEST_DIALOG(frame->ProcessWindowEvent(exit), AnswerExitQuestion(answer));
        handle_pending_events();
    }

    // Declared first and therefore destroyed last, after the recorder and the frame reference.
    TempWorkspace workspace;
    MessageBoxRecorder messages;
    // Turns null by itself once the frame is deleted, which is how the tests tell a closed frame
    // from an open one.
    wxWeakRef<MainFrame> frame;
};

// The text input at index, or an empty text when the call has none there: the loop below reports every row.
std::string text_input_or_empty(const SimCall& call, std::size_t index)
{
    // The index is checked before the element is touched, and the type before std::get, which
    // would throw on an integer input.
    return index < call.inputs.size() && std::holds_alternative<std::string>(call.inputs[index])
               ? std::get<std::string>(call.inputs[index])
               : std::string();
}

}  // namespace

TEST_F(ClosingTest, NoAndTheCloseBoxLeaveEverythingAsItWas)
{
    // The trace prints the enumerator's number: 2 for NO, 3 for CLOSE_BOX.
    for (Answer answer : {Answer::NO, Answer::CLOSE_BOX}) {
        SCOPED_TRACE(static_cast<int>(answer));
        frame = start_main_frame();
        sim_clear_calls();
        close_with(answer);
        ASSERT_NE(frame.get(), nullptr);
        EXPECT_TRUE(frame->IsShown());
        EXPECT_TRUE(frame->poll_timer->IsRunning());
        const std::vector<int> called = called_entries();  // the poll's calls only
        for (int shutdown_entry : {ENTRY_device_e060_ii, ENTRY_device_e384_i, ENTRY_device_e153_i,
            ENTRY_device_write_setting_int, ENTRY_device_write_setting_text, ENTRY_device_close})
            EXPECT_EQ(std::count(called.begin(), called.end(), shutdown_entry), 0) << shutdown_entry;
        EXPECT_FALSE(frame->skip_exit_prompt);
        EXPECT_EQ(file_bytes(state_file()).find("SkipExitMessage=1"), std::string::npos);
        // The refused exit left this frame alive, so it is removed here before the next pass
        // starts another one.
        frame->Destroy();
        handle_pending_events();
    }
}

TEST_F(ClosingTest, YesSavesTheStateShutsTheDeviceDownInOrderAndClosesIt)
{
    frame = start_main_frame();
    wait_until_active(*frame, std::chrono::seconds(2));  // the first activation places it once
    // Comes after the first activation, whose placement would otherwise replace these values. The
    // position is read back below because the window manager may not grant exactly 40, 50.
    frame->SetSize(40, 50, 1100, 800);
    handle_pending_events();
    const wxRect geometry = frame->GetRect();
    frame->recent_files.Clear();
    frame->recent_files.Add("/data/first file.txt");
    frame->recent_files.Add("/data/second.txt");
    frame->script_file_path = "/scripts/chosen.lua";
    frame->saved_check_option = true;
    frame->axes_factor_slider->SetValue(25);
    // ChangeValue sends no text event, so no handler reacts to it. The value expected in the
    // device's settings is 2.5, without the typed trailing zero.
    frame->axes_factor_text->ChangeValue("2.50");
    // Copied now, since the frame and its label are gone once the exit is answered.
    const std::string step_label = frame->jog_step_label->GetLabel().utf8_string();
    ASSERT_FALSE(step_label.empty());
    sim_clear_calls();
    close_with(Answer::YES_AND_DO_NOT_ASK);
    EXPECT_EQ(frame.get(), nullptr);

    const std::vector<SimCall> calls = entry_calls();
    // Calls 0 to 2 shut down, 3 to 15 write thirteen texts, 16 writes the integer and one more
    // closes: 3 + 13 + 1 + 1 = 18. Being an assertion, it also guards the indexing below.
    ASSERT_GE(calls.size(), 18u);
    EXPECT_EQ(calls[0].number, ENTRY_device_e060_ii);
    EXPECT_EQ(calls[0].inputs, (std::vector<SimValue>{int64_t{0}, int64_t{0}}));
    EXPECT_EQ(calls[1].number, ENTRY_device_e384_i);
    EXPECT_EQ(calls[2].number, ENTRY_device_e153_i);
    std::vector<std::pair<std::string, std::string>> written;
    for (std::size_t i = 3; i < 16; ++i) {
        EXPECT_EQ(calls[i].number, ENTRY_device_write_setting_text) << i;
        // Input 1 is the section, 2 the key and 3 the value.
        EXPECT_EQ(text_input_or_empty(calls[i], 1), DEVICE_SECTION_MAIN);
        written.emplace_back(text_input_or_empty(calls[i], 2), text_input_or_empty(calls[i], 3));
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"RecentFile1", "/data/first file.txt"}, {"RecentFile2", "/data/second.txt"}, {"RecentFile3", "<none>"},
        {"RecentFile4", "<none>"}, {"RecentFile5", "<none>"}, {"RecentFile6", "<none>"},
        {"RecentFile7", "<none>"}, {"RecentFile8", "<none>"}, {"RecentFile9", "<none>"},
        {"RecentFile10", "<none>"}, {"JogStep", step_label}, {"AxesFactor", "2.5"},
        {"ScriptFile", "/scripts/chosen.lua"}};
    EXPECT_EQ(written, expected);
    EXPECT_EQ(calls[16].number, ENTRY_device_write_setting_int);
    EXPECT_EQ(text_input_or_empty(calls[16], 2), DEVICE_KEY_CHECK_OPTION);
    EXPECT_EQ(calls[16].inputs.back(), SimValue(int64_t{1}));
    EXPECT_EQ(calls.back().number, ENTRY_device_close);  // device_close last

    // The window-state file: the normal geometry and the check box's answer.
    const std::string state = file_bytes(state_file());
    // One search string holds the whole group, so the keys must follow each other in this order.
    // State 0 stands for a window that is not maximised.
    EXPECT_NE(state.find("[MainFrame]\nstate=0\nleft=" + std::to_string(geometry.x) + "\ntop=" +
                         std::to_string(geometry.y) + "\nwidth=1100\nheight=800\n"),
              std::string::npos)
        << state;
    EXPECT_NE(state.find("[ExitConfirm]\nSkipExitMessage=1\n"), std::string::npos) << state;

    // The next start opens at the saved size and place and closes without asking: an unanswered
    // question would fail the test.
    frame = start_main_frame();
    EXPECT_EQ(frame->GetSize(), wxSize(1100, 800));
    EXPECT_EQ(frame->GetPosition(), geometry.GetPosition());
    EXPECT_TRUE(frame->skip_exit_prompt);
    sim_clear_calls();
    wxCommandEvent exit(wxEVT_MENU, ID_EXIT_MENU);
    frame->ProcessWindowEvent(exit);
    handle_pending_events();
    EXPECT_EQ(frame.get(), nullptr);
    EXPECT_EQ(called_entries().back(), ENTRY_device_close);
}

TEST_F(ClosingTest, AMaximisedCloseKeepsTheLastNormalGeometry)
{
    wxStringInputStream empty(wxEmptyString);
    wxFileConfig config(empty);
    // The first call stores the normal rectangle with state 0. The second, with state 1, changes
    // the state alone: 10, 20, 800, 600 stays and 1280 by 1024 is not kept.
    write_window_geometry(config, MAIN_WINDOW_GEOMETRY_GROUP, 0, wxRect(10, 20, 800, 600));
    write_window_geometry(config, MAIN_WINDOW_GEOMETRY_GROUP, 1, wxRect(0, 0, 1280, 1024));
    // The default of -5 cannot be mistaken for a stored state.
    EXPECT_EQ(config.ReadLong("/MainFrame/state", -5), 1);
    EXPECT_EQ(read_window_geometry(config, MAIN_WINDOW_GEOMETRY_GROUP, wxSize(1, 1)), wxRect(10, 20, 800, 600));
    EXPECT_EQ(config.GetPath(), "");  // the helpers put the path back
    // A first start: every key gets its default, recorded when the configuration records defaults.
    wxStringInputStream none(wxEmptyString);
    wxFileConfig first(none);
    first.SetRecordDefaults(true);
    // Without stored keys the position reads as -1, -1, wx's default position, and the size is the
    // one passed in.
    EXPECT_EQ(read_window_geometry(first, MAIN_WINDOW_GEOMETRY_GROUP, wxSize(1024, 768)), wxRect(-1, -1, 1024, 768));
    EXPECT_FALSE(read_skip_exit_prompt(first));
    // The default here is 0, so reading 1024 proves that the previous read recorded its own
    // default.
    EXPECT_EQ(first.ReadLong("/MainFrame/width", 0), 1024);
    EXPECT_TRUE(first.Exists("/ExitConfirm/SkipExitMessage"));
}

TEST_F(ClosingTest, TheKeypadSizeIsKeptFromOneUseToTheNext)
{
    frame = start_main_frame();
    auto* keypad = new wxDialog(frame, wxID_ANY, "keypad", wxDefaultPosition, wxSize(310, 270),
                                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    frame->save_other_window_geometry(keypad, "Keypad");
    // Moves the size away from the saved one, so that 310 by 270 below can only come from the
    // restore.
    keypad->SetSize(100, 100);
    frame->restore_other_window_geometry(keypad, "Keypad");
    EXPECT_EQ(keypad->GetSize(), wxSize(310, 270));
    // Read while the frame is still open: the size reaches the file without waiting for the exit.
    // Width follows the group header directly, with no state or position before it.
    EXPECT_NE(file_bytes(state_file()).find("[Keypad]\nwidth=310\nheight=270\n"), std::string::npos);
    keypad->Destroy();
}
