#pragma once

#include <cstddef>

// The Linux form of the platform's dynamic library calls.
using PlatformLibrary = void*;

// Loads the library at an absolute path; on failure returns null and copies the system's
// message into error_text (always zero-terminated when error_size > 0).
PlatformLibrary platform_library_open(const char* path, char* error_text, std::size_t error_size);

// The address of an exported name, or null when the library lacks it.
void* platform_library_symbol(PlatformLibrary library, const char* name);

// Unloads a library that platform_library_open gave; null is ignored.
void platform_library_close(PlatformLibrary library);

// True for a path that names its folder from the root.
bool platform_path_is_absolute(const char* path);
