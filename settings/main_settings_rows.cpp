/*
 * Carries single settings between the device and the dialog's controls, leaving alone what the
 * user did not change. The read functions put a value in its control and report the shown form to
 * note_setting_read, which files it under section and key. The write functions first ask
 * keep_as_read and store a new value only when the control differs from that record. Reading
 * therefore has to come before writing, and both steps must pass the shown value in the same form.
 */
#include "settings/main_settings_rows.h"

#include "ui/text/number_text.h"
#include "device/device_status.h"
#include "settings/device_settings_io.h"

void MainSettingsDialog::note_setting_read(const char* section, const char* key, int32_t status, const wxString& shown,
                                           const std::optional<wxString>& stored)
{
    // The line break keeps different pairs apart: "ab" with "c" and "a" with "bc" would otherwise
    // share one name.
    const std::string name = std::string(section) + '\n' + key;
    if (status != DEVICE_OK) {
        any_setting_unread = true;
        // A failed read is recorded without a stored text, so the write step leaves the device's
        // value alone while the control stays untouched.
        read_settings[name] = {shown, std::nullopt};
    } else if (stored) {
        read_settings[name] = {shown, stored};
    }
}

bool MainSettingsDialog::left_as_read(const char* section, const char* key, const wxString& shown) const
{
    const auto read = read_settings.find(std::string(section) + '\n' + key);
    return read != read_settings.end() && read->second.shown == shown;
}

// True tells the caller not to write. The stored text has then gone back in its own wording, or
// nothing was written because the read had failed. A setting without a record gives false and is
// written.
bool MainSettingsDialog::keep_as_read(const char* section, const char* key, const wxString& shown) const
{
    if (!left_as_read(section, key, shown))
        return false;
    const ReadSetting& read = read_settings.at(std::string(section) + '\n' + key);
    if (read.stored)
        write_setting_text(device_index, section, key, *read.stored);
    return true;
}

unsigned stored_choice_of(const wxRadioBox& box)
{
    return box.GetCount() - 1;
}

void read_radio(MainSettingsDialog& dialog, const RadioSetting& setting)
{
    const char* const* values = DEVICE_LIST_VALUES[setting.list];
    int32_t status = DEVICE_OK;
    const wxString stored = read_setting_text(dialog.device_index, DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list],
                                              wxString::FromUTF8(DEVICE_DEFAULT_LISTS[setting.list]),
                                              SETTING_TEXT_SIZE, &status);
    wxRadioBox* box = dialog.*setting.box;
    // A stored word that is none of the choices (the same word in other letter case is one of
    // them) shows as a choice of its own, selected, and is kept unless another is chosen.
    const unsigned stored_choice = stored_choice_of(*box);
    unsigned choice = stored_choice;
    // With three values and four items, a match with the second value gives choice 1, and no match
    // leaves choice at 3, the kept item. The value list may end early with a null.
    for (unsigned value = 0; value < stored_choice && value < DEVICE_LIST_VALUE_COUNT && values[value]; ++value)
        if (stored.IsSameAs(wxString::FromUTF8(values[value]), false)) {
            choice = value;
            break;
        }
    box->SetString(stored_choice, choice == stored_choice ? stored : wxString());
    box->Show(stored_choice, choice == stored_choice);
    box->InvalidateBestSize();
    box->SetSelection(static_cast<int>(choice));
    // The record compares by item index but keeps the stored word, so an unchanged choice goes
    // back exactly as it was spelled.
    dialog.note_setting_read(DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list], status, format_integer(choice), stored);
}

void write_radio(const MainSettingsDialog& dialog, const RadioSetting& setting)
{
    const char* const* values = DEVICE_LIST_VALUES[setting.list];
    const wxRadioBox* box = dialog.*setting.box;
    const int selection = box->GetSelection();
    if (dialog.keep_as_read(DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list], format_integer(selection)))
        return;
    // No selection (-1) and the kept item have no value text, so neither is written here.
    if (selection >= 0 && static_cast<unsigned>(selection) < stored_choice_of(*box) &&
        selection < DEVICE_LIST_VALUE_COUNT && values[selection] != nullptr)
        device_write_setting_text(dialog.device_index, DIALOG_SECTION, DEVICE_KEY_LISTS[setting.list], values[selection]);
}

void read_text(MainSettingsDialog& dialog, const TextSetting& setting, const wxString& default_text)
{
    int32_t status = DEVICE_OK;
    const wxString text = read_setting_text(dialog.device_index, setting.section, setting.key, default_text,
                                            setting.size, &status);
    (dialog.*setting.field)->SetValue(text);
    dialog.note_setting_read(setting.section, setting.key, status, text, text);
}

void read_text(MainSettingsDialog& dialog, const TextSetting& setting)
{
    read_text(dialog, setting, wxString::FromUTF8(setting.default_text));
}

void write_text(const MainSettingsDialog& dialog, const TextSetting& setting)
{
    const wxString text = (dialog.*setting.field)->GetValue();
    if (!dialog.keep_as_read(setting.section, setting.key, text))
        write_setting_text(dialog.device_index, setting.section, setting.key, text);
}

void write_number_text(const MainSettingsDialog& dialog, const TextSetting& setting)
{
    const wxString text = (dialog.*setting.field)->GetValue();
    if (!dialog.keep_as_read(setting.section, setting.key, text))
        write_number_setting_text(dialog.device_index, setting.section, setting.key, text);
}

void read_check(MainSettingsDialog& dialog, const CheckSetting& setting)
{
    int32_t status = DEVICE_OK;
    // Any number but 0 shows as checked, so a stored 2 and a stored 1 look the same.
    const bool value = read_setting_int(dialog.device_index, GENERAL_SECTION, setting.key, 0, &status) != 0;
    (dialog.*setting.box)->SetValue(value);
    dialog.note_setting_read(GENERAL_SECTION, setting.key, status, value ? "1" : "0");
}

void write_check(const MainSettingsDialog& dialog, const CheckSetting& setting)
{
    const bool value = (dialog.*setting.box)->GetValue();
    if (!dialog.keep_as_read(GENERAL_SECTION, setting.key, value ? "1" : "0"))
        device_write_setting_int(dialog.device_index, GENERAL_SECTION, setting.key, value ? 1 : 0);
}
