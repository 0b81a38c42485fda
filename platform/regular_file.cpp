/*
 * Asks stat for the file type; a failed stat counts as false.
 */
#include "platform/regular_file.h"

#include <sys/stat.h>

bool platform_is_regular_file(const char* path)
{
    struct stat status {};
    return path != nullptr && stat(path, &status) == 0 && S_ISREG(status.st_mode);
}
