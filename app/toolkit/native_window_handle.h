#pragma once

#include <cstdint>

class wxWindow;

// The token a native window travels to the device as: the X11 window id of the widget, realised
// and given a window of the X server of its own; 0 for a null window or a display that is not X11.
uint32_t native_window_handle(const wxWindow* window);
