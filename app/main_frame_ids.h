#pragma once

#include <wx/defs.h>

// Window ids of the main frame and of its fixed controls.
enum : wxWindowID {
    MAIN_FRAME_ID = 10000,
    ID_DEVICE_OPTION_BUTTON = 10167,
    ID_DEVICE_OPTION_LIGHT = 10169,
};

constexpr int RECENT_FILE_ID_BASE = 31000;  // recent-file commands 31000 to 31009
constexpr int RECENT_FILE_COUNT = 10;
