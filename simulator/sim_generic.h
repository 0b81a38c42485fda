#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "device/device_status.h"
#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"
#include "simulator/sim_recorder.h"
#include "simulator/sim_text.h"

// What every exported entry does: count the call and, while the log is kept, record its inputs
// and working directory; let the entry's behaviour fill its outputs (an entry of unknown role:
// zero or empty), then lay the presets of the tests over the outputs and the status.
namespace sim_detail {

inline std::string working_directory()
{
    char folder[4096];
    return getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

// Walks an entry's arguments in order; a text output is a buffer followed by its size and is
// visited as one argument.
template <typename Visitor>
void visit_all(Visitor&)
{
}

template <typename Visitor, typename First, typename... Rest>
void visit_all(Visitor& visitor, First first, Rest... rest);

template <typename Visitor, typename... Rest>
void visit_all(Visitor& visitor, char* buffer, int32_t size, Rest... rest)
{
    visitor.text_output(buffer, size);
    visit_all(visitor, rest...);
}

template <typename Visitor, typename First, typename... Rest>
void visit_all(Visitor& visitor, First first, Rest... rest)
{
    visitor.argument(first);
    visit_all(visitor, rest...);
}

// Records the inputs; a text output contributes its size.
struct InputRecorder {
    SimCall& call;
    void argument(int32_t value) { call.inputs.emplace_back(int64_t{value}); }
    void argument(uint32_t value) { call.inputs.emplace_back(int64_t{value}); }
    void argument(double value) { call.inputs.emplace_back(value); }
    void argument(const char* text)
    {
        call.inputs.emplace_back(std::string(text ? text : ""));
        // A text may be a relative path: only then does the working directory matter.
        if (call.working_directory.empty())
            call.working_directory = working_directory();
    }
    void argument(void* pointer) { call.inputs.emplace_back(static_cast<int64_t>(reinterpret_cast<intptr_t>(pointer))); }
    void argument(DeviceEventCallback callback) { call.inputs.emplace_back(int64_t{callback != nullptr}); }
    template <typename T>
    void argument(T*) {}
    void text_output(char*, int32_t size) { call.inputs.emplace_back(int64_t{size}); }
};

// The outputs of an entry of unknown role: numbers 0, texts empty; records keep what the caller
// put there.
struct DefaultFiller {
    template <typename T>
    void argument(T) {}
    template <typename T>
    void argument(T* output)
    {
        if constexpr (std::is_arithmetic_v<T>)
            if (output)
                *output = T{};
    }
    void argument(const char*) {}
    void argument(void*) {}
    void argument(DeviceEventCallback) {}
    void text_output(char* buffer, int32_t size) { sim_write_text(buffer, size, std::string_view()); }
};

// Whether every number handed in is finite: a device refuses NaN and infinities.
struct FiniteInputs {
    bool finite = true;
    void argument(double value) { finite = finite && std::isfinite(value); }
    template <typename T>
    void argument(T) {}
    void text_output(char*, int32_t) {}
};

template <typename T>
T preset_number(const SimValue& value)
{
    if (const int64_t* integer = std::get_if<int64_t>(&value))
        return static_cast<T>(*integer);
    if (const double* number = std::get_if<double>(&value))
        return static_cast<T>(*number);
    return T{};
}

// Lays the presets of one entry over its outputs; outputs are counted from 0 in argument order.
struct PresetApplier {
    int number;
    int index = 0;
    bool next(SimValue& value) { return SimRecorder::instance().output(number, index++, value); }
    template <typename T>
    void argument(T) {}
    void argument(const char*) {}
    void argument(void*) {}
    void argument(DeviceEventCallback) {}
    template <typename T>
    void argument(T* output)
    {
        SimValue value;
        if (!next(value))
            return;
        if constexpr (std::is_arithmetic_v<T>)
            if (output)
                *output = preset_number<T>(value);
    }
    void text_output(char* buffer, int32_t size)
    {
        SimValue value;
        if (next(value))
            if (const std::string* text = std::get_if<std::string>(&value))
                sim_write_text(buffer, size, *text);
    }
};

}  // namespace sim_detail

template <int Number, typename... Arguments>
DeviceStatus sim_record_call(Arguments... arguments)
{
    SimRecorder::instance().count_call();
    if (SimRecorder::instance().recording()) {
        SimCall call{Number, {}, {}};
        call.inputs.reserve(sizeof...(Arguments));  // one allocation per logged call
        sim_detail::InputRecorder recorder{call};
        sim_detail::visit_all(recorder, arguments...);
        SimRecorder::instance().record(std::move(call));
    }

    if (int32_t failed = 0; SimRecorder::instance().failure(Number, failed))
        return failed;
    sim_detail::FiniteInputs finite;
    sim_detail::visit_all(finite, arguments...);
    if (!finite.finite) {
        sim_detail::DefaultFiller filler;
        sim_detail::visit_all(filler, arguments...);
        return SimRecorder::instance().status(Number, SIM_INVALID_ARGUMENT);
    }

    DeviceStatus status = DEVICE_OK;
    if constexpr (SimBehaviour<Number>::DEFINED) {
        static_assert(std::is_same_v<decltype(&SimBehaviour<Number>::run), DeviceStatus (*)(Arguments...)>,
                      "a behaviour must take exactly the arguments of its entry");
        status = SimBehaviour<Number>::run(arguments...);
    } else {
        sim_detail::DefaultFiller filler;
        sim_detail::visit_all(filler, arguments...);
    }
    sim_detail::PresetApplier presets{Number};
    sim_detail::visit_all(presets, arguments...);
    return SimRecorder::instance().status(Number, status);
}
