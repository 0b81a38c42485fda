#pragma once

#include <vector>

#include "script/script_binding.h"

// The script names of the two functions that read back the globals of device_script_globals.h.
constexpr const char* DEVICE_SCRIPT_GET_RUN_FLAG = "get_run_flag";
constexpr const char* DEVICE_SCRIPT_GET_USER_VALUE = "get_user_value";

// The script functions of the device API module, registered under the library's entry names.
const std::vector<ScriptFunction>& device_script_functions();

// Push the value of the run flag global, and of the second global.
int device_api_get_global_a(lua_State* state);
int device_api_get_global_b(lua_State* state);
