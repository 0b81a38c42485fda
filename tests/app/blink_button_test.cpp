#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>

#include "app/main_frame/main_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

// The blink button switches the device between idle and busy; the device's busy event answers,
// and the jog buttons follow the busy state.
TEST(BlinkButton, SwitchesTheDeviceAndTheJogButtonsFollow)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    wxWeakRef<MainFrame> frame = start_main_frame();
    ASSERT_TRUE(frame->device_opened);
    wxWindow* jog_button = frame->FindWindow(ID_JOG_AXIS_0_PLUS);
    // Only shown windows take part in the enabling: show the jog page.
    wxWindow* jog_page = frame->FindWindow(ID_JOG_PAGE);
    auto* lower_notebook = dynamic_cast<wxNotebook*>(jog_page->GetParent());
    lower_notebook->SetSelection(lower_notebook->FindPage(jog_page));
    // The device reports itself idle at the start: the button offers to start it.
    ASSERT_TRUE(wait_for([&] { return !frame->device_busy_flag && frame->blink_button->IsEnabled(); }));
    EXPECT_TRUE(wait_for([&] { return !jog_button->IsEnabled(); }));

    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy);
        const wxString label_before = frame->blink_button->GetLabel();
        wxCommandEvent press(wxEVT_BUTTON, ID_BLINK_BUTTON);
        press.SetEventObject(frame->blink_button);
        frame->blink_button->GetEventHandler()->ProcessEvent(press);
        EXPECT_TRUE(frame->blink_button_pressed);
        ASSERT_TRUE(wait_for([&] { return frame->device_busy_flag == busy && !frame->blink_button_pressed; }));
        EXPECT_NE(frame->blink_button->GetLabel(), label_before);
        EXPECT_TRUE(wait_for([&] { return frame->blink_button->IsEnabled() && jog_button->IsEnabled() == busy; }));
    }
    frame->Destroy();
    handle_pending_events();
}
