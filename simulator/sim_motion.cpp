/*
 * Works out axis positions on demand instead of with a timer. Callers pass the current time, and
 * advanced() first carries the axis from its last update to that time; the other methods then read
 * or change it. Machine positions and targets share one scale, and readouts add their own offset.
 */
#include "simulator/sim_motion.h"

#include <cmath>

SimAxes::Axis& SimAxes::advanced(double now, int index)
{
    Axis& axis = axes[index];
    const double elapsed = now - axis.since;
    if (elapsed > 0) {
        if (axis.mode == Mode::JOG) {
            axis.machine += axis.speed * elapsed;
        } else if (axis.mode == Mode::MOVE) {
            const double remaining = axis.target - axis.machine;
            const double step = FEED_RATE * elapsed;
            // Lands exactly on the target instead of passing it: with a step of 5 and -3 remaining
            // the move ends, with -8 remaining the axis goes 5 down.
            if (step >= std::fabs(remaining)) {
                axis.machine = axis.target;
                axis.mode = Mode::IDLE;
            } else {
                axis.machine += remaining > 0 ? step : -step;
            }
        }
    }
    axis.since = now;
    return axis;
}

void SimAxes::jog(double now, int index, double speed)
{
    // Time up to now must be accounted for at the old speed before the new one is set.
    Axis& axis = advanced(now, index);
    axis.mode = speed == 0 ? Mode::IDLE : Mode::JOG;
    axis.speed = speed;
}

void SimAxes::move_relative(double now, int index, double distance)
{
    Axis& axis = advanced(now, index);
    // A move started while one runs goes on from the target of the running one.
    const double from = axis.mode == Mode::MOVE ? axis.target : axis.machine;
    axis.target = from + distance;
    // A move that leads nowhere would otherwise count as busy until the next update.
    axis.mode = axis.target == axis.machine ? Mode::IDLE : Mode::MOVE;
}

void SimAxes::stop(double now, int index)
{
    advanced(now, index).mode = Mode::IDLE;
}

void SimAxes::stop_all(double now)
{
    for (int index = 0; index < AXIS_COUNT; ++index)
        stop(now, index);
}

bool SimAxes::busy(double now, int index)
{
    return advanced(now, index).mode != Mode::IDLE;
}

bool SimAxes::any_busy(double now)
{
    bool any = false;
    // busy() stands first so that the short circuit cannot skip it, and the remaining axes are
    // advanced too.
    for (int index = 0; index < AXIS_COUNT; ++index)
        any = busy(now, index) || any;
    return any;
}

double SimAxes::position(double now, int index, Readout readout)
{
    const Axis& axis = advanced(now, index);
    return axis.machine + axis.offsets[static_cast<int>(readout)];
}

void SimAxes::set_position(double now, int index, Readout readout, double value)
{
    Axis& axis = advanced(now, index);
    // Only the offset changes, the axis does not move: at machine 12, setting 0 stores -12, and
    // position() then gives 0.
    axis.offsets[static_cast<int>(readout)] = value - axis.machine;
}
