#pragma once

#include <cstdint>

#include "app/live/live_texts.h"
#include "app/live/live_window_view.h"

// One row of the signal table: keys first_key..last_key switch light first_light + step * (key -
// first_key), and also_light when it is not 0.
struct SignalRow {
    int32_t first_key;
    int32_t last_key;
    int first_light;
    int step;  // 0: every key of the row switches first_light
    int also_light;
};

constexpr int32_t MODE_SIGNAL_KEY = 164;
constexpr int32_t FIRST_MARKER_SIGNAL_KEY = 1129;  // 1129 to 1132: the markers of axes 0 to 3

// The row of key, or null for keys without lights (the mode and marker keys, unknown keys).
const SignalRow* find_signal_row(int32_t key);

// A device signal: on when state is exactly 1. Lights follow it, the marker panels take the on or
// off colour, and the mode key also sets mode_signal_flag and tells the device the mode text.
void on_device_signal(LiveWindowView& view, const LiveCaptions& captions, int32_t key, int32_t state);
