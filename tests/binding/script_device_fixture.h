/*
 * Lets a test run a Lua expression against the device module and compare one line of text. The
 * constructor links the library, registers the module, creates the state and defines the Lua
 * function show, on which call() depends.
 */
#pragma once

#include <string>

#include "device/device_api_binding.h"
#include "script/script_state.h"
#include "simulator/sim_control.h"
#include "tests/script/script_test_owner.h"
#include "tests/support/sim_workspace.h"

// A script state with the device module over a workspace; call() runs one Lua expression and
// gives its results as text ("10 11 \"text\" true 0"), or "error: <message>".
class ScriptDeviceFixture {
public:
    explicit ScriptDeviceFixture(const char* library)
    {
        // With a null library the workspace stays without one.
        if (library)
            workspace.link_library(library, "libmotionctl.so");
        device_api_binding_init();
        state = ScriptState(&owner, 1);
        // table.pack keeps the number of results in t.n, so a nil among them is printed too.
        state.run_string("function show(...)\n"
                         "  local t, out = table.pack(...), {}\n"
                         "  for i = 1, t.n do\n"
                         "    out[i] = type(t[i]) == 'string' and string.format('%q', t[i]) or tostring(t[i])\n"
                         "  end\n"
                         "  return table.concat(out, ' ')\n"
                         "end\n",
                         "show");
    }
    std::string call(const std::string& expression)
    {
        owner.events.clear();
        // The chunk name "=test" makes Lua begin its messages with "test:1:".
        if (state.run_string("result = show(" + expression + ")", "=test") != 0)
            return "error: " + (owner.events.empty() ? std::string("no event") : owner.events[0].text);
        lua_getglobal(state.lua(), "result");
        std::string result = lua_tostring(state.lua(), -1);
        lua_pop(state.lua(), 1);
        return result;
    }
    TempWorkspace workspace;
    ScriptTestOwner owner;
    ScriptState state;
};
