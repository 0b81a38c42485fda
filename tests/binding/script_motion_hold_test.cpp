// The operator's Stop all holds against a state's scripts: every motion function is refused
// without reaching the device, the operator hears of it once per hold, and the jogs the scripts
// left running are known, so a closed script window can stop them.
#include <gtest/gtest.h>

#include "device/device_api_constants.h"
#include "device/device_entries.h"
#include "device/device_entry_numbers.h"
#include "device/device_script_motion.h"
#include "script/script_motion.h"
#include "tests/binding/script_device_fixture.h"
#include "tests/support/sim_call_log.h"

namespace {

class ScriptMotionHold : public ::testing::Test, public ScriptDeviceFixture {
protected:
    ScriptMotionHold() : ScriptDeviceFixture(SIMULATOR_LIBRARY) { sim_reset(); }
    ScriptMotion& motion() { return *script_motion(state.lua()); }
    int log_lines()
    {
        int count = 0;
        for (const ScriptTestOwner::Received& event : owner.events)
            count += event.type == SCRIPT_LOG_MESSAGE_EVENT && event.text == script_motion_hold_text();
        return count;
    }
    bool busy(int axis)
    {
        int32_t value = 0;
        device_get_axis_busy(0, axis, &value);
        return value != 0;
    }
};

struct MotionCall {
    int number;
    const char* expression;
};
// Every motion entry a script can call, each as a script would call it.
const MotionCall MOTION_CALLS[] = {
    {ENTRY_device_jog_start, "dev.device_jog_start(0, 1, 5)"},
    {ENTRY_device_move_relative, "dev.device_move_relative(0, 2, 0.25)"},
    {ENTRY_device_e023_i, "dev.device_e023_i(0)"},
    {ENTRY_device_e057_i, "dev.device_e057_i(0)"},
};

}  // namespace

TEST_F(ScriptMotionHold, EveryMotionFunctionIsRefusedWhileHeldAndTheOperatorHearsItOncePerHold)
{
    static_assert(std::size(MOTION_CALLS) == std::size(DEVICE_SCRIPT_MOTION_ENTRIES), "a motion entry without a case");
    ASSERT_NE(script_motion(state.lua()), nullptr);
    motion().hold();
    const std::string refused = std::to_string(SCRIPT_DEVICE_MOTION_HELD);
    std::vector<ScriptTestOwner::Received> heard;
    for (int round = 0; round < 2; ++round)
        for (const MotionCall& call : MOTION_CALLS) {
            SCOPED_TRACE(call.expression);
            EXPECT_TRUE(device_entry_moves(call.number));
            sim_clear_calls();
            EXPECT_EQ(this->call(call.expression), refused);
            EXPECT_EQ(entry_call_count(call.number), 0) << "a refused call reached the device";
            heard.insert(heard.end(), owner.events.begin(), owner.events.end());
        }
    owner.events = heard;
    EXPECT_EQ(log_lines(), 1) << "one line for the hold, not one per refused call";
    EXPECT_EQ(call("dev.SCRIPT_DEVICE_MOTION_HELD"), refused);
    // What stops or reads is never held.
    EXPECT_EQ(call("dev.device_jog_stop(0, 1)"), "0");
    EXPECT_EQ(call("dev.device_stop_all(0)"), "0");
    EXPECT_EQ(call("select(2, dev.device_get_position(0, 2))"), "0");

    motion().release();  // the operator starts again
    for (const MotionCall& call : MOTION_CALLS) {
        SCOPED_TRACE(call.expression);
        sim_clear_calls();
        EXPECT_NE(this->call(call.expression), refused);
        EXPECT_EQ(entry_call_count(call.number), 1);
    }
    EXPECT_TRUE(owner.events.empty());
    motion().hold();  // a new hold is said again
    owner.events.clear();
    call("dev.device_jog_start(0, 1, 5)");
    EXPECT_EQ(log_lines(), 1);
}

TEST_F(ScriptMotionHold, TheJogsLeftRunningAreStoppedOnceAndWhatWasStoppedIsForgotten)
{
    ASSERT_EQ(call("dev.device_jog_start(0, 1, 5)"), "0");
    ASSERT_EQ(call("dev.device_jog_start(0, 3, -2)"), "0");
    ASSERT_EQ(call("dev.device_jog_start(0, 1, 7)"), "0");   // a new speed: still one jog of axis 1
    ASSERT_EQ(call("dev.device_jog_start(0, 4, 1)"), "0");
    ASSERT_EQ(call("dev.device_jog_stop(0, 4)"), "0");       // the script stopped it itself
    ASSERT_EQ(call("dev.device_jog_start(0, 99, 1)"), "-1") << "the device refuses the axis";
    ASSERT_EQ(call("dev.device_move_relative(0, 2, 50)"), "0");  // bounded: it may finish
    sim_clear_calls();
    owner.events.clear();
    script_motion_window_closed(state.lua());
    EXPECT_EQ(entry_call_count(ENTRY_device_jog_stop), 2);
    EXPECT_FALSE(busy(1));
    EXPECT_FALSE(busy(3));
    EXPECT_TRUE(busy(2)) << "the relative move runs on";
    EXPECT_EQ(entry_call_count(ENTRY_device_stop_all), 0);
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].text, script_motion_jogs_stopped_text({3, 1}));
    EXPECT_NE(owner.events[0].text.find("(axes 3, 1)"), std::string::npos) << owner.events[0].text;

    sim_clear_calls();
    owner.events.clear();
    script_motion_window_closed(state.lua());  // nothing left: no call, no line
    EXPECT_TRUE(sim_calls().empty());
    EXPECT_TRUE(owner.events.empty());

    ASSERT_EQ(call("dev.device_jog_start(0, 1, 5)"), "0");
    ASSERT_EQ(call("dev.device_stop_all(0)"), "0");  // ended every jog
    sim_clear_calls();
    script_motion_window_closed(state.lua());
    EXPECT_TRUE(sim_calls().empty());
}

TEST(ScriptMotion, KeepsAtMostItsBoundOfJogs)
{
    ScriptMotion motion;
    static int stops = 0;
    for (int32_t axis = 0; axis < static_cast<int32_t>(ScriptMotion::MAX_JOGS) + 10; ++axis)
        motion.jog_started(0, axis, [](int32_t, int32_t) { return ++stops, 0; });
    const std::vector<int32_t> stopped = motion.stop_jogs();
    EXPECT_EQ(stopped.size(), ScriptMotion::MAX_JOGS);
    EXPECT_EQ(stopped.back(), static_cast<int32_t>(ScriptMotion::MAX_JOGS) + 9);  // the newest are kept
    EXPECT_EQ(stops, static_cast<int>(ScriptMotion::MAX_JOGS));
}
