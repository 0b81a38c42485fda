/*
 * Checks what scripts get when a device call cannot be made: the outputs at their initial values,
 * then -17 without a library or -13 when the library lacks the entry. Both tests share one
 * comparison, which puts the expected status into the row.
 */
#include <gtest/gtest.h>

#include "tests/binding/script_device_fixture.h"

namespace {

// Outputs at their initial values, the status last, for a library that cannot be loaded or that
// lacks the entry.
struct FailedCase {
    const char* expression;
    const char* results;  // with STATUS for the status
};

// Initial values differ: e215 starts at -1, not 0. The # operator takes only the first result, so
// the row for e150 has no status.
const FailedCase UNLOADED_CASES[] = {
    {"dev.device_e004_ii_to_i(0, 1)", "0 STATUS"},
    {"dev.device_e215_ii_to_i(0, 1)", "-1 STATUS"},
    {"dev.device_e012_ii_to_iiii(0, 1)", "0 0 0 0 STATUS"},
    {"dev.device_get_position(0, 1)", "0 STATUS"},
    {"dev.device_e372_i_to_b(0)", "false STATUS"},
    {"dev.device_e069_i_to_s(0)", "\"\" STATUS"},
    {"dev.device_e145_h_to_ssii(1)", "\"\" \"\" 0 0 STATUS"},
    {"#dev.device_e150_i_to_s(0)", "1024"},
    {"dev.device_read_setting_text(0, 's', 'k', 'd')", "\"\" STATUS"},
    {"dev.device_get_item_text(0, 1, '')", "\"\" STATUS"},
    {"dev.device_next_child(1, 0)", "0 STATUS"},
    {"dev.device_jog_stop(0, 1)", "STATUS"},
};

void expect_failed(ScriptDeviceFixture& fixture, const FailedCase& c, const std::string& status)
{
    std::string expected = c.results;
    const std::size_t at = expected.find("STATUS");
    // A row without the marker is compared as it stands.
    if (at != std::string::npos)
        expected.replace(at, 6, status);
    EXPECT_EQ(fixture.call(c.expression), expected);
}

}  // namespace

TEST(ScriptDeviceUnloaded, NoLibraryGivesInitialOutputsAndMinus17)
{
    ScriptDeviceFixture fixture(nullptr);
    for (const FailedCase& c : UNLOADED_CASES) {
        SCOPED_TRACE(c.expression);
        expect_failed(fixture, c, "-17");
    }
}

TEST(ScriptDeviceUnloaded, MissingEntriesGiveInitialOutputsAndMinus13)
{
    ScriptDeviceFixture fixture(SIMULATOR_LACKING_ENTRIES_LIBRARY);
    // Only entries that this library lacks belong here.
    const FailedCase lacking[] = {
        {"dev.device_e004_ii_to_i(0, 1)", "0 STATUS"},
        {"dev.device_get_position(0, 1)", "0 STATUS"},
        {"dev.device_jog_stop(0, 1)", "STATUS"},
    };
    for (const FailedCase& c : lacking) {
        SCOPED_TRACE(c.expression);
        expect_failed(fixture, c, "-13");
    }
    // A missing entry must not disable the rest: this one gives its output and status 0.
    EXPECT_EQ(fixture.call("dev.device_e005_ii_to_i(0, 1)"), "0 0");  // the others work
}
