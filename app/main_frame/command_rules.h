#pragma once

#include <cstdint>
#include <optional>

#include "device/device_status.h"

// What the main window's enabling rules read: the frame's device flags and a few control states.
struct CommandUiState {
    int32_t device_state_code = 0;
    bool device_busy_flag = false;
    bool device_choice_made = false;
    bool device_open = false;             // the device was opened and is not closed yet
    bool list_has_rows = false;           // device_text_list_a holds a row
    bool file_loaded = false;             // loaded_file_label shows a name
    bool aux_library_described = false;   // the first device description text is not empty
};

// The enabled state of the menu item or control id; empty for an id without a rule here.
std::optional<bool> command_enabled(int id, const CommandUiState& state);

// The device command a button sends with one call (device index 0), or null for other ids.
using DeviceCommand = DeviceStatus (*)(int32_t device);
DeviceCommand device_command_for(int id);

// A device flag that a button toggles: read, then write the opposite.
struct DeviceFlagToggle {
    DeviceStatus (*read)(int32_t device, int32_t* value);
    DeviceStatus (*write)(int32_t device, int32_t value);
};
// The flag of a toggle button, or a toggle with null functions for other ids.
DeviceFlagToggle device_flag_toggle_for(int id);
// Writes 1 when the read gives 0 or fails, 0 otherwise.
void toggle_device_flag(const DeviceFlagToggle& toggle);
