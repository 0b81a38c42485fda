/*
 * Looks at and acts on windows of running programs through an X connection of its own. A window id
 * usually starts in stacking_order, is picked out by title and process in find_viewable, and then
 * goes to the methods that measure, grab or send events. The constructor opens the one connection
 * they share and the destructor closes it. Opening can fail and leave it null, which the other
 * methods here don't check, so is_open has to be asked first.
 */
#include "tests/app/x11_windows.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>

namespace {

Display* as_display(void* display)
{
    return static_cast<Display*>(display);
}

// The process id GTK records on its windows (_NET_WM_PID), or -1.
long window_pid(Display* x, Window window)
{
    // With True the atom is looked up but not created: 0 means no program has named this property
    // yet, so no window can have it.
    const Atom property = XInternAtom(x, "_NET_WM_PID", True);
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    long pid = -1;
    if (property != 0 && XGetWindowProperty(x, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                            &remaining, &data) == Success) {
        // A missing property still gives Success, with a count of 0, so the count and format
        // decide. Xlib delivers format 32 items as C longs, even where a long has 64 bits, hence
        // the cast.
        if (data != nullptr && count == 1 && format == 32)
            pid = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return pid;
}

// The 32-bit items of a property of the window, empty when it has none.
std::vector<long> long_property(Display* x, Window window, const char* name, Atom type)
{
    std::vector<long> values;
    const Atom property = XInternAtom(x, name, True);
    Atom actual;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so at most 1024 items are read.
    if (property != 0 && XGetWindowProperty(x, window, property, 0, 1024, False, type, &actual, &format, &count,
                                            &remaining, &data) == Success) {
        if (data != nullptr && format == 32)
            values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
        XFree(data);
    }
    return values;
}

}  // namespace

X11Windows::X11Windows() : display(XOpenDisplay(nullptr))
{
}

X11Windows::~X11Windows()
{
    if (display != nullptr)
        XCloseDisplay(as_display(display));
}

bool X11Windows::has_window_manager() const
{
    Display* x = as_display(display);
    return !long_property(x, DefaultRootWindow(x), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

wxSize X11Windows::screen_size() const
{
    Display* x = as_display(display);
    return wxSize(DisplayWidth(x, DefaultScreen(x)), DisplayHeight(x, DefaultScreen(x)));
}

std::vector<unsigned long> X11Windows::stacking_order() const
{
    Display* x = as_display(display);
    std::vector<unsigned long> windows;
    // A window manager usually wraps each program window in a frame, so the root's children would
    // be frames without the program's title or process id. Its client list names the program
    // windows themselves.
    if (has_window_manager()) {
        for (long window : long_property(x, DefaultRootWindow(x), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
            windows.push_back(static_cast<unsigned long>(window));
        return windows;
    }
    Window root_return, parent_return, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root_return, &parent_return, &children, &count)) {
        windows.assign(children, children + count);
        XFree(children);
    }
    return windows;
}

unsigned long X11Windows::find_viewable(const char* title, long pid) const
{
    Display* x = as_display(display);
    for (unsigned long window : stacking_order()) {
        char* name = nullptr;
        if (!XFetchName(x, window, &name) || name == nullptr)
            continue;
        const bool named = title == std::string(name);
        XFree(name);
        XWindowAttributes attributes;
        // The process id keeps out a window of the same title from another program; a window
        // without one reads as -1. The search runs from the bottom up, so the lowest match is
        // returned.
        if (named && window_pid(x, window) == pid && XGetWindowAttributes(x, window, &attributes) &&
            attributes.map_state == IsViewable)
            return window;
    }
    return 0;
}

wxRect X11Windows::outer_rect(unsigned long window) const
{
    Display* x = as_display(display);
    XWindowAttributes attributes;
    int left = 0, top = 0;
    Window child;
    // The position in the attributes is relative to the parent, which may be the frame, so the
    // window's own corner is translated to root coordinates instead.
    if (!XGetWindowAttributes(x, window, &attributes) ||
        !XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &left, &top, &child))
        return wxRect();
    wxRect rect(left, top, attributes.width, attributes.height);
    const std::vector<long> extents = long_property(x, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // For example, a window at 100,120 of 400x300 with extents 1, 1, 25, 1 gives 99,95 and
    // 402x326.
    if (extents.size() == 4) {  // left, right, top, bottom
        rect.x -= static_cast<int>(extents[0]);
        rect.y -= static_cast<int>(extents[2]);
        rect.width += static_cast<int>(extents[0] + extents[1]);
        rect.height += static_cast<int>(extents[2] + extents[3]);
    }
    return rect;
}

wxImage X11Windows::grab(unsigned long window) const
{
    Display* x = as_display(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, window, &attributes))
        return wxImage();
    // X refuses this request for a window that is not viewable or reaches beyond the screen.
    XImage* shot = XGetImage(x, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (shot == nullptr)
        return wxImage();
    wxImage image(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int column = 0; column < attributes.width; ++column) {
            const unsigned long pixel = XGetPixel(shot, column, y);
            // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x336699
            // becomes 51, 102, 153.
            image.SetRGB(column, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    XDestroyImage(shot);
    return image;
}

bool X11Windows::is_drawn(unsigned long window) const
{
    const wxImage shot = grab(window);
    if (!shot.IsOk())
        return false;
    const unsigned char* pixels = shot.GetData();
    const size_t bytes = static_cast<size_t>(shot.GetWidth()) * shot.GetHeight() * 3;
    // Each pixel is compared with the first, so one differing pixel is enough, and a single-pixel
    // window never counts as drawn.
    for (size_t i = 3; i < bytes; i += 3)
        if (pixels[i] != pixels[0] || pixels[i + 1] != pixels[1] || pixels[i + 2] != pixels[2])
            return true;
    return false;
}

void X11Windows::request_close(unsigned long window) const
{
    Display* x = as_display(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window, whatever
    // events it selected.
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
}

void X11Windows::press_key(unsigned long window, unsigned long keysym) const
{
    Display* x = as_display(display);
    XEvent event{};
    event.xkey.display = x;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(x);
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    // The modifier state stays zero, so a keysym that needs Shift arrives as its unshifted key.
    event.xkey.keycode = XKeysymToKeycode(x, static_cast<KeySym>(keysym));
    for (int type : {KeyPress, KeyRelease}) {
        event.xkey.type = type;
        XSendEvent(x, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    // Sending only queues the events; without the flush they could wait in the buffer until a
    // later Xlib call.
    XFlush(x);
}
