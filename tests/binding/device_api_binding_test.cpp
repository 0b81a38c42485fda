/*
 * Checks how device records and constants look to Lua scripts. The fixture registers the binding,
 * creates a script state, stores C++ structs in it as globals and runs short Lua chunks over them;
 * an empty string from a run means that its asserts held. Other tests walk the class list or the
 * constant list in C++ and build one chunk per method or look up one field per constant. The
 * registration is shared by the whole process, while each test gets a script state of its own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "device/device_api_binding.h"
#include "device/device_api_constants.h"
#include "script/script_state.h"
#include "tests/script/script_test_owner.h"

namespace {

class DeviceApiBindingTest : public ::testing::Test {
protected:
    DeviceApiBindingTest()
    {
        // The result is ignored: it is false as soon as an earlier test in the same process has
        // registered the binding.
        device_api_binding_init();
        state = ScriptState(&owner, 1);
    }
    // Runs code; its result is the one error text, or "" when it ran.
    std::string run(const std::string& code)
    {
        // Without this, an event of an earlier run would be reported as the error of this one.
        owner.events.clear();
        const int status = state.run_string(code, "test");
        // A failed run that reported nothing gives "no event", so that a lost error text cannot
        // pass for success.
        return status == 0 ? std::string() : owner.events.empty() ? "no event" : owner.events[0].text;
    }
    template <typename Record>
    void hand(const char* global, const Record& record)
    {
        device_push_record(state.lua(), record);
        // Pops the record that was just pushed, so the Lua stack is level again after each call.
        lua_setglobal(state.lua(), global);
    }
    // Declared before the state, which is given its address, so that it is destroyed after the
    // state.
    ScriptTestOwner owner;
    ScriptState state;
};

}  // namespace

TEST_F(DeviceApiBindingTest, RegisteredOnceWithItsClassesInOrder)
{
    // The fixture has already registered the binding, so this second call must refuse and add
    // nothing.
    EXPECT_FALSE(device_api_binding_init());
    int found = 0;
    for (const ScriptBinding* binding : script_registered_bindings())
        found += binding == &device_api_binding();
    EXPECT_EQ(found, 1);
    EXPECT_LE(device_api_binding().namespace_name().size(), 5u);

    struct Expected { const char* name; std::size_t methods; };
    const Expected expected[] = {
        {"DeviceValueRecordE", 9}, {"DeviceValueRecordD", 21}, {"DeviceTextPairRecord", 4},
        {"DeviceLargeRecordA", 8}, {"DeviceTextPairRecordD", 7}, {"DeviceValueRecordA", 14},
        {"DeviceValueRecordB", 13}, {"DeviceValueRecordC", 14}, {"DeviceEntryInfo", 7},
        {"DeviceLargeRecordB", 3}, {"DeviceTextPairRecordC", 6}, {"DeviceTextPairRecordB", 6},
        {"DeviceLargeRecordD", 10}, {"DeviceLargeRecordC", 3}};
    int count = 0;
    const ScriptClass* classes = device_api_class_list(count);
    // Stops the test on a mismatch, because the loop below uses the same index for the 14 expected
    // rows.
    ASSERT_EQ(count, 14);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(classes[i].name, expected[i].name);
        EXPECT_EQ(classes[i].method_count, expected[i].methods);
        EXPECT_EQ(classes[i].delete_object, &device_record_delete);
    }
    // The list ends with an entry without a name, which the count leaves out.
    EXPECT_EQ(classes[14].name, nullptr);
}

TEST_F(DeviceApiBindingTest, AccessorsConvertEachFieldKind)
{
    DeviceTextPairRecord pair{};
    std::strcpy(pair.name, "axis");
    std::memset(pair.display_text, 'n', sizeof pair.display_text);  // full, no zero byte
    hand("pair", pair);
    DeviceTextPairRecordC pair_c{};
    std::strcpy(pair_c.name, "axis");
    std::memset(pair_c.display_text, 'n', sizeof pair_c.display_text);
    // The top bit is set on purpose: a sign-extending conversion would give another address than
    // child_pointer on a 64-bit system.
    pair_c.child = 0x80000001u;
    hand("pair_c", pair_c);
    DeviceTextPairRecordB pair_b{};
    // The signed -1 and the unsigned 0xFFFFFFFF must come back as -1 and 4294967295.
    pair_b.value_a = -1;
    pair_b.value_c = 0xFFFFFFFFu;
    hand("pair_b", pair_b);
    DeviceValueRecordA values{};
    // Any nonzero flag reads as true, not just 1, hence the values 2 and -1.
    values.flag_a = 0;
    values.flag_b = 2;
    values.flag_c = -1;
    values.value_a = -0.25;
    hand("values", values);
    DeviceEntryInfo info{};
    std::strcpy(info.path, "/dev/a");
    hand("info", info);
    lua_pushlightuserdata(state.lua(), reinterpret_cast<void*>(uintptr_t{0x80000001u}));
    lua_setglobal(state.lua(), "child_pointer");

    // Two classes read their name differently: DeviceTextPairRecord gives the whole array, 4
    // letters and 76 zero bytes, while DeviceTextPairRecordC stops at the first zero byte. A
    // display text without a zero byte must end after its 80 characters in both. The last assert
    // calls the accessor through the class table, with the record as a plain argument.
    EXPECT_EQ(run("local ns = " + std::string(DEVICE_API_NAMESPACE) + "\n"
                  "assert(pair:name() == 'axis' .. string.rep('\\0', 76))\n"
                  "assert(pair:display_text() == string.rep('n', 80))\n"
                  "assert(pair_c:name() == 'axis')\n"
                  "assert(pair_c:display_text() == string.rep('n', 80))\n"
                  "assert(pair_c:child() == child_pointer and type(pair_c:child()) == 'userdata')\n"
                  "assert(pair_b:value_c() == 4294967295 and pair_b:value_a() == -1)\n"
                  "assert(values:flag_a() == false and values:flag_b() == true and values:flag_c() == true)\n"
                  "assert(values:value_a() == -0.25)\n"
                  "assert(#info:path() == 256 and info:path():sub(1, 6) == '/dev/a' and #info:label() == 80)\n"
                  "assert(ns.DeviceTextPairRecord.name(pair) == pair:name())\n"),
              "");
}

TEST_F(DeviceApiBindingTest, ElementIndexIsChecked)
{
    DeviceTextPairRecordD child{};
    for (int k = 0; k < 12; ++k)
        child.values[k] = 100u + static_cast<uint32_t>(k);
    // The last element holds the largest 32-bit value, which checks the upper end of the index
    // range and the unsigned reading at once.
    child.values[11] = 0xFFFFFFFFu;
    hand("child", child);
    // The index is cut towards zero before it is checked: 1.9 picks element 1, which holds 101,
    // and -0.5 picks element 0.
    EXPECT_EQ(run("assert(child:values(0) == 100 and child:values(11) == 4294967295)\n"
                  "assert(child:values(1.9) == 101 and child:values(-0.5) == 100)"),
              "");
    // With 12 elements, 12 is the first index past the end and -1 the first whole one below; 0/0
    // and 1/0 are NaN and infinity in Lua.
    for (const char* index : {"12", "-1", "0/0", "1/0", "nil"}) {
        SCOPED_TRACE(index);
        EXPECT_NE(run(std::string("child:values(") + index + ")").find("bad argument #1 to 'values'"),
                  std::string::npos);
    }
}

TEST_F(DeviceApiBindingTest, WrongOrMissingRecordIsAnArgumentError)
{
    hand("pair", DeviceTextPairRecord{});
    hand("info", DeviceEntryInfo{});
    struct Case { const char* code; const char* error; };
    // The message names the type that was found, and it tells nil from an argument left out.
    // child_pointer_missing is a global that was never set, so it counts as nil.
    const Case cases[] = {
        {"dev.DeviceEntryInfo.name(pair)", "bad argument #1 to 'name' (DeviceEntryInfo expected, got userdata)"},
        {"dev.DeviceEntryInfo.name(nil)", "bad argument #1 to 'name' (DeviceEntryInfo expected, got nil)"},
        {"dev.DeviceEntryInfo.name()", "(DeviceEntryInfo expected, got no value)"},
        {"dev.DeviceEntryInfo.name(5)", "(DeviceEntryInfo expected, got number)"},
        {"dev.DeviceEntryInfo.name(child_pointer_missing)", "(DeviceEntryInfo expected, got nil)"},
        {"dev.DeviceTextPairRecordD.values(info, 0)", "(DeviceTextPairRecordD expected, got userdata)"},
        {"pair.visible = 1", "attempt to index global 'pair' (a userdata value)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NE(run(c.code).find(c.error), std::string::npos) << run(c.code);
    }
}

TEST_F(DeviceApiBindingTest, EveryClassIsUsableAndOpaqueFieldsReadZeroWithoutArgument)
{
    const auto hand_all = [this](auto... records) {
        // The comma fold runs from left to right, so the first record becomes record0, the second
        // record1 and so on.
        int place = 0;
        (hand(("record" + std::to_string(place++)).c_str(), records), ...);
    };
    // The order must be that of the class list: the loop below calls the methods of classes[place]
    // on the record with the same number.
    hand_all(DeviceValueRecordE{}, DeviceValueRecordD{}, DeviceTextPairRecord{}, DeviceLargeRecordA{},
             DeviceTextPairRecordD{}, DeviceValueRecordA{}, DeviceValueRecordB{}, DeviceValueRecordC{},
             DeviceEntryInfo{}, DeviceLargeRecordB{}, DeviceTextPairRecordC{}, DeviceTextPairRecordB{},
             DeviceLargeRecordD{}, DeviceLargeRecordC{});
    int count = 0;
    const ScriptClass* classes = device_api_class_list(count);
    std::size_t methods = 0;
    for (int place = 0; place < count; ++place) {
        for (std::size_t m = 0; m < classes[place].method_count; ++m) {
            const std::string method = classes[place].methods[m].name;
            SCOPED_TRACE(std::string(classes[place].name) + ":" + method);
            ++methods;
            // The 0 is for the accessors that take an element index; the others get it too. A flag
            // that reads false passes, since only nil fails.
            EXPECT_EQ(run("assert(record" + std::to_string(place) + ":" + method + "(0) ~= nil)"), "");
            // Opaque fields share this one function, which gives 0 even when it is called without
            // a record.
            if (classes[place].methods[m].function == &device_record_get_unexposed) {
                EXPECT_EQ(run("assert(dev." + std::string(classes[place].name) + "." + method + "() == 0)"), "");
            }
        }
    }
    // The sum of the method counts in the registration test, so a new method changes both.
    EXPECT_EQ(methods, 125u);
}

TEST_F(DeviceApiBindingTest, ScriptsReadEveryConstant)
{
    const std::vector<ScriptConstant>& constants = device_api_constants();
    std::set<std::string> names;
    lua_State* lua = state.lua();
    // The module table stays on top of the stack during the loop; each pass pops the value it
    // read, so that index -1 means the table again.
    lua_getglobal(lua, DEVICE_API_NAMESPACE);
    for (const ScriptConstant& constant : constants) {
        SCOPED_TRACE(constant.name);
        // A second constant of the same name would replace the first in the Lua table, so names
        // must be unique.
        EXPECT_TRUE(names.insert(constant.name).second);
        lua_getfield(lua, -1, constant.name);
        EXPECT_EQ(lua_tonumber(lua, -1), constant.value);
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
    // The loop compares the module only with the list it was made from; these literals pin the
    // numbers themselves.
    EXPECT_EQ(run("assert(dev.ENTRY_DEVICE_GET_POSITION == 13 and dev.ENTRY_DEVICE_E387_IIS == 387)\n"
                  "assert(dev.DEVICE_API_NOT_LOADED == -17 and dev.DEVICE_API_ENTRY_MISSING == -13)\n"
                  "assert(dev.DEVICE_EVENT_1029 == 1029 and dev.DEVICE_SIGNAL_1145 == 1145)\n"
                  "assert(dev.DEVICE_UNIT_DISPLAY == 210 and dev.DEVICE_FEATURE_MODEL_D == 0x200000)\n"
                  "assert(dev.DEVICE_PARAMETER_0_5 == 5206 and dev.DEVICE_PARAMETER_1_0 == 5110)\n"
                  "assert(dev.DEVICE_PARAMETER_7_0 == 5321 and dev.DEVICE_PARAMETER_8_0 == 7001)\n"
                  "assert(dev.DEVICE_PARAMETER_127_5 == 9386)"),
              "");
}

TEST(DeviceParameterNumber, OneCellPerNumber)
{
    // The set refuses a number it already holds, so all 768 cells, 128 rows of 6, must differ.
    std::set<int> numbers;
    for (int row = 0; row < 128; ++row)
        for (int axis = 0; axis < 6; ++axis)
            EXPECT_TRUE(numbers.insert(device_parameter_number(row, axis)).second) << row << "," << axis;
}

TEST_F(DeviceApiBindingTest, ForgedOrCollectedRecordsReadNothing)
{
    hand("info", DeviceEntryInfo{});
    hand("pair", DeviceTextPairRecord{});
    // A class's metatable on a userdata of another kind, or a record whose collector already ran.
    const char* const prelude = "local mt = debug.getmetatable(info)\n"
                                "forged = debug.setmetatable(io.tmpfile(), mt)\n"
                                "big = debug.setmetatable(debug.getregistry()._LOADED.io.stdout, mt)\n";
    // The cases below need forged and big, so the test ends here if they could not be made.
    ASSERT_EQ(run(prelude), "");
    // The last case runs the collector function twice by hand: the second run must do no harm, and
    // the accessor must then refuse the emptied record.
    const char* const cases[] = {
        "forged:name()", "big:label()", "dev.DeviceEntryInfo.path(forged)",
        "local gc = debug.getmetatable(pair).__gc; gc(pair); gc(pair); pair:name()",
    };
    for (const char* code : cases) {
        SCOPED_TRACE(code);
        EXPECT_NE(run(code).find("expected, got userdata"), std::string::npos) << run(code);
    }
    // Lets the real collector meet forged and the pair that was already emptied by hand. It takes
    // two passes, because Lua frees a userdata with a finalizer only in a cycle after the one that
    // ran it.
    EXPECT_EQ(run("forged = nil; big = nil; pair = nil; collectgarbage(); collectgarbage()"), "");
    // A genuine record of the class whose metatable was borrowed must still be readable.
    EXPECT_EQ(run("assert(#info:path() == 256)"), "");
}
