#pragma once

#include <string>
#include <vector>

#include "app/startup/device_settings_reader.h"

// Single settings of the main section that the start-up reads.
std::string read_script_file_path(const DeviceSettingsReader& settings = device_settings_reader());
bool read_saved_check_option(const DeviceSettingsReader& settings = device_settings_reader());
std::string read_device_choice(const DeviceSettingsReader& settings = device_settings_reader());
// True when the stored choice is still the default, byte for byte: no device was chosen.
bool is_default_device_choice(const std::string& choice);

// The recent-file key of number n (1 to 10).
std::string recent_file_key(int n);

// The stored recent files in key order. Empty texts are not files, and neither is the default
// text that a missing key gives (and that the frame writes for unused keys).
std::vector<std::string> load_recent_files(const DeviceSettingsReader& settings = device_settings_reader());

// The write side, at close: all ten recent-file keys (the default text for unused ones), the jog
// step label and axes factor, the chosen script's path and the check option (device 0, UTF-8).
void save_recent_files(const std::vector<std::string>& files);
// The factor the field shows, which is what the device was given; the slider's position only when
// the field does not read as a number. The slider keeps one decimal and the start-up sets it to the
// factor's integer part, so saving from it would shorten a stored 2.5 to 2 at the next close.
double axes_factor_to_save(const std::string& field_text, int axes_factor_slider);
void save_jog_settings(const std::string& step_label, double axes_factor);
void save_script_settings(const std::string& script_file_path, bool check_option);
