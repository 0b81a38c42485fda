#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The simulated device's test-control API, beside the device entries it exports.
using SimValue = std::variant<int64_t, double, std::string>;

struct SimCall {
    int number;                      // the entry's slot number
    std::vector<SimValue> inputs;    // inputs in argument order; a text output gives its size
    std::string working_directory;   // the process's working directory at the call
};

extern "C" {
void sim_reset();
int sim_call_count();
void sim_clear_calls();
// Presets: the status an entry returns, and the value of its output at index (0 = first output).
void sim_preset_status(int number, int32_t status);
void sim_preset_output_int(int number, int index, int64_t value);
void sim_preset_output_double(int number, int index, double value);
void sim_preset_output_text(int number, int index, const char* text);
}

// The call log, oldest first (C++ linkage: used by tests linked against the library).
std::vector<SimCall> sim_calls();
