#pragma once

#include <lua.hpp>

#include <cstdint>
#include <tuple>

#include "device/device_api_constants.h"
#include "device/device_entries.h"
#include "device/device_entry_numbers.h"
#include "script/script_motion.h"

// The entries that set an axis moving: jogs, relative moves (the steps too), homing (the main
// window's Home) and the program's start (its Cycle start). While the operator's Stop all holds, a
// script's call of one is refused.
constexpr int DEVICE_SCRIPT_MOTION_ENTRIES[] = {ENTRY_device_jog_start, ENTRY_device_move_relative, ENTRY_device_e023_i,
                                                ENTRY_device_e057_i};

constexpr bool device_entry_moves(int number)
{
    for (const int entry : DEVICE_SCRIPT_MOTION_ENTRIES)
        if (entry == number)
            return true;
    return false;
}

// A script's call of entry Number: a motion entry while the stop holds gets
// SCRIPT_DEVICE_MOTION_HELD and never reaches the device; the jogs the device took, stopped or
// ended with all axes are kept in the state's record, so a closed script window can stop them.
template <int Number, auto Function, typename... Args>
DeviceStatus device_script_call(lua_State* state, Args... args)
{
    if constexpr (device_entry_moves(Number))
        if (script_motion_refused(state))
            return SCRIPT_DEVICE_MOTION_HELD;
    const DeviceStatus status = Function(args...);
    if constexpr (Number == ENTRY_device_jog_start || Number == ENTRY_device_jog_stop || Number == ENTRY_device_stop_all) {
        ScriptMotion* motion = script_motion(state);
        if (status != DEVICE_OK || !motion)
            return status;  // a refused stop leaves the jog on the record
        const auto arguments = std::make_tuple(args...);
        if constexpr (Number == ENTRY_device_jog_start)
            motion->jog_started(std::get<0>(arguments), std::get<1>(arguments), device_jog_stop);
        else if constexpr (Number == ENTRY_device_jog_stop)
            motion->jog_stopped(std::get<0>(arguments), std::get<1>(arguments));
        else
            motion->all_stopped();
    }
    return status;
}
