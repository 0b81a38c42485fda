/*
 * Checks how values cross from Lua to C++: numbers folded into 32 bits, text turned into wide
 * strings, and arguments fetched by type with Lua's own style of error message. The first two
 * tests call the conversions directly with tables of edge cases. The last one wraps two small C
 * functions in `script_boundary`, registers them in a bare Lua state and runs one-line chunks
 * against them. A counter of destroyed objects shows that C++ cleanup happens even when a getter
 * fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "script/script_arguments.h"
#include "script/script_event.h"

TEST(ScriptNumberToBits32, WrapsWithoutUndefinedBehaviour)
{
    struct Case { double value; uint32_t bits; };
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is dropped first and the rest is taken modulo 2^32: 4294967297.5 becomes
    // 4294967297 and then 1, and -4294967297 becomes -1, which is 0xFFFFFFFF. 9.3e18 lies above
    // the largest `int64_t`, so a plain cast through that type would be undefined. 1e300 is a
    // multiple of 2^32 and gives 0, as do NaN and the infinities.
    const Case cases[] = {
        {0, 0}, {1.9, 1}, {-1.9, 0xFFFFFFFFu}, {-1, 0xFFFFFFFFu}, {2147483648.0, 0x80000000u},
        {-2147483648.0, 0x80000000u}, {4294967295.0, 0xFFFFFFFFu}, {4294967296.0, 0}, {4294967297.5, 1},
        {-4294967297.0, 0xFFFFFFFFu}, {9.3e18, static_cast<uint32_t>(9300000000000000000ull)},
        {1e300, 0}, {-1e300, 0}, {std::nan(""), 0}, {inf, 0}, {-inf, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(script_number_to_bits32(c.value), c.bits);
    }
}

TEST(ScriptTextToWx, InvalidBytesDoNotBlankTheText)
{
    struct Case { std::string bytes; std::wstring text; };
    // Each byte that cannot be decoded becomes one U+FFFD, so a three-byte character cut after two
    // bytes gives two of them. The literal "a\xFF" "b" is split because the hex escape would
    // otherwise take the b as a further digit. The explicit length 6 keeps the text after the
    // embedded null.
    const Case cases[] = {
        {"plain", L"plain"},
        {"\xC3\xA4x", L"\u00E4x"},
        {"a\xFF" "b", L"a\uFFFDb"},
        {"cut \xE2\x82", L"cut \uFFFD\uFFFD"},
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},  // a surrogate is not UTF-8
        {std::string("nul\0in", 6), std::wstring(L"nul\0in", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(script_text_to_wx(c.bytes).ToStdWstring(), c.text);
    }
}

namespace {

// Reset before each chunk, so a count of 1 belongs to that chunk alone.
int destroyed = 0;
struct Tracked {
    std::string heap = std::string(200, 'x');  // leaks under the sanitizer if its destructor is skipped
    ~Tracked() { ++destroyed; }
};

// A body that holds a C++ object while a getter fails.
int typed_body(lua_State* state)
{
    // A Lua error that jumps out of a C function can skip destructors. This object must be gone
    // before the error is raised, which is what the wrapper is tested for.
    Tracked tracked;
    // Arguments are fetched from the last to the first, so with several bad ones the highest
    // number is reported: `typed(nil, nil, 's', false)` complains about #2, not #1.
    const bool flag = script_get_boolean(state, 4);
    const char* text = script_get_text(state, 3);
    const int32_t integer = script_get_integer(state, 2);
    const double number = script_get_number(state, 1);
    // Lua's own formatter reads an `int` for `%d`, hence the cast, and writes `%f` the way Lua
    // prints numbers, as in 1.5.
    lua_pushfstring(state, "%f %d %s %d", number, static_cast<int>(integer), text, flag ? 1 : 0);
    return 1;
}

int enum_body(lua_State* state)
{
    lua_pushinteger(state, script_get_enum(state, 1));
    return 1;
}

}  // namespace

TEST(ScriptArguments, GettersRaiseTheArgumentErrorAfterCppObjectsAreGone)
{
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    lua_pushcfunction(state, script_boundary<typed_body>);
    lua_setglobal(state, "typed");
    lua_pushcfunction(state, script_boundary<enum_body>);
    lua_setglobal(state, "whole");
    struct Case { const char* code; const char* result; };  // result: the value, or the error text
    // Lua's usual conversions still apply, so '2' passes as a number and 4 as text, while 0 counts
    // as false for the boolean. -2.7 is cut to -2. In `t:f(...)` the table itself is argument 1,
    // which gives the "bad self" wording, and the call stands on the chunk's second line.
    const Case cases[] = {
        {"return typed(1.5, -2.7, 'a', true)", "1.5 -2 a 1"},
        {"return typed('2', 3, 4, 0)", "2 3 4 0"},
        {"return typed(1, 2, 'a')", "c:1: bad argument #4 to 'typed' (boolean expected, got no value)"},
        {"return typed(1, 2, nil, 'x')", "c:1: bad argument #4 to 'typed' (boolean expected, got string)"},
        {"return typed(1, 2, {}, false)", "c:1: bad argument #3 to 'typed' (string expected, got table)"},
        {"return typed(nil, nil, 's', false)", "c:1: bad argument #2 to 'typed' (number expected, got nil)"},
        {"return typed('x', 1, 's', false)", "c:1: bad argument #1 to 'typed' (number expected, got string)"},
        {"local t = {f = typed}\nreturn t:f(1, 's', true)", "c:2: calling 'f' on bad self (number expected, got table)"},
        {"return whole(-3)", "-3"},
        {"return whole(2.5)", "c:1: bad argument #1 to 'whole' (whole number expected, got number)"},
        {"return whole(0/0)", "c:1: bad argument #1 to 'whole' (whole number expected, got number)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        destroyed = 0;
        ASSERT_EQ(luaL_loadbuffer(state, c.code, std::strlen(c.code), "=c"), LUA_OK);
        // The status is not needed: success and failure both leave one value, the result or the
        // message, and the comparison below tells them apart.
        lua_pcall(state, 0, 1, 0);
        EXPECT_STREQ(lua_tostring(state, -1), c.result);
        lua_pop(state, 1);
        // The prefix picks the direct calls of `typed`. `whole` holds no tracked object, and the
        // method-call case starts with `local`, so neither is counted.
        if (std::strncmp(c.code, "return typed", 12) == 0) {
            EXPECT_EQ(destroyed, 1);
        }
    }
    // One value was popped per chunk, so an empty stack shows that neither path left something
    // behind.
    EXPECT_EQ(lua_gettop(state), 0);
    lua_close(state);
}
