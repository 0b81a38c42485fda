#pragma once

#include <string>

#include "app/startup/device_settings_reader.h"

// The device's folder (device_get_path_text, at most 259 bytes).
std::string read_device_folder();

// <device folder>/projects/<start folder>/<sub-folder>/<file>.
std::string project_file_path(const std::string& device_folder, const std::string& start_folder,
                              const std::string& sub_folder, const std::string& file_name);
// <device folder>/projects/<start folder>/main.lua.
std::string main_script_path(const std::string& device_folder, const std::string& start_folder);

// Reads the two paths of the paths section, with the built project paths as defaults, and hands
// the first to device_e355_is, then the second to device_set_path_text.
void hand_project_paths_to_device(const std::string& device_folder, const std::string& start_folder,
                                  const DeviceSettingsReader& settings = device_settings_reader());
