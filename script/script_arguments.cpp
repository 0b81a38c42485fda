/*
 * Converts Lua arguments to C++ numbers, booleans and texts, throwing a ScriptArgumentError for a
 * value that does not fit. The integer getters read through script_get_number and then
 * script_number_to_bits32, so they share one rule for overflow. Refusals end in
 * script_argument_problem, which takes the function's name from the running call.
 */
#include "script/script_arguments.h"

#include <cmath>
#include <cstring>

#include "script/script_binding.h"

namespace {

// "dev.device_jog_start" for the module function that is running, whatever name the caller
// reached it by (a local, pcall, a tail call); empty when it is no module's function.
std::string module_function_name(lua_State* state)
{
    lua_Debug info{};
    // Level 0 is the running function; "f" pushes it, hence the stack slot reserved first.
    if (!lua_checkstack(state, 1) || !lua_getstack(state, 0, &info) || !lua_getinfo(state, "f", &info))
        return std::string();
    const lua_CFunction running = lua_tocfunction(state, -1);  // the function getinfo pushed
    lua_pop(state, 1);                                         // pop it
    if (!running)
        return std::string();
    // Matched by function address; a function found only in a class's method table leaves the name
    // empty.
    for (const ScriptBinding* binding : script_registered_bindings())
        for (std::size_t i = 0; i < binding->function_count(); ++i)
            if (binding->functions()[i].function == running)
                return binding->namespace_name() + "." + binding->functions()[i].name;
    return std::string();
}

}  // namespace

void script_argument_problem(lua_State* state, int index, const std::string& problem)
{
    lua_Debug info{};
    std::string name = "?";
    bool method = false;
    if (lua_getstack(state, 0, &info) && lua_getinfo(state, "n", &info)) {
        if (info.name)
            name = info.name;
        // Lua passes self as argument 1 of a method call, so index 3 is reported as #2.
        method = info.namewhat && std::strcmp(info.namewhat, "method") == 0;
    }
    if (!method) {
        const std::string qualified = module_function_name(state);
        if (!qualified.empty())
            name = qualified;
    }
    if (method && index == 1)
        throw ScriptArgumentError("calling '" + name + "' on bad self (" + problem + ")");
    throw ScriptArgumentError("bad argument #" + std::to_string(method ? index - 1 : index) + " to '" + name +
                              "' (" + problem + ")");
}

void script_argument_error(lua_State* state, int index, const char* expected)
{
    // "no value" past the last argument
    script_argument_problem(state, index, std::string(expected) + " expected, got " + luaL_typename(state, index));
}

uint32_t script_number_to_bits32(double value)
{
    // 2^63 is about 9.22e18, so the cast to int64_t is defined within these bounds, and uint32_t
    // then keeps the low 32 bits: -1.5 becomes -1, then 4294967295.
    if (value > -9.2e18 && value < 9.2e18)  // the common case: exact in 64 bits (NaN is not)
        return static_cast<uint32_t>(static_cast<int64_t>(value));
    if (!std::isfinite(value))
        return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);  // exact: |result| < 2^32
    // fmod keeps the dividend's sign: -(2^64 + 4096) leaves -4096, which becomes 4294963200.
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return static_cast<uint32_t>(wrapped);
}

double script_get_number(lua_State* state, int index)
{
    int is_number = 0;
    // A failed conversion also returns 0, so only the flag tells it from a real 0.
    const lua_Number value = lua_tonumberx(state, index, &is_number);
    if (!is_number)
        script_argument_error(state, index, "number");
    return value;
}

int32_t script_get_integer(lua_State* state, int index)
{
    return static_cast<int32_t>(script_number_to_bits32(script_get_number(state, index)));
}

uint32_t script_get_unsigned(lua_State* state, int index)
{
    return script_number_to_bits32(script_get_number(state, index));
}

int32_t script_get_enum(lua_State* state, int index)
{
    const double value = script_get_number(state, index);
    if (std::trunc(value) != value)  // also refuses NaN and infinities
        script_argument_error(state, index, "whole number");
    return static_cast<int32_t>(script_number_to_bits32(value));
}

bool script_get_boolean(lua_State* state, int index)
{
    if (lua_type(state, index) == LUA_TBOOLEAN)
        return lua_toboolean(state, index) != 0;
    // lua_type does not convert, so the text "1" is refused here although script_get_number takes
    // it.
    if (lua_type(state, index) == LUA_TNUMBER)
        return lua_tonumber(state, index) != 0;
    script_argument_error(state, index, "boolean");
}

const char* script_get_text(lua_State* state, int index)
{
    // lua_tostring turns a number into a string in its stack slot, so later reads of this argument
    // see a string.
    const char* text = lua_isstring(state, index) ? lua_tostring(state, index) : nullptr;
    if (!text)
        script_argument_error(state, index, "string");
    return text;
}
