/*
 * Turns the steady clock into a time that can be frozen, stepped and resumed: one offset is added
 * to real time while running and is the whole time while stopped, with a mutex guarding each
 * change.
 */
#include "simulator/sim_clock.h"

#include <cmath>

namespace {

// A stopped clock stands on a multiple of this: steps of whole binary fractions then add exactly.
constexpr double STOP_GRID = 1.0 / 1024;

}  // namespace

double SimClock::real_seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

double SimClock::now() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return stopped ? offset : real_seconds() + offset;
}

void SimClock::stop()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!stopped) {
        offset = std::floor((offset + real_seconds()) / STOP_GRID) * STOP_GRID;
        stopped = true;
    }
}

void SimClock::advance(double seconds)
{
    stop();
    std::lock_guard<std::mutex> lock(mutex);
    if (seconds > 0)
        offset += seconds;
}

void SimClock::restart()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (stopped) {
        // Makes the offset relative to real time again: stopped at 5 with 12 real seconds since
        // origin, it becomes -7 and now() continues from 5.
        offset -= real_seconds();
        stopped = false;
    }
}

void SimClock::reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    stopped = false;
    offset = 0;
    origin = std::chrono::steady_clock::now();
}
