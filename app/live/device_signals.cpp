/*
 * Switches lights and marker colours from a device signal's key and state. on_device_signal tries
 * the table first, then the mode key, then the marker keys, and the first match ends the search. A
 * key that matches none of them changes nothing.
 */
#include "app/live/device_signals.h"

#include <iterator>

#include "device/device_entries.h"

namespace {

// The key ranges do not overlap, so the order of the rows does not matter. Key 1020 falls in 1018
// to 1023 and switches light 10111 + 2 = 10113. The mode and marker keys must stay out of the
// table, or their branches would no longer be reached.
const SignalRow SIGNAL_ROWS[] = {
    {1, 1, 10083, 0, 0},
    {2, 2, 10087, 0, 0},
    {3, 3, 10092, 0, 0},
    {4, 4, 10096, 0, 0},
    {161, 161, 10100, 0, 0},
    {162, 162, 10110, 0, 0},
    {163, 163, 10104, 0, 0},
    {165, 168, 10109, 0, 0},
    {1000, 1000, 10084, 0, 0},
    {1001, 1002, 10085, 1, 0},
    {1003, 1005, 10088, 1, 0},
    {1006, 1008, 10093, 1, 0},
    {1009, 1011, 10097, 1, 0},
    {1012, 1014, 10101, 1, 0},
    {1015, 1017, 10105, 1, 0},
    {1018, 1023, 10111, 1, 0},
    {1050, 1055, 10117, 1, 0},
    {1115, 1115, 10171, 0, 0},
    {1116, 1116, 10174, 0, 0},
    {1117, 1117, 10169, 0, 0},
    {1135, 1135, 10128, 0, 0},
    {1141, 1143, 10123, 1, 10219},
    {1144, 1144, 10126, 0, 10178},
    {1145, 1145, 10127, 0, 0},
};

}  // namespace

const SignalRow* find_signal_row(int32_t key)
{
    for (const SignalRow& row : SIGNAL_ROWS)
        if (key >= row.first_key && key <= row.last_key)
            return &row;
    return nullptr;
}

void on_device_signal(LiveWindowView& view, const LiveCaptions& captions, int32_t key, int32_t state)
{
    const bool on = state == 1;
    if (const SignalRow* row = find_signal_row(key)) {
        view.enable_light(row->first_light + row->step * (key - row->first_key), on);
        if (row->also_light != 0)
            view.enable_light(row->also_light, on);
        return;
    }
    if (key == MODE_SIGNAL_KEY) {
        view.enable_light(ID_MODE_SIGNAL_LIGHT, on);
        view.set_mode_signal(on);
        // The device gets the text only when the signal turns on; turning off just clears the
        // light and the flag.
        if (on)
            device_e127_is(0, captions.mode_text.c_str());
        return;
    }
    const int64_t axis = int64_t{key} - FIRST_MARKER_SIGNAL_KEY;  // no overflow for any key
    // Key 1130 gives axis 1. The other two id arrays use the same index, so they must be at least
    // as long as this one.
    if (axis >= 0 && axis < static_cast<int64_t>(std::size(AXIS_MARKER_A_IDS))) {
        const LiveColour colour = on ? LiveColour::ON : LiveColour::OFF;
        view.set_background(AXIS_MARKER_A_IDS[axis], colour);
        view.set_background(CHANNEL_MARKER_IDS[axis], colour);
        view.set_background(AXIS_MARKER_B_IDS[axis], colour);
    }
}
