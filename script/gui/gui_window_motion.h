#pragma once

#include <lua.hpp>
#include <wx/window.h>

// A top-level window a script made: when it is closed or destroyed, the jogs the state's scripts
// left running are stopped (ScriptMotion), so no axis runs on with nothing on screen to stop it.
void gui_stop_jogs_when_closed(lua_State* state, wxWindow* window);
