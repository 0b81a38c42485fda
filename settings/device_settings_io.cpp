/*
 * Carries setting values between the dialog's wxString texts and the device's setting calls, which
 * take UTF-8 bytes. The reads return what the call left in a local, and the status pointer, which
 * may be null, tells whether to believe it.
 */
#include "settings/device_settings_io.h"

#include "ui/text/number_text.h"

#include <vector>

#include "ui/controls/device_text.h"
#include "device/device_entries.h"

wxString read_setting_text(int32_t device, const char* section, const char* key, const wxString& default_text,
                           int32_t size, int32_t* status)
{
    // A negative size must not get here, as the cast would ask for a huge buffer.
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    const int32_t result = device_read_setting_text(device, section, key, buffer.data(), size, utf8_of(default_text).c_str());
    if (status)
        *status = result;
    return decode_device_text(buffer.data(), buffer.size());
}

int32_t read_setting_int(int32_t device, const char* section, const char* key, int32_t default_value,
                         int32_t* status)
{
    // Stays 0 if the call writes nothing; default_value is applied by the device call, not here.
    int32_t value = 0;
    const int32_t result = device_read_setting_int(device, section, key, &value, default_value);
    if (status)
        *status = result;
    return value;
}

void write_setting_text(int32_t device, const char* section, const char* key, const wxString& text)
{
    device_write_setting_text(device, section, key, utf8_of(text).c_str());
}

void write_number_setting_text(int32_t device, const char* section, const char* key, const wxString& text)
{
    const std::string typed = utf8_of(text);
    double value = 0;
    // Empty is tested before parsing, so clearing a field clears the setting.
    if (typed.empty())
        device_write_setting_text(device, section, key, "");
    else if (parse_number(typed, value))
        device_write_setting_text(device, section, key, format_plain_number(value).c_str());
}
