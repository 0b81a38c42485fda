// Exports every entry of the device table under its library name.
#include "device/device_entry_use.h"
#include "device/device_records.h"
#include "simulator/sim_generic.h"

#define SIM_EXPORT __attribute__((visibility("default")))

#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) \
    extern "C" SIM_EXPORT DeviceStatus name params { return sim_record_call<number> args; }
#include "device/entries.def"
