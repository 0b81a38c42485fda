#pragma once

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The motion of one script state: the operator's stop that holds against its scripts, and the
// jogs its scripts started and have not stopped. A script's motion calls ask it before they reach
// the device; the owner's Stop all holds it, Start or a script run again releases it.
class ScriptMotion {
public:
    using JogStop = int32_t (*)(int32_t device, int32_t axis);

    // Stop all: every motion call of the state's scripts is refused until release. The jogs are
    // stopped with it.
    void hold();
    void release();
    bool held() const { return is_held; }
    // A motion call while held: true for the first refusal of a hold, which the operator hears of.
    bool refuse_first();

    // The device took a jog of the axis (stop: how to end it), a jog stop, a stop of all axes.
    void jog_started(int32_t device, int32_t axis, JogStop stop);
    void jog_stopped(int32_t device, int32_t axis);
    void all_stopped() { jogs.clear(); }
    // Stops every jog left running and forgets it; the axes stopped, in the order they started.
    std::vector<int32_t> stop_jogs();

    // More jogs than any device has axes: one more start is kept by replacing the oldest.
    static constexpr std::size_t MAX_JOGS = 64;

private:
    struct Jog {
        int32_t device;
        int32_t axis;
        JogStop stop;
    };
    std::vector<Jog> jogs;
    bool is_held = false;
    bool hold_said = false;
};

// The state's motion record; null for a state that is not a ScriptState's.
ScriptMotion* script_motion(lua_State* state);

// For a motion call of a script: true when the stop holds (the first refusal of a hold puts one
// line into the owner's message log), so the call must not reach the device.
bool script_motion_refused(lua_State* state);
// For a script window that closed: stops the jogs its state's scripts left running, with one line
// in the owner's message log when there were any.
void script_motion_window_closed(lua_State* state);

// The lines the owner's message log gets (English; translated when sent).
std::string script_motion_hold_text();
std::string script_motion_jogs_stopped_text(const std::vector<int32_t>& axes);
