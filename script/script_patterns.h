#pragma once

#include <lua.hpp>

// string.find, string.match, string.gmatch and string.gsub with Lua's own pattern language, matched
// by a matcher that counts its steps: a pattern that backtracks for minutes inside one call still
// meets the run's time limit (script_check_run_time every few thousand steps). Installs them into
// the state's string table, which is also the strings' method table.
void script_install_patterns(lua_State* state);
