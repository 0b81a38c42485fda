#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "device/device_entry_numbers.h"
#include "device/device_records.h"

// The simulated device's test-control API, beside the device entries it exports.
using SimValue = std::variant<int64_t, double, std::string>;

struct SimCall {
    int number;                      // the entry's slot number
    std::vector<SimValue> inputs;    // inputs in argument order; a text output gives its size
    std::string working_directory;   // the working directory at a call with a text input, else empty
};

extern "C" {
// Back to the state of a just-loaded library: device closed, callback removed, clock in real
// time, queues, presets and call log empty. Files already written stay.
void sim_reset();

// The calls since the library was loaded or last reset or cleared. The log of their inputs is kept
// from the first sim_reset or sim_clear_calls on: a program that uses neither keeps none.
int sim_call_count();
void sim_clear_calls();

// Presets laid over an entry's answer: the status it returns, and the value of its output at index
// (0 = first output, in argument order). They apply to behaving entries as well.
void sim_preset_status(int number, int32_t status);
void sim_preset_output_int(int number, int index, int64_t value);
void sim_preset_output_double(int number, int index, double value);
void sim_preset_output_text(int number, int index, const char* text);
// The entry fails at once with status, as a device that cannot answer: no behaviour runs and no
// output is written, presets included. Until sim_reset, or a preset failure with status 0.
void sim_preset_failure(int number, int32_t status);

// Queues and state: a message (entry 81), an output line (entry 80; also reports event 1026),
// and a state code with its text that hold until sim_clear_state.
void sim_push_message(const char* text);
void sim_push_output_line(const char* text);
void sim_set_state(int32_t code, const char* text);
void sim_clear_state();

// Events: one now on the caller's thread, or count events from the device thread, interval_ms
// apart, event i carrying value + i. Nothing is delivered while the device is closed.
void sim_fire_event(int32_t source, int32_t code, int32_t value, int32_t value2);
void sim_fire_events_from_device(int32_t code, int32_t value, int32_t value2, int32_t count, int32_t interval_ms);
// 1 once every queued event was delivered, 0 after timeout_ms.
int sim_wait_for_events(int32_t timeout_ms);

// The device's clock in seconds: stop it, advance it (stopping it first), let it run again.
void sim_clock_stop();
void sim_clock_advance(double seconds);
void sim_clock_restart();
double sim_clock_now();
}

// The call log, oldest first (C++ linkage: used by tests linked against the library).
std::vector<SimCall> sim_calls();

// The slot records (C++ linkage): a slot set to nullptr does not answer; sim_slot is false for it.
void sim_set_slot(int slot, const DeviceSlotRecord* record);
bool sim_slot(int slot, DeviceSlotRecord& record);
