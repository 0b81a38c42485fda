#pragma once

#include <unistd.h>

#include <cstdint>
#include <type_traits>

#include "device/device_status.h"
#include "simulator/sim_recorder.h"
#include "simulator/sim_text.h"

// The behaviour of an entry whose role the device does not fix: record the call with its inputs,
// fill its outputs from the presets (zero or empty by default), return the preset status.
namespace sim_detail {

struct Outputs {
    int number;
    int index = 0;  // the next output's position
    bool preset(SimValue& value) { return SimRecorder::instance().output(number, index++, value); }
};

inline std::string working_directory()
{
    char folder[4096];
    return getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

template <typename T>
T preset_number(Outputs& outputs)
{
    SimValue value;
    if (!outputs.preset(value))
        return T{};
    if (const int64_t* integer = std::get_if<int64_t>(&value))
        return static_cast<T>(*integer);
    if (const double* number = std::get_if<double>(&value))
        return static_cast<T>(*number);
    return T{};
}

inline void take(SimCall& call, Outputs&, int32_t value) { call.inputs.emplace_back(int64_t{value}); }
inline void take(SimCall& call, Outputs&, uint32_t value) { call.inputs.emplace_back(int64_t{value}); }
inline void take(SimCall& call, Outputs&, double value) { call.inputs.emplace_back(value); }
inline void take(SimCall& call, Outputs&, const char* text) { call.inputs.emplace_back(std::string(text ? text : "")); }
inline void take(SimCall& call, Outputs&, void* pointer)
{
    call.inputs.emplace_back(static_cast<int64_t>(reinterpret_cast<intptr_t>(pointer)));
}
inline void take(SimCall& call, Outputs&, DeviceEventCallback callback)
{
    call.inputs.emplace_back(int64_t{callback != nullptr});
}

template <typename T>
void take(SimCall&, Outputs& outputs, T* output)
{
    if constexpr (std::is_arithmetic_v<T>) {
        const T value = preset_number<T>(outputs);
        if (output)
            *output = value;
    } else {
        ++outputs.index;  // records keep what the caller put there until the device fills them
    }
}

// A text output is a buffer followed by its size: both are taken together.
inline void take_text(SimCall& call, Outputs& outputs, char* buffer, int32_t size)
{
    call.inputs.emplace_back(int64_t{size});
    SimValue value;
    const bool preset = outputs.preset(value);
    const std::string* text = preset ? std::get_if<std::string>(&value) : nullptr;
    sim_write_text(buffer, size, text ? *text : std::string_view());
}

inline void take_all(SimCall&, Outputs&) {}

template <typename First, typename... Rest>
void take_all(SimCall& call, Outputs& outputs, First first, Rest... rest);

template <typename... Rest>
void take_all(SimCall& call, Outputs& outputs, char* buffer, int32_t size, Rest... rest)
{
    take_text(call, outputs, buffer, size);
    take_all(call, outputs, rest...);
}

template <typename First, typename... Rest>
void take_all(SimCall& call, Outputs& outputs, First first, Rest... rest)
{
    take(call, outputs, first);
    take_all(call, outputs, rest...);
}

}  // namespace sim_detail

template <int Number, typename... Arguments>
DeviceStatus sim_record_call(Arguments... arguments)
{
    SimCall call{Number, {}, sim_detail::working_directory()};
    sim_detail::Outputs outputs{Number};
    sim_detail::take_all(call, outputs, arguments...);
    SimRecorder::instance().record(std::move(call));
    return SimRecorder::instance().status(Number);
}
