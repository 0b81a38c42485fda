#pragma once

#include <string>
#include <vector>

// Replaces the file with content through a temporary file and a rename, so that a reader never
// sees half a file; false when it could not be written (the old file then stays).
bool sim_replace_file(const std::string& path, const std::string& content);
// The lines of a file without their line ends; false when it cannot be read.
bool sim_read_lines(const std::string& path, std::vector<std::string>& lines);
bool sim_is_folder(const std::string& path);
bool sim_is_file(const std::string& path);
