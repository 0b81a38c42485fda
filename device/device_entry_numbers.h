#pragma once

// Each entry's slot number under the name of its forwarding function: ENTRY_device_jog_start is
// 186. Code that keys on an entry (the simulated device, the tests) writes it by this name.
#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) constexpr int ENTRY_##name = number;
#include "device/entries.def"
