/*
 * Reads the settings that outlive a session and writes them back through the device's setting
 * calls. The default text doubles as the mark for "nothing stored": loading filters it out and
 * saving fills unused recent-file keys with it. Loading and saving must therefore agree on that
 * text and on the key names from recent_file_key.
 */
#include "app/startup/session_settings.h"

#include <cstdio>

#include "app/startup/jog_step_settings.h"
#include "ui/text/number_text.h"
#include "device/device_entries.h"
#include "device/device_literals.h"

std::string read_script_file_path(const DeviceSettingsReader& settings)
{
    return settings.read_text(DEVICE_SECTION_MAIN, DEVICE_KEY_SCRIPT_FILE, SETTING_PATH_TEXT, DEVICE_DEFAULT_TEXT);
}

bool read_saved_check_option(const DeviceSettingsReader& settings)
{
    // Any non-zero number counts as set; saving writes only 1 or 0.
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
        // Gaps close up: files under keys 1 and 3 come back as entries 0 and 1.
        if (!file.empty() && file != DEVICE_DEFAULT_TEXT)
            files.push_back(std::move(file));
    }
    return files;
}

void save_recent_files(const std::vector<std::string>& files)
{
    // Runs over all keys, not over files, so that entries of a longer earlier list are
    // overwritten. Files beyond the last key are not stored.
    for (int n = 1; n <= DEVICE_RECENT_FILE_COUNT; ++n) {
        const std::size_t index = static_cast<std::size_t>(n - 1);
        // The conditional yields a temporary string, which the reference keeps alive until the end
        // of this pass.
        const std::string& file = index < files.size() ? files[index] : std::string(DEVICE_DEFAULT_TEXT);
        device_write_setting_text(0, DEVICE_SECTION_MAIN, recent_file_key(n).c_str(), file.c_str());
    }
}

double axes_factor_to_save(const std::string& field_text, int axes_factor_slider)
{
    double shown = 0;
    // The whole text must be a number: "2.5" is taken, while "2,5" or an empty field falls through
    // to the slider.
    if (parse_number(field_text, shown))
        return shown;
    // The cast comes before the division to keep the decimal: 25 gives 2.5, not 2.
    return static_cast<double>(axes_factor_slider) / AXES_FACTOR_SLIDER_SCALE;
}

void save_jog_settings(const std::string& step_label, double axes_factor)
{
    device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_CURRENT_STEP, step_label.c_str());
    // Shortest text that reads back as the same double, so repeated saving does not make the
    // factor drift.
    const std::string factor = format_number(axes_factor);
    device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_AXES_FACTOR, factor.c_str());
}

void save_script_settings(const std::string& script_file_path, bool check_option)
{
    device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_SCRIPT_FILE, script_file_path.c_str());
    device_write_setting_int(0, DEVICE_SECTION_MAIN, DEVICE_KEY_CHECK_OPTION, check_option ? 1 : 0);
}
