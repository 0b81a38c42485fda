/*
 * Checks that a device call hands its arguments to the library, and the status and outputs back,
 * without altering them. A test presets what the simulated library should answer, makes the call,
 * then inspects the recorded call, whose inputs are variants: integers as 64-bit values, doubles
 * and texts as such. Presets must precede the call they are for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "device/device_entries.h"
#include "simulator/sim_control.h"
#include "tests/support/sim_workspace.h"

namespace {

class Forwarding : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library has to be in place before a test makes its first device call, because that
        // call is what triggers loading.
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        sim_reset();
    }
    SimCall last_call()
    {
        // With nothing recorded, the number -1 matches no entry, so a comparison fails cleanly
        // where back() on an empty vector would be undefined.
        const std::vector<SimCall> calls = sim_calls();
        return calls.empty() ? SimCall{-1, {}, {}} : calls.back();
    }
    TempWorkspace workspace;
};

// Comparing doubles with == would reject a NaN that arrived intact and accept 0.0 in place of
// -0.0; comparing the bytes does neither.
uint64_t bits(double value)
{
    uint64_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

}  // namespace

TEST_F(Forwarding, NumbersArriveBitExact)
{
    // No such item or object: the statuses are preset, as only the arguments count here.
    sim_preset_status(ENTRY_device_e035_iid, DEVICE_OK);
    sim_preset_status(ENTRY_device_e308_hh, DEVICE_OK);
    // A detour through float would turn 1e308 into infinity, the smallest denormal into zero, and
    // change the last digits of 0.1.
    const double doubles[] = {-0.0, std::numeric_limits<double>::quiet_NaN(), 1e308, -4.9e-324, 0.1};
    for (double value : doubles) {
        SCOPED_TRACE(value);
        ASSERT_EQ(device_e035_iid(-5, 2147483647, value), DEVICE_OK);
        const SimCall call = last_call();
        EXPECT_EQ(call.number, ENTRY_device_e035_iid);
        ASSERT_EQ(call.inputs.size(), 3u);
        EXPECT_EQ(std::get<int64_t>(call.inputs[0]), -5);
        EXPECT_EQ(std::get<int64_t>(call.inputs[1]), 2147483647);
        EXPECT_EQ(bits(std::get<double>(call.inputs[2])), bits(value));
    }
    // Values with the top bit set show sign extension: 0xFFFFFFFF must arrive as 4294967295, not
    // as -1.
    ASSERT_EQ(device_e308_hh(0xFFFFFFFFu, 0x80000000u), DEVICE_OK);
    EXPECT_EQ(std::get<int64_t>(last_call().inputs[0]), 0xFFFFFFFFll);
    EXPECT_EQ(std::get<int64_t>(last_call().inputs[1]), 0x80000000ll);
}

TEST_F(Forwarding, TextsAndSizesArriveUnchanged)
{
    ASSERT_EQ(device_e051_isss(0, "a", "", "\xC3\xA4 = ]"), DEVICE_OK);
    const SimCall call = last_call();
    EXPECT_EQ(std::get<std::string>(call.inputs[1]), "a");
    EXPECT_EQ(std::get<std::string>(call.inputs[2]), "");
    EXPECT_EQ(std::get<std::string>(call.inputs[3]), "\xC3\xA4 = ]");

    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // A size of 7 leaves room for six characters and the zero, so "a long" ends at buffer[6] and
    // the 'x' at buffer[7] must survive.
    sim_preset_output_text(ENTRY_device_e069_i_to_s, 0, "a long text that does not fit");
    ASSERT_EQ(device_e069_i_to_s(0, buffer, 7), DEVICE_OK);
    EXPECT_EQ(std::get<int64_t>(last_call().inputs[1]), 7);  // the size, unchanged
    EXPECT_STREQ(buffer, "a long");
    EXPECT_EQ(buffer[7], 'x');
}

TEST_F(Forwarding, OutputsAreTheCallersStorageInOrder)
{
    // Four different values, 10 to 13, so that output pointers passed on in the wrong order would
    // show.
    for (int index = 0; index < 4; ++index)
        sim_preset_output_int(ENTRY_device_e012_ii_to_iiii, index, 10 + index);
    int32_t outputs[4] = {};
    ASSERT_EQ(device_e012_ii_to_iiii(0, 3, &outputs[0], &outputs[1], &outputs[2], &outputs[3]), DEVICE_OK);
    EXPECT_EQ(outputs[0], 10);
    EXPECT_EQ(outputs[3], 13);

    sim_preset_output_int(ENTRY_device_e363_i_to_uu, 0, 0);
    sim_preset_output_int(ENTRY_device_e363_i_to_uu, 1, 0xFFFFFFFFll);
    // Starting from 9 makes the preset zero visible as a real write.
    uint32_t first = 9, second = 9;
    ASSERT_EQ(device_e363_i_to_uu(0, &first, &second), DEVICE_OK);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 0xFFFFFFFFu);
}

TEST_F(Forwarding, LibraryStatusPassesThroughUnchanged)
{
    // A negative and a large positive status are both tried, so neither sign nor size may lead to
    // a translation on the way back.
    sim_preset_status(ENTRY_device_stop_all, -16);
    EXPECT_EQ(device_stop_all(0), -16);
    sim_preset_status(ENTRY_device_stop_all, 123456);
    EXPECT_EQ(device_stop_all(0), 123456);
}
