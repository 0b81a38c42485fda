#pragma once

#include <string_view>

// True when name can stand as one entry of a folder and names nothing else: not empty, not "."
// or "..", and free of '/' and zero bytes. Names typed by the operator, given on the command line
// or read from an archive pass through here before they touch the disk.
bool is_single_path_component(std::string_view name);
