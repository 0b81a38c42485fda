#include <gtest/gtest.h>

#include "script/gui/gui_load_meter.h"

namespace {

// Feeds calls of busy seconds every period seconds for duration seconds; true when the meter
// called the calls too much at some point.
bool overloaded(double busy, double period, double duration)
{
    GuiLoadMeter meter;
    for (double now = period; now <= duration; now += period)
        if (meter.add(busy, now))
            return true;
    return false;
}

}  // namespace

TEST(GuiLoadMeter, StopsOnlyCallsThatHoldMostOfTheLoopForSpansInARow)
{
    struct Case {
        const char* what;
        double busy, period, duration;
        bool stopped;
    };
    const Case cases[] = {
        {"15 ms every 25 ms (a 10 ms timer slower than its interval)", 0.015, 0.025, 3.0, true},
        {"15 ms every 25 ms, but for less than two spans", 0.015, 0.025, 1.5, false},
        {"5 ms every 25 ms", 0.005, 0.025, 10.0, false},
        {"a little under half the time", 0.009, 0.020, 10.0, false},
        {"one 3 s call, then quiet", 3.0, 30.0, 90.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(overloaded(c.busy, c.period, c.duration), c.stopped) << c.what;

    // After a stop the meter starts anew: the next spans are judged on their own.
    GuiLoadMeter meter;
    double now = 0;
    while (!meter.add(0.9, now += 1.0)) {
    }
    EXPECT_FALSE(meter.add(0.1, now += 1.0));
    EXPECT_FALSE(meter.add(0.1, now += 1.0));
}
