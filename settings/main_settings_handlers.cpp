// The settings dialog's event handlers: the edited flag, the slot page, the grids' choice
// editors, the colours sent at once, and the browse button.
#include <wx/filedlg.h>
#include <wx/intl.h>

#include <algorithm>

#include "ui/toolkit/event_table_entry.h"
#include "ui/toolkit/message_box.h"
#include "device/device_entries.h"
#include "device/device_status.h"
#include "settings/main_settings_dialog.h"
#include "settings/main_settings_ids.h"
#include "settings/settings_texts.h"
#include "settings/slot_values.h"

namespace {

// Names for the stock wx ids, used by the event table's button and update entries, so these values
// must stay equal to wxID_OK, wxID_CANCEL and wxID_APPLY for the standard buttons to reach their
// handlers.
enum {
    ID_OK = wxID_OK,
    ID_CANCEL = wxID_CANCEL,
    ID_APPLY = wxID_APPLY,
};

// Converts through UTF-8 rather than the current locale, so a typed character outside the locale's
// set still reaches the slot value functions; an empty field gives an empty string.
std::string text_of(const wxTextCtrl* field) { return field->GetValue().ToStdString(wxConvUTF8); }

// Order and duplicates are kept, and an empty array gives an empty vector. The choice builders use
// it to hand wx texts to free_choices, which works on standard strings.
std::vector<std::string> utf8_list(const wxArrayString& texts)
{
    std::vector<std::string> list;
    for (const wxString& text : texts)
        list.push_back(text.ToStdString(wxConvUTF8));
    return list;
}

// The way back from utf8_list. The input has to be valid UTF-8, because wxString::FromUTF8 gives
// an empty string for bytes it can't decode.
wxArrayString wide_list(const std::vector<std::string>& texts)
{
    wxArrayString list;
    for (const std::string& text : texts)
        list.Add(wxString::FromUTF8(text));
    return list;
}

// Packs the colour as 0x00BBGGRR, with red in the lowest byte: red 0x12, green 0x34 and blue 0x56
// give 0x00563412. Each component is widened to 32 bits before its shift, and alpha is dropped.
uint32_t colour_reference(const wxColour& colour)
{
    return uint32_t{colour.Red()} | uint32_t{colour.Green()} << 8 | uint32_t{colour.Blue()} << 16;
}

// A grid row or column the dialog's tables can be indexed with.
bool in_range(int value, int count) { return value >= 0 && value < count; }

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainSettingsDialog, wxDialog)
    EVT_INIT_DIALOG(MainSettingsDialog::on_init_dialog)
    EVT_ANY_EVENT(wxEVT_CLOSE_WINDOW, wxID_ANY, MainSettingsDialog::on_settings_cancel)
    EVT_RADIOBOX(ID_SETTINGS_DISPLAY_UNITS_RADIO, MainSettingsDialog::on_radio_10020_selected)
    EVT_CHOICE(ID_SETTINGS_POSITION_DIGITS_CHOICE, MainSettingsDialog::on_choice_10026_selected)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_PROGRAM_UNITS_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_DISTANCES_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_PLANE_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_SPINDLE_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_COOLANT_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_TOOL_LENGTH_OFFSET_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_WORK_OFFSET_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_CUTTER_COMPENSATION_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_RADIOBOX, ID_SETTINGS_PATH_MODE_RADIO, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_START_WORDS_TEXT_A, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_START_WORDS_TEXT_B, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_FIRST_OPTION_TEXT, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_SECOND_OPTION_TEXT, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_1, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_2, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3 + 1, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3 + 2, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3 + 3, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3 + 4, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3 + 5, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3 + 6, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_JOG_STEP_TEXT_3 + 7, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_STATION_NAME_TEXT, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_CHECKBOX, ID_SETTINGS_SHOW_HISTORY_CHECK, MainSettingsDialog::on_settings_value_changed_skip)
    EVT_ANY_EVENT(wxEVT_CHECKBOX, ID_SETTINGS_CONFIRM_STOP_CHECK, MainSettingsDialog::on_settings_value_changed_skip)
    EVT_ANY_EVENT(wxEVT_CHECKBOX, ID_SETTINGS_SOUND_AT_END_CHECK, MainSettingsDialog::on_settings_value_changed_skip)
    EVT_ANY_EVENT(wxEVT_CHECKBOX, ID_SETTINGS_HOME_AT_START_CHECK, MainSettingsDialog::on_settings_value_changed_skip)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_RETURN_DELAY_TEXT, MainSettingsDialog::on_settings_value_changed)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_AXES_FACTOR_TEXT, MainSettingsDialog::on_settings_value_changed)
    EVT_BUTTON(ID_SETTINGS_DATA_FILE_BROWSE_BUTTON, MainSettingsDialog::on_browse_button)
    EVT_TEXT(ID_SETTINGS_SLOT_SCALE_TEXT, MainSettingsDialog::on_text_10162_changed)
    EVT_UPDATE_UI(ID_SETTINGS_SLOT_SCALE_TEXT, MainSettingsDialog::on_update_slot_field)
    EVT_TEXT(ID_SETTINGS_SLOT_VELOCITY_TEXT, MainSettingsDialog::on_text_10163_changed)
    EVT_UPDATE_UI(ID_SETTINGS_SLOT_VELOCITY_TEXT, MainSettingsDialog::on_update_slot_field)
    EVT_TEXT(ID_SETTINGS_SLOT_ACCELERATION_TEXT, MainSettingsDialog::on_text_10164_changed)
    EVT_UPDATE_UI(ID_SETTINGS_SLOT_ACCELERATION_TEXT, MainSettingsDialog::on_update_slot_field)
    EVT_TEXT(ID_SETTINGS_SLOT_VALUE_4_TEXT, MainSettingsDialog::on_text_10166_changed)
    EVT_UPDATE_UI(ID_SETTINGS_SLOT_VALUE_4_TEXT, MainSettingsDialog::on_update_slot_field)
    EVT_CHECKBOX(ID_SETTINGS_SLOT_FLAG_CHECK, MainSettingsDialog::on_check_10002_clicked)
    EVT_UPDATE_UI(ID_SETTINGS_SLOT_FLAG_CHECK, MainSettingsDialog::on_update_slot_field)
    EVT_TEXT(ID_SETTINGS_SLOT_INTEGER_TEXT, MainSettingsDialog::on_text_10005_changed)
    EVT_UPDATE_UI(ID_SETTINGS_SLOT_INTEGER_TEXT, MainSettingsDialog::on_update_skip)
    EVT_LISTBOX(ID_SETTINGS_SLOT_LIST, MainSettingsDialog::on_slot_selected)
    EVT_CHECKLISTBOX(ID_SETTINGS_SLOT_LIST, MainSettingsDialog::on_slot_toggled)
    EVT_ANY_EVENT(wxEVT_GRID_CELL_CHANGED, ID_SETTINGS_ITEM_SLOTS_GRID, MainSettingsDialog::on_settings_value_changed)
    EVT_GRID_CMD_SELECT_CELL(ID_SETTINGS_ITEM_SLOTS_GRID, MainSettingsDialog::on_grid_10155_select_cell)
    EVT_ANY_EVENT(wxEVT_GRID_CELL_CHANGED, ID_SETTINGS_ITEM_VALUES_GRID,
        MainSettingsDialog::on_settings_value_changed_skip)
    EVT_GRID_CMD_CELL_CHANGED(ID_SETTINGS_UNITS_GRID, MainSettingsDialog::on_grid_10088_cell_changed)
    EVT_GRID_CMD_CELL_CHANGED(ID_SETTINGS_SWITCHES_GRID, MainSettingsDialog::on_grid_10000_cell_changed)
    EVT_GRID_CMD_SELECT_CELL(ID_SETTINGS_SWITCHES_GRID, MainSettingsDialog::on_grid_10000_select_cell)
    EVT_ANY_EVENT(wxEVT_GRID_CELL_CHANGED, ID_SETTINGS_ROWS_GRID, MainSettingsDialog::on_settings_value_changed_skip)
    EVT_ANY_EVENT(wxEVT_TEXT, ID_SETTINGS_TABLE_VALUE_TEXT, MainSettingsDialog::on_settings_value_changed_skip)
    EVT_ANY_EVENT(wxEVT_CHOICE, ID_SETTINGS_ACTIVE_ITEM_CHOICE, MainSettingsDialog::on_settings_value_changed_skip)
    EVT_ANY_EVENT(wxEVT_CHECKBOX, ID_SETTINGS_ACTIVE_ITEM_AT_START_CHECK,
        MainSettingsDialog::on_settings_value_changed_skip)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_BACKGROUND_COLOUR, MainSettingsDialog::on_colour_10208_changed)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_TEXT_COLOUR, MainSettingsDialog::on_colour_10004_changed)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_AXIS_X_COLOUR, MainSettingsDialog::on_colour_10209_changed)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_AXIS_Y_COLOUR, MainSettingsDialog::on_colour_10210_changed)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_AXIS_Z_COLOUR, MainSettingsDialog::on_colour_10211_changed)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_AXIS_A_COLOUR, MainSettingsDialog::on_colour_10212_changed)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_PATH_COLOUR, MainSettingsDialog::on_colour_10216_changed)
    EVT_COLOURPICKER_CHANGED(ID_SETTINGS_RAPID_MOVES_COLOUR, MainSettingsDialog::on_colour_10217_changed)
    EVT_CHECKBOX(ID_SETTINGS_DEVICE_COLOURS_CHECK, MainSettingsDialog::on_check_10010_clicked)
    EVT_BUTTON(ID_OK, MainSettingsDialog::on_settings_ok)
    EVT_ANY_EVENT(wxEVT_BUTTON, ID_CANCEL, MainSettingsDialog::on_settings_cancel)
    EVT_BUTTON(ID_APPLY, MainSettingsDialog::on_settings_apply)
    EVT_UPDATE_UI(ID_APPLY, MainSettingsDialog::on_update_apply)
wxEND_EVENT_TABLE()
// clang-format on

void MainSettingsDialog::on_settings_value_changed(wxEvent&)
{
    // The event is not skipped, so its handling ends here. SetValue on a text control also sends
    // wxEVT_TEXT, so filling one of the bound text fields from code raises the flag just as typing
    // does.
    modified = true;
}

// Takes the base wxEvent so that one handler can serve check box, text, choice and grid events
// alike. Unlike on_settings_value_changed it skips the event, which leaves it to any handler
// further along the chain.
void MainSettingsDialog::on_settings_value_changed_skip(wxEvent& event)
{
    modified = true;
    event.Skip();
}

// wx asks for this state again and again while the program is idle, so the Apply button follows
// the modified flag without the code that changes the flag having to touch the button.
void MainSettingsDialog::on_update_apply(wxUpdateUIEvent& event)
{
    event.Enable(modified);
}

// Slot fields are greyed out while no row is selected, since their handlers would then have no
// record to store into.
void MainSettingsDialog::on_update_slot_field(wxUpdateUIEvent& event)
{
    event.Enable(slot_list->GetSelection() != wxNOT_FOUND);
}

// Calls no Enable, so this field keeps whatever enabled state it has, unlike the neighbouring slot
// fields, which follow the list's selection.
void MainSettingsDialog::on_update_skip(wxUpdateUIEvent& event)
{
    event.Skip();
}

// Goes from row to slot number through listed_slots, because the two part ways once a slot is
// missing: with listed_slots holding 0, 1, 3, row 2 gives slot 3. The result points into
// slot_records, so edits through it change the dialog's own copy, not the device.
DeviceSlotRecord* MainSettingsDialog::selected_slot_record()
{
    const int row = slot_list->GetSelection();
    // Without a selection GetSelection gives wxNOT_FOUND, which is -1 and fails this check, so
    // callers get null.
    if (!in_range(row, static_cast<int>(listed_slots.size())))
        return nullptr;
    const int slot = listed_slots[static_cast<std::size_t>(row)];
    // The slot number is checked apart from the row, since it indexes the fixed-size record array.
    return in_range(slot, DEVICE_SLOT_COUNT) ? &slot_records[static_cast<std::size_t>(slot)] : nullptr;
}

void MainSettingsDialog::show_slot_fields(const DeviceSlotRecord& record)
{
    // The texts are taken from the record before any field changes, so they belong to one
    // consistent state of it.
    const SlotFieldTexts texts = slot_field_texts(record);
    // SetValue sends wxEVT_TEXT at once, while the later fields still hold the texts of the slot
    // shown before. Without the flag, setting the scale would make on_text_10162_changed store
    // those old velocity and acceleration texts in the newly selected record, and would also mark
    // the settings as modified.
    showing_slot = true;  // the fields show the record; they do not store their rounded texts back
    text_10162->SetValue(wxString::FromUTF8(texts.scale));
    text_10163->SetValue(wxString::FromUTF8(texts.velocity));
    text_10164->SetValue(wxString::FromUTF8(texts.acceleration));
    // Must come after text_10164 is set: that call runs on_text_10164_changed, which fills this
    // field too, and the text made from the record is the one that should stay.
    text_10165->SetValue(wxString::FromUTF8(texts.converted_acceleration));
    text_10166->SetValue(wxString::FromUTF8(texts.value_4));
    // SetValue on a check box sends no click event, so on_check_10002_clicked does not run here.
    check_10002->SetValue(record.flag != 0);
    text_10005->SetValue(wxString::FromUTF8(texts.integer));
    showing_slot = false;
}

void MainSettingsDialog::on_slot_selected(wxCommandEvent& event)
{
    // The fields are filled before the profile is rebuilt, because rebuild_slot_profile takes its
    // numbers from the field texts. Without a selected record the fields keep their texts and the
    // plot gets slot -1.
    if (const DeviceSlotRecord* record = selected_slot_record())
        show_slot_fields(*record);
    rebuild_slot_profile();
    event.Skip();
}

void MainSettingsDialog::on_slot_toggled(wxCommandEvent& event)
{
    // The event carries the row whose box was ticked, which need not be the selected row, so
    // selected_slot_record would be the wrong source here. The control has already changed the box
    // when the event arrives, so IsChecked below gives the new state.
    const int row = event.GetInt();
    if (in_range(row, static_cast<int>(listed_slots.size()))) {
        slot_records[static_cast<std::size_t>(listed_slots[static_cast<std::size_t>(row)])].enabled =
            slot_list->IsChecked(static_cast<unsigned>(row)) ? 1 : 0;
        modified = true;
    }
    event.Skip();
}

void MainSettingsDialog::on_text_10162_changed(wxCommandEvent& event)
{
    DeviceSlotRecord* record = selected_slot_record();
    // The order of the tests matters: store_scale writes to the record, so it must not be reached
    // while show_slot_fields is filling the fields. When it returns false, the other values are
    // left as they are and the flag is not raised.
    if (record && !showing_slot && store_scale(*record, text_of(text_10162))) {
        // The other fields show their values per unit: they keep what they show under the new scale.
        store_velocity(*record, text_of(text_10163), text_of(text_10162));
        // Each of these calls gets the text on screen together with the new scale text: with 5
        // shown and the scale changed from 100 to 200, the field still shows 5 and the call
        // receives 5 and 200. The integer field is left out because store_integer takes no scale.
        store_acceleration(*record, text_of(text_10164), text_of(text_10162));
        store_value_4(*record, text_of(text_10166), text_of(text_10162));
        modified = true;
    }
    event.Skip();
}

// Stores on every change of the text, passing the scale text along because the field shows a value
// per unit. The plot is not redrawn here; that waits until rebuild_slot_profile is called.
void MainSettingsDialog::on_text_10163_changed(wxCommandEvent& event)
{
    DeviceSlotRecord* record = selected_slot_record();
    if (record && !showing_slot && store_velocity(*record, text_of(text_10163), text_of(text_10162)))
        modified = true;
    event.Skip();
}

void MainSettingsDialog::on_text_10164_changed(wxCommandEvent& event)
{
    // Keeps the converted value in step with the typed one, even when no slot is selected or a
    // record is being shown. ChangeValue sends no wxEVT_TEXT, so this update is not taken for an
    // edit.
    text_10165->ChangeValue(wxString::FromUTF8(converted_acceleration_text(text_of(text_10164))));
    DeviceSlotRecord* record = selected_slot_record();
    if (record && !showing_slot && store_acceleration(*record, text_of(text_10164), text_of(text_10162)))
        modified = true;
    event.Skip();
}

void MainSettingsDialog::on_text_10166_changed(wxCommandEvent& event)
{
    // Same pattern as the velocity: the null and showing_slot tests come first, so the record is
    // written only for an edit made while a slot is selected.
    DeviceSlotRecord* record = selected_slot_record();
    if (record && !showing_slot && store_value_4(*record, text_of(text_10166), text_of(text_10162)))
        modified = true;
    event.Skip();
}

void MainSettingsDialog::on_text_10005_changed(wxCommandEvent& event)
{
    DeviceSlotRecord* record = selected_slot_record();
    // Needs no scale text, as this value is stored without one; a change of scale therefore leaves
    // it alone.
    if (record && !showing_slot && store_integer(*record, text_of(text_10005)))
        modified = true;
    event.Skip();
}

void MainSettingsDialog::on_check_10002_clicked(wxCommandEvent&)
{
    // The record keeps the tick as 1 or 0, and show_slot_fields reads any non-zero value back as
    // ticked.
    if (DeviceSlotRecord* record = selected_slot_record())
        record->flag = check_10002->GetValue() ? 1 : 0;
    modified = true;
}

// Redraws the curve once an edit is finished instead of at every keystroke. Focus events do not
// travel up to the parent window, so this handler has to be connected to the field itself. The
// event must be skipped, as the native control needs it for its own focus handling.
void MainSettingsDialog::on_slot_field_focus_lost(wxFocusEvent& event)
{
    rebuild_slot_profile();
    event.Skip();
}

void MainSettingsDialog::rebuild_slot_profile()
{
    // The curve is labelled with the slot's number, which differs from its row once a slot is missing.
    const int row = slot_list->GetSelection();
    // With no row selected the slot number is -1, and the profile is still built from whatever the
    // two fields hold.
    const int slot =
        in_range(row, static_cast<int>(listed_slots.size())) ? listed_slots[static_cast<std::size_t>(row)] : -1;
    // The curve comes from the velocity and acceleration texts on screen, not from the slot
    // record, so it shows what the operator has typed.
    slot_plot.show_profile(slot_profile(text_of(text_10163), text_of(text_10164)), slot);
}

void MainSettingsDialog::on_grid_10088_cell_changed(wxGridEvent& event)
{
    const int row = event.GetRow();
    // Column 2 names a child of the object in column 1, so a new object needs a new choice list.
    // The passed true picks first_children; an unknown name gives a list with one empty text. The
    // grid takes over the new editor, and the final false forbids typing a text that is not in the
    // list. The text already in column 2 is not changed here.
    if (event.GetCol() == 1 && in_range(row, grid_10088->GetNumberRows()))
        grid_10088->SetCellEditor(row, 2, new wxGridCellChoiceEditor(
                                               object_choice_list(true, grid_10088->GetCellValue(row, 1)), false));
    modified = true;
}

void MainSettingsDialog::on_grid_10000_cell_changed(wxGridEvent& event)
{
    const int row = event.GetRow();
    // As for grid_10088, but with second_children. This list still contains children that other
    // rows use; on_grid_10000_select_cell replaces it with the free ones.
    if (event.GetCol() == 1 && in_range(row, grid_10000->GetNumberRows()))
        grid_10000->SetCellEditor(row, 2, new wxGridCellChoiceEditor(
                                               object_choice_list(false, grid_10000->GetCellValue(row, 1)), false));
    modified = true;
}

void MainSettingsDialog::on_grid_10000_select_cell(wxGridEvent& event)
{
    const int row = event.GetRow();
    // The increment stands last, so && reaches it only for a selecting event in column 2 of an
    // existing row. The first such event just counts; the second brings the count to 2, rebuilds
    // the list and resets it to 0. The counter is static, so a count of 1 left by one dialog
    // carries over to the next.
    if (event.GetCol() == 2 && event.Selecting() && in_range(row, grid_10000->GetNumberRows())
        && ++grid_10000_select_count >= 2) {
        // When the object name has no record, the cell keeps the editor it has; the count is reset
        // all the same.
        if (ObjectChoiceRecord* record =
                build_child_choices(grid_10000->GetCellValue(row, 1), grid_10000->GetCellValue(row, 2)))
            grid_10000->SetCellEditor(row, 2, new wxGridCellChoiceEditor(record->free_children, false));
        grid_10000_select_count = 0;
    }
    // Skipped so that the grid still carries out the selection.
    event.Skip();
}

void MainSettingsDialog::on_grid_10155_select_cell(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int column = event.GetCol();
    // Counts like on_grid_10000_select_cell, but for the slot label columns 1 to 4 and with its
    // own counter. Two selections in different cells add up too: column 1 and then column 3
    // rebuilds the list for the column 3 cell.
    if (column >= 1 && column <= 4 && event.Selecting() && in_range(row, grid_10155->GetNumberRows())
        && ++grid_10155_select_count >= 2) {
        // Has to run before the editor is made, since it fills slot_label_choices from the labels
        // now in the grid.
        build_slot_label_choices(grid_10155->GetCellValue(row, column));
        grid_10155->SetCellEditor(row, column, new wxGridCellChoiceEditor(slot_label_choices, false));
        grid_10155_select_count = 0;
    }
    event.Skip();
}

// Compares the exact name, case included, and returns the first match if a name occurs twice. The
// record stays owned by object_choices, so the pointer must not be deleted or kept after that list
// is refilled.
ObjectChoiceRecord* MainSettingsDialog::find_object_choice_record(const wxString& name)
{
    for (const auto& record : object_choices)
        if (record->name == name)
            return record.get();
    return nullptr;
}

// Works out which children of the named object can be offered for a cell of grid_10000 that now
// shows current. The lists are kept in the record itself, so the next call for the same name
// overwrites them. Null means that no object has this name.
ObjectChoiceRecord* MainSettingsDialog::build_child_choices(const wxString& name, const wxString& current)
{
    ObjectChoiceRecord* record = find_object_choice_record(name);
    if (!record)
        return nullptr;
    // Collected afresh from the grid at each call, so edits not yet written to the device count
    // too. The row being edited is included, which is why current is also passed on separately.
    // Rows with an empty child are left out.
    record->used_children.Clear();
    for (int row = 0; row < grid_10000->GetNumberRows(); ++row)
        if (grid_10000->GetCellValue(row, 1) == name && !grid_10000->GetCellValue(row, 2).empty())
            record->used_children.Add(grid_10000->GetCellValue(row, 2));
    std::vector<std::string> missing;
    record->free_children = wide_list(free_choices(utf8_list(record->second_children),
                                                   utf8_list(record->used_children),
                                                   current.ToStdString(wxConvUTF8), &missing));
    // A debug check on the data: a row may hold a child that the object's record does not list.
    wxASSERT_MSG(missing.empty(), "a child in use is not among the object's children");
    return record;
}

// The counterpart of build_child_choices for grid_10155, with the result left in
// slot_label_choices instead of a record. Labels count as used across the whole grid, not per row,
// and a label found in several cells is added once for each.
void MainSettingsDialog::build_slot_label_choices(const wxString& current)
{
    used_slot_labels.Clear();
    for (int row = 0; row < grid_10155->GetNumberRows(); ++row)
        for (int column = 1; column <= 4; ++column)
            if (!grid_10155->GetCellValue(row, column).empty())
                used_slot_labels.Add(grid_10155->GetCellValue(row, column));
    std::vector<std::string> missing;
    slot_label_choices = wide_list(free_choices(utf8_list(slot_labels), utf8_list(used_slot_labels),
                                                current.ToStdString(wxConvUTF8), &missing));
    wxASSERT_MSG(missing.empty(), "a slot label in use is not among the device's slots");
}

namespace {

// Sends colour in place of the value at place; the other values are read fresh from the device,
// and nothing is sent when that read fails (black would overwrite them).
template <std::size_t Count>
void send_colour(int32_t device, const wxColour& colour, std::size_t place,
                 int32_t (*read)(int32_t, uint32_t*, uint32_t*), int32_t (*write)(int32_t, uint32_t, uint32_t))
{
    // The array and the two device calls are laid out for exactly two values, so any other Count
    // is refused at compile time.
    static_assert(Count == 2);
    uint32_t values[2] = {};
    if (read(device, &values[0], &values[1]) != DEVICE_OK)
        return;
    // The place must be 0 or 1, in the order in which the read call fills the values; the read and
    // write functions passed in must therefore belong to the same pair of colours.
    values[place] = colour_reference(colour);
    write(device, values[0], values[1]);
}

// The same read, replace and write as send_colour, for the four colours the device takes in one
// call; place runs from 0 to 3.
void send_colour_of_four(int32_t device, const wxColour& colour, std::size_t place)
{
    uint32_t values[4] = {};
    // After a failed read the array could still hold zeros, which would turn the other three
    // colours black, so nothing is sent.
    if (device_e371_i_to_uuuu(device, &values[0], &values[1], &values[2], &values[3]) != DEVICE_OK)
        return;
    values[place] = colour_reference(colour);
    device_e379_iuuuu(device, values[0], values[1], values[2], values[3]);
}

}  // namespace

// A picked colour goes to the device at once, without waiting for OK or Apply, and also raises the
// modified flag. This handler and the next one share one pair of device values, with the
// background at place 0 and the text at place 1.
void MainSettingsDialog::on_colour_10208_changed(wxColourPickerEvent& event)
{
    send_colour<2>(device_index, event.GetColour(), 0, device_e364_i_to_uu, device_e376_iuu);
    modified = true;
}
void MainSettingsDialog::on_colour_10004_changed(wxColourPickerEvent& event)
{
    send_colour<2>(device_index, event.GetColour(), 1, device_e364_i_to_uu, device_e376_iuu);
    modified = true;
}
// This and the next three handlers each replace one of the four axis colours: X, Y, Z and A at
// places 0, 1, 2 and 3.
void MainSettingsDialog::on_colour_10209_changed(wxColourPickerEvent& event)
{
    send_colour_of_four(device_index, event.GetColour(), 0);
    modified = true;
}
void MainSettingsDialog::on_colour_10210_changed(wxColourPickerEvent& event)
{
    send_colour_of_four(device_index, event.GetColour(), 1);
    modified = true;
}
void MainSettingsDialog::on_colour_10211_changed(wxColourPickerEvent& event)
{
    send_colour_of_four(device_index, event.GetColour(), 2);
    modified = true;
}
void MainSettingsDialog::on_colour_10212_changed(wxColourPickerEvent& event)
{
    send_colour_of_four(device_index, event.GetColour(), 3);
    modified = true;
}
// The path and rapid-move colours form their own pair, read and written through different device
// calls from the background and text pair.
void MainSettingsDialog::on_colour_10216_changed(wxColourPickerEvent& event)
{
    send_colour<2>(device_index, event.GetColour(), 0, device_e363_i_to_uu, device_e375_iuu);
    modified = true;
}
void MainSettingsDialog::on_colour_10217_changed(wxColourPickerEvent& event)
{
    send_colour<2>(device_index, event.GetColour(), 1, device_e363_i_to_uu, device_e375_iuu);
    modified = true;
}

void MainSettingsDialog::on_check_10010_clicked(wxCommandEvent& event)
{
    // Like the colours, this switch is sent as soon as it is clicked, as 1 or 0.
    device_e377_ib(device_index, check_10010->GetValue() ? 1 : 0);
    modified = true;
    event.Skip();
}

void MainSettingsDialog::on_browse_button(wxCommandEvent&)
{
    wxFileDialog chooser(this, _(BROWSE_MESSAGE), wxGetCwd(), wxEmptyString, _(BROWSE_WILDCARD), wxFD_OPEN);
    // Cancelling the chooser leaves the field's text as it was.
    if (chooser.ShowModal() == wxID_OK)
        text_10021->SetValue(chooser.GetPath());
}

void MainSettingsDialog::on_radio_10020_selected(wxCommandEvent& event)
{
    if (!radio_notice_shown) {
        // Set before the box opens, because the box runs its own event loop: a further event
        // during that time then finds the flag set and opens no second box.
        radio_notice_shown = true;
        show_message_box(_(NOTICE_MESSAGE), _(NOTICE_CAPTION), wxOK | wxCENTRE);
    }
    event.Skip();
}

void MainSettingsDialog::on_choice_10026_selected(wxCommandEvent& event)
{
    modified = true;
    // Has its own flag, apart from the radio box's, so the same notice can appear once for each of
    // the two controls.
    if (!choice_notice_shown) {
        choice_notice_shown = true;
        show_message_box(_(NOTICE_MESSAGE), _(NOTICE_CAPTION), wxOK | wxCENTRE);
    }
    event.Skip();
}
