/*
 * Exercises the script state from the outside: running strings and files, calling global
 * functions, and stopping runs that use too much time or memory. Most tests pair a state with a
 * `ScriptTestOwner`, run a short chunk, and then read the events the owner collected. The owner is
 * declared first, so it outlives the state that sends to it. The first two tests share one table
 * of cases to show that strings and files report alike. The limit tests also check that the state
 * works again after a stop.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <cstdio>
#include <fstream>

#include "script/script_state.h"
#include "tests/script/script_test_owner.h"
#include "tests/support/sim_workspace.h"

namespace {

// One chunk and the single event it must cause, whether it is run as a string or from a file.
struct EventCase {
    const char* label;
    const char* code;
    // Whether the run must return 0.
    bool ok;
    bool error;  // an error event, else a print event
    // Counted from 1 within the chunk, as Lua does.
    int line;
    const char* text;  // a part of the event's text
    // Read by the file test alone, where the name is the full path.
    bool located;      // the text starts with the chunk's name
};

const EventCase EVENT_CASES[] = {
    {"print", "local a = 1\nprint('x', a, nil)\n", true, false, 2, "x\t1\tnil", false},
    {"syntax error", "local a = 1\n\nlocal = 2\n", false, true, 3, "<name> expected", true},
    {"run-time error", "local t\n\nlocal x = t.field\n", false, true, 3, "attempt to index", true},
    {"error with a table", "\n\nerror({})\n", false, true, 3, "error object is a table value", false},
    {"missing end at the end", "if true then\n\n", false, true, 3, "'end' expected", true},
};

void expect_event(const ScriptTestOwner& owner, const EventCase& c)
{
    // The assertion ends this helper before `events[0]` is read from an empty list. It does not
    // end the calling test, which goes on with the next case.
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].type, c.error ? SCRIPT_ERROR_EVENT : SCRIPT_PRINT_EVENT);
    EXPECT_EQ(owner.events[0].line, c.line);
    EXPECT_NE(owner.events[0].text.find(c.text), std::string::npos) << owner.events[0].text;
    // The id given to the state's constructor comes back in each event, so an owner can tell its
    // states apart.
    EXPECT_EQ(owner.events[0].id, 7);
}

}  // namespace

TEST(ScriptState, EventsOfAStringChunkCarryTextAndLine)
{
    for (const EventCase& c : EVENT_CASES) {
        SCOPED_TRACE(c.label);
        ScriptTestOwner owner;
        ScriptState state(&owner, 7);
        ASSERT_TRUE(state.is_ok());
        // The name contains ":1:", which looks like a line number. The event must carry the line
        // from Lua's message instead.
        EXPECT_EQ(state.run_string(c.code, "chunk:1:name") == 0, c.ok);  // a chunk name with a colon
        expect_event(owner, c);
    }
}

TEST(ScriptState, EventsOfAFileCarryTextAndLine)
{
    TempWorkspace workspace;
    for (const EventCase& c : EVENT_CASES) {
        SCOPED_TRACE(c.label);
        // The stream is a temporary and is closed at the end of this statement, so the whole text
        // is on disk before the file is run.
        std::ofstream(workspace.path() + "/main.lua") << c.code;
        ScriptTestOwner owner;
        ScriptState state(&owner, 7);
        EXPECT_EQ(state.run_file(workspace.path() + "/main.lua") == 0, c.ok);
        expect_event(owner, c);
        if (c.located) {
            // `rfind` with position 0 looks at the start alone, so a result of 0 means that the
            // text begins with the path.
            EXPECT_EQ(owner.events[0].text.rfind(workspace.path() + "/main.lua:", 0), 0u);
        }
    }
}

TEST(ScriptState, EmptyChunkNameNamesTheChunkByItsCode)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 7);
    // Joining nil to a string fails at run time. With an empty name Lua calls the chunk by its
    // source, so the "a:9:" inside the code appears in the message ahead of the real line.
    EXPECT_NE(state.run_string("x = \"a:9:\" .. nil", ""), 0);
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].line, 1);  // not the 9 inside the chunk's own text
    EXPECT_EQ(owner.events[0].text.rfind("[string \"x = ", 0), 0u);
}

TEST(ScriptState, MissingFileIsAnError)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 7);
    EXPECT_NE(state.run_file("/nonexistent/main.lua"), 0);
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].type, SCRIPT_ERROR_EVENT);
}

TEST(ScriptState, GlobalFunctionMissingRanOrFailedAndTheStackStays)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 7);
    ASSERT_EQ(state.run_string("calls = 0\nfunction tick() calls = calls + 1 end\n"
                               "function broken()\n  error('stop')\nend\n",
                               "main"),
              0);
    // Taken after the setup, so the loop must leave the stack exactly here. With 2000 rounds a
    // single value left behind per call would add up to thousands.
    const int depth = lua_gettop(state.lua());
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(state.set_global_integer("run_flag", i));
        ASSERT_EQ(state.call_global_function("tick"), ScriptCallResult::RAN);
        ASSERT_EQ(state.call_global_function("absent"), ScriptCallResult::MISSING);
        ASSERT_EQ(state.call_global_function("broken"), ScriptCallResult::FAILED);
    }
    EXPECT_EQ(lua_gettop(state.lua()), depth);
    EXPECT_EQ(owner.events.size(), 2000u);  // one error per failed call, none for the missing one
    EXPECT_EQ(owner.events.back().line, 4);
    // The name "main" has no leading = sign, so Lua shows it as [string "main"] in front of the
    // line.
    EXPECT_NE(owner.events.back().text.find("\"main\"]:4: stop"), std::string::npos);

    // `tick` ran once per round, and the flag holds the last value set, 1999.
    ASSERT_EQ(state.run_string("assert(calls == 2000 and run_flag == 1999)", "check"), 0);
    // `calls` exists but is a number. That is a failure, while `MISSING` is kept for a global that
    // is not there.
    EXPECT_EQ(state.call_global_function("calls"), ScriptCallResult::FAILED);  // not a function
}

TEST(ScriptState, EmptyClosedAndMovedStatesFailQuietly)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 7);
    // The Lua state changes hands here, and the calls on `state` below are made on purpose: a
    // state that has been moved from must answer with failure and not crash.
    ScriptState moved(std::move(state));
    EXPECT_FALSE(state.is_ok());
    EXPECT_NE(state.run_string("x = 1", "c"), 0);
    EXPECT_EQ(state.call_global_function("x"), ScriptCallResult::FAILED);
    EXPECT_EQ(moved.run_string("print(1)", "c"), 0);  // still tells the same owner
    moved.close();
    EXPECT_NE(moved.run_string("x = 1", "c"), 0);
    // The one event is the print. The failed runs on the moved-from and the closed state told the
    // owner nothing.
    EXPECT_EQ(owner.events.size(), 1u);
}

TEST(ScriptState, ScriptsGetTheStandardLibrary)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 7);
    EXPECT_EQ(state.run_string("assert(string.format('%d', 3) == '3' and math.floor(2.5) == 2 and io and os)", "c"), 0);
}

TEST(ScriptErrorLine, Cases)
{
    struct Case { const char* message; int line; };
    // The line number comes after the chunk name, so digits inside a quoted [string "..."] name
    // are passed over: the second case gives 5, not 3. A missing closing quote, a missing number
    // or an empty place between two colons gives 0.
    const Case cases[] = {
        {"main:12: text", 12},
        {"[string \"a:3: b\"]:5: text", 5},
        {"/tmp/x.lua:7: near ':'", 7},
        {"no line here", 0},
        {"[string \"unterminated", 0},
        {"main:: x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(script_error_line(c.message), c.line);
    }
}

TEST(ScriptState, RunsEndAtTheirTimeLimitEvenWhenTheScriptCatchesTheError)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 7);
    state.set_run_time_limit(0.2);
    // Each chunk tries to outlast the limit in its own way. In the second, the outer loop starts
    // the work again each time `pcall` has caught the stop. The coroutine case matters because Lua
    // keeps hooks per coroutine.
    const char* const runaways[] = {
        "while true do end",
        "while true do pcall(function() while true do end end) end",
        "local function f() return f() end f()",  // a proper tail call: never a stack overflow
        "pcall(debug.sethook) while true do end",  // the limit's hook stays
        "pcall(debug.sethook, function() end, '', 0) while true do end",
        "local co = coroutine.create(function() while true do end end) pcall(debug.sethook, co) coroutine.resume(co) "
        "while true do end",
        "pcall(require('debug').sethook) while true do end",
    };
    for (const char* code : runaways) {
        SCOPED_TRACE(code);
        // Cleared per chunk, so the message checked below cannot come from the one before.
        owner.events.clear();
        EXPECT_NE(state.run_string(code, "runaway"), 0);
        EXPECT_TRUE(state.last_run_hit_limit());
        ASSERT_FALSE(owner.events.empty());
        EXPECT_NE(owner.events.back().text.find("time limit of 0.2 s"), std::string::npos) << owner.events.back().text;
        EXPECT_EQ(state.run_string("x = 1", "after"), 0);  // the next run starts afresh
        EXPECT_FALSE(state.last_run_hit_limit());
    }
    // A run inside the error event (the operator's error box lets timers run) must not hide the stop.
    bool nested = false;
    // wxWidgets calls the handler bound last first, so this one runs before the owner's own.
    // `Skip` passes the event on so that it is still recorded. `nested` stops the inner run from
    // being repeated after it has succeeded.
    owner.Bind(SCRIPT_ERROR_EVENT, [&](ScriptEvent& event) {
        if (!nested)
            nested = state.run_string("x = 2", "timer") == 0;
        event.Skip();
    });
    EXPECT_NE(state.run_string("while true do end", "runaway"), 0);
    EXPECT_TRUE(nested);
    // The inner run ended normally, but the outer one was stopped, and the flag must speak for the
    // outer one.
    EXPECT_TRUE(state.last_run_hit_limit());
    // Time spent waiting outside Lua (a modal dialog, a device call) is not the script's.
    const lua_CFunction wait = [](lua_State*) -> int {
        // 300 * 1000 * 1000 nanoseconds are 0.3 s, longer than the limit of 0.2 s.
        timespec pause{0, 300 * 1000 * 1000};
        nanosleep(&pause, nullptr);
        return 0;
    };
    lua_register(state.lua(), "wait", wait);
    // The loop after the wait gives the limit's check a chance to run when the clock on the wall
    // is already past 0.2 s.
    EXPECT_EQ(state.run_string("wait() local n = 0 for i = 1, 1000 do n = n + i end", "waits"), 0);
}

TEST(ScriptState, MemoryBeyondTheLimitStopsTheRunNamingTheLimit)
{
    ScriptTestOwner owner;
    ScriptState state(&owner, 7);
    // 32u << 20 is 33554432 bytes, which the message gives as 32 MiB.
    state.set_memory_limit(32u << 20);
    // The string starts at one byte and doubles, so after 25 rounds it alone would fill the limit.
    // The run ends after a few steps and does not depend on the time limit.
    EXPECT_NE(state.run_string("local s = 'x' while true do s = s .. s end", "doubling"), 0);
    EXPECT_TRUE(state.last_run_hit_limit());
    ASSERT_FALSE(owner.events.empty());
    EXPECT_NE(owner.events.back().text.find("memory limit of 32 MiB"), std::string::npos) << owner.events.back().text;
    // What the script freed is usable again, and a caught failure that recovers is no stop.
    EXPECT_EQ(state.run_string("collectgarbage() t = {} for i = 1, 1000 do t[i] = i end", "after"), 0);
    // `pcall` must return false here, which shows that the allocation did fail inside a run that
    // still counts as successful.
    EXPECT_EQ(state.run_string("assert(not pcall(function() local s = 'x' while true do s = s .. s end end))", "caught"),
              0);
    EXPECT_FALSE(state.last_run_hit_limit());
}
