#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <utility>

#include "simulator/sim_control.h"

// The call log and the presets that tests lay over the entries' answers.
class SimRecorder {
public:
    static SimRecorder& instance();

    void record(SimCall call);
    std::vector<SimCall> calls() const;
    int call_count() const;
    void clear_calls();
    void reset();

    void preset_status(int number, int32_t status);
    void preset_output(int number, int index, SimValue value);
    // The preset status of the entry, else the status its behaviour gave.
    int32_t status(int number, int32_t behaviour_status) const;
    // Copies the preset output into value; false when none was set.
    bool output(int number, int index, SimValue& value) const;

    // The log keeps the newest calls only: a device polled for hours keeps a flat memory.
    static constexpr std::size_t MAX_LOGGED_CALLS = 10000;

private:
    mutable std::mutex mutex;
    std::vector<SimCall> log;
    std::map<int, int32_t> statuses;
    std::map<std::pair<int, int>, SimValue> outputs;
};
