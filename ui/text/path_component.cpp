/*
 * Judges a name by its bytes alone, without asking the file system.
 */
#include "ui/text/path_component.h"

bool is_single_path_component(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}
