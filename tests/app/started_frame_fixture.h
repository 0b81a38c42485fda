#pragma once

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "app/main_frame/main_frame.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

// The main frame started over the simulated device in a fresh workspace, with message boxes
// recorded; commands reach it as the events of its controls and menus.
class StartedFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = start_main_frame();
        ASSERT_TRUE(frame->device_opened);
        handle_pending_events();
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }
    // A click as the button's own event, through the frame's event table.
    void press(int id)
    {
        wxWindow* control = frame->FindWindow(id);
        ASSERT_NE(control, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(click);
    }
    void command(int id)
    {
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(menu);
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxWeakRef<MainFrame> frame;
};
