#pragma once

#include <lua.hpp>

#include <string>

// The script name of the function that gives a script the configuration folder the program
// opened, where scripts keep files of their own.
constexpr const char* DEVICE_SCRIPT_CONFIGURATION_FOLDER = "configuration_folder";

// Tells the state's scripts the folder (kept in the state's registry); the main window calls it
// once the device has opened the folder.
void device_script_set_configuration_folder(lua_State* state, const std::string& folder);

// The script function: the folder's path, or an empty text while none was set.
int device_script_configuration_folder(lua_State* state);
