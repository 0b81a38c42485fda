/*
 * Keeps one process-wide call log and the answers that tests preset, with the log and the presets
 * behind one mutex and the call counter and logging switch as atomics outside it. Lookups copy
 * what they find while the lock is held, so callers never hold a reference into the maps. Clearing
 * the calls leaves the presets in place; a reset drops them too.
 */
#include "simulator/sim_recorder.h"

#include <algorithm>

#include "device/device_status.h"

SimRecorder& SimRecorder::instance()
{
    static SimRecorder* recorder = new SimRecorder;  // never destroyed: entries may run at exit
    return *recorder;
}

void SimRecorder::record(SimCall call)
{
    std::lock_guard<std::mutex> lock(mutex);
    // At 10000 entries the oldest 1000 go and 9000 stay, so the shifting erase happens once per
    // 1000 calls.
    if (log.size() >= MAX_LOGGED_CALLS)  // the oldest go in a block, so the cost per call stays small
        log.erase(log.begin(), log.begin() + MAX_LOGGED_CALLS / 10);
    log.push_back(std::move(call));
}

std::vector<SimCall> SimRecorder::calls() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

int SimRecorder::call_count() const
{
    // The counter has 64 bits; a count above INT32_MAX is reported as INT32_MAX instead of
    // wrapping.
    return static_cast<int>(std::min<int64_t>(counted.load(std::memory_order_relaxed), INT32_MAX));
}

void SimRecorder::clear_calls()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
    counted = 0;
    logging = true;
}

void SimRecorder::reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
    statuses.clear();
    failures.clear();
    outputs.clear();
    counted = 0;
    logging = true;
}

void SimRecorder::preset_status(int number, int32_t status)
{
    std::lock_guard<std::mutex> lock(mutex);
    statuses[number] = status;
}

void SimRecorder::preset_output(int number, int index, SimValue value)
{
    std::lock_guard<std::mutex> lock(mutex);
    outputs[{number, index}] = std::move(value);
}

void SimRecorder::preset_failure(int number, int32_t status)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A stored entry makes failure() return true whatever its status, so DEVICE_OK has to remove
    // the entry, not be stored.
    if (status == DEVICE_OK)
        failures.erase(number);
    else
        failures[number] = status;
}

bool SimRecorder::failure(int number, int32_t& status) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = failures.find(number);
    if (found == failures.end())
        return false;
    // Written only on a hit, so the caller's status stays as it was when no failure is preset.
    status = found->second;
    return true;
}

int32_t SimRecorder::status(int number, int32_t behaviour_status) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = statuses.find(number);
    return found == statuses.end() ? behaviour_status : found->second;
}

bool SimRecorder::output(int number, int index, SimValue& value) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = outputs.find({number, index});
    if (found == outputs.end())
        return false;
    value = found->second;
    return true;
}
