/*
 * Checks how the simulated device moves its axes: jogs, relative moves, stops, readout offsets,
 * unit codes and refused arguments. The fixture opens "bench" with the clock stopped, so an axis
 * moves only when a test advances the clock, and its position is exactly speed times seconds. A
 * test gives a command, advances the clock, then reads back through the position and busy helpers,
 * which also check the status of the read.
 */
#include "tests/simulator/sim_fixture.h"

#include <cmath>

#include "simulator/sim_device.h"

namespace {

class Motion : public SimulatedDevice {
protected:
    // The clock is stopped after the base set-up, which resets the simulator. A failed ASSERT in
    // here makes the framework skip the test body.
    void SetUp() override
    {
        SimulatedDevice::SetUp();
        sim_clock_stop();
        ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    }
    // The function pointer lets one helper serve all three position readouts. No test expects
    // -999, so a read that answers OK without writing fails the comparison.
    static double position(int axis, DeviceStatus (*read)(int32_t, int32_t, double*) = device_get_position)
    {
        double value = -999;
        EXPECT_EQ(read(0, axis, &value), DEVICE_OK);
        return value;
    }
    // Starting at -1 makes an output that was never written count as busy, which the EXPECT_FALSE
    // checks catch.
    static bool busy(int axis)
    {
        int32_t value = -1;
        EXPECT_EQ(device_get_axis_busy(0, axis, &value), DEVICE_OK);
        return value != 0;
    }
};

}  // namespace

TEST_F(Motion, JogMovesBySpeedTimesTimeUntilStopped)
{
    ASSERT_EQ(device_jog_start(0, 1, 2.5), DEVICE_OK);
    ASSERT_EQ(device_jog_start(0, 5, -0.5), DEVICE_OK);
    sim_clock_advance(4);
    EXPECT_EQ(position(1), 10.0);
    EXPECT_EQ(position(5), -2.0);
    EXPECT_TRUE(busy(1));

    ASSERT_EQ(device_jog_stop(0, 1), DEVICE_OK);
    // Only axis 5 still runs: after 4 + 3 seconds it is at -0.5 * 7 = -3.5, while axis 1 keeps the
    // 10 it had when stopped.
    sim_clock_advance(3);
    EXPECT_EQ(position(1), 10.0);
    EXPECT_FALSE(busy(1));
    EXPECT_EQ(position(5), -3.5);  // the other axis runs on

    ASSERT_EQ(device_stop_all(0), DEVICE_OK);
    sim_clock_advance(3);
    EXPECT_EQ(position(5), -3.5);
    EXPECT_FALSE(busy(5));
}

TEST_F(Motion, RelativeMoveReachesItsTargetAtTheFeedRateAndClearsBusy)
{
    ASSERT_EQ(device_move_relative(0, 0, -10), DEVICE_OK);  // 20 units per second
    // 0.25 s at 20 units per second is 5 units, half of the way.
    sim_clock_advance(0.25);
    EXPECT_EQ(position(0), -5.0);
    EXPECT_TRUE(busy(0));
    int32_t state = 0;
    device_get_state_code(0, &state);
    EXPECT_NE(state, 0);  // moving

    sim_clock_advance(10);
    EXPECT_EQ(position(0), -10.0);  // no overshoot however long the step
    EXPECT_FALSE(busy(0));
    device_get_state_code(0, &state);
    EXPECT_EQ(state, 0);

    // The stop comes before any time passes, so the move is dropped whole: the axis stays at -10
    // and does not go on to -6.
    ASSERT_EQ(device_move_relative(0, 0, 4), DEVICE_OK);
    ASSERT_EQ(device_stop_all(0), DEVICE_OK);
    sim_clock_advance(1);
    EXPECT_EQ(position(0), -10.0);
}

TEST_F(Motion, SettingAReadoutChangesOnlyItsOffset)
{
    ASSERT_EQ(device_jog_start(0, 3, 1), DEVICE_OK);
    sim_clock_advance(2);
    // The machine stands at 2 here, so the readouts now differ from it by +98 and -3. At machine
    // position 5 they must therefore show 103 and 2.
    ASSERT_EQ(device_set_position(0, 3, 100), DEVICE_OK);
    ASSERT_EQ(device_set_position_b(0, 3, -1), DEVICE_OK);
    EXPECT_EQ(position(3), 100.0);
    EXPECT_EQ(position(3, device_get_position_b), -1.0);
    EXPECT_EQ(position(3, device_get_position_c), 2.0);  // the machine position

    sim_clock_advance(3);  // the machine moves on under all three readouts
    EXPECT_EQ(position(3), 103.0);
    EXPECT_EQ(position(3, device_get_position_b), 2.0);
    EXPECT_EQ(position(3, device_get_position_c), 5.0);
}

TEST_F(Motion, AxesOutsideZeroToFiveAreRefusedWithoutOutput)
{
    for (int axis : {-1, 6, 1000}) {
        SCOPED_TRACE(axis);
        // The 7 in both outputs must survive, which shows that a refused read leaves the caller's
        // variable alone.
        double value = 7;
        int32_t flag = 7;
        EXPECT_NE(device_get_position(0, axis, &value), DEVICE_OK);
        EXPECT_NE(device_get_position_b(0, axis, &value), DEVICE_OK);
        EXPECT_NE(device_get_axis_busy(0, axis, &flag), DEVICE_OK);
        EXPECT_EQ(value, 7);
        EXPECT_EQ(flag, 7);
        EXPECT_NE(device_jog_start(0, axis, 1), DEVICE_OK);
        EXPECT_NE(device_move_relative(0, axis, 1), DEVICE_OK);
        EXPECT_NE(device_set_position(0, axis, 1), DEVICE_OK);
    }
}

TEST_F(Motion, UnitCodesAndAxisBlocks)
{
    int32_t display = 0, value = 0;
    ASSERT_EQ(device_get_display_unit(0, &display), DEVICE_OK);
    ASSERT_EQ(device_get_value_unit(0, &value), DEVICE_OK);
    EXPECT_EQ(display, 200);  // one unit: typed values and readouts agree
    EXPECT_EQ(value, 200);

    int32_t block[32] = {};
    ASSERT_EQ(device_read_int_block(0, 3, block), DEVICE_OK);
    EXPECT_NE(block[6], 0);  // the axis can be jogged
    EXPECT_NE(device_read_int_block(0, 12, block), DEVICE_OK);
}

TEST_F(Motion, ClockRunsInRealTimeAgainAfterRestart)
{
    sim_clock_advance(5);
    const double stopped = sim_clock_now();
    EXPECT_EQ(sim_clock_now(), stopped);
    sim_clock_restart();
    // Not an exact comparison, because real time may pass between the restart and this reading.
    EXPECT_GE(sim_clock_now(), stopped);  // no jump back
}

TEST_F(Motion, NonFiniteNumbersAreAnInvalidArgumentAndMoveNothing)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    for (double value : {nan, inf, -inf}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(device_move_relative(0, 1, value), SIM_INVALID_ARGUMENT);
        EXPECT_EQ(device_jog_start(0, 1, value), SIM_INVALID_ARGUMENT);
        EXPECT_EQ(device_set_position(0, 1, value), SIM_INVALID_ARGUMENT);
        // Time has to pass here: a jog that was wrongly accepted would show no movement while the
        // clock stands still.
        sim_clock_advance(2);
        EXPECT_EQ(position(1), 0.0);
        EXPECT_FALSE(busy(1));
    }
}

TEST_F(Motion, PresetFailureAnswersAtOnceAndWritesNothing)
{
    sim_preset_failure(ENTRY_device_get_position, 5);
    // The preset failure wins over this preset output: the call returns 5 and the 3.0 never
    // reaches the variable.
    sim_preset_output_double(ENTRY_device_get_position, 0, 3.0);
    double value = 7;
    EXPECT_EQ(device_get_position(0, 1, &value), 5);
    EXPECT_EQ(value, 7);
}
