#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/statusbr.h>

#include "app/main_frame/main_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "settings/main_settings_dialog.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

// Answers the settings dialog as an operator would: it is initialised as its modal show does,
// edit changes it, and the button pressed ends it.
class SettingsAnswer : public wxModalDialogHook {
public:
    std::function<void(MainSettingsDialog&)> edit;
    int button = wxID_OK;
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* settings = dynamic_cast<MainSettingsDialog*>(dialog);
        // Returning wxID_NONE lets any other dialog run as usual.
        if (!settings)
            return wxID_NONE;
        ++shown;
        // A result other than wxID_NONE replaces the modal loop. Clearing the code first means
        // that a button which ends nothing leaves wxID_NONE, and the dialog would then really
        // open.
        settings->SetReturnCode(wxID_NONE);
        settings->InitDialog();
        edit(*settings);
        wxCommandEvent press(wxEVT_BUTTON, button);
        settings->FindWindow(button)->ProcessWindowEvent(press);
        return settings->GetReturnCode();
    }
    void Exit(wxDialog*) override {}
};

class SettingsMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = start_main_frame();
        ASSERT_TRUE(frame->device_opened);
        answer.Register();
    }
    void TearDown() override
    {
        // The hook is registered for the whole process, so it must be taken out before this
        // fixture is destroyed.
        answer.Unregister();
        frame->Destroy();
    }
    void choose_settings()
    {
        sim_clear_calls();
        wxCommandEvent menu(wxEVT_MENU, ID_SETTINGS_MENU);
        frame->ProcessWindowEvent(menu);
    }

    TempWorkspace workspace;
    MainFrame* frame = nullptr;
    SettingsAnswer answer;
};

}  // namespace

TEST_F(SettingsMenuTest, AfterOkTheMainWindowShowsTheNewStepsAndLists)
{
    answer.edit = [](MainSettingsDialog& d) {
        d.text_10204->SetValue("0.5");
        d.radio_15157->SetSelection(1);
        d.text_10186->SetValue("T7");
    };
    choose_settings();
    ASSERT_EQ(answer.shown, 1);
    EXPECT_EQ(frame->jog.steps().front(), 0.5);
    ASSERT_EQ(frame->option_text_list.size(), 13u);
    // The second radio choice puts G91 at index 3, and the edited text puts T7 at index 11.
    EXPECT_EQ(frame->option_text_list[3], "G91");
    EXPECT_EQ(frame->option_text_list[11], "T7");
    const std::vector<int> entries = called_entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), ENTRY_device_settings_edit_begin);  // the settings edit brackets the dialog
    EXPECT_NE(std::find(entries.begin(), entries.end(), ENTRY_device_settings_edit_end), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), ENTRY_device_e133_is), entries.end());  // the lists go to the device

    answer.edit = [](MainSettingsDialog& d) { d.text_10204->SetValue("0.75"); };
    answer.button = wxID_CANCEL;
    choose_settings();
    EXPECT_EQ(frame->jog.steps().front(), 0.5);  // nothing written, nothing read again
    EXPECT_EQ(called_entries().back(), ENTRY_device_settings_edit_end);
}

// A main window lower than the settings dialog: the dialog opens centred across it, inside the
// screen and above its status bar, where the device's texts stay in sight.
TEST_F(SettingsMenuTest, TheDialogOpensCentredOnTheMainWindowAndNeverOverItsStatusBar)
{
    auto* low = new wxFrame(nullptr, wxID_ANY, "Low main window", wxPoint(100, 0), wxSize(1000, 400));
    wxStatusBar* status = low->CreateStatusBar();
    low->Show();
    ASSERT_TRUE(wait_for([&] { return status->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    {
        MainSettingsDialog dialog(low, wxID_ANY, "Settings", wxDefaultPosition, wxSize(450, 300));
        const wxRect placed = dialog.GetRect();
        EXPECT_LE(placed.GetBottom(), status->GetScreenRect().GetTop() - 1) << "the dialog covers the status bar";
        EXPECT_GE(placed.y, 0);
        EXPECT_NEAR(placed.x + placed.width / 2, low->GetRect().x + low->GetRect().width / 2, 1);
    }
    low->Destroy();
}
