#include "app/native_window_handle.h"

#include <dlfcn.h>
#include <wx/window.h>

namespace {

#ifdef __WXGTK__
// GDK's X11 calls, looked up in the process (the GUI library has loaded GDK), so that the
// program needs no GDK headers and a display that is not X11 simply gives 0.
struct GdkX11Calls {
    using GetType = unsigned long (*)();                     // GType gdk_x11_window_get_type()
    using IsA = int (*)(void* instance, unsigned long type);  // g_type_check_instance_is_a
    using GetXid = unsigned long (*)(void* window);           // XID gdk_x11_window_get_xid(GdkWindow*)
    GetType window_type = reinterpret_cast<GetType>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_type"));
    IsA is_a = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    GetXid xid = reinterpret_cast<GetXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));

    bool complete() const { return window_type != nullptr && is_a != nullptr && xid != nullptr; }
};
#endif

}  // namespace

uint32_t native_window_handle(const wxWindow* window)
{
    if (window == nullptr)
        return 0;
#ifdef __WXGTK__
    static const GdkX11Calls gdk;
    void* native = window->GTKGetDrawingWindow();
    if (native == nullptr || !gdk.complete())
        return 0;  // not realised yet, or no X11 backend
    if (gdk.is_a(native, gdk.window_type()) == 0)
        return 0;  // a window of another display backend
    // X11 window ids fit in 32 bits by protocol.
    return static_cast<uint32_t>(gdk.xid(native));
#else
    return 0;
#endif
}
