// The exit question answered from the keyboard, as the operator does: the real dialog, its real
// modal loop, the keys through the X server.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stdpaths.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <chrono>
#include <filesystem>

#include "app/services/exit_confirm_dialog.h"
#include "app/main_frame/main_frame.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/tool_windows/file_bytes.h"
#include "tests/support/wx_test_support.h"

namespace {

class ExitQuestionTest : public testing::Test {
protected:
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        std::filesystem::create_directories(workspace.path() + "/home");
        use_home_folder(workspace.path() + "/home");
        wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);  // as the program does
        frame = start_main_frame();
        ASSERT_TRUE(frame->device_opened);
        ASSERT_TRUE(handle_pending_events());
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }
    // Closes the main window; once the question is up with the focus on Yes, sends key. The test
    // support refuses real modal loops, so the question runs shown and waited for here: its
    // buttons and keys end it as they end the modal one.
    void close_and_press(int key)
    {
        class PressKey : public wxModalDialogHook {
        public:
            PressKey(ExitQuestionTest& test, int key) : test(test), key(key) { Register(); }
            ~PressKey() override { Unregister(); }

        protected:
            int Enter(wxDialog* dialog) override
            {
                if (dynamic_cast<ExitConfirmDialog*>(dialog) == nullptr)
                    return wxID_NONE;
                dialog->SetReturnCode(wxID_NONE);
                dialog->Show();
                wxWindow* yes = dialog->FindWindow(wxID_YES);
                test.focus_on_yes = wait_for([&] { return wxWindow::FindFocus() == yes; }, std::chrono::seconds(5));
                test.default_is_yes = dialog->GetDefaultItem() == yes;
                wxUIActionSimulator keys;
                keys.Char(key);
                if (!wait_for([&] { return !dialog->IsShown(); }, std::chrono::seconds(5))) {
                    ADD_FAILURE() << "the key did not answer the question";
                    dialog->Hide();
                    return wxID_NO;
                }
                return dialog->GetReturnCode();
            }
            void Exit(wxDialog*) override {}

        private:
            ExitQuestionTest& test;
            int key;
        };
        const PressKey answer(*this, key);
        wxCommandEvent exit(wxEVT_MENU, ID_EXIT_MENU);
        frame->ProcessWindowEvent(exit);
        handle_pending_events();
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxWeakRef<MainFrame> frame;
    bool focus_on_yes = false;
    bool default_is_yes = false;
};

}  // namespace

TEST_F(ExitQuestionTest, ReturnAnswersYesAndLeavesTheCheckBoxAlone)
{
    close_and_press(WXK_RETURN);
    EXPECT_TRUE(focus_on_yes);
    EXPECT_TRUE(default_is_yes);
    EXPECT_EQ(frame.get(), nullptr);  // shut down and gone
    EXPECT_EQ(called_entries().back(), ENTRY_device_close);
    EXPECT_NE(file_bytes(workspace.path() + "/home/.config/operator_station_windows.conf").find("SkipExitMessage=0"),
              std::string::npos);
}

TEST_F(ExitQuestionTest, EscapeAnswersNo)
{
    close_and_press(WXK_ESCAPE);
    EXPECT_TRUE(focus_on_yes);
    ASSERT_NE(frame.get(), nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->poll_timer->IsRunning());
    EXPECT_FALSE(frame->skip_exit_prompt);
}
