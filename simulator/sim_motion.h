#pragma once

#include <array>

// Six axes that move in the device's time: a jog runs at its signed speed until stopped; a relative
// move runs at the feed rate until it reaches its target. Three readouts show the machine position
// plus an offset each; setting a readout changes only its offset.
class SimAxes {
public:
    static constexpr int AXIS_COUNT = 6;
    static constexpr double FEED_RATE = 20.0;  // units per second of a relative move

    enum class Readout { A, B, C };

    static bool valid(int axis) { return axis >= 0 && axis < AXIS_COUNT; }

    // Every operation first brings the axes to the time given.
    void jog(double now, int axis, double speed);
    void move_relative(double now, int axis, double distance);
    void stop(double now, int axis);
    void stop_all(double now);
    bool busy(double now, int axis);
    double position(double now, int axis, Readout readout);
    void set_position(double now, int axis, Readout readout, double value);
    bool any_busy(double now);
    void reset() { axes = {}; }

private:
    enum class Mode { IDLE, JOG, MOVE };
    struct Axis {
        Mode mode = Mode::IDLE;
        double machine = 0;
        double speed = 0;   // jog
        double target = 0;  // move
        double since = 0;   // the time the machine position belongs to
        std::array<double, 3> offsets{};
    };
    Axis& advanced(double now, int axis);
    std::array<Axis, AXIS_COUNT> axes{};
};
