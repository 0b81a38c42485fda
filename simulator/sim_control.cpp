/*
 * Gives tests C functions that steer the simulated device and read back what was called. Presets
 * and the call log go to the recorder, queues and state to the device under its mutex, and events
 * and time straight to the device's event thread and clock, which are used here without that
 * mutex. Strings pass through one helper that accepts null.
 */
#include "simulator/sim_control.h"

#include "simulator/sim_device.h"
#include "simulator/sim_recorder.h"

// Keeps a symbol exported even when the library is built with hidden visibility.
#define SIM_EXPORT __attribute__((visibility("default")))

namespace {

// A null pointer counts as empty text, because std::string must not be built from null.
std::string text_of(const char* text)
{
    return text ? std::string(text) : std::string();
}

}  // namespace

extern "C" {

SIM_EXPORT void sim_reset()
{
    SimDevice& device = SimDevice::instance();
    device.events.set_callback(nullptr);
    // Events are shut down before the device mutex is taken, and the inner scope releases that
    // mutex before the recorder is reset, so the steps hold no lock across one another.
    device.events.stop();
    {
        SimDeviceLock locked;
        locked->reset();
    }
    SimRecorder::instance().reset();
}

SIM_EXPORT int sim_call_count() { return SimRecorder::instance().call_count(); }
SIM_EXPORT void sim_clear_calls() { SimRecorder::instance().clear_calls(); }
SIM_EXPORT void sim_preset_status(int number, int32_t status) { SimRecorder::instance().preset_status(number, status); }
SIM_EXPORT void sim_preset_failure(int number, int32_t status)
{
    SimRecorder::instance().preset_failure(number, status);
}
SIM_EXPORT void sim_preset_output_int(int number, int index, int64_t value)
{
    SimRecorder::instance().preset_output(number, index, value);
}
SIM_EXPORT void sim_preset_output_double(int number, int index, double value)
{
    SimRecorder::instance().preset_output(number, index, value);
}
SIM_EXPORT void sim_preset_output_text(int number, int index, const char* text)
{
    SimRecorder::instance().preset_output(number, index, text_of(text));
}

SIM_EXPORT void sim_push_message(const char* text)
{
    SimDeviceLock locked;
    locked->message(text_of(text));
}

SIM_EXPORT void sim_push_output_line(const char* text)
{
    SimDeviceLock locked;
    locked->output(text_of(text));
}

SIM_EXPORT void sim_set_state(int32_t code, const char* text)
{
    SimDeviceLock locked;
    locked->forced_state = code;
    locked->forced_state_text = text_of(text);
}

SIM_EXPORT void sim_clear_state()
{
    SimDeviceLock locked;
    // Only the code is cleared: state_text() looks at the stored text only while a code is forced.
    locked->forced_state.reset();
}

SIM_EXPORT void sim_fire_event(int32_t source, int32_t code, int32_t value, int32_t value2)
{
    // Called without the device mutex, so a callback on this thread can call entries that lock it.
    SimDevice::instance().events.fire_now(SimEvent{source, code, value, value2});
}

SIM_EXPORT void sim_fire_events_from_device(int32_t code, int32_t value, int32_t value2, int32_t count,
                                            int32_t interval_ms)
{
    // With value 7, count 3 and interval 20 the events carry 7, 8 and 9 with delays of 0, 20 and
    // 40 ms. The delay is multiplied in 64 bits, so a long series does not overflow it; a count of
    // zero or less posts nothing.
    for (int32_t index = 0; index < count; ++index)
        SimDevice::instance().events.post(SimEvent{0, code, value + index, value2},
                                          std::chrono::milliseconds(int64_t{interval_ms} * index));
}

SIM_EXPORT int sim_wait_for_events(int32_t timeout_ms)
{
    return SimDevice::instance().events.wait_idle(std::chrono::milliseconds(timeout_ms)) ? 1 : 0;
}

SIM_EXPORT void sim_clock_stop() { SimDevice::instance().clock.stop(); }
SIM_EXPORT void sim_clock_advance(double seconds) { SimDevice::instance().clock.advance(seconds); }
SIM_EXPORT void sim_clock_restart() { SimDevice::instance().clock.restart(); }
SIM_EXPORT double sim_clock_now() { return SimDevice::instance().clock.now(); }

}  // extern "C"

SIM_EXPORT std::vector<SimCall> sim_calls() { return SimRecorder::instance().calls(); }
