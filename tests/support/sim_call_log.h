#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "simulator/sim_control.h"

// What the simulated device's call log holds of one entry, for tests that link the simulator.

// The logged calls of the entry with this number, oldest first.
inline std::vector<SimCall> calls_of(int number)
{
    std::vector<SimCall> found;
    for (const SimCall& call : sim_calls())
        if (call.number == number)
            found.push_back(call);
    return found;
}

// How often the call log holds the entry with this number.
inline int entry_call_count(int number)
{
    int count = 0;
    for (const SimCall& call : sim_calls())
        count += call.number == number ? 1 : 0;
    return count;
}

// One input of a logged call; the test fails with an exception when it has another type.
inline int64_t int_input(const SimCall& call, std::size_t index)
{
    return std::get<int64_t>(call.inputs.at(index));
}
inline double double_input(const SimCall& call, std::size_t index)
{
    return std::get<double>(call.inputs.at(index));
}
inline std::string text_input(const SimCall& call, std::size_t index)
{
    return std::get<std::string>(call.inputs.at(index));
}
