/*
 * Loads the option list, the file pattern and the script timing from the settings, and later
 * passes two option values and the list to the device. The list travels as a single string, which
 * join_option_texts builds. The option values live with the caller, because their previous
 * contents serve as the fallback.
 */
#include "app/startup/list_settings.h"

#include "app/startup/startup_texts.h"
#include "ui/text/number_text.h"
#include "device/device_entries.h"
#include "device/device_literals.h"

ListAndTickSettings load_list_and_tick_settings(const DeviceSettingsReader& settings)
{
    ListAndTickSettings lists;
    lists.option_text_list = {OPTION_LIST_FIRST, OPTION_LIST_SECOND};
    // Key and default share the index, so both tables need an entry for each key.
    for (int key = 0; key < DEVICE_LIST_KEY_COUNT; ++key)
        lists.option_text_list.push_back(settings.read_text(DEVICE_SECTION_LIST, DEVICE_KEY_LISTS[key],
                                                            SETTING_SHORT_TEXT, DEVICE_DEFAULT_LISTS[key]));
    lists.open_file_pattern = settings.read_text(DEVICE_SECTION_MAIN, DEVICE_KEY_FILE_PATTERN, SETTING_LONG_TEXT,
                                                 DEVICE_DEFAULT_FILE_PATTERN);
    lists.script_tick_interval =
        settings.read_int(DEVICE_SECTION_MAIN, DEVICE_KEY_TICK_INTERVAL, DEVICE_DEFAULT_TICK_INTERVAL);
    lists.script_time_limit =
        settings.read_int(DEVICE_SECTION_MAIN, DEVICE_KEY_SCRIPT_TIME_LIMIT, DEVICE_DEFAULT_SCRIPT_TIME_LIMIT);
    lists.tick_time_limit =
        settings.read_int(DEVICE_SECTION_MAIN, DEVICE_KEY_TICK_TIME_LIMIT, DEVICE_DEFAULT_TICK_TIME_LIMIT);
    return lists;
}

std::string join_option_texts(const std::vector<std::string>& option_text_list)
{
    std::string joined;
    // The list "Off", "All", "", "A" becomes "Off;All;A;": the last entry has a separator too, and
    // a skipped empty text moves later entries forward.
    for (const std::string& text : option_text_list)
        if (!text.empty()) {
            joined += text;
            joined += OPTION_LIST_SEPARATOR;
        }
    return joined;
}

void apply_list_settings_to_device(const std::vector<std::string>& option_text_list, DeviceOptionValues& values,
                                   const DeviceSettingsReader& settings)
{
    // A failed parse leaves values.first as it was, so the device then gets the old value again.
    parse_leading_number(settings.read_text(DEVICE_SECTION_MAIN, DEVICE_KEY_OPTION_VALUE_1, SETTING_SHORT_TEXT,
                                            DEVICE_DEFAULT_OPTION_VALUE),
                         values.first);
    parse_leading_number(settings.read_text(DEVICE_SECTION_MAIN, DEVICE_KEY_OPTION_VALUE_2, SETTING_SHORT_TEXT,
                                            DEVICE_DEFAULT_OPTION_VALUE),
                         values.second);
    device_e123_id(0, values.first);
    device_e129_id(0, values.second);
    // The joined string is a temporary: its pointer is valid only until this call returns.
    device_e133_is(0, join_option_texts(option_text_list).c_str());
}
