#pragma once

#include <wx/image.h>

// Looks at the X display from outside, as a screenshot tool would (Xlib stays in the .cpp: its
// macros clash with GoogleTest's).
class X11Windows {
public:
    X11Windows();  // the display of DISPLAY
    ~X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    bool is_open() const { return display != nullptr; }
    // The viewable top-level window of process pid with that title, or 0. Without a window
    // manager the program's windows are children of the root window.
    unsigned long find_viewable(const char* title, long pid) const;
    wxImage grab(unsigned long window) const;
    // Asks the window to close, as a window manager's close button does.
    void request_close(unsigned long window) const;

private:
    void* display;
};
