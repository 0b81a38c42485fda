/*
 * Reads a fixed-width text field without relying on a terminator.
 */
#include "device/device_records.h"

#include <cstring>

std::string_view device_field_text(const char* field, std::size_t width)
{
    return std::string_view(field, strnlen(field, width));
}
