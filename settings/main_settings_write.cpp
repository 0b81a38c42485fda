// The write step: every value of the dialog back to the device and its settings.
#include "ui/text/number_text.h"
#include "device/device_entries.h"
#include "device/device_status.h"
#include "settings/device_settings_io.h"
#include "settings/main_settings_dialog.h"
#include "settings/main_settings_rows.h"
#include "settings/settings_texts.h"
#include "settings/slot_values.h"

namespace {

// An exact comparison: an empty cell, or any other text, counts as false.
bool is_true(const wxString& cell) { return cell == BOOL_TRUE_TEXT; }

// OK and Apply let no refused number through (numbers_read); an empty field or cell gives 0.
double cell_number(const wxString& text) { return field_number(text.ToStdString(wxConvUTF8)); }
int32_t cell_integer(const wxString& text)
{
    int32_t value = 0;
    // The parser's verdict decides, not the content of value, so a cell that does not parse gives
    // 0 whatever the parser left there.
    return parse_int32(text.ToStdString(wxConvUTF8), value) ? value : 0;
}

}  // namespace

// Runs the parts one after another and returns the base class's answer; the outcome of the single
// device writes does not enter it. The options go through keep_as_read and may be left alone,
// while slots, grids, lists and the row table are written in full each time.
bool MainSettingsDialog::TransferDataFromWindow()
{
    write_options();
    write_slots();
    write_item_grids();
    write_device_list(grid_10088, kind1_entries);
    write_device_list(grid_10000, kind2_entries);
    write_row_table();
    device_write_setting_double(device_index, GENERAL_SECTION, KEY_TABLE_VALUE, cell_number(text_10243->GetValue()));
    write_active_item();
    write_check(*this, ACTIVE_ITEM_AT_START_SETTING);
    write_check(*this, LIMIT_FEED_SETTING);
    // The spin value is compared as formatted text, because the records of the read step hold
    // texts.
    if (!keep_as_read(GENERAL_SECTION, KEY_FEED_LIMIT, format_integer(spin_10025->GetValue())))
        device_write_setting_int(device_index, GENERAL_SECTION, KEY_FEED_LIMIT, spin_10025->GetValue());
    write_colours();
    return wxDialog::TransferDataFromWindow();
}

void MainSettingsDialog::write_options()
{
    // The record is compared by the index of the selected button, but what is stored is a unit
    // constant: button 0 gives DEVICE_UNIT_VALUE, any other DEVICE_UNIT_DISPLAY.
    if (!keep_as_read(GENERAL_SECTION, KEY_UNITS, format_integer(radio_10020->GetSelection())))
        device_write_setting_int(device_index, GENERAL_SECTION, KEY_UNITS,
                                 radio_10020->GetSelection() == 0 ? DEVICE_UNIT_VALUE : DEVICE_UNIT_DISPLAY);
    if (!keep_as_read(DIALOG_SECTION, KEY_DISPLAY_DIGITS, format_integer(choice_10026->GetSelection())))
        device_write_setting_int(device_index, DIALOG_SECTION, KEY_DISPLAY_DIGITS, choice_10026->GetSelection());
    for (const RadioSetting* radio : {&PROGRAM_UNITS_SETTING, &DISTANCES_SETTING, &PLANE_SETTING})
        write_radio(*this, *radio);
    write_number_text(*this, AXES_FACTOR_SETTING);
    for (const RadioSetting* radio : {&SPINDLE_SETTING, &COOLANT_SETTING, &TOOL_LENGTH_OFFSET_SETTING, &WORK_OFFSET_SETTING, &CUTTER_COMPENSATION_SETTING,
                                      &PATH_MODE_SETTING})
        write_radio(*this, *radio);
    write_text(*this, START_WORDS_A_SETTING);
    write_text(*this, START_WORDS_B_SETTING);
    for (const CheckSetting& check : CHECKS_PROGRAM)
        write_check(*this, check);
    write_number_text(*this, FIRST_OPTION_SETTING);
    write_number_text(*this, SECOND_OPTION_SETTING);
    // Step fields have no TextSetting row, so this repeats what write_number_text does, with the
    // key and the field both picked by the step index.
    for (int step = 0; step < DEVICE_STEP_KEY_COUNT; ++step)
        if (!keep_as_read(GENERAL_SECTION, DEVICE_KEY_STEPS[step], step_field(step)->GetValue()))
            write_number_setting_text(device_index, GENERAL_SECTION, DEVICE_KEY_STEPS[step], step_field(step)->GetValue());
    write_text(*this, STATION_NAME_SETTING);
    write_text(*this, DATA_FILE_SETTING);
    for (const CheckSetting& check : CHECKS_OPTIONS)
        write_check(*this, check);
    write_number_text(*this, RETURN_DELAY_SETTING);
}

// Only the slots that answered are written, each to its own slot number.
void MainSettingsDialog::write_slots()
{
    // slot_records is indexed by slot number, not by position in the list: with slots 2 and 5
    // listed, records 2 and 5 are written and the others are passed over.
    for (int slot : listed_slots)
        device_write_slot_record(device_index, slot, &slot_records[static_cast<std::size_t>(slot)]);
}

// Works in two passes over the items, so every item has had its flag and slots set, and been
// prepared where the device asked for it, before the values of the second grid are sent.
void MainSettingsDialog::write_item_grids()
{
    for (int row = 0; row < DEVICE_ITEM_COUNT; ++row) {
        const int32_t flag = is_true(grid_10155->GetCellValue(row, 0)) ? 1 : 0;
        // An item that is not prepared refuses the flag. It is prepared and the same flag sent
        // once more; without the second call the user's choice would be lost.
        if (device_set_item_flag(device_index, row, flag) == DEVICE_ITEM_NOT_PREPARED) {
            device_prepare_item(device_index, row);
            device_set_item_flag(device_index, row, flag);
        }
        // Called once per item, before its slots are handed over one at a time.
        device_e049_ii(device_index, row);
        for (int column = 1; column <= DEVICE_ITEM_SLOT_COUNT; ++column) {
            const wxString cell = grid_10155->GetCellValue(row, column);
            // Column 0 holds the flag, so slots start at column 1. An empty cell names no slot and
            // is skipped, which leaves gaps between filled cells harmless.
            if (!cell.empty())
                device_e030_iii(device_index, row, slot_number_of_label(cell));
        }
    }
    for (int row = 0; row < DEVICE_ITEM_COUNT; ++row) {
        auto cell = [this, row](int column) { return grid_10012->GetCellValue(row, column); };
        // The cell holds translated text, so it has to be compared with the translation and not
        // with the constant itself. Any text other than the positive one gives -1.
        device_e033_iii(device_index, row, cell(0) == wxGetTranslation(DIRECTION_POSITIVE) ? 1 : -1);
        device_e036_iii(device_index, row, cell_integer(cell(1)));
        device_e035_iid(device_index, row, cell_number(cell(2)));
        device_e037_iid(device_index, row, cell_number(cell(3)));
        device_e034_iib(device_index, row, is_true(cell(4)) ? 1 : 0);
        device_e043_iib(device_index, row, is_true(cell(5)) ? 1 : 0);
        device_e044_iid(device_index, row, cell_number(cell(6)));
        device_e045_iid(device_index, row, cell_number(cell(7)));
    }
}

// Row n of the grid belongs to entry n of the list, so both must keep the same order. The smaller
// of the two counts bounds the loop.
void MainSettingsDialog::write_device_list(DataGrid* grid, const std::vector<std::unique_ptr<DeviceListEntry>>& entries)
{
    const int rows = std::min(static_cast<int>(entries.size()), grid->GetNumberRows());
    for (int row = 0; row < rows; ++row) {
        const uint32_t handle = entries[static_cast<std::size_t>(row)]->handle();
        const wxString object = grid->GetCellValue(row, 1);
        const wxString child = grid->GetCellValue(row, 2);
        if (!object.empty() && !child.empty()) {
            const std::string path = utf8_of(object) + DEVICE_CHILD_PATH_SEPARATOR + utf8_of(child);
            uint32_t child_handle = 0;
            // The link is replaced only once the new child's handle is known. If the path is not
            // found, neither call is made and the entry keeps the link it has.
            if (device_e158_is_to_u(device_index, path.c_str(), &child_handle) == DEVICE_OK) {
                device_e311_h(handle);
                device_e308_hh(handle, child_handle);
            }
        } else {
            // With the object or the child left empty, the entry is given handle 0 in place of a
            // child.
            device_e311_h(handle);
            device_e308_hh(handle, 0);
        }
        // Both flags are sent whichever branch was taken, even when the path was not found.
        device_e309_hi(handle, is_true(grid->GetCellValue(row, 3)) ? 1 : 0);
        device_e302_hi(handle, is_true(grid->GetCellValue(row, 0)) ? 1 : 0);
    }
}

void MainSettingsDialog::write_row_table()
{
    const int rows = std::min(TABLE_ROW_COUNT, grid_10242->GetNumberRows());
    for (int row = 0; row < rows; ++row) {
        // Each row has a section of its own, the prefix followed by the row index counted from 0:
        // row 3 uses the prefix and "3".
        const std::string section = ROW_SECTION_PREFIX + format_integer(row);
        for (int column = 0; column < 5; ++column) {
            const double value = cell_number(grid_10242->GetCellValue(row, column));
            // Every value goes to two places, the settings and the running device, and both get
            // the same parsed number. ROW_KEYS and TABLE_COLUMNS must therefore list the columns
            // in the same order as the grid.
            device_write_setting_double(device_index, section.c_str(), ROW_KEYS[column], value);
            TABLE_COLUMNS[column].write(device_index, row, value);
        }
        // Only 1 sets the flag; 0, 2 or an empty cell all give 0.
        const int32_t flag = cell_integer(grid_10242->GetCellValue(row, 5)) == 1 ? 1 : 0;
        device_write_setting_int(device_index, section.c_str(), ROW_KEYS[5], flag);
        device_e346_iib(device_index, row, flag);
    }
}

void MainSettingsDialog::write_active_item()
{
    const int selection = choice_10014->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    // The item number travels in the client data pointer itself, which points at nothing. It goes
    // through intptr_t because a pointer can't be cast straight to a narrower integer.
    const auto item = static_cast<int32_t>(reinterpret_cast<intptr_t>(choice_10014->GetClientData(selection)));
    // Choosing 0 sends a 0 to each item from 6 on; any other choice sends a 1 to that item alone.
    if (item == 0) {
        for (int other = 6; other < DEVICE_ITEM_COUNT; ++other)
            device_e046_iii(device_index, other, 0);
    } else {
        device_e046_iii(device_index, item, 1);
    }
}

// The colours as the device reports them; the keys of a read that failed keep what they hold.
void MainSettingsDialog::write_colours()
{
    uint32_t a[2] = {}, b[4] = {}, c[2] = {};
    int32_t flag = 0;
    const bool a_read = device_e364_i_to_uu(device_index, &a[0], &a[1]) == DEVICE_OK;
    const bool b_read = device_e371_i_to_uuuu(device_index, &b[0], &b[1], &b[2], &b[3]) == DEVICE_OK;
    const bool c_read = device_e363_i_to_uu(device_index, &c[0], &c[1]) == DEVICE_OK;
    const bool flag_read = device_e365_i_to_i(device_index, &flag) == DEVICE_OK;
    // The order of these pairs must match COLOUR_KEYS. Each carries the success of its own read,
    // so one failed call holds back only its own keys. The 64-bit type takes the unsigned colours
    // and the signed flag alike; 0xFF000000 is then stored as -16777216.
    const std::pair<bool, int64_t> values[COLOUR_KEY_COUNT] = {{a_read, a[0]}, {a_read, a[1]}, {b_read, b[0]},
                                                              {b_read, b[1]}, {b_read, b[2]}, {b_read, b[3]},
                                                              {c_read, c[0]}, {c_read, c[1]}, {flag_read, flag}};
    for (int key = 0; key < COLOUR_KEY_COUNT; ++key)
        if (values[key].first)
            device_write_setting_int(device_index, COLOUR_SECTION, COLOUR_KEYS[key],
                                     static_cast<int32_t>(values[key].second));
}
