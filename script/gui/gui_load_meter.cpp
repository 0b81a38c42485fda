/*
 * Adds up the busy time of calls over spans of at least a second and reports when enough spans in
 * a row exceed the allowed share.
 */
#include "script/gui/gui_load_meter.h"

bool GuiLoadMeter::add(double busy, double now)
{
    if (!started) {
        started = true;
        // The first span starts when the first call began, so that call's busy time is measured
        // against the time it took.
        span_start = now - busy;
    }
    span_busy += busy;
    const double elapsed = now - span_start;
    if (elapsed < SPAN_SECONDS)
        return false;
    spans_over = span_busy > MAX_SHARE * elapsed ? spans_over + 1 : 0;
    span_start = now;
    span_busy = 0;
    if (spans_over < SPANS_IN_A_ROW)
        return false;
    *this = GuiLoadMeter();
    return true;
}
