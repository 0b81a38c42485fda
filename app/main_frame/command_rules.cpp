#include "app/main_frame/command_rules.h"

#include <algorithm>
#include <iterator>

#include "ui/toolkit/main_window_ids.h"
#include "device/device_entries.h"

namespace {

// The state codes in which the start button may start the loaded program.
constexpr int32_t START_STATE_CODES[] = {0, 1, 101, 103, 105, 108, 110, 201, 203, 205, 207};

bool idle(const CommandUiState& state)
{
    return state.device_state_code == 0 && !state.device_busy_flag;
}

bool may_start(int32_t state_code)
{
    // Codes match one by one, not as a range: 101 and 103 may start, 102 may not.
    return std::find(std::begin(START_STATE_CODES), std::end(START_STATE_CODES), state_code) !=
           std::end(START_STATE_CODES);
}

struct CommandButton {
    int id;
    DeviceCommand command;
};
const CommandButton COMMAND_BUTTONS[] = {
    {ID_AXES_COMMAND_BUTTON_A, device_e023_i},  {ID_AXES_COMMAND_BUTTON_B, device_e023_i},
    {ID_POSITION_COMMAND_BUTTON, device_e106_i}, {ID_SECOND_COMMAND_BUTTON, device_e002_i},
    {ID_RED_COMMAND_BUTTON, device_e058_i},      {ID_PLAIN_COMMAND_BUTTON, device_e120_i},
};

struct FlagButton {
    int id;
    DeviceFlagToggle toggle;
};
// Each pair of buttons shares one device flag, so pressing either button undoes the other's press.
const FlagButton FLAG_BUTTONS[] = {
    {ID_FLAG_TOGGLE_BUTTON_A, {device_e365_i_to_i, device_e377_ib}},
    {ID_FLAG_TOGGLE_BUTTON_A_2, {device_e365_i_to_i, device_e377_ib}},
    {ID_FLAG_TOGGLE_BUTTON_B, {device_e367_i_to_i, device_e378_ib}},
    {ID_FLAG_TOGGLE_BUTTON_B_2, {device_e367_i_to_i, device_e378_ib}},
};

}  // namespace

std::optional<bool> command_enabled(int id, const CommandUiState& state)
{
    switch (id) {
    case ID_CLEAR_LOADED_MENU:
        return state.list_has_rows;
    case ID_DEVICE_SELECT_MENU:
    case ID_MODULE_LIST_MENU:
    case ID_EDIT_SCRIPT_MENU:
        return idle(state);
    case ID_SETTINGS_MENU:
        return state.device_choice_made && idle(state);
    case ID_AXES_COMMAND_BUTTON_A:
    case ID_POSITION_COMMAND_BUTTON:
    case ID_AXES_COMMAND_BUTTON_B:
    case ID_CHANNEL_BUTTON_0:
    case ID_CHANNEL_BUTTON_1:
    case ID_CHANNEL_BUTTON_2:
    case ID_CHANNEL_BUTTON_3:
    case ID_THIRD_GROUP_BUTTON:
    case ID_PLAIN_COMMAND_BUTTON:
        // The flag that must be clear for the idle menus must be set here.
        return state.device_busy_flag;
    case ID_PROGRESS_BUTTON:
    case ID_PROGRESS_BUTTON_2:
        return state.file_loaded;
    case ID_START_BUTTON:
        return state.device_busy_flag && may_start(state.device_state_code);
    case ID_STOP_ALL_BUTTON:
        return state.device_open;  // axes move before the device is started: a stop is never refused
    case ID_RED_COMMAND_BUTTON:
        // Codes 0 and 4 keep this button disabled even while the flag is set.
        return state.device_busy_flag && state.device_state_code != 0 && state.device_state_code != 4;
    case ID_AUX_LIBRARY_MENU:
        return state.aux_library_described;
    default:
        return std::nullopt;
    }
}

DeviceCommand device_command_for(int id)
{
    for (const CommandButton& button : COMMAND_BUTTONS)
        if (button.id == id)
            return button.command;
    return nullptr;
}

DeviceFlagToggle device_flag_toggle_for(int id)
{
    for (const FlagButton& button : FLAG_BUTTONS)
        if (button.id == id)
            return button.toggle;
    return {nullptr, nullptr};
}

void toggle_device_flag(const DeviceFlagToggle& toggle)
{
    int32_t value = 0;  // a failed read leaves 0: the toggle then writes 1
    toggle.read(0, &value);
    // Any nonzero reading counts as set: 5 is followed by a write of 0.
    toggle.write(0, value == 0 ? 1 : 0);
}
