#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/device_entries.h"
#include "simulator/sim_control.h"
#include "tests/support/sim_workspace.h"

// A workspace with the simulated library where the loader finds it and one configuration folder
// "bench" below its configuration root; the device starts reset.
class SimulatedDevice : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string configuration() const { return workspace.path() + "/configurations/bench"; }
    // Writes a file below the workspace and returns its absolute path.
    std::string write_file(const std::string& name, const std::string& content) const;
    TempWorkspace workspace;
};

struct ReceivedEvent {
    int32_t source, code, value, value2;
    std::thread::id thread;
};

// What the registered callback received; device_set_event_callback(0, EventLog::callback).
struct EventLog {
    static int32_t callback(int32_t source, int32_t code, int32_t value, int32_t value2);
    static std::vector<ReceivedEvent> take();  // the events so far, oldest first; clears the log
    static std::vector<ReceivedEvent> with_code(int32_t code);
};
