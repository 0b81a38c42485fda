#pragma once

// How much of the event loop's time a script's timers and connected functions take: the busy time
// of each call (its modal dialogs left out) against the time that passed. Plain: the caller gives
// the clock, in seconds.
class GuiLoadMeter {
public:
    // The calls may take at most this share of every span...
    static constexpr double MAX_SHARE = 0.5;
    static constexpr double SPAN_SECONDS = 1.0;
    // ...in this many spans in a row: one long call now and then is the time limit's matter.
    static constexpr int SPANS_IN_A_ROW = 2;

    // A call that was busy for busy seconds ended at now. True when the calls took more than their
    // share of the last spans in a row; the meter starts anew then.
    bool add(double busy, double now);

private:
    bool started = false;
    double span_start = 0;
    double span_busy = 0;
    int spans_over = 0;
};
