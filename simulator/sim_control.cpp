#include "simulator/sim_control.h"

#include "simulator/sim_recorder.h"

#define SIM_EXPORT __attribute__((visibility("default")))

extern "C" {

SIM_EXPORT void sim_reset() { SimRecorder::instance().reset(); }
SIM_EXPORT int sim_call_count() { return SimRecorder::instance().call_count(); }
SIM_EXPORT void sim_clear_calls() { SimRecorder::instance().clear_calls(); }
SIM_EXPORT void sim_preset_status(int number, int32_t status) { SimRecorder::instance().preset_status(number, status); }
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
    SimRecorder::instance().preset_output(number, index, std::string(text ? text : ""));
}

}  // extern "C"

SIM_EXPORT std::vector<SimCall> sim_calls() { return SimRecorder::instance().calls(); }
