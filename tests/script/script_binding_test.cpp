/*
 * Registers small tables of C functions, constants and classes as bindings and checks what Lua
 * scripts then see of them: values, object lifetime and error texts. Registration is shared by the
 * whole process, while each ScriptState is built afresh and picks up the bindings known at that
 * moment. The first test counts the registered bindings, so none may have been registered before
 * it in the same process.
 */
#include <gtest/gtest.h>

#include "script/script_arguments.h"
#include "script/script_binding.h"
#include "script/script_state.h"
#include "tests/script/script_test_owner.h"

namespace {

// Both ids start at zero and are reached through the pointers in TEST_CLASSES. After registration
// the first test expects a non-zero id for Counter that differs from the one for Other.
int counter_type_id = 0;
int other_type_id = 0;
// Nothing resets this count, so the exact numbers below hold only while a single test creates
// objects.
int deleted = 0;

// Objects of both script classes hold this struct, so only the type check can tell a Counter from
// an Other.
struct Counter {
    int value;
};

// Receives the address of the stored pointer, so it can clear it after the delete. A second call
// for the same object would delete null, which is harmless, but would still raise the count and
// fail the test.
void delete_counter(void** object)
{
    delete static_cast<Counter*>(*object);
    *object = nullptr;
    ++deleted;
}

// Declared ahead because the two depend on each other: counter_value names the class for its type
// check, and the class table lists counter_value among its methods.
extern const ScriptClass TEST_CLASSES[];

int counter_value(lua_State* state)
{
    // The object is argument 1, which is why counter:value() and tst.Counter.value(counter) both
    // work.
    lua_pushinteger(state, static_cast<Counter*>(script_get_object(state, 1, TEST_CLASSES[0]))->value);
    return 1;
}

int twice(lua_State* state)
{
    lua_pushnumber(state, 2 * script_get_number(state, 1));
    return 1;
}

const ScriptFunction COUNTER_METHODS[] = {{"value", script_boundary<counter_value>}};
const ScriptClass TEST_CLASSES[] = {
    {"Counter", COUNTER_METHODS, 1, &counter_type_id, delete_counter},
    {"Other", nullptr, 0, &other_type_id, delete_counter},
};
const ScriptFunction TEST_FUNCTIONS[] = {{"twice", script_boundary<twice>}};
// 4294967295 does not fit a signed 32-bit integer and -17 does not fit an unsigned one, so a
// constant narrowed to either would show.
const ScriptConstant TEST_CONSTANTS[] = {{"LIMIT", 4294967295.0}, {"NEGATIVE", -17}};

// The tables are passed as bare pointers with counts written by hand, so a row added to a table
// also needs its count raised here.
class TestBinding : public ScriptBinding {
public:
    TestBinding()
    {
        set_names("test", "tst");
        set_functions(TEST_FUNCTIONS, 1);
        set_constants(TEST_CONSTANTS, 2);
        set_classes(TEST_CLASSES, 2);
        init_binding();
    }
};

class OtherBinding : public ScriptBinding {
public:
    OtherBinding()
    {
        set_names("other", "tst");  // shares the namespace table
        // Skips LIMIT and offers only NEGATIVE. Both bindings then put the same name with the same
        // value into tst, so their order does not matter.
        set_constants(TEST_CONSTANTS + 1, 1);
        init_binding();
    }
};

}  // namespace

TEST(ScriptBinding, RegisteredOnceInOrderAndSeenByEveryNewState)
{
    // The registry keeps the address of the binding, as the comparison below shows, so the object
    // must outlive this test.
    static TestBinding binding;
    static OtherBinding other;
    ScriptTestOwner owner;
    ScriptState before(&owner, 1);
    EXPECT_TRUE(script_register_binding(binding));
    EXPECT_FALSE(script_register_binding(binding));
    EXPECT_TRUE(script_register_binding(other));
    ASSERT_EQ(script_registered_bindings().size(), 2u);
    EXPECT_EQ(script_registered_bindings()[0], &binding);
    EXPECT_NE(counter_type_id, 0);
    EXPECT_NE(counter_type_id, other_type_id);

    EXPECT_NE(before.run_string("assert(tst)", "c"), 0);  // made before the registration
    // Two states in turn show that the first one does not use up the registration.
    for (int i = 0; i < 2; ++i) {
        ScriptState state(&owner, 1);
        EXPECT_EQ(state.run_string("assert(tst.twice(21) == 42 and tst.LIMIT == 4294967295 and tst.NEGATIVE == -17)\n"
                                   "assert(type(tst.Counter.value) == 'function')",
                                   "c"),
                  0);
    }
    // The one event is the failed assert in the older state; the successful runs add none.
    EXPECT_EQ(owner.events.size(), 1u);
}

TEST(ScriptBinding, ObjectsAreTypeCheckedAndFreedWhenCollected)
{
    static TestBinding binding;
    script_register_binding(binding);
    ScriptTestOwner owner;
    {
        // The inner block ends the state before the last check, so that objects still held by
        // globals are freed by then.
        ScriptState state(&owner, 1);
        lua_State* lua = state.lua();
        // Lua's collector owns the new object from here on and frees it through delete_counter, so
        // the test must not delete it.
        script_push_object(lua, TEST_CLASSES[0], new Counter{5});
        lua_setglobal(lua, "counter");
        script_push_object(lua, TEST_CLASSES[1], new Counter{6});
        lua_setglobal(lua, "other");
        // Lua's getmetatable returns the __metatable field when there is one, so a script gets the
        // class name and not the table itself.
        EXPECT_EQ(state.run_string("assert(counter:value() == 5 and tst.Counter.value(counter) == 5)\n"
                                   "assert(getmetatable(counter) == 'Counter')",
                                   "c"),
                  0);
        struct Case { const char* code; const char* text; };
        const Case cases[] = {
            {"tst.Counter.value(other)", "bad argument #1 to 'value' (Counter expected, got userdata)"},
            {"tst.Counter.value(nil)", "bad argument #1 to 'value' (Counter expected, got nil)"},
            {"tst.Counter.value()", "bad argument #1 to 'value' (Counter expected, got no value)"},
            {"tst.Counter.value(io.stdout)", "bad argument #1 to 'value' (Counter expected, got userdata)"},
            {"other.value(counter)", "attempt to call field 'value'"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            owner.events.clear();
            EXPECT_NE(state.run_string(c.code, "c"), 0);
            ASSERT_EQ(owner.events.size(), 1u);
            EXPECT_NE(owner.events[0].text.find(c.text), std::string::npos) << owner.events[0].text;
        }
        // The global was the last reference to the Counter, so a full collection frees it. The
        // Other object is still held by its own global, hence 1 and not 2.
        EXPECT_EQ(state.run_string("counter = nil; collectgarbage()", "c"), 0);
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 2);  // the rest goes with the state
}

TEST(ScriptBinding, RequireGivesTheModuleAndErrorsNameItsFunctionHoweverReached)
{
    static TestBinding binding;
    script_register_binding(binding);
    ScriptTestOwner owner;
    ScriptState state(&owner, 1);
    EXPECT_EQ(state.run_string("local t = require('tst')\nassert(t == tst and package.loaded.tst == tst)", "c"), 0);
    // The same function is reached as a table field, through a local, after a caught error and as
    // a tail call. Lua's own call information would give 'f' for the local and no name for the
    // tail call, yet the message must stay the same. The third case also shows that an error
    // caught by pcall is not reported to the owner.
    const char* const calls[] = {"tst.twice('x')", "local f = tst.twice; f('x')", "assert(not pcall(tst.twice, 'x')); tst.twice('x')",
                                 "return tst.twice('x')"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        owner.events.clear();
        // With the leading "=" Lua uses the rest of the chunk name as it stands, which gives the
        // "c:1:" at the start of the message.
        EXPECT_NE(state.run_string(call, "=c"), 0);
        ASSERT_EQ(owner.events.size(), 1u);
        EXPECT_EQ(owner.events[0].text, "c:1: bad argument #1 to 'tst.twice' (number expected, got string)");
    }
    owner.events.clear();
    // Level 0 keeps error() from adding a position, so the caught message is passed on unchanged.
    // The result 2 is Lua's code for a runtime error.
    ASSERT_EQ(state.run_string("local ok, message = pcall(tst.twice, 'x'); error(message, 0)", "=c"), 2);
    EXPECT_NE(owner.events.at(0).text.find("bad argument #1 to 'tst.twice'"), std::string::npos);
}
