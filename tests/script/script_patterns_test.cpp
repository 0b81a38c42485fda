// The step-counting pattern functions give what Lua's own give, and a backtracking pattern meets the
// run's time limit.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "script/script_state.h"
#include "tests/script/script_test_owner.h"

namespace {

// Every result of expression (or its error) as text, joined by spaces.
std::string results(lua_State* lua, const std::string& expression)
{
    // The pcall turns a raised error into the results false and the message, so failing
    // expressions are compared like the others. table.pack keeps the count in r.n, since # is not
    // reliable with nils in a list, and tostring is needed because table.concat refuses nil and
    // booleans. string.find('hello', 'l+') becomes "true 3 4".
    const std::string code = "local r = table.pack(pcall(function() return " + expression +
                             " end)) local t = {} for i = 1, r.n do t[i] = tostring(r[i]) end "
                             "result = table.concat(t, ' ')";
    // Text that does not compile ends here; what the expression itself raises is caught by its
    // pcall. The message is copied before the pop, after which Lua may free it.
    if (luaL_dostring(lua, code.c_str()) != LUA_OK) {
        const std::string error = lua_tostring(lua, -1);
        lua_pop(lua, 1);
        return "chunk failed: " + error;
    }
    lua_getglobal(lua, "result");  // push the text
    const std::string text = lua_tostring(lua, -1);
    lua_pop(lua, 1);               // pop it
    return text;
}

// Wraps a gmatch loop in a function called on the spot, because results() takes an expression and
// not a statement. A pattern with fewer than two captures leaves b nil: 'k=v, a=b' gives
// "k,v;a,b", while %a+ gives "one,nil;two,nil;three,nil". Both arguments are pasted between single
// quotes, so they must hold no quote, and a backslash would be read as a Lua escape.
std::string each_match(const char* subject, const char* pattern)
{
    return std::string("(function() local t = {} for a, b in ('") + subject + "'):gmatch('" + pattern +
           "') do t[#t + 1] = tostring(a) .. ',' .. tostring(b) end return table.concat(t, ';') end)()";
}

// No expected values stand here: the plain Lua state supplies them, messages of malformed patterns
// included. An entry must not give back a table or function, whose tostring text holds an address
// that differs between two states.
const char* const EXPRESSIONS[] = {
    "string.find('hello world', 'o w')", "string.find('hello', 'l+')", "string.find('hello', 'xyz')",
    "string.find('a.b', '.', 1, true)", "string.find('a.b', '%.')", "string.find('abc', '', 10)",
    "string.find('abc', 'b', -1)", "string.find('abc', 'b', -10)", "string.find('abc', '')",
    "string.find('  key = value ', '(%w+)%s*=%s*(%w+)')", "string.find('abc', '()b()')",
    "string.match('2024-05-17', '(%d+)-(%d+)-(%d+)')", "string.match('hello', '^h(.-)o$')",
    "string.match('x = [[a]] y', '%[%[(.-)%]%]')", "string.match('THE (quick) fox', '%((%a+)%)')",
    "string.match('f(a(b)c)d', '%b()')", "string.match('THE quick', '%f[%a]%a+', 4)",
    "string.match('abcabc', '(abc)%1')", "string.match('a1b2', '[%d]+')", "string.match('a-z', '[a%-z]+')",
    "string.match(']x]', '[]x]+')", "string.match('abc', '[^b]+')", "string.match('aaa', 'a-b')",
    "string.match('aaab', 'a-b')", "string.match('color colour', 'colou?r', 3)", "string.match('a\\0b', 'a%zb')",
    "string.match('tab\\there', '%s(%S+)')", "string.match('abc', '^(b)')", "string.match('x', '()')",
    "string.match('hello', '.-(l+)(.*)')", "string.match('$10', '^%$(%d+)$')", "string.match('a$b', 'a$b')",
    "string.gsub('hello world', 'o', '0')", "string.gsub('hello world', '(%w+)', '<%1>')",
    "string.gsub('hello', '', '-')", "string.gsub('abc', '%w', '%0%0', 2)", "string.gsub('abc', '^a', 'x')",
    "string.gsub('$x $y', '%$(%w+)', {x = 1, y = false})", "string.gsub('a b', '%w', function(c) return c:upper() end)",
    "string.gsub('a b', '%w', function() return nil end)", "string.gsub('50%', '%%', '%%%%')",
    "string.gsub('abc', 'b', '%2')", "string.gsub('abc', 'b', '%x')", "string.gsub('abc', 'b', true)",
    "string.gsub('abc', 'b', function() return {} end)", "('x'):rep(3):gsub('x', 'y')",
    "string.find('a', '%')", "string.find('a', '[a')", "string.find('a', '(a')", "string.find('a', 'a)')",
    "string.find('a', '%b')", "string.find('a', '%fa')", "string.find('a', '%1')", "string.find('a', '(()')",
    "string.match(string.rep('a', 300), string.rep('(a)', 33))", "string.find(string.rep('a', 10), string.rep('a?', 250))",
    "string.match(nil, 'a')", "string.gsub('a', 'a')",
    // Start positions whose magnitude no integer holds: NaN and the most negative integer.
    "string.find('abc', 'a', 0/0)", "string.find('abc', 'a', -2^63)", "string.find('abc', '%a', -2^63)",
    "string.match('abc', 'c', 0/0)", "string.find('abc', 'c', -2^63 + 1)",
};

}  // namespace

TEST(ScriptPatterns, GiveWhatLuasOwnGive)
{
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    // Declared before the state that points to it, so it is destroyed after that state.
    ScriptTestOwner owner;
    ScriptState state(&owner, 1);
    // The 4 is the number of subject and pattern pairs added below; another pair needs a larger
    // number.
    std::string expressions[sizeof EXPRESSIONS / sizeof EXPRESSIONS[0] + 4];
    std::size_t count = 0;
    for (const char* expression : EXPRESSIONS)
        expressions[count++] = expression;
    // The pairs cover several matches, two captures, an empty pattern that also matches at the
    // end, and a leading ^, which is no anchor in gmatch.
    for (const auto& [subject, pattern] : {std::pair{"one two  three", "%a+"}, {"k=v, a=b", "(%w+)=(%w+)"},
                                           {"abc", ""}, {"^a^", "^a"}})
        expressions[count++] = each_match(subject, pattern);
    for (const std::string& expression : expressions) {
        SCOPED_TRACE(expression);
        const std::string expected = results(plain, expression);
        EXPECT_EQ(results(state.lua(), expression), expected);
    }
    lua_close(plain);
}

TEST(ScriptPatterns, BacktrackingInOneCallMeetsTheTimeLimit)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 1);
    state.set_run_time_limit(0.2);
    // The subjects hold no b, so each pattern tries a huge number of ways to divide the letters
    // before it could fail. The second script catches an error from gsub and then loops forever:
    // the limit has to end the run even so.
    const char* const runaways[] = {
        "string.find(string.rep('a', 3000), string.rep('a*', 6) .. 'b')",
        "pcall(string.gsub, string.rep('a', 3000), string.rep('a-', 6) .. 'b', '') while true do end",
        "for w in string.gmatch(string.rep('a', 3000), string.rep('a?', 5) .. string.rep('a*', 4) .. 'b') do end",
    };
    for (const char* code : runaways) {
        SCOPED_TRACE(code);
        EXPECT_NE(state.run_string(code, "runaway"), 0);
        EXPECT_TRUE(state.last_run_hit_limit());
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(owner.events.empty());
        EXPECT_NE(owner.events.back().text.find("time limit of 0.2 s"), std::string::npos) << owner.events.back().text;
    }
    // The same state must still run scripts after three stopped ones.
    EXPECT_EQ(state.run_string("assert(('a1'):find('%d') == 2)", "after"), 0);  // methods of strings use them too
}
