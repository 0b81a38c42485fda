#pragma once

// The settings behind the options page and the row table, for the read and the write step.
#include <cstdint>

#include "device/device_entries.h"
#include "settings/main_settings_dialog.h"
#include "settings/settings_literals.h"

// Bounds of the device's enumerations: more elements than this are not listed.
constexpr int MAX_ENUMERATED = 1000;
constexpr int TABLE_ROW_COUNT = 20;

// A radio box that stores one of the value texts of a list key. Its last item is kept for a
// stored text that is none of the values: hidden unless the read step shows such a text in it.
struct RadioSetting {
    wxRadioBox* MainSettingsDialog::*box;
    int list;  // index of the list key and its value texts
};
constexpr RadioSetting PROGRAM_UNITS_SETTING{&MainSettingsDialog::radio_10183, 0};
constexpr RadioSetting DISTANCES_SETTING{&MainSettingsDialog::radio_15157, 1};
constexpr RadioSetting PLANE_SETTING{&MainSettingsDialog::radio_10173, 2};
constexpr RadioSetting SPINDLE_SETTING{&MainSettingsDialog::radio_10179, 3};
constexpr RadioSetting COOLANT_SETTING{&MainSettingsDialog::radio_10180, 4};
constexpr RadioSetting TOOL_LENGTH_OFFSET_SETTING{&MainSettingsDialog::radio_10182, 5};
constexpr RadioSetting WORK_OFFSET_SETTING{&MainSettingsDialog::radio_10181, 6};
constexpr RadioSetting CUTTER_COMPENSATION_SETTING{&MainSettingsDialog::radio_10184, 7};
constexpr RadioSetting PATH_MODE_SETTING{&MainSettingsDialog::radio_10185, 8};

struct TextSetting {
    wxTextCtrl* MainSettingsDialog::*field;
    const char* section;
    const char* key;
    const char* default_text;  // null: built by the read step
    int32_t size;
};
constexpr TextSetting AXES_FACTOR_SETTING{&MainSettingsDialog::text_10006, GENERAL_SECTION, DEVICE_KEY_AXES_FACTOR,
                                          DEVICE_DEFAULT_AXES_FACTOR, 80};
constexpr TextSetting START_WORDS_A_SETTING{&MainSettingsDialog::text_10186, DIALOG_SECTION, DEVICE_KEY_LISTS[9],
                                            DEVICE_DEFAULT_LISTS[9], 80};
constexpr TextSetting START_WORDS_B_SETTING{&MainSettingsDialog::text_10187, DIALOG_SECTION, DEVICE_KEY_LISTS[10],
                                            DEVICE_DEFAULT_LISTS[10], 80};
constexpr TextSetting FIRST_OPTION_SETTING{&MainSettingsDialog::text_10201, GENERAL_SECTION, DEVICE_KEY_OPTION_VALUE_1,
                                           DEVICE_DEFAULT_OPTION_VALUE, 80};
constexpr TextSetting SECOND_OPTION_SETTING{&MainSettingsDialog::text_12202, GENERAL_SECTION, DEVICE_KEY_OPTION_VALUE_2,
                                            DEVICE_DEFAULT_OPTION_VALUE, 80};
constexpr TextSetting STATION_NAME_SETTING{&MainSettingsDialog::text_10003, GENERAL_SECTION, KEY_STATION_NAME,
                                           DEFAULT_STATION_NAME, 80};
constexpr TextSetting DATA_FILE_SETTING{&MainSettingsDialog::text_10021, GENERAL_SECTION, KEY_DATA_FILE, nullptr, 260};
constexpr TextSetting RETURN_DELAY_SETTING{&MainSettingsDialog::text_10013, GENERAL_SECTION, KEY_RETURN_DELAY,
                                           DEFAULT_RETURN_DELAY, 80};

struct CheckSetting {
    wxCheckBox* MainSettingsDialog::*box;
    const char* key;  // in the general section
};
constexpr CheckSetting CHECKS_PROGRAM[3] = {{&MainSettingsDialog::check_10017, KEY_CONFIRM_START},
                                            {&MainSettingsDialog::check_10018, KEY_RELOAD_LAST_FILE},
                                            {&MainSettingsDialog::check_10019, KEY_STOP_ON_ERROR}};
constexpr CheckSetting CHECKS_OPTIONS[4] = {{&MainSettingsDialog::check_10007, KEY_SHOW_HISTORY},
                                            {&MainSettingsDialog::check_10008, KEY_CONFIRM_STOP},
                                            {&MainSettingsDialog::check_10009, KEY_SOUND_AT_END},
                                            {&MainSettingsDialog::check_10015, KEY_HOME_AT_START}};
constexpr CheckSetting ACTIVE_ITEM_AT_START_SETTING{&MainSettingsDialog::check_10023, KEY_ACTIVE_ITEM_AT_START};
constexpr CheckSetting LIMIT_FEED_SETTING{&MainSettingsDialog::check_10024, KEY_LIMIT_FEED};

// The value columns of the row table: the entry that reads a row's value and the one that sets it.
struct TableColumn {
    int32_t (*read)(int32_t device, int32_t row, double* value);
    int32_t (*write)(int32_t device, int32_t row, double value);
};
inline const TableColumn TABLE_COLUMNS[5] = {{device_e324_ii_to_d, device_e341_iid},
                                             {device_e323_ii_to_d, device_e340_iid},
                                             {device_e317_ii_to_d, device_e334_iid},
                                             {device_e320_ii_to_d, device_e336_iid},
                                             {device_e322_ii_to_d, device_e339_iid}};

// One setting of the options page between its control and the device (device index device).
// The item of a list radio box kept for a stored text that is none of its values.
unsigned stored_choice_of(const wxRadioBox& box);
void read_radio(MainSettingsDialog& dialog, const RadioSetting& setting);
void write_radio(const MainSettingsDialog& dialog, const RadioSetting& setting);
void read_text(MainSettingsDialog& dialog, const TextSetting& setting, const wxString& default_text);
void read_text(MainSettingsDialog& dialog, const TextSetting& setting);
void write_text(const MainSettingsDialog& dialog, const TextSetting& setting);
// A number field of the setting, stored in the C locale (write_number_setting_text).
void write_number_text(const MainSettingsDialog& dialog, const TextSetting& setting);
void read_check(MainSettingsDialog& dialog, const CheckSetting& setting);
void write_check(const MainSettingsDialog& dialog, const CheckSetting& setting);
