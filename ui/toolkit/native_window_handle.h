#pragma once

#include <cstdint>

class wxWindow;

// The token a native window travels to the device as: the X11 window id of the widget, realised
// and given a window of the X server of its own; 0 for a null window or a display that is not X11.
uint32_t native_window_handle(const wxWindow* window);

// Settles a size change asked for inside window (a new label text) within window itself instead
// of the whole top-level window: on GTK every label text otherwise re-lays out every control of
// the frame and repaints many that did not change. For windows that size their children
// themselves and whose own size never follows their content; keep false hands resizes on again
// (while a child is shown that the toolkit must place itself). Does nothing elsewhere.
void keep_resizes_inside(wxWindow& window, bool keep = true);
