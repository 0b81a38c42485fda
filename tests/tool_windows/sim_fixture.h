#pragma once

#include <gtest/gtest.h>
#include <wx/window.h>

#include <filesystem>
#include <string>
#include <vector>

#include "device/device_entries.h"
#include "simulator/sim_control.h"
#include "tests/support/sim_call_log.h"
#include "tests/support/sim_workspace.h"

// A test with the simulated device library in a fresh working directory.
class SimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        sim_reset();
    }
    TempWorkspace workspace;
};

// The same with the simulated device opened on a fresh configuration folder "demo" (its demo
// content: entries, objects, items), closed after the test.
class OpenDeviceTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        std::filesystem::create_directories(workspace.path() + "/configurations/demo");
        ASSERT_EQ(device_open("demo", 0), DEVICE_OK);
        sim_clear_calls();
    }
    void TearDown() override { device_close(0); }
};

// The axis (second input) of each call of an entry, in call order.
inline std::vector<int64_t> axes_of(int number)
{
    std::vector<int64_t> axes;
    for (const SimCall& call : calls_of(number))
        axes.push_back(int_input(call, 1));
    return axes;
}

// Sends the button's click event as the button itself would.
inline void click(wxWindow& top, int id)
{
    wxWindow* button = top.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no control " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Shows a window in the screen's lower right corner, clear of g_test_frame.
inline void show_aside(wxWindow& window)
{
    window.Move(wxPoint(700, 620));
    window.Show();
}
