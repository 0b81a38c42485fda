/*
 * Wraps getcwd and chdir behind plain success results.
 */
#include "platform/working_directory.h"

#include <unistd.h>

bool platform_get_working_directory(char* folder, std::size_t size)
{
    // With size 0 there is no room even for the terminator written on failure.
    if (size == 0)
        return false;
    if (getcwd(folder, size) == nullptr) {
        folder[0] = '\0';
        return false;
    }
    return true;
}

int platform_change_directory(const char* folder)
{
    return folder != nullptr && chdir(folder) == 0 ? 1 : 0;
}
