#include "device/device_script_folder.h"

namespace {

// Registry key of the folder's text.
const char CONFIGURATION_FOLDER_KEY = 0;

// Argument 1: the folder (a light userdata of a std::string). Run in protected mode: pushing
// the text may raise when memory runs out.
int store_folder(lua_State* state)
{
    const auto* folder = static_cast<const std::string*>(lua_touserdata(state, 1));
    lua_pushlstring(state, folder->data(), folder->size());              // push the path
    lua_rawsetp(state, LUA_REGISTRYINDEX, &CONFIGURATION_FOLDER_KEY);    // pop it into the registry
    return 0;
}

}  // namespace

void device_script_set_configuration_folder(lua_State* state, const std::string& folder)
{
    lua_pushcfunction(state, store_folder);                        // push the function
    lua_pushlightuserdata(state, const_cast<std::string*>(&folder));  // push its argument
    if (lua_pcall(state, 1, 0, 0) != LUA_OK)
        lua_pop(state, 1);  // pop the error: scripts then see no folder
}

int device_script_configuration_folder(lua_State* state)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, &CONFIGURATION_FOLDER_KEY);  // push the path or nil
    if (!lua_isstring(state, -1)) {
        lua_pop(state, 1);           // pop the nil
        lua_pushliteral(state, "");  // push the empty text
    }
    return 1;
}
