/*
 * Evaluates Lua expressions that call the dev functions and compares both ends: the results the
 * script sees, as text, and the inputs the simulated device recorded. Most behaviour is covered by
 * a table of cases, each of which resets the simulator, presets the device's answers, runs its
 * expression and then reads the call log. The other tests check the registered functions against
 * the entry table, the storage behind a pointer input, the global getters and a short jog script.
 * The last one puts a stub into the entry table to see how a text without a terminator is read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "device/device_api_constants.h"
#include "device/device_entry_numbers.h"
#include "device/device_entry_table.h"
#include "device/device_loader.h"
#include "device/device_script_functions.h"
#include "device/device_script_globals.h"
#include "tests/binding/script_device_fixture.h"
#include "tests/support/sim_call_log.h"

namespace {

// The fixture base is built with the simulator library before the constructor body runs sim_reset.
// GoogleTest builds a new object for each test, so each one starts after a reset.
class ScriptDeviceFunctions : public ::testing::Test, public ScriptDeviceFixture {
protected:
    ScriptDeviceFunctions() : ScriptDeviceFixture(SIMULATOR_LIBRARY) { sim_reset(); }
    // The inputs the device got at its last call of entry number, or none.
    std::vector<SimValue> last_inputs(int number)
    {
        // Each matching call overwrites the one before, so the last one remains. An entry that was
        // never called gives an empty list, just as one called without inputs would.
        std::vector<SimValue> inputs;
        for (const SimCall& call : sim_calls())
            if (call.number == number)
                inputs = call.inputs;
        return inputs;
    }
};

using Inputs = std::vector<SimValue>;

// One row of the table. The results are the values the script gets, separated by spaces, with
// texts in quotes and the status normally last. A result starting with "error:" also changes what
// is checked: the device must then not have been called at all.
struct CallCase {
    const char* label;
    std::function<void()> preset;
    const char* expression;
    const char* results;
    int number;     // the entry whose last call is checked, -1 for none
    Inputs inputs;  // what it got (a text output gives its size)
};

const std::vector<CallCase>& call_cases()
{
    // The integer rows fix the conversion from Lua numbers. Fractions are cut off, so 1.9 gives 1;
    // values wrap at 32 bits, so 4294967297 (2^32 + 1) gives 1 and -2147483649 gives 2147483647;
    // and 0/0 gives 0. A handle or unsigned input of -1 is logged as 0xFFFFFFFF. The moves, the
    // jog and the position setter are stricter: they refuse NaN and infinities with an argument
    // error. In the 64-bit row, 2^40 + 0x200000 is 1099511627776 + 2097152 = 1099513724928.
    static const std::vector<CallCase> cases = {
        {"four int outputs in order", [] { for (int i = 0; i < 4;
         ++i) sim_preset_output_int(ENTRY_device_e012_ii_to_iiii, i, 10 + i); },
         "dev.device_e012_ii_to_iiii(0, 3)", "10 11 12 13 0", ENTRY_device_e012_ii_to_iiii, {int64_t{0}, int64_t{3}}},
        {"six doubles", [] { for (int i = 0; i < 6; ++i) sim_preset_output_double(ENTRY_device_e015_ii_to_dddddd, i,
         0.5 + i); },
         "dev.device_e015_ii_to_dddddd(1, -2)", "0.5 1.5 2.5 3.5 4.5 5.5 0", ENTRY_device_e015_ii_to_dddddd,
         {int64_t{1}, int64_t{-2}}},
        {"handles from negative numbers and fractions", [] { sim_preset_status(ENTRY_device_e308_hh, 0); },
         "dev.device_e308_hh(-1, 1.9)", "0", ENTRY_device_e308_hh,
         {int64_t{0xFFFFFFFF}, int64_t{1}}},
        {"out-of-range and non-finite ints wrap", [] { sim_preset_status(ENTRY_device_e030_iii, 0); },
         "dev.device_e030_iii(4294967297, 0/0, -2147483649)", "0", ENTRY_device_e030_iii,
         {int64_t{1}, int64_t{0}, int64_t{2147483647}}},
        {"a double input unchanged", [] {}, "dev.device_e035_iid(0, 2, -0.1)", "0", ENTRY_device_e035_iid, {int64_t{0},
         int64_t{2}, -0.1}},
        {"texts in", [] {}, "dev.device_e051_isss(0, 'a', '', '\\195\\164')", "0", ENTRY_device_e051_isss,
         {int64_t{0}, std::string("a"), std::string(""), std::string("\xC3\xA4")}},
        {"booleans in", [] {}, "dev.device_e025_iib(0, 1, true), dev.device_e034_iib(0, 1, false)", "0 0",
         ENTRY_device_e034_iib,
         {int64_t{0}, int64_t{1}, int64_t{0}}},
        {"boolean out", [] { sim_preset_output_int(ENTRY_device_e372_i_to_b, 0, 2); }, "dev.device_e372_i_to_b(0)",
         "true 0", ENTRY_device_e372_i_to_b, {int64_t{0}}},
        {"unsigned in and out", [] { sim_preset_output_int(ENTRY_device_e363_i_to_uu, 0, 0xFFFFFFFF);
         // The expression makes two calls, and Lua keeps only the first value of a call that is
         // not last in a list. The leading 0 is thus the status of the first call; 4294967295, 7
         // and 0 come from the second.
         sim_preset_output_int(ENTRY_device_e363_i_to_uu, 1, 7); },
         "dev.device_e375_iuu(0, 4294967295, -1), dev.device_e363_i_to_uu(0)", "0 4294967295 7 0",
         ENTRY_device_e375_iuu,
         {int64_t{0}, int64_t{0xFFFFFFFF}, int64_t{0xFFFFFFFF}}},
        {"64-bit flags", [] { sim_preset_output_int(ENTRY_device_get_feature_flags, 0, (int64_t{1} << 40) | 0x200000);
         },
         "dev.device_get_feature_flags(0)", "1099513724928 0", ENTRY_device_get_feature_flags, {int64_t{0}}},
        {"a text out and its buffer size", [] { sim_preset_output_text(ENTRY_device_e069_i_to_s, 0, "hello"); },
         "dev.device_e069_i_to_s(0)", "\"hello\" 0", ENTRY_device_e069_i_to_s, {int64_t{0}, int64_t{260}}},
        {"two texts then two ints", [] {
             // Output indexes count from 0 across all kinds, so the texts are 0 and 1 and the ints
             // 2 and 3. In the logged inputs only the texts leave a trace, as their buffer sizes.
             sim_preset_output_text(ENTRY_device_e145_h_to_ssii, 0, "a");
                 sim_preset_output_text(ENTRY_device_e145_h_to_ssii, 1, "b");
             sim_preset_output_int(ENTRY_device_e145_h_to_ssii, 2, 3);
                 sim_preset_output_int(ENTRY_device_e145_h_to_ssii, 3, 4); },
         "dev.device_e145_h_to_ssii(5)", "\"a\" \"b\" 3 4 0", ENTRY_device_e145_h_to_ssii, {int64_t{5}, int64_t{1024},
         int64_t{1024}}},
        {"int, two texts of 259, int", [] { sim_preset_output_text(ENTRY_device_e304_h_to_issi, 1, "p");
         // The ints at index 0 and 3 are not preset and read as 0.
         sim_preset_output_text(ENTRY_device_e304_h_to_issi, 2, "q"); },
         "dev.device_e304_h_to_issi(5)", "0 \"p\" \"q\" 0 0", ENTRY_device_e304_h_to_issi,
         {int64_t{5}, int64_t{259}, int64_t{259}}},
        {"a heap text of 1023", [] { sim_preset_output_text(ENTRY_device_read_output_line, 0, "line");
         sim_preset_status(ENTRY_device_read_output_line, 0); }, "dev.device_read_output_line(0)",
         "\"line\" 0", ENTRY_device_read_output_line, {int64_t{0}, int64_t{1023}}},
        {"a heap text of 127", [] { sim_preset_output_text(ENTRY_device_e353_ii_to_s, 0, "m"); },
         "dev.device_e353_ii_to_s(0, 9)", "\"m\" 0", ENTRY_device_e353_ii_to_s, {int64_t{0}, int64_t{9}, int64_t{127}}},
        {"a stack text of 4096", [] { sim_preset_output_text(ENTRY_device_e285_h_to_s, 0, "t"); },
         "dev.device_e285_h_to_s(2)", "\"t\" 0", ENTRY_device_e285_h_to_s, {int64_t{2}, int64_t{4096}}},
        {"150 gives its whole buffer", [] { sim_preset_output_text(ENTRY_device_e150_i_to_s, 0, "ab"); },
         "#dev.device_e150_i_to_s(0), dev.device_e150_i_to_s(0):sub(1, 3)", "1024 \"ab\\0\"", ENTRY_device_e150_i_to_s,
         {int64_t{0}, int64_t{1023}}},
        {"the status comes last, whatever it is", [] { sim_preset_status(ENTRY_device_e005_ii_to_i, 42);
         // A status other than 0 raises no Lua error and does not hold back the output: the script
         // gets 8 and then 42.
         sim_preset_output_int(ENTRY_device_e005_ii_to_i, 0, 8); },
         "dev.device_e005_ii_to_i(0, 1)", "8 42", ENTRY_device_e005_ii_to_i, {int64_t{0}, int64_t{1}}},
        {"99 returns only the status", [] { sim_preset_status(ENTRY_device_get_state_text, 3);
         // The device still gets a buffer of 1024 for the text, but the preset "state" never
         // reaches the script.
         sim_preset_output_text(ENTRY_device_get_state_text, 0, "state"); },
         "dev.device_get_state_text(0, 2)", "3", ENTRY_device_get_state_text, {int64_t{0}, int64_t{2}, int64_t{1024}}},
        {"an int setting: the default after the output", [] { sim_preset_output_int(ENTRY_device_read_setting_int, 0,
         5); },
         "dev.device_read_setting_int(0, 'sec', 'key', 7)", "5 0", ENTRY_device_read_setting_int,
         {int64_t{0}, std::string("sec"), std::string("key"), int64_t{7}}},
        {"a double setting's default truncated (a missing key gives it back)", [] {},
         "dev.device_read_setting_double(0, 's', 'k', 2.7)", "2 0", ENTRY_device_read_setting_double,
         {int64_t{0}, std::string("s"), std::string("k"), 2.0}},
        {"a negative double default", [] {}, "dev.device_read_setting_double(0, 's', 'k', -2.7)", "-2 0",
         ENTRY_device_read_setting_double,
         {int64_t{0}, std::string("s"), std::string("k"), -2.0}},
        {"a text setting", [] { sim_preset_output_text(ENTRY_device_read_setting_text, 0, "value"); },
         "dev.device_read_setting_text(0, 's', 'k', 'dflt')", "\"value\" 0", ENTRY_device_read_setting_text,
         {int64_t{0}, std::string("s"), std::string("k"), int64_t{259}, std::string("dflt")}},
        {"a cursor with its top bit set goes back with the same bits",
         [] { sim_preset_output_int(ENTRY_device_next_object, 0, 0xFFFFFFFF);
         // The inner call returns the cursor as -1, and the outer call hands it back as
         // 0xFFFFFFFF. As the last argument, the inner call also passes on its status, so the
         // outer one gets a surplus fourth argument, which does no harm. The -1 in second place is
         // a signed input and is logged as -1.
         sim_preset_status(ENTRY_device_next_object, 0); },
         "dev.device_next_object(0, -1, dev.device_next_object(0, -1, 0))", "-1 0", ENTRY_device_next_object,
         {int64_t{0}, int64_t{-1}, int64_t{0xFFFFFFFF}}},
        {"item text: the length first, then a buffer of length + 1",
         [] { sim_preset_output_int(ENTRY_device_get_item_text_length, 0, 5);
         // A length of 5 leads to a buffer of 6, which holds "abcde" and the terminator, so the
         // rest of the preset is cut off. The third argument has to be a text but does not show up
         // among the device's inputs.
         sim_preset_output_text(ENTRY_device_get_item_text, 0, "abcdefgh"); },
         "dev.device_get_item_text(0, 4, 'unused')", "\"abcde\" 0", ENTRY_device_get_item_text, {int64_t{0},
         int64_t{4}, int64_t{6}}},
        {"item text: a failed length query", [] { sim_preset_status(ENTRY_device_get_item_text_length, 3); },
         "dev.device_get_item_text(0, 4, '')", "\"\" 3", -1, {}},
        {"item text: an absurd length is refused", [] { sim_preset_output_int(ENTRY_device_get_item_text_length, 0,
         0xFFFFFFFF); },
         "dev.device_get_item_text(0, 4, '')", "\"\" -1001", -1, {}},
        {"item text: the third argument must be a text", [] {},
         "dev.device_get_item_text(0, 4)", "error: test:1: bad argument #3 to 'dev.device_get_item_text' (string expected, got no value)", -1, {}},
        {"the argument error names the last wrong argument", [] {},
         "dev.device_e051_isss(nil, 1, nil, {})", "error: test:1: bad argument #4 to 'dev.device_e051_isss' (string expected, got table)", -1, {}},
        {"next child: the function's own storage comes back", [] { sim_preset_output_int(ENTRY_device_next_child, 0,
         77); sim_preset_status(ENTRY_device_next_child, 0); },
         "dev.device_next_child(5, 6)", "77 0", ENTRY_device_next_child, {int64_t{5}, int64_t{6}}},
        {"next object b: likewise", [] { sim_preset_output_int(ENTRY_device_next_object_b, 0, 78);
         // The script passes three values and all three are logged as they are. The next object,
         // 78, comes back as an extra result before the status, from storage the script never
         // sees.
         sim_preset_status(ENTRY_device_next_object_b, 0); },
         "dev.device_next_object_b(0, 2, 6)", "78 0", ENTRY_device_next_object_b, {int64_t{0}, int64_t{2}, int64_t{6}}},
        {"no address from a script", [] {},
         "dev.device_next_child(5, 6, io.stdout)", "error: test:1: bad argument #3 to 'dev.device_next_child' (no value expected, got userdata)", -1, {}},
        {"no NaN reaches a move", [] {}, "dev.device_move_relative(0, 1, 0/0)",
         "error: test:1: bad argument #3 to 'dev.device_move_relative' (finite number expected, got nan)", -1, {}},
        {"nor an infinity a jog or a position", [] {}, "dev.device_set_position(0, 1, -1/0) or dev.device_jog_start(0, 1, 1/0)",
         "error: test:1: bad argument #3 to 'dev.device_set_position' (finite number expected, got -inf)", -1, {}},
        {"the error names the function however the script reached it", [] {},
         "(function() local jog = dev.device_jog_start; return jog(0, 1, 'fast') end)()",
         "error: test:1: bad argument #3 to 'dev.device_jog_start' (number expected, got string)", -1, {}},
        {"no nil in its place either", [] {},
         "dev.device_e246_ip(0, nil)", "error: test:1: bad argument #2 to 'dev.device_e246_ip' (no value expected, got nil)", -1, {}},
    };
    return cases;
}

}  // namespace

TEST_F(ScriptDeviceFunctions, CallsAndResultsByKind)
{
    for (const CallCase& c : call_cases()) {
        SCOPED_TRACE(c.label);
        // The reset has to come before the preset. The call count expected to be 0 after an
        // argument error also relies on it, since earlier rows did call the device.
        sim_reset();
        c.preset();
        EXPECT_EQ(call(c.expression), c.results);
        if (std::strncmp(c.results, "error:", 6) == 0) {
            // Arguments are checked before the device is reached. In the row that joins two calls
            // with "or", the error in the first also keeps the second from running.
            EXPECT_EQ(sim_call_count(), 0) << "no device call after an argument error";
        } else if (c.number < 0) {
            // Two rows get here: the length query that fails with status 3 and the length of
            // 0xFFFFFFFF. The entry is fixed, so a new row with -1 for another function would need
            // a check of its own.
            EXPECT_EQ(entry_call_count(ENTRY_device_get_item_text), 0);  // the item text is not read after a refused length
        } else {
            const std::vector<SimValue> inputs = last_inputs(c.number);
            // A SimValue compares by type as well as by value. That is why the rows spell out
            // int64_t, and why the truncated default of 2.7 is expected as the double 2.0 although
            // the script prints it as 2.
            EXPECT_EQ(inputs, c.inputs);
        }
    }
}

TEST_F(ScriptDeviceFunctions, PointerEntryGetsStorageOfItsOwn)
{
    EXPECT_EQ(call("dev.device_e246_ip(3)"), "0");
    const std::vector<SimValue> inputs = last_inputs(ENTRY_device_e246_ip);
    // The script gave one argument, yet the device got two. This has to be an ASSERT because the
    // next line reads the second element.
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_NE(std::get<int64_t>(inputs[1]), 0);  // an address of the function's, not a script's
}

// Checks the registered functions against the entry table in both directions, then calls each
// SCRIPT entry once with arguments built from its input letters and compares the number of
// results.
TEST_F(ScriptDeviceFunctions, EveryEntryIsRegisteredAndCallable)
{
    std::set<std::string> names;
    for (const ScriptFunction& function : device_script_functions())
        names.insert(function.name);
    EXPECT_EQ(device_script_functions().size(), 319u);
    // The set drops duplicates, so an equal size proves that the names are unique. The total is
    // the 316 SCRIPT entries counted below plus three functions without such a row.
    EXPECT_EQ(names.size(), 319u);
    int script_entries = 0;
    for (const DeviceEntryRow& row : DEVICE_ENTRY_ROWS) {
        // An entry meant for any other use must not be reachable from a script under its name.
        if (row.use != DeviceEntryUse::SCRIPT) {
            EXPECT_EQ(names.count(row.name), 0u) << row.name;
            continue;
        }
        ++script_entries;
        SCOPED_TRACE(row.name);
        // Every text output gets a preset: the recording device mishandles an empty one.
        for (int index = 0; index < 4; ++index)
            sim_preset_output_text(row.number, index, "x");
        std::string arguments;
        // One result for each output letter, plus the status.
        std::size_t results = std::strlen(row.outputs) + 1;
        for (const char* letter = row.inputs; *letter; ++letter) {
            // Integers, handles and unsigned values all take 1, so inputs "iis" become the
            // argument list 1, 1, 't'.
            const char* value = *letter == 's' ? "'t'" : *letter == 'b' ? "true" : *letter == 'd' ? "0.5" : "1";
            if (*letter == 'p') {
                // A pointer is never passed by the script. It adds a result only where the inputs
                // start with a handle or number four: "hhp" without outputs expects 2 results,
                // "ip" only 1.
                results += row.inputs[0] == 'h' || std::strlen(row.inputs) == 4;  // the next element of 161, 306
                continue;
            }
            arguments += std::string(arguments.empty() ? "" : ", ") + value;
        }
        // This entry has a text output but keeps it from the script, so the count from its output
        // letters does not apply.
        if (row.number == ENTRY_device_get_state_text)
            results = 1;
        // select('#') also counts nil results. An argument error would give a message instead of a
        // number, so the comparison fails for an entry that can't be called, too.
        const std::string count = call("select('#', dev." + std::string(row.name) + "(" + arguments + "))");
        EXPECT_EQ(count, std::to_string(results));
    }
    // Shows that the loop really met the SCRIPT rows. Adding or removing one changes this number
    // and the two totals above.
    EXPECT_EQ(script_entries, 316);
}

TEST_F(ScriptDeviceFunctions, GlobalGettersReadTheRunFlagAndTheSecondGlobal)
{
    // Before anything sets the flag, the getter gives nil rather than an error or 0.
    EXPECT_EQ(call(std::string("dev.") + DEVICE_SCRIPT_GET_RUN_FLAG + "()"), "nil");
    ASSERT_TRUE(state.set_global_integer(DEVICE_SCRIPT_RUN_FLAG_GLOBAL, 0));
    // The flag above is set from the host side, this global by a script, and the getters have to
    // see both. The text comes back in quotes, the number without.
    ASSERT_EQ(state.run_string(std::string(DEVICE_SCRIPT_USER_GLOBAL) + " = 'stop'", "c"), 0);
    EXPECT_EQ(call(std::string("dev.") + DEVICE_SCRIPT_GET_RUN_FLAG + "(), dev." + DEVICE_SCRIPT_GET_USER_VALUE + "()"),
              "0 \"stop\"");
}

TEST_F(ScriptDeviceFunctions, ScriptJogsReadsThePositionAndASetting)
{
    // The preset 42 differs from the default 7 in the script, so reading 42 shows that the
    // device's answer was used and not the default.
    sim_preset_output_int(ENTRY_device_read_setting_int, 0, 42);  // what a device that keeps settings answers by itself
    const char* script =
        "assert(dev.device_jog_start(0, 1, 5.0) == dev.DEVICE_OK)\n"
        "assert(dev.device_jog_stop(0, 1) == dev.DEVICE_OK)\n"
        "local position, status = dev.device_get_position(0, 1)\n"
        "assert(status == dev.DEVICE_OK and position == position and math.abs(position) < math.huge)\n"
        "assert(dev.device_write_setting_int(0, 'script', 'answer', 42) == dev.DEVICE_OK)\n"
        "local value, read_status = dev.device_read_setting_int(0, 'script', 'answer', 7)\n"
        "assert(read_status == dev.DEVICE_OK and value == 42)\n";
    // Any failed assert in the script makes the run return something other than 0, and the first
    // recorded event is then printed as the reason. In the script, position == position is false
    // only for NaN, and the comparison with math.huge rules out the infinities.
    ASSERT_EQ(state.run_string(script, "jog"), 0) << (owner.events.empty() ? "" : owner.events[0].text);
    // Only the five entries the script uses are kept, so other calls in the log don't disturb the
    // comparison of the order.
    std::vector<int> order;
    for (const SimCall& c : sim_calls())
        if (c.number == ENTRY_device_jog_start || c.number == ENTRY_device_jog_stop ||
            c.number == ENTRY_device_get_position || c.number == ENTRY_device_write_setting_int ||
            c.number == ENTRY_device_read_setting_int)
            order.push_back(c.number);
    EXPECT_EQ(order, (std::vector<int>{ENTRY_device_jog_start, ENTRY_device_jog_stop, ENTRY_device_get_position,
        ENTRY_device_write_setting_int, ENTRY_device_read_setting_int}));
    // The speed has to arrive as the double 5.0, the two numbers before it as integers.
    EXPECT_EQ(last_inputs(ENTRY_device_jog_start), (Inputs{int64_t{0}, int64_t{1}, 5.0}));
    EXPECT_EQ(last_inputs(ENTRY_device_write_setting_int), (Inputs{int64_t{0}, std::string("script"),
        std::string("answer"), int64_t{42}}));
}

namespace {
// Fills exactly the size it is told, so every byte of the buffer is text. It is called through an
// untyped table slot, so its parameters and calling convention have to match what the binding
// expects of that entry.
DeviceStatus DEVICE_CALL unterminated_text(int32_t, char* text, int32_t size)
{
    std::memset(text, 'x', static_cast<std::size_t>(size));  // no terminator at all
    return 0;
}
}  // namespace

TEST(ScriptDeviceText, UnterminatedTextIsReadWithinItsBuffer)
{
    // Without a library the entry table has to be filled by hand, which happens after the fixture
    // is built and before the first call.
    ScriptDeviceFixture fixture(nullptr);
    device_api_entries[ENTRY_device_e069_i_to_s] = reinterpret_cast<void*>(&unterminated_text);
    device_api_loaded = true;  // the stub stands for a loaded library
    // 260 is the buffer size this function passes to the device, so the text ends exactly where
    // the buffer does.
    EXPECT_EQ(fixture.call("#dev.device_e069_i_to_s(0)"), "260");
}
