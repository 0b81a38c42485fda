#include "app/startup/device_settings_reader.h"

#include <cstring>
#include <vector>

#include "ui/text/utf8_text.h"
#include "device/device_entries.h"

DeviceSettingsReader device_settings_reader(int32_t device)
{
    DeviceSettingsReader reader;
    // Both functions hold their own copy of the index, so the reader can be returned and kept.
    reader.read_text = [device](const char* section, const char* key, int32_t read_limit, const char* default_text) {
        return read_device_text(
            [&](char* buffer, int32_t limit) {
                device_read_setting_text(device, section, key, buffer, limit, default_text);
            },
            read_limit);
    };
    reader.read_int = [device](const char* section, const char* key, int32_t default_value) {
        int32_t value = 0;  // a device that cannot be reached writes nothing
        device_read_setting_int(device, section, key, &value, default_value);
        return value;
    };
    return reader;
}
