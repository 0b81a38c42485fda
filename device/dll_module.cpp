/*
 * Holds at most one dynamic library and looks up names in it. load passes to load_ex, where a
 * success sets module_handle; that handle then refuses any second load and lets find_symbol work,
 * while a failed load leaves it null so that another try is possible.
 */
#include "device/dll_module.h"

#include <cstdlib>
#include <cstring>

DllModule::DllModule() : path_copy(nullptr), module_handle(nullptr), error_text(nullptr), error_buffer{} {}

DllModule::~DllModule()
{
    std::free(path_copy);
}

int DllModule::load(const char* path)
{
    return load_ex(path, 0);
}

int DllModule::load_ex(const char* path, uint32_t /*flags: Windows search-path flags, none here*/)
{
    if (module_handle != nullptr)
        return DLL_MODULE_ALREADY_LOADED;
    module_handle = platform_library_open(path, error_buffer, sizeof error_buffer);
    if (module_handle == nullptr) {
        error_text = error_buffer;
        return DLL_MODULE_LOAD_FAILED;
    }
    // path cannot be null here, since platform_library_open refuses null; strdup allocates with
    // malloc, which the destructor's free matches.
    path_copy = strdup(path);
    return DLL_MODULE_LOADED;
}

bool DllModule::is_loaded() const
{
    return module_handle != nullptr;
}

void* DllModule::find_symbol(const char* name) const
{
    if (module_handle == nullptr)
        return nullptr;
    return platform_library_symbol(module_handle, name);
}
