#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/live/live_texts.h"
#include "app/live/live_window.h"
#include "ui/text/number_text.h"
#include "device/device_entries.h"
#include "simulator/sim_control.h"
#include "tests/live/fake_live_view.h"
#include "tests/support/sim_workspace.h"

// The simulated device in a fresh workspace, a fake view and the live logic.
class LiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        reset();
    }

    // A fresh device, view and logic, for each case of a table.
    virtual void reset()
    {
        view = FakeLiveView();
        live = LiveWindow();
        live.drain_time = std::chrono::hours(1);  // the counts of reads do not depend on the machine's speed
        sim_reset();
        // Texts the live logic reads, preset so that none is the simulator's unset default.
        for (int entry : {ENTRY_device_e076_i_to_s, ENTRY_device_read_output_line, ENTRY_device_read_message,
                          ENTRY_device_get_state_text})
            sim_preset_output_text(entry, 0, "");
        int32_t code = 0;
        device_get_state_code(0, &code);  // loads the device library before the calls are watched
        sim_clear_calls();
    }

    // The device calls since the last clear, as "number(input,...)"; a text output gives its size.
    static std::vector<std::string> call_texts()
    {
        std::vector<std::string> texts;
        for (const SimCall& call : sim_calls()) {
            std::string text = std::to_string(call.number) + "(";
            for (std::size_t index = 0; index < call.inputs.size(); ++index) {
                if (index > 0)
                    text += ",";
                const SimValue& input = call.inputs[index];
                if (const int64_t* integer = std::get_if<int64_t>(&input))
                    text += std::to_string(*integer);
                else if (const double* number = std::get_if<double>(&input))
                    text += format_plain_number(*number);
                else
                    text += std::get<std::string>(input);
            }
            texts.push_back(text + ")");
        }
        return texts;
    }

    static int count_calls(int number)
    {
        int count = 0;
        for (const SimCall& call : sim_calls())
            count += call.number == number;
        return count;
    }

    TempWorkspace workspace;
    FakeLiveView view;
    LiveWindow live;
};
