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
    const Atom property = XInternAtom(x, "_NET_WM_PID", True);
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    long pid = -1;
    if (property != 0 && XGetWindowProperty(x, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                            &remaining, &data) == Success) {
        if (data != nullptr && count == 1 && format == 32)
            pid = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return pid;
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

unsigned long X11Windows::find_viewable(const char* title, long pid) const
{
    Display* x = as_display(display);
    Window root_return, parent_return, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root_return, &parent_return, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int index = 0; index < count && found == 0; ++index) {
        char* name = nullptr;
        if (XFetchName(x, children[index], &name) && name != nullptr) {
            XWindowAttributes attributes;
            if (title == std::string(name) && window_pid(x, children[index]) == pid &&
                XGetWindowAttributes(x, children[index], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[index];
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

wxImage X11Windows::grab(unsigned long window) const
{
    Display* x = as_display(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, window, &attributes))
        return wxImage();
    XImage* shot = XGetImage(x, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (shot == nullptr)
        return wxImage();
    wxImage image(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int column = 0; column < attributes.width; ++column) {
            const unsigned long pixel = XGetPixel(shot, column, y);
            image.SetRGB(column, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    XDestroyImage(shot);
    return image;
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
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
}
