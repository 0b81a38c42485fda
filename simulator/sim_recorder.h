#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "simulator/sim_control.h"

// The call log and the presets that tests lay over the entries' answers.
class SimRecorder {
public:
    static SimRecorder& instance();

    // Every call is counted; its inputs are logged only from the first reset or clear of the log
    // on. Only the tests read the log, and the program, which never resets it, would otherwise
    // build a record for each of the ~30 calls of every poll tick.
    void count_call() { counted.fetch_add(1, std::memory_order_relaxed); }
    bool recording() const { return logging.load(std::memory_order_relaxed); }
    void record(SimCall call);
    std::vector<SimCall> calls() const;
    int call_count() const;
    void clear_calls();
    void reset();

    void preset_status(int number, int32_t status);
    void preset_output(int number, int index, SimValue value);
    void preset_failure(int number, int32_t status);
    // True with the status when the entry is to fail without writing anything.
    bool failure(int number, int32_t& status) const;
    // The preset status of the entry, else the status its behaviour gave.
    int32_t status(int number, int32_t behaviour_status) const;
    // Copies the preset output into value; false when none was set.
    bool output(int number, int index, SimValue& value) const;

    // The log keeps the newest calls only: a device polled for hours keeps a flat memory.
    static constexpr std::size_t MAX_LOGGED_CALLS = 10000;

private:
    std::atomic<int64_t> counted{0};
    std::atomic<bool> logging{false};
    mutable std::mutex mutex;
    std::vector<SimCall> log;
    std::map<int, int32_t> statuses;
    std::map<int, int32_t> failures;
    std::map<std::pair<int, int>, SimValue> outputs;
};
