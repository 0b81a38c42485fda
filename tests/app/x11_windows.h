#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <vector>

// Looks at the X display from outside, as a screenshot tool would (Xlib stays in the .cpp: its
// macros clash with GoogleTest's).
class X11Windows {
public:
    X11Windows();  // the display of DISPLAY
    ~X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    bool is_open() const { return display != nullptr; }
    bool has_window_manager() const;
    wxSize screen_size() const;
    // The top-level windows of the programs from bottom to top: the window manager's client list
    // when there is one, else the children of the root window.
    std::vector<unsigned long> stacking_order() const;
    // The viewable top-level window of process pid with that title, or 0.
    unsigned long find_viewable(const char* title, long pid) const;
    // Where the window is on the screen, with the window manager's frame around it.
    wxRect outer_rect(unsigned long window) const;
    wxImage grab(unsigned long window) const;
    // Whether the window shows a drawn picture: more than one colour, where a window not yet
    // painted shows its background alone.
    bool is_drawn(unsigned long window) const;
    // Asks the window to close, as a window manager's close button does.
    void request_close(unsigned long window) const;
    // Sends one press and release of the key (an X keysym, such as XK_Return) to the window.
    void press_key(unsigned long window, unsigned long keysym) const;

private:
    void* display;
};
