#include "settings/main_settings_rows.h"

#include "ui/text/number_text.h"
#include "device/device_status.h"
#include "settings/device_settings_io.h"

void MainSettingsDialog::note_setting_read(const char* section, const char* key, int32_t status, const wxString& shown)
{
    if (status != DEVICE_OK)
        unread_settings[std::string(section) + '\n' + key] = shown;
}

bool MainSettingsDialog::setting_to_write(const char* section, const char* key, const wxString& shown) const
{
    const auto unread = unread_settings.find(std::string(section) + '\n' + key);
    return unread == unread_settings.end() || unread->second != shown;
}

void read_radio(MainSettingsDialog& dialog, const RadioSetting& setting)
{
    const char* const* values = DEVICE_LIST_VALUES[setting.list];
    int32_t status = DEVICE_OK;
    const wxString stored = read_setting_text(dialog.device_index, DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list],
                                              wxString::FromUTF8(DEVICE_DEFAULT_LISTS[setting.list]),
                                              SETTING_TEXT_SIZE, &status);
    int choice = setting.unknown_choice;
    for (int value = 0; value < DEVICE_LIST_VALUE_COUNT && values[value]; ++value)
        if (stored == wxString::FromUTF8(values[value])) {
            choice = value;
            break;
        }
    (dialog.*setting.box)->SetSelection(choice);
    dialog.note_setting_read(DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list], status, format_integer(choice));
}

void write_radio(const MainSettingsDialog& dialog, const RadioSetting& setting)
{
    const char* const* values = DEVICE_LIST_VALUES[setting.list];
    const int selection = (dialog.*setting.box)->GetSelection();
    const int choice = selection == 0 ? 0 : selection == 2 && values[2] ? 2 : 1;
    if (!dialog.setting_to_write(DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list], format_integer(selection)))
        return;
    device_write_setting_text(dialog.device_index, DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list], values[choice]);
}

void read_text(MainSettingsDialog& dialog, const TextSetting& setting, const wxString& default_text)
{
    int32_t status = DEVICE_OK;
    const wxString text = read_setting_text(dialog.device_index, setting.section, setting.key, default_text,
                                            setting.size, &status);
    (dialog.*setting.field)->SetValue(text);
    dialog.note_setting_read(setting.section, setting.key, status, text);
}

void read_text(MainSettingsDialog& dialog, const TextSetting& setting)
{
    read_text(dialog, setting, wxString::FromUTF8(setting.default_text));
}

void write_text(const MainSettingsDialog& dialog, const TextSetting& setting)
{
    const wxString text = (dialog.*setting.field)->GetValue();
    if (dialog.setting_to_write(setting.section, setting.key, text))
        write_setting_text(dialog.device_index, setting.section, setting.key, text);
}

void write_number_text(const MainSettingsDialog& dialog, const TextSetting& setting)
{
    const wxString text = (dialog.*setting.field)->GetValue();
    if (dialog.setting_to_write(setting.section, setting.key, text))
        write_number_setting_text(dialog.device_index, setting.section, setting.key, text);
}

void read_check(MainSettingsDialog& dialog, const CheckSetting& setting)
{
    int32_t status = DEVICE_OK;
    const bool value = read_setting_int(dialog.device_index, GENERAL_SECTION, setting.key, 0, &status) != 0;
    (dialog.*setting.box)->SetValue(value);
    dialog.note_setting_read(GENERAL_SECTION, setting.key, status, value ? "1" : "0");
}

void write_check(const MainSettingsDialog& dialog, const CheckSetting& setting)
{
    const bool value = (dialog.*setting.box)->GetValue();
    if (dialog.setting_to_write(GENERAL_SECTION, setting.key, value ? "1" : "0"))
        device_write_setting_int(dialog.device_index, GENERAL_SECTION, setting.key, value ? 1 : 0);
}
