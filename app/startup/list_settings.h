#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/startup/device_settings_reader.h"

struct ListAndTickSettings {
    std::vector<std::string> option_text_list;  // the two fixed entries, then the eleven list texts
    std::string open_file_pattern;
    int32_t script_tick_interval = 0;  // milliseconds; 0: no main script at start
    double script_time_limit = 0;      // seconds of processor time of a script run; 0: none
    double tick_time_limit = 0;        // the same for one tick
};

ListAndTickSettings load_list_and_tick_settings(const DeviceSettingsReader& settings = device_settings_reader());

// The two device option values the frame keeps; a text that is not a number keeps the old one.
struct DeviceOptionValues {
    double first = 0;
    double second = 0;
};

// The non-empty entries in order, each followed by the separator.
std::string join_option_texts(const std::vector<std::string>& option_text_list);

// Reads the two option values into values, hands them to the device (device_e123_id,
// device_e129_id), then the joined option list (device_e133_is).
void apply_list_settings_to_device(const std::vector<std::string>& option_text_list, DeviceOptionValues& values,
                                   const DeviceSettingsReader& settings = device_settings_reader());
