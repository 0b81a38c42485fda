#pragma once

#include <cstdint>

class wxWindow;

// The 32-bit token under which the device library gets a window: the X11 id of the window's
// realised widget, 0 when the toolkit does not run on X11 or the window has none.
uint32_t native_window_handle(wxWindow* window);
