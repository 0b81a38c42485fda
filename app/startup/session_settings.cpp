#include "app/startup/session_settings.h"

#include <cstdio>

#include "device/device_literals.h"

std::string read_script_file_path(const DeviceSettingsReader& settings)
{
    return settings.read_text(DEVICE_SECTION_MAIN, DEVICE_KEY_SCRIPT_FILE, SETTING_PATH_TEXT, DEVICE_DEFAULT_TEXT);
}

bool read_saved_check_option(const DeviceSettingsReader& settings)
{
    return settings.read_int(DEVICE_SECTION_MAIN, DEVICE_KEY_CHECK_OPTION, 0) != 0;
}

std::string read_device_choice(const DeviceSettingsReader& settings)
{
    return settings.read_text(DEVICE_SECTION_MAIN, DEVICE_KEY_DEVICE_CHOICE, SETTING_SHORT_TEXT, DEVICE_DEFAULT_TEXT);
}

bool is_default_device_choice(const std::string& choice)
{
    return choice == DEVICE_DEFAULT_TEXT;
}

std::string recent_file_key(int n)
{
    char key[64];
    std::snprintf(key, sizeof key, DEVICE_KEY_RECENT_FILE_FORMAT, n);
    return key;
}

std::vector<std::string> load_recent_files(const DeviceSettingsReader& settings)
{
    std::vector<std::string> files;
    for (int n = 1; n <= DEVICE_RECENT_FILE_COUNT; ++n) {
        std::string file =
            settings.read_text(DEVICE_SECTION_MAIN, recent_file_key(n).c_str(), SETTING_PATH_TEXT, DEVICE_DEFAULT_TEXT);
        if (!file.empty() && file != DEVICE_DEFAULT_TEXT)
            files.push_back(std::move(file));
    }
    return files;
}
