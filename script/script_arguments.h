#pragma once

#include <lua.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

// Typed argument getters for script functions written in C++. A Lua error would unwind with
// longjmp past C++ destructors, so the getters throw ScriptArgumentError instead, and
// script_boundary turns any exception into the Lua error once no C++ object is alive.
class ScriptArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws "bad argument #index to 'name' (expected expected, got <type>)" as a script author
// knows it from Lua's own functions (a method's bad first argument: "calling 'name' on bad self").
[[noreturn]] void script_argument_error(lua_State* state, int index, const char* expected);
// The same with the text in the parentheses given whole ("window has been destroyed").
[[noreturn]] void script_argument_problem(lua_State* state, int index, const std::string& problem);

double script_get_number(lua_State* state, int index);     // a number or a numeric text
int32_t script_get_integer(lua_State* state, int index);   // truncated toward zero, wrapped to 32 bits
uint32_t script_get_unsigned(lua_State* state, int index); // the same 32 bits, read as unsigned
int32_t script_get_enum(lua_State* state, int index);      // a whole number, wrapped to 32 bits
bool script_get_boolean(lua_State* state, int index);      // a boolean, or a number (not 0 is true)
const char* script_get_text(lua_State* state, int index);  // a text or a number; valid while the argument is on the stack

// The low 32 bits of value truncated toward zero (modulo 2^32, exact for every double);
// NaN and infinities give 0. Never a plain cast, which is undefined out of range.
uint32_t script_number_to_bits32(double value);

// A C++ script function behind the one boundary where its exceptions become Lua errors.
template <int (*Body)(lua_State*)>
int script_boundary(lua_State* state)
{
    try {
        return Body(state);
    } catch (const std::exception& error) {
        luaL_where(state, 1);               // push "chunk:line:" of the calling script
        lua_pushstring(state, error.what()); // push the message
        lua_concat(state, 2);                // pop both, push the joined text
    } catch (...) {
        luaL_where(state, 1);
        lua_pushliteral(state, "unknown C++ exception");
        lua_concat(state, 2);
    }
    return lua_error(state);  // no C++ object is alive in this frame any more
}
