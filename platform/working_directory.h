#pragma once

#include <cstddef>

// Reads the process's working directory into folder; false (and an empty text) when it does not
// fit or cannot be read.
bool platform_get_working_directory(char* folder, std::size_t size);

// Makes folder the working directory; non-zero on success, as the loader expects of it.
int platform_change_directory(const char* folder);
