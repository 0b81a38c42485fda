// The read step: fills the dialog's pages from the device and its settings.
#include <wx/filename.h>
#include <wx/intl.h>

#include <cstring>

#include "ui/controls/device_text.h"
#include "ui/grid/grid_label_fit.h"
#include "ui/grid/number_cell_editor.h"
#include "ui/text/number_text.h"
#include "ui/toolkit/message_box.h"
#include "device/device_entries.h"
#include "device/device_status.h"
#include "settings/device_settings_io.h"
#include "settings/main_settings_dialog.h"
#include "settings/main_settings_rows.h"
#include "settings/settings_texts.h"
#include "settings/slot_values.h"

namespace {

// Width is deduced from the array type, so the field's full size goes along without a separate
// constant. It accepts real arrays only; a buffer known by pointer and length has to call
// decode_device_text directly.
template <std::size_t Width>
wxString field_text(const char (&field)[Width])
{
    return decode_device_text(field, Width);
}

// Uses the same two texts that the prepare methods hand to bool_cells_set_texts, so the strings
// written into cells and the ones the bool cells know stay the same.
wxString bool_text(bool value) { return value ? BOOL_TRUE_TEXT : BOOL_FALSE_TEXT; }

// The grid takes over the reference that a new attribute starts with, so nothing is released here.
// A column holds one attribute: setting another later replaces this renderer and editor together.
void set_bool_column(DataGrid* grid, int column)
{
    auto* attribute = new wxGridCellAttr;
    attribute->SetRenderer(new_bool_renderer());
    attribute->SetEditor(new_bool_editor());
    grid->SetColAttr(column, attribute);
}

// The false refuses free text, so a cell can only be edited to one of the given choices.
wxGridCellChoiceEditor* choice_editor(const wxArrayString& choices)
{
    return new wxGridCellChoiceEditor(choices, false);
}

}  // namespace

// Throws the rows away and inserts fresh ones, so no cell text from an earlier fill survives. The
// columns are only relabelled, so at least seven must exist before the call.
void MainSettingsDialog::prepare_grid_10155()
{
    while (grid_10155->GetNumberRows() > 0)
        grid_10155->DeleteRows(0);
    grid_10155->InsertRows(0, DEVICE_ITEM_COUNT);
    grid_10155->AutoSizeColumns(true);
    for (int column = 0; column < 7; ++column)
        grid_10155->SetColLabelValue(column, wxGetTranslation(ITEM_SLOT_COLUMN_LABELS[column]));
    // Two label tables are joined at row 6: row 5 takes ITEM_ROW_LABELS[5], and row 6 takes
    // ITEM_TEXTS[0].
    for (int row = 0; row < DEVICE_ITEM_COUNT; ++row)
        grid_10155->SetRowLabelValue(row, wxGetTranslation(row < 6 ? ITEM_ROW_LABELS[row] : ITEM_TEXTS[row - 6]));
    set_bool_column(grid_10155, 0);
    bool_cells_set_texts(BOOL_TRUE_TEXT, BOOL_FALSE_TEXT);
}

// Rebuilds the columns as well as the rows, so the column attributes have to be set after the
// insertion. For the same reason the number editors are attached by TransferDataToWindow only once
// this has run.
void MainSettingsDialog::prepare_grid_10012()
{
    while (grid_10012->GetNumberRows() > 0)
        grid_10012->DeleteRows(0);
    while (grid_10012->GetNumberCols() > 0)
        grid_10012->DeleteCols(0);
    grid_10012->InsertCols(0, 8);
    grid_10012->InsertRows(0, DEVICE_ITEM_COUNT);
    for (int column = 0; column < 8; ++column)
        grid_10012->SetColLabelValue(column, wxGetTranslation(ITEM_VALUE_COLUMN_LABELS[column]));
    for (int row = 0; row < DEVICE_ITEM_COUNT; ++row)
        grid_10012->SetRowLabelValue(row, wxGetTranslation(row < 6 ? ITEM_ROW_LABELS[row] : ITEM_TEXTS[row - 6]));
    set_bool_column(grid_10012, 4);
    set_bool_column(grid_10012, 5);
    bool_cells_set_texts(BOOL_TRUE_TEXT, BOOL_FALSE_TEXT);
    grid_10012->AutoSizeColumns(true);
    // These are the same translated texts that read_item_grids writes into column 0, so a cell's
    // current text is found in the editor's closed list.
    wxArrayString directions;
    directions.Add(wxGetTranslation(DIRECTION_POSITIVE));
    directions.Add(wxGetTranslation(DIRECTION_NEGATIVE));
    auto* attribute = new wxGridCellAttr;
    attribute->SetEditor(choice_editor(directions));
    grid_10012->SetColAttr(0, attribute);
}

// Adds columns only until there are four and leaves the rows alone, since read_device_list appends
// those as it finds objects.
void MainSettingsDialog::prepare_grid_10088()
{
    while (grid_10088->GetNumberCols() < 4)
        grid_10088->InsertCols(0);
    for (int column = 0; column < 4; ++column)
        grid_10088->SetColLabelValue(column, wxGetTranslation(UNIT_COLUMN_LABELS[column]));
    auto* attribute = new wxGridCellAttr;
    attribute->SetRenderer(new_bool_renderer());
    attribute->SetEditor(new_bool_editor());
    // One attribute serves columns 0 and 3, and SetColAttr takes over one reference per call. A
    // new attribute carries one, so the second has to be added here; without it the grid would
    // release the attribute once too often.
    attribute->IncRef();
    grid_10088->SetColAttr(0, attribute);
    grid_10088->SetColAttr(3, attribute);
    bool_cells_set_texts(BOOL_TRUE_TEXT, BOOL_FALSE_TEXT);
    grid_10088->SetMinSize(wxSize(722, 370));
    grid_10088->SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    grid_10088->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
}

// Only relabels the columns, so the four must already exist.
void MainSettingsDialog::prepare_grid_10000()
{
    for (int column = 0; column < 4; ++column)
        grid_10000->SetColLabelValue(column, wxGetTranslation(SWITCH_COLUMN_LABELS[column]));
    auto* attribute = new wxGridCellAttr;
    attribute->SetRenderer(new_bool_renderer());
    attribute->SetEditor(new_bool_editor());
    // The second reference is for column 3, as in prepare_grid_10088.
    attribute->IncRef();
    grid_10000->SetColAttr(0, attribute);
    grid_10000->SetColAttr(3, attribute);
    bool_cells_set_texts(BOOL_TRUE_TEXT, BOOL_FALSE_TEXT);
    grid_10000->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
}

// Needs six existing columns. The row labels set here cover just the rows present now;
// read_row_table inserts the others and numbers the rows again. The item choice is rebuilt here
// too, before read_active_item selects in it.
void MainSettingsDialog::prepare_grid_10242()
{
    for (int column = 0; column < 6; ++column)
        grid_10242->SetColLabelValue(column, wxGetTranslation(ROW_COLUMN_LABELS[column]));
    for (int row = 0; row < grid_10242->GetNumberRows(); ++row)
        grid_10242->SetRowLabelValue(row, format_integer(row));
    set_bool_column(grid_10242, 5);
    bool_cells_set_texts(BOOL_TRUE_TEXT, BOOL_FALSE_TEXT);
    grid_10242->SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    grid_10242->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);

    choice_10014->Clear();
    choice_10014->Append(wxGetTranslation(NONE_ITEM_TEXT));
    // The item number itself is stored as the pointer value, so the entry can be mapped back to
    // its item without parsing the text, and there is no memory to free. The entry for none has no
    // number attached.
    for (int item = 6; item < DEVICE_ITEM_COUNT; ++item)
        choice_10014->Append(item_selection_text(item), reinterpret_cast<void*>(static_cast<intptr_t>(item)));
    // It was made with empty items: its width follows the texts now.
    choice_10014->InvalidateBestSize();
    // Dropping the cached size changes nothing on screen by itself; the parent has to lay out its
    // children again to apply the new width.
    choice_10014->GetParent()->Layout();
}

// slot_records is indexed by slot number, while slot_labels and listed_slots hold only the slots
// that answered. If slots 0 and 2 answer and 1 does not, listed_slots is {0, 2}, so its index 1
// means slot 2. Code that starts from a listed position must go through listed_slots to reach the
// record.
void MainSettingsDialog::read_slots()
{
    slot_records = {};
    slot_list->Clear();
    slot_labels.Clear();
    listed_slots.clear();
    listed_slot_count = 0;
    for (int slot = 0; slot < DEVICE_SLOT_COUNT; ++slot) {
        if (device_read_slot_record(device_index, slot, &slot_records[slot]) != DEVICE_OK) {
            slot_records[slot] = DeviceSlotRecord{};  // a slot that does not answer keeps a zeroed record
            continue;
        }
        const wxString label = slot_label(slot);
        const unsigned row = slot_list->Append(label);
        // Uses the row that Append returned, not the slot number, because the two drift apart
        // after the first slot that was skipped.
        slot_list->Check(row, slot_records[slot].enabled != 0);
        slot_labels.Add(label);
        listed_slots.push_back(slot);
        ++listed_slot_count;
    }
}

bool MainSettingsDialog::TransferDataToWindow()
{
    prepare_grid_10155();
    prepare_grid_10012();
    prepare_grid_10088();
    prepare_grid_10000();
    prepare_grid_10242();
    for (const NumberColumn& number : number_columns()) {
        auto* attribute = new wxGridCellAttr;
        attribute->SetEditor(new NumberCellEditor(number.kind));
        number.grid->SetColAttr(number.column, attribute);
    }
    read_slots();

    item_records = {};
    for (int item = 0; item < DEVICE_ITEM_COUNT; ++item) {
        int32_t words[sizeof(DeviceItemRecord) / sizeof(int32_t)] = {};
        device_read_int_block(device_index, item, words);
        std::memcpy(&item_records[item], words, sizeof words);
    }

    read_settings.clear();
    any_setting_unread = false;
    int32_t status = DEVICE_OK;
    choice_10026->SetSelection(read_setting_int(device_index, DIALOG_SECTION, KEY_DISPLAY_DIGITS, 0, &status));
    if (status == DEVICE_API_NOT_LOADED) {
        show_message_box(_(NOT_LOADED_MESSAGE), _(NOT_LOADED_CAPTION), wxOK | wxCENTRE);
        return false;
    }
    note_setting_read(DIALOG_SECTION, KEY_DISPLAY_DIGITS, status, format_integer(choice_10026->GetSelection()));
    read_options();
    read_object_choices();
    read_item_grids();
    read_device_list(1, grid_10088, kind1_entries, true);
    read_device_list(2, grid_10000, kind2_entries, false);
    read_row_table();
    device_value_of_table();
    read_active_item();
    read_late_options();
    for (DataGrid* grid : {grid_10155, grid_10012, grid_10088, grid_10000, grid_10242})
        fit_grid_labels(*grid);
    modified = false;
    const bool shown = wxDialog::TransferDataToWindow();
    if (any_setting_unread)
        show_message_box(_(SETTINGS_UNREAD_MESSAGE), _(SETTINGS_UNREAD_CAPTION), wxOK | wxICON_WARNING | wxCENTRE);
    return shown;
}

// The value starts at 0, which is what the field shows if the call leaves it untouched.
void MainSettingsDialog::device_value_of_table()
{
    double value = 0;
    device_e326_i_to_d(device_index, &value);
    text_10243->SetValue(value_text(value));
}

// Walks the objects and, inside that, the children of each. choice_objects begins with an empty
// entry so that a cell can be set to no object, which shifts it by one against object_choices:
// with two objects it has three entries, and its entry 1 belongs to object_choices[0].
void MainSettingsDialog::read_object_choices()
{
    object_choices.clear();
    choice_objects.Clear();
    choice_objects.Add(wxEmptyString);
    uint32_t cursor = 0;
    // A cursor of 0 asks for the first object and the one just found asks for the next. The limit
    // ends the walk even if the device never reports an end.
    for (int count = 0; count < MAX_ENUMERATED; ++count) {
        uint32_t object = 0;
        if (device_next_object(device_index, 2, cursor, &object) != DEVICE_OK)
            break;
        cursor = object;
        auto record = std::make_unique<ObjectChoiceRecord>();
        DeviceTextPairRecord info{};
        device_get_object_info(object, &info);
        record->name = field_text(info.name);
        choice_objects.Add(record->name);
        uint32_t child_cursor = 0;
        for (int child_count = 0; child_count < MAX_ENUMERATED; ++child_count) {
            uint32_t child = 0;
            if (device_next_child(object, child_cursor, &child) != DEVICE_OK)
                break;
            // Advanced before the details are fetched, so that the continue below moves on to the
            // next child instead of asking for the same one again.
            child_cursor = child;
            DeviceTextPairRecordD child_info{};
            if (device_get_child_info(child, &child_info) != DEVICE_OK)
                continue;
            (child_info.group != 0 ? record->first_children : record->second_children).Add(field_text(child_info.name));
        }
        object_choices.push_back(std::move(record));
    }
}

// Shows item_records, so those must have been read, with one row per item in both grids.
void MainSettingsDialog::read_item_grids()
{
    for (int row = 0; row < DEVICE_ITEM_COUNT; ++row) {
        const DeviceItemRecord& item = item_records[row];
        grid_10155->SetCellValue(row, 0, bool_text(item.flag != 0));
        // Column 0 holds the flag, so the slots are shifted by one: column 1 shows slots[0]. A
        // slot of -1 means none and leaves the cell empty.
        for (int column = 1; column <= DEVICE_ITEM_SLOT_COUNT; ++column) {
            const int32_t slot = item.slots[column - 1];
            grid_10155->SetCellValue(row, column, slot == -1 ? wxString() : slot_label(slot));
        }
        // Only 1 counts as positive; any other number, 0 included, shows the negative text.
        grid_10012->SetCellValue(row, 0, wxGetTranslation(item.direction == 1 ? DIRECTION_POSITIVE : DIRECTION_NEGATIVE));
        grid_10012->SetCellValue(row, 1, format_integer(item.integer));
        grid_10012->SetCellValue(row, 2, value_text(item.value_1));
        grid_10012->SetCellValue(row, 3, value_text(item.value_2));
        grid_10012->SetCellValue(row, 4, bool_text(item.flag_a != 0));
        grid_10012->SetCellValue(row, 5, bool_text(item.flag_b != 0));
        grid_10012->SetCellValue(row, 6, value_text(item.value_3));
        grid_10012->SetCellValue(row, 7, value_text(item.value_4));
    }
    // The sizing in the prepare methods ran before the cells had text, so the widths are worked
    // out again here.
    for (DataGrid* grid : {grid_10155, grid_10012}) {
        grid->AutoSizeColumns(true);
        grid->ForceRefresh();
    }
}

void MainSettingsDialog::read_device_list(int32_t kind, DataGrid* grid,
                                          std::vector<std::unique_ptr<DeviceListEntry>>& entries, bool first_list)
{
    if (first_list) {
        auto* attribute = new wxGridCellAttr;
        attribute->SetEditor(choice_editor(choice_objects));
        grid->SetColAttr(1, attribute);
    }
    entries.clear();
    uint32_t cursor = 0;
    for (int row = 0; row < MAX_ENUMERATED; ++row) {
        uint32_t object = 0;
        if (device_next_object_b(device_index, kind, cursor, &object) != DEVICE_OK || object == 0)
            break;
        cursor = object;
        if (row >= grid->GetNumberRows())
            grid->AppendRows(1);
        DeviceTextPairRecordC info{};
        device_get_object_info_b(object, &info);
        grid->SetRowLabelValue(row, field_text(info.display_text));
        auto entry = std::make_unique<DeviceListEntry>();
        entry->set_handle(object);
        entry->set_primary_flag(info.kind == 1);
        entry->set_secondary_flag(info.option == 1);
        if (info.child != 0) {
            DeviceTextPairRecordD child{};
            device_get_child_info(info.child, &child);
            entry->set_child_name(field_text(child.name));
            DeviceTextPairRecord owner{};
            device_get_object_info(child.object, &owner);
            entry->set_object_name(field_text(owner.name));
        }
        entries.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i);
        const DeviceListEntry& entry = *entries[i];
        grid->SetCellValue(row, 0, bool_text(entry.primary_flag()));
        grid->SetCellValue(row, 1, entry.object_name());
        grid->SetCellValue(row, 2, entry.child_name());
        grid->SetCellValue(row, 3, bool_text(entry.secondary_flag()));
        if (!entry.object_name().empty())
            grid->SetCellEditor(row, 2, choice_editor(object_choice_list(first_list, entry.object_name())));
    }
    if (!first_list) {
        auto* attribute = new wxGridCellAttr;
        attribute->SetEditor(choice_editor(choice_objects));
        grid->SetColAttr(1, attribute);
    }
}

// Rows are inserted at the top, which moves existing labels down, so the rows are numbered afresh
// in the loop. A value that cannot be read leaves its cell as it was.
void MainSettingsDialog::read_row_table()
{
    while (grid_10242->GetNumberRows() < TABLE_ROW_COUNT)
        grid_10242->InsertRows(0);
    for (int row = 0; row < TABLE_ROW_COUNT; ++row) {
        grid_10242->SetRowLabelValue(row, format_integer(row));
        for (int column = 0; column < 5; ++column) {
            double value = 0;
            if (TABLE_COLUMNS[column].read(device_index, row, &value) == DEVICE_OK)
                grid_10242->SetCellValue(row, column, value_text(value));
        }
        int32_t flag = 0;
        if (device_e329_ii_to_i(device_index, row, &flag) == DEVICE_OK)
            grid_10242->SetCellValue(row, 5, bool_text(flag != 0));
    }
}

// Starts from the none entry and stops at the first active item from 6 upwards: if items 7 and 9
// are both active, 7 is shown. The match is by text, so it must come from item_selection_text, as
// the entries did.
void MainSettingsDialog::read_active_item()
{
    choice_10014->SetStringSelection(wxGetTranslation(NONE_ITEM_TEXT));
    for (int item = 6; item < DEVICE_ITEM_COUNT; ++item)
        if (item_records[item].active != 0) {
            choice_10014->SetStringSelection(item_selection_text(item));
            break;
        }
}

// Finds the object by name, so the first of two objects with the same name wins. An unknown name
// yields a list with one empty entry, not an empty list.
wxArrayString MainSettingsDialog::object_choice_list(bool first, const wxString& name) const
{
    for (const auto& record : object_choices)
        if (record->name == name)
            return first ? record->first_children : record->second_children;
    wxArrayString none;
    none.Add(wxEmptyString);
    return none;
}

void MainSettingsDialog::read_options()
{
    read_radio(*this, PROGRAM_UNITS_SETTING);
    const int32_t default_unit = radio_10183->GetSelection() == 0 ? DEVICE_UNIT_VALUE : DEVICE_UNIT_DISPLAY;
    int32_t status = DEVICE_OK;
    radio_10020->SetSelection(read_setting_int(device_index, GENERAL_SECTION, KEY_UNITS, default_unit, &status)
                                      == DEVICE_UNIT_VALUE
                                  ? 0
                                  : 1);
    note_setting_read(GENERAL_SECTION, KEY_UNITS, status, format_integer(radio_10020->GetSelection()));
    for (const CheckSetting& check : CHECKS_PROGRAM)
        read_check(*this, check);
    read_radio(*this, DISTANCES_SETTING);
    read_radio(*this, PLANE_SETTING);
    read_text(*this, AXES_FACTOR_SETTING);
    for (const RadioSetting* radio : {&SPINDLE_SETTING, &COOLANT_SETTING, &TOOL_LENGTH_OFFSET_SETTING,
        &WORK_OFFSET_SETTING, &CUTTER_COMPENSATION_SETTING,
                                      &PATH_MODE_SETTING})
        read_radio(*this, *radio);
    read_text(*this, START_WORDS_A_SETTING);
    read_text(*this, START_WORDS_B_SETTING);
    read_text(*this, FIRST_OPTION_SETTING);
    read_text(*this, SECOND_OPTION_SETTING);
    for (int step = 0; step < DEVICE_STEP_KEY_COUNT; ++step) {
        const wxString text = read_setting_text(device_index, GENERAL_SECTION, DEVICE_KEY_STEPS[step],
                                                wxString::FromUTF8(DEVICE_DEFAULT_STEPS[step % DEVICE_STEP_DEFAULT_COUNT]),
                                                SETTING_TEXT_SIZE, &status);
        step_field(step)->SetValue(text);
        note_setting_read(GENERAL_SECTION, DEVICE_KEY_STEPS[step], status, text, text);
    }
    read_text(*this, STATION_NAME_SETTING);
    read_text(*this, DATA_FILE_SETTING, data_file_default());
    for (const CheckSetting& check : CHECKS_OPTIONS)
        read_check(*this, check);
    read_text(*this, RETURN_DELAY_SETTING);
    options_page->Layout();  // a radio box may show its stored-text item now, or no longer
}

void MainSettingsDialog::read_late_options()
{
    read_check(*this, ACTIVE_ITEM_AT_START_SETTING);
    read_check(*this, LIMIT_FEED_SETTING);
    int32_t status = DEVICE_OK;
    spin_10025->SetValue(read_setting_int(device_index, GENERAL_SECTION, KEY_FEED_LIMIT, DEFAULT_FEED_LIMIT, &status));
    // Notes the value the spin control holds now, which can differ from the one read if the
    // control's range limited it.
    note_setting_read(GENERAL_SECTION, KEY_FEED_LIMIT, status, format_integer(spin_10025->GetValue()));
}

// Builds the default path from the device's folder: "/data" and "/data/" both lead to "/data/"
// followed by DATA_FILE_NAME. If the folder cannot be read, the default is empty.
wxString MainSettingsDialog::data_file_default()
{
    char folder[SETTING_PATH_SIZE] = {};
    if (device_get_path_text(device_index, folder, sizeof folder) != DEVICE_OK)
        return wxString();
    // The length is bounded by the buffer, so a folder text that fills it without a terminating
    // zero is not read past its end.
    std::string path(folder, strnlen(folder, sizeof folder));
    if (path.empty() || path.back() != '/')
        path += '/';
    return decode_device_text(path.data(), path.size()) + DATA_FILE_NAME;
}

// Maps a step number to its field: 0 and 1 have members of their own, and 2 to 9 go to elements 0
// to 7 of the array. The number is not checked, so callers must stay within 0 to 9.
wxTextCtrl* MainSettingsDialog::step_field(int step) const
{
    return step == 0 ? text_10204 : step == 1 ? text_10205 : text_17001_to_17008[static_cast<std::size_t>(step - 2)];
}
