#pragma once

#include <cstdint>

#include "app/live/live_window.h"

// The device's event codes that the main window handles; others are ignored.
enum DeviceEventCode : int32_t {
    EVENT_LIGHT_ON = 1000,
    EVENT_RESULTS = 1001,
    CLEAR_OUTPUT_LINE = 1005,
    OPEN_LIVE_VALUES = 1007,
    BUSY_CHANGED = 1008,           // value 0: idle, the blink button blinks; else busy
    ROW_SELECTED = 1009,
    FIRST_ROWS = 1017,
    SIGNAL_CHANGED = 1018,         // value: key, value2: state
    CONTENT_LOADED_WITH_PROGRESS = 1025,
    OUTPUT_LINES_QUEUED = 1026,
    PARAMETER_CHANGED = 1028,
    CONTENT_LOADED = 1029,
};

// One device event on the GUI thread; nothing once the window has started closing.
void on_device_event(LiveWindow& live, LiveWindowView& view, int32_t code, int32_t value, int32_t value2);
