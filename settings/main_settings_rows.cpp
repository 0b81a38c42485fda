#include "settings/main_settings_rows.h"

#include "settings/device_settings_io.h"

void read_radio(MainSettingsDialog& dialog, const RadioSetting& setting)
{
    const char* const* values = DEVICE_LIST_VALUES[setting.list];
    const wxString stored = read_setting_text(dialog.device_index, DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list],
                                              wxString::FromUTF8(DEVICE_DEFAULT_LISTS[setting.list]));
    int choice = setting.unknown_choice;
    for (int value = 0; value < DEVICE_LIST_VALUE_COUNT && values[value]; ++value)
        if (stored == wxString::FromUTF8(values[value])) {
            choice = value;
            break;
        }
    (dialog.*setting.box)->SetSelection(choice);
}

void write_radio(const MainSettingsDialog& dialog, const RadioSetting& setting)
{
    const char* const* values = DEVICE_LIST_VALUES[setting.list];
    const int selection = (dialog.*setting.box)->GetSelection();
    const int choice = selection == 0 ? 0 : selection == 2 && values[2] ? 2 : 1;
    device_write_setting_text(dialog.device_index, DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list], values[choice]);
}

void read_text(MainSettingsDialog& dialog, const TextSetting& setting, const wxString& default_text)
{
    (dialog.*setting.field)
        ->SetValue(read_setting_text(dialog.device_index, setting.section, setting.key, default_text, setting.size));
}

void read_text(MainSettingsDialog& dialog, const TextSetting& setting)
{
    read_text(dialog, setting, wxString::FromUTF8(setting.default_text));
}

void write_text(const MainSettingsDialog& dialog, const TextSetting& setting)
{
    write_setting_text(dialog.device_index, setting.section, setting.key, (dialog.*setting.field)->GetValue());
}

void write_number_text(const MainSettingsDialog& dialog, const TextSetting& setting)
{
    write_number_setting_text(dialog.device_index, setting.section, setting.key, (dialog.*setting.field)->GetValue());
}

void read_check(MainSettingsDialog& dialog, const CheckSetting& setting)
{
    (dialog.*setting.box)->SetValue(read_setting_int(dialog.device_index, GENERAL_SECTION, setting.key, 0) != 0);
}

void write_check(const MainSettingsDialog& dialog, const CheckSetting& setting)
{
    device_write_setting_int(dialog.device_index, GENERAL_SECTION, setting.key, (dialog.*setting.box)->GetValue() ? 1 : 0);
}
