#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

void copy_error(const char* message, char* error_text, std::size_t error_size)
{
    if (error_size == 0)
        return;
    std::snprintf(error_text, error_size, "%s", message ? message : "unknown error");
}

}  // namespace

bool platform_path_is_absolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

PlatformLibrary platform_library_open(const char* path, char* error_text, std::size_t error_size)
{
    if (!platform_path_is_absolute(path)) {
        // A relative name would make the dynamic linker search its own path list.
        copy_error("not an absolute path", error_text, error_size);
        return nullptr;
    }
    dlerror();  // clear a stale message
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        copy_error(dlerror(), error_text, error_size);  // dlerror's text is gone at the next call
    return library;
}

void* platform_library_symbol(PlatformLibrary library, const char* name)
{
    if (library == nullptr || name == nullptr)
        return nullptr;
    return dlsym(library, name);
}

void platform_library_close(PlatformLibrary library)
{
    if (library != nullptr)
        dlclose(library);
}
