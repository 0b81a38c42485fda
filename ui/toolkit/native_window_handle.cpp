#include "ui/toolkit/native_window_handle.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <dlfcn.h>

#include <cstring>
#endif

#ifdef __WXGTK__
namespace {

// The toolkit's own calls, found in the running process (wx has loaded the toolkit): the build
// has no toolkit headers, and a toolkit without its X11 backend simply gives no handle.
struct ToolkitCalls {
    void (*widget_realize)(void* widget) = nullptr;
    void* (*widget_get_window)(void* widget) = nullptr;
    const char* (*type_name_from_instance)(void* instance) = nullptr;
    int (*window_ensure_native)(void* window) = nullptr;
    unsigned long (*x11_window_get_xid)(void* window) = nullptr;
    unsigned long (*container_get_type)() = nullptr;
    int (*type_check_instance_is_a)(void* instance, unsigned long type) = nullptr;
    void (*container_set_resize_mode)(void* container, int mode) = nullptr;

    bool complete() const
    {
        return widget_realize && widget_get_window && type_name_from_instance && window_ensure_native &&
               x11_window_get_xid;
    }
};

template <typename Function>
void look_up(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

const ToolkitCalls& toolkit_calls()
{
    static const ToolkitCalls calls = [] {
        ToolkitCalls found;
        look_up(found.widget_realize, "gtk_widget_realize");
        look_up(found.widget_get_window, "gtk_widget_get_window");
        look_up(found.type_name_from_instance, "g_type_name_from_instance");
        look_up(found.window_ensure_native, "gdk_window_ensure_native");
        look_up(found.x11_window_get_xid, "gdk_x11_window_get_xid");
        look_up(found.container_get_type, "gtk_container_get_type");
        look_up(found.type_check_instance_is_a, "g_type_check_instance_is_a");
        look_up(found.container_set_resize_mode, "gtk_container_set_resize_mode");
        return found;
    }();
    return calls;
}

}  // namespace
#endif

uint32_t native_window_handle(const wxWindow* window)
{
    if (window == nullptr)
        return 0;
#ifdef __WXGTK__
    const ToolkitCalls& calls = toolkit_calls();
    void* widget = window->GetHandle();
    if (!calls.complete() || widget == nullptr)
        return 0;
    calls.widget_realize(widget);  // a page not shown yet has no window of its own until realised
    void* gdk_window = calls.widget_get_window(widget);
    if (gdk_window == nullptr || std::strcmp(calls.type_name_from_instance(gdk_window), "GdkX11Window") != 0)
        return 0;
    // The device draws into the window itself, so it needs a window of the X server, not one
    // that the toolkit only emulates inside its parent.
    if (!calls.window_ensure_native(gdk_window))
        return 0;
    return static_cast<uint32_t>(calls.x11_window_get_xid(gdk_window));  // X ids have 29 bits
#else
    return 0;
#endif
}

void keep_resizes_inside(wxWindow& window, bool keep)
{
#ifdef __WXGTK__
    const ToolkitCalls& calls = toolkit_calls();
    void* widget = window.GetHandle();
    if (widget == nullptr || !calls.container_get_type || !calls.type_check_instance_is_a ||
        !calls.container_set_resize_mode || !calls.type_check_instance_is_a(widget, calls.container_get_type()))
        return;
    // The toolkit's "queue" mode: a resize asked for inside the container is settled there; the
    // "parent" mode hands it on, as containers do by default.
    constexpr int RESIZE_PARENT = 0;
    constexpr int RESIZE_QUEUE = 1;
    calls.container_set_resize_mode(widget, keep ? RESIZE_QUEUE : RESIZE_PARENT);
#else
    (void)window;
    (void)keep;
#endif
}
