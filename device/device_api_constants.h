#pragma once

#include <vector>

#include "script/script_binding.h"

// What a script function returns in place of the status when it cannot get its text buffer.
constexpr int SCRIPT_DEVICE_ALLOCATION_FAILED = -1000;
// What the item text function returns when the device reports a length too long to allocate.
constexpr int SCRIPT_DEVICE_TEXT_TOO_LONG = -1001;
// What a motion function returns, without calling the device, while the operator's Stop all holds.
constexpr int SCRIPT_DEVICE_MOTION_HELD = -1002;

// The numeric constants of the device interface that scripts find in the module's namespace:
// entry numbers, statuses, event codes, signal keys, unit codes, feature and flag bits, object
// ids and kinds, parameter numbers. Built on first use, never changed.
const std::vector<ScriptConstant>& device_api_constants();

// The device parameter shown in row row (0 to 127) and column axis (0 to 5) of the parameter table.
int device_parameter_number(int row, int axis);
