#pragma once

#include <cstdint>

#include "platform/dynamic_library.h"

// Results of DllModule::load and load_ex.
constexpr int DLL_MODULE_LOADED = 0;
constexpr int DLL_MODULE_ALREADY_LOADED = 1;
constexpr int DLL_MODULE_LOAD_FAILED = 2;

constexpr int DLL_MODULE_ERROR_SIZE = 1024;

// One dynamically loaded library, held until the process ends: the destructor frees only the
// path copy, never the library, because entry addresses from it stay in use.
class DllModule {
public:
    DllModule();
    virtual ~DllModule();
    DllModule(const DllModule&) = delete;
    DllModule& operator=(const DllModule&) = delete;

    int load(const char* path);
    int load_ex(const char* path, uint32_t flags);
    bool is_loaded() const;
    void* find_symbol(const char* name) const;  // null when nothing is loaded

    char* path_copy;                 // copy of the path of the successful load
    PlatformLibrary module_handle;
    const char* error_text;          // error_buffer after a failed load, null before
    char error_buffer[DLL_MODULE_ERROR_SIZE];
};
