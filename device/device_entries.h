#pragma once

#include <cstdint>

#include "device/device_entry_use.h"
#include "device/device_records.h"
#include "device/device_status.h"

// One forwarding function per used device entry: loads the library on demand, returns
// DEVICE_API_NOT_LOADED or DEVICE_API_ENTRY_MISSING without calling it, else the entry's status.
#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) \
    DEVICE_IF_FORWARDED_##use(DeviceStatus name params;)
#include "device/entries.def"
