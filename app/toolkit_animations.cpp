#include "app/toolkit_animations.h"

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

void disable_toolkit_animations()
{
#ifdef __WXGTK__
    // The toolkit's calls, found in the running process (wx has loaded it): the build has no
    // toolkit headers.
    using SettingsGetDefault = void* (*)();
    using ObjectSet = void (*)(void* object, const char* first_property, ...);
    const auto settings_get_default =
        reinterpret_cast<SettingsGetDefault>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    const auto object_set = reinterpret_cast<ObjectSet>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (settings_get_default == nullptr || object_set == nullptr)
        return;
    if (void* settings = settings_get_default())
        object_set(settings, "gtk-enable-animations", 0, static_cast<void*>(nullptr));
#endif
}
