#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/device_text.h"  // read_device_text

// How the start-up reads the device settings: by section and key, with a default. The program
// uses the forwarding functions; tests hand in a table of their own.
struct DeviceSettingsReader {
    // read_limit: the size handed to the device; the buffer holds one more, cleared zero byte.
    std::function<std::string(const char* section, const char* key, int32_t read_limit, const char* default_text)>
        read_text;
    std::function<int32_t(const char* section, const char* key, int32_t default_value)> read_int;
};

// Reads through device_read_setting_text / device_read_setting_int with this device index. A
// read that writes nothing gives an empty text or 0; texts are decoded leniently from UTF-8.
DeviceSettingsReader device_settings_reader(int32_t device = 0);

// Text read limits of the settings (the device's buffer size conventions).
constexpr int32_t SETTING_SHORT_TEXT = 80;
constexpr int32_t SETTING_PATH_TEXT = 260;
constexpr int32_t SETTING_CLEARED_PATH_TEXT = 259;  // of a cleared 260-byte buffer
constexpr int32_t SETTING_LONG_TEXT = 1023;         // of a cleared 1024-byte buffer

