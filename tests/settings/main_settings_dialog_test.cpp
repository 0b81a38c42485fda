/*
 * Drives the settings dialog against a simulated device and checks both ends: what the controls
 * show after reading, and what the device holds or was sent after OK, Apply, Cancel or the close
 * box. Tests go through run(), which shows a new dialog, empties the call log, performs the given
 * actions and cancels whatever is still open. Device states and failures must therefore be set up
 * before run(), because the dialog reads while it is being shown. The dialog outlives run(), so a
 * test that needs a second one destroys the first and clears the pointer. Message boxes are
 * replaced by a counter, so that none waits for an answer.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/grid.h>

#include <cstring>
#include <functional>

#include "ui/toolkit/message_box.h"
#include "device/device_entries.h"
#include "ui/grid/number_cell_editor.h"
#include "settings/main_settings_dialog.h"
#include "settings/main_settings_ids.h"
#include "settings/settings_literals.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"

namespace {

// Kept outside the fixture because the replacement function below has no object through which it
// could reach a member. SetUp sets it to 0 for each test.
int g_message_boxes = 0;
// Answers wxOK at once instead of showing anything, so a test can go on past a message and count
// it afterwards.
int count_message_box(const wxString&, const wxString&, long, wxWindow*)
{
    ++g_message_boxes;
    return wxOK;
}

// The simulated device opened on a fresh folder of the workspace: the demo settings and records.
class SettingsDialogTest : public SimTest {
protected:
    // The base class goes first, since the folder is made inside its workspace. The device is
    // opened before a test builds a dialog, and the earlier message box function is kept so that
    // TearDown can put it back.
    void SetUp() override
    {
        SimTest::SetUp();
        folder = workspace.path() + "/device";
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(device_open(folder.c_str(), 0), DEVICE_OK);
        previous_shower = set_message_box_shower(count_message_box);
        g_message_boxes = 0;
    }
    // The dialog is destroyed before the device is closed. It is null if a test never called
    // run(), or cleared it after destroying it.
    void TearDown() override
    {
        set_message_box_shower(previous_shower);
        if (dialog)
            dialog->Destroy();
        device_close(0);
    }
    // Shows the dialog (which reads the device), runs actions on it with an empty call log and
    // gives the result the dialog ended with (Cancel when the actions did not end it).
    int run(const std::function<void(MainSettingsDialog&)>& actions)
    {
        dialog = new MainSettingsDialog(g_test_frame, wxID_ANY, "Settings", wxDefaultPosition, wxSize(450, 300));
        // Preset before the dialog is shown, so that the code returned below was set by the way
        // this showing ended.
        dialog->SetReturnCode(wxID_NONE);
        show_aside(*dialog);
        // Emptied after the dialog has read the device, so the log then holds just the calls that
        // the actions cause. A test can thus say "nothing was written" by finding no entry.
        sim_clear_calls();
        actions(*dialog);
        // Actions that pressed OK or Cancel have already hidden the dialog; pressing Cancel again
        // would overwrite their result.
        if (dialog->IsShown())
            press(wxID_CANCEL);
        return dialog->GetReturnCode();
    }
    void press(int id) { click(*dialog, id); }
    // Asks the device and not the dialog, so it shows what was really stored. A missing key comes
    // back as "(none)". The buffer has to hold the longest text used here, the 213-byte path of
    // ALongPathIsReadAndWrittenWhole.
    std::string setting_text(const char* section, const char* key)
    {
        char text[300] = {};
        device_read_setting_text(0, section, key, text, sizeof text, "(none)");
        return text;
    }
    // A key without a value comes back as -99, which tests use to tell "never written" from a
    // stored 0.
    int32_t setting_int(const char* section, const char* key)
    {
        int32_t value = 0;
        device_read_setting_int(0, section, key, &value, -99);
        return value;
    }
    // SetValue sends a text event, as ChangeValue would not, so the dialog notices the change as
    // it does with typing. It goes past any filter on key presses, as a paste does.
    static void type(wxTextCtrl* field, const wxString& text) { field->SetValue(text); }
    // SetSelection sends no event in wxWidgets, so the one a click would cause is built by hand.
    // ProcessWindowEvent runs the handlers before it returns, and the caller can check their
    // effect at once.
    static void select(wxRadioBox* box, int choice)
    {
        box->SetSelection(choice);
        wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
        event.SetInt(choice);
        event.SetEventObject(box);
        box->ProcessWindowEvent(event);
    }
    // The row is a position in the list and not a slot number: with slot 7 absent, row 7 is slot
    // 8. As with the radio box, setting the selection sends no event by itself.
    static void select_slot_row(MainSettingsDialog& d, int row)
    {
        d.slot_list->SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, d.slot_list->GetId());
        event.SetInt(row);
        event.SetEventObject(d.slot_list);
        d.slot_list->ProcessWindowEvent(event);
    }
    // Sets a grid cell as an edit does, with its cell-changed event.
    static void edit_cell(DataGrid* grid, int row, int column, const wxString& text)
    {
        grid->SetCellValue(row, column, text);
        // SetCellValue alone does not send this event. Tests that call it directly change the text
        // without running the dialog's handler for an edited cell.
        wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, column);
        grid->ProcessWindowEvent(event);
    }
    // Looks no further back than the last sim_clear_calls().
    static bool logged(int number) { return !calls_of(number).empty(); }

    std::string folder;
    // The dialog of the latest run(), or null. run() overwrites it without destroying the old one,
    // so a test that runs twice must call Destroy and reset it in between.
    MainSettingsDialog* dialog = nullptr;
    MessageBoxShower previous_shower = nullptr;
};

// Takes the record straight from the simulated device. A slot that does not answer fails the test
// but still returns a zeroed record: ASSERT_TRUE cannot be used in a function that returns a
// value.
DeviceSlotRecord stored_slot(int slot)
{
    DeviceSlotRecord record{};
    EXPECT_TRUE(sim_slot(slot, record)) << "slot " << slot;
    return record;
}

// Compares bits and not values, so a NaN equals its own copy, which == would deny. Padding counts
// as well, which is why expected records start from a stored or zeroed one.
bool same_bytes(const DeviceSlotRecord& a, const DeviceSlotRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST_F(SettingsDialogTest, ShowsTheDeviceOnEveryPageAndIsNotModifiedAfterReading)
{
    run([this](MainSettingsDialog& d) {
        EXPECT_EQ(d.notebook->GetPageCount(), 8u);
        EXPECT_EQ(d.notebook->GetSelection(), 0);
        // Options: the demo device's settings.
        EXPECT_EQ(d.text_10204->GetValue(), "0.01");
        EXPECT_EQ(d.text_10006->GetValue(), "5");
        EXPECT_EQ(d.radio_10179->GetSelection(), 1);  // stored M3: on
        EXPECT_EQ(d.radio_10180->GetSelection(), 0);  // stored M9: off
        EXPECT_EQ(d.text_10186->GetValue(), "T1");
        EXPECT_EQ(d.text_10021->GetValue(), workspace.path() + "/log.txt");  // the device folder's file
        // Slots: eight answer, the last two disabled.
        ASSERT_EQ(d.slot_list->GetCount(), 8u);
        // From here on row and slot numbers differ, which the label check of the plot below relies
        // on.
        EXPECT_EQ(d.slot_list->GetString(7), "Slot 8");  // slot 7 does not answer
        EXPECT_TRUE(d.slot_list->IsChecked(5));
        EXPECT_FALSE(d.slot_list->IsChecked(6));
        EXPECT_EQ(d.listed_slot_count, 8);
        // Items, device lists, row table, active item, colours.
        EXPECT_EQ(d.grid_10155->GetCellValue(3, 1), "Slot 3");
        EXPECT_EQ(d.grid_10155->GetCellValue(3, 2), "");
        EXPECT_EQ(d.grid_10012->GetCellValue(2, 0), "N");
        EXPECT_EQ(d.grid_10012->GetCellValue(4, 2), "2");
        EXPECT_EQ(d.grid_10088->GetCellValue(0, 1), "continuous-jog");
        EXPECT_EQ(d.grid_10088->GetCellValue(0, 2), "button-1");
        EXPECT_EQ(d.grid_10088->GetCellValue(1, 1), "");
        EXPECT_EQ(d.grid_10000->GetCellValue(2, 2), "relay-2");
        EXPECT_EQ(d.grid_10000->GetCellValue(2, 3), "1");
        EXPECT_EQ(d.grid_10242->GetCellValue(3, 2), "103");
        EXPECT_EQ(d.grid_10242->GetCellValue(3, 5), "1");
        EXPECT_EQ(d.text_10243->GetValue(), "12.5");
        EXPECT_EQ(d.choice_10014->GetStringSelection(), "Tool 3 (item 8)");
        EXPECT_EQ(d.colour_10208->GetColour(), wxColour(255, 0, 0));
        EXPECT_TRUE(d.check_10010->GetValue());
        // Filling the controls must not count as an edit, or every dialog would open as modified.
        EXPECT_FALSE(d.modified);
        EXPECT_EQ(g_message_boxes, 0);

        select_slot_row(d, 7);  // the curve is labelled with the slot, not the row
        ASSERT_TRUE(d.slot_plot.has_profile());
        EXPECT_EQ(d.slot_plot.profile_series_item->get_label(), "8");
        select_slot_row(d, 1);
        EXPECT_EQ(d.text_10162->GetValue(), "1000");
        EXPECT_EQ(d.text_10163->GetValue(), "600");
        EXPECT_EQ(d.text_10164->GetValue(), "40");
        EXPECT_EQ(d.text_10005->GetValue(), "10");
        d.Move(0, 0);  // wholly on the screen, so that every page is drawn whole
        for (size_t page = 0; page < d.notebook->GetPageCount(); ++page) {
            d.notebook->SetSelection(page);
            // Lets the newly chosen page be laid out and painted before its picture is taken.
            ASSERT_TRUE(handle_pending_events());
            save_screenshot(&d, wxString::Format("settings_page_%d", int(page + 1)));
        }
        // A ramp longer than half the span: the profile is a triangle.
        d.notebook->SetSelection(1);
        select_slot_row(d, 0);
        // 600 per minute is 10 units per second; at 0.5 units per second squared the ramp would
        // take 20 s, twice the 10 s that half the long span allows.
        type(d.text_10163, "600");
        type(d.text_10164, "0.5");
        d.rebuild_slot_profile();
        ASSERT_TRUE(handle_pending_events());
        save_screenshot(&d, "settings_slot_triangle");
    });
}

TEST_F(SettingsDialogTest, OkWritesTheChangesOfEveryPageAndCancelAndCloseWriteNothing)
{
    // The -2 is no button id, just a value unlike wxID_CANCEL that selects Close() below. int{}
    // makes both list elements the same type, which the loop needs.
    for (int way : {int{wxID_CANCEL}, -2}) {  // the Cancel button, the close box
        SCOPED_TRACE(way);
        const int result = run([this, way](MainSettingsDialog& d) {
            type(d.text_10204, "0.5");
            if (way == wxID_CANCEL)
                press(wxID_CANCEL);
            else
                d.Close();
        });
        // Both ways must end with the same result, so that a caller need not tell them apart.
        EXPECT_EQ(result, MainSettingsDialog::CANCEL_RESULT);
        for (int entry : {ENTRY_device_write_setting_double, ENTRY_device_write_setting_int,
                          ENTRY_device_write_setting_text, ENTRY_device_write_slot_record, ENTRY_device_e030_iii,
                          ENTRY_device_e033_iii, ENTRY_device_e302_hi, ENTRY_device_e341_iid})
            EXPECT_FALSE(logged(entry)) << entry;
        // Makes room for the next pass, and for the run with OK that follows the loop.
        dialog->Destroy();
        dialog = nullptr;
    }

    // Copied before the edit; the expected record is this one with a single field replaced.
    const DeviceSlotRecord slot_2 = stored_slot(2);
    const int result = run([this](MainSettingsDialog& d) {
        type(d.text_10204, "0.5");                    // page 1: first jog step
        select(d.radio_10183, 1);                     // and program units in inches
        select_slot_row(d, 2);                        // page 2: slot 2's velocity
        type(d.text_10163, "1200");
        edit_cell(d.grid_10155, 0, 2, "Slot 7");      // page 3: a second slot of item 0
        edit_cell(d.grid_10012, 1, 1, "77");          // page 4: item 1's number
        edit_cell(d.grid_10088, 1, 1, "coolant");     // page 5: unit B linked to relay-1
        edit_cell(d.grid_10088, 1, 2, "relay-1");
        edit_cell(d.grid_10000, 0, 2, "");            // page 6: continuous-jog unlinked
        edit_cell(d.grid_10242, 4, 0, "2.75");        // page 7: row 4's first value
        d.check_10010->SetValue(false);               // page 8: the display flag, sent at once
        // SetValue on a check box sends no event, so the click is imitated with the control's id.
        wxCommandEvent flag(wxEVT_CHECKBOX, ID_SETTINGS_DEVICE_COLOURS_CHECK);
        d.check_10010->ProcessWindowEvent(flag);
        EXPECT_TRUE(d.modified);
        press(wxID_OK);
    });
    EXPECT_EQ(result, MainSettingsDialog::OK_RESULT);
    // Everything from here on is read back from the device, after OK has closed the dialog.
    EXPECT_EQ(setting_text(GENERAL_SECTION, DEVICE_KEY_STEPS[0]), "0.5");
    EXPECT_EQ(setting_text(GENERAL_SECTION, DEVICE_KEY_STEPS[1]), "0.1");  // unchanged, written again
    EXPECT_EQ(setting_text(DIALOG_SECTION, DEVICE_KEY_LISTS[0]), "G20");
    EXPECT_EQ(setting_int(GENERAL_SECTION, KEY_UNITS), DEVICE_UNIT_VALUE);

    DeviceSlotRecord expected = slot_2;
    // Typed per minute in units, stored per second in the device's own steps: 1200 * 1000 / 60 =
    // 20000, with the slot's scale of 1000. Comparing all bytes afterwards shows that no other
    // field moved.
    expected.velocity = 1200 * 1000 / 60.0;
    EXPECT_TRUE(same_bytes(stored_slot(2), expected));

    DeviceItemRecord item0{}, item1{};
    int32_t words[32] = {};
    device_read_int_block(0, 0, words);
    // The device gives an item as plain 32-bit words, and copying the bytes turns them into the
    // record. The record must fit in the 32 words, that is 128 bytes.
    std::memcpy(&item0, words, sizeof item0);
    device_read_int_block(0, 1, words);
    std::memcpy(&item1, words, sizeof item1);
    EXPECT_EQ(item0.slots[0], 0);
    // Grid column 2 is the second slot of the item, so it lands at index 1; the places after it
    // hold -1 for "no slot".
    EXPECT_EQ(item0.slots[1], 7);
    EXPECT_EQ(item0.slots[2], -1);
    EXPECT_EQ(item1.integer, 77);

    DeviceTextPairRecordC unit_b{}, jog{};
    device_get_object_info_b(0x102, &unit_b);
    device_get_object_info_b(0x201, &jog);
    // A link is stored as the number of the linked object, here 0x304 for relay-1. An unlinked
    // object holds 0, as the jog entry does once its cell is emptied.
    EXPECT_EQ(unit_b.child, 0x304u);
    EXPECT_EQ(jog.child, 0u);

    double row_value = 0;
    device_e324_ii_to_d(0, 4, &row_value);
    EXPECT_EQ(row_value, 2.75);
    // Starts at 7 so that a read which fills in nothing cannot pass for the expected 0.
    int32_t flag = 7;
    device_e365_i_to_i(0, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(setting_int(COLOUR_SECTION, COLOUR_KEYS[8]), 0);
    // Red sits in the lowest byte: the colour shown as wxColour(255, 0, 0) is stored as 0x0000FF,
    // and blue would be 0xFF0000.
    EXPECT_EQ(setting_int(COLOUR_SECTION, COLOUR_KEYS[0]), 0x0000FF);
}

TEST_F(SettingsDialogTest, ANewActiveItemReplacesThePreviousOne)
{
    run([this](MainSettingsDialog& d) {
        ASSERT_EQ(d.choice_10014->GetStringSelection(), "Tool 3 (item 8)");
        // SetStringSelection returns false when the list has no such text. It sends no event
        // either, so OK has to take the choice from the control itself.
        ASSERT_TRUE(d.choice_10014->SetStringSelection("Tool 5 (item 10)"));
        press(wxID_OK);
    });
    dialog->Destroy();
    dialog = nullptr;
    // A second dialog reads the device afresh, so the selection it shows comes from what the first
    // one stored.
    run([](MainSettingsDialog& d) { EXPECT_EQ(d.choice_10014->GetStringSelection(), "Tool 5 (item 10)"); });
}

TEST_F(SettingsDialogTest, ApplyWritesAndStaysOpen)
{
    run([this](MainSettingsDialog& d) {
        type(d.text_10204, "0.25");
        press(wxID_APPLY);
        EXPECT_TRUE(d.IsShown());
        EXPECT_FALSE(d.modified);
        // All eight listed slots are written although just a text on another page changed: Apply
        // does not pick out the edited records.
        EXPECT_EQ(calls_of(ENTRY_device_write_slot_record).size(), 8u);
        // Checked while the dialog is open, to show that the writing was done by Apply and not by
        // closing.
        EXPECT_EQ(setting_text(GENERAL_SECTION, DEVICE_KEY_STEPS[0]), "0.25");
        press(wxID_CANCEL);
    });
    EXPECT_EQ(setting_text(GENERAL_SECTION, DEVICE_KEY_STEPS[0]), "0.25");  // Cancel undoes nothing
}

TEST_F(SettingsDialogTest, SlotsWithAGapAreEditedAndWrittenSlotBySlot)
{
    // Leaves slots 0, 1 and 3, since a null record makes a slot stop answering. The list then has
    // three rows, and its last row, 2, stands for slot 3.
    for (int slot = 2; slot < 32; ++slot)
        if (slot != 3)
            sim_set_slot(slot, nullptr);
    const DeviceSlotRecord slot_3 = stored_slot(3);
    run([this](MainSettingsDialog& d) {
        ASSERT_EQ(d.slot_list->GetCount(), 3u);
        EXPECT_EQ(d.slot_list->GetString(2), "Slot 3");
        select_slot_row(d, 2);
        EXPECT_EQ(d.text_10005->GetValue(), "30");  // slot 3's counter
        type(d.text_10005, "31");
        d.slot_list->Check(2, false);
        // Check() changes the mark without an event, so the toggle is sent by hand; its number is
        // the row, not the slot.
        wxCommandEvent toggle(wxEVT_CHECKLISTBOX, d.slot_list->GetId());
        toggle.SetInt(2);
        d.slot_list->ProcessWindowEvent(toggle);
        press(wxID_OK);
    });
    std::vector<int64_t> written;
    for (const SimCall& call : calls_of(ENTRY_device_write_slot_record))
        written.push_back(int_input(call, 1));
    // Code that took the row for the slot would have written 2 here in place of 3.
    EXPECT_EQ(written, (std::vector<int64_t>{0, 1, 3}));
    DeviceSlotRecord expected = slot_3;
    expected.integer = 31;
    expected.enabled = 0;
    EXPECT_TRUE(same_bytes(stored_slot(3), expected));
}

TEST_F(SettingsDialogTest, SelectingSlotsAndShowingOddValuesChangesNoRecord)
{
    // With these values, text made from the record need not convert back to the same bits: 1/7 at
    // scale 3 is shown per minute as 2.857..., and a NaN has no text at all. OK must therefore
    // leave fields nobody typed in as they were, and not rebuild them from the controls.
    DeviceSlotRecord odd{};
    odd.scale = 3;  // shown values are rounded in no way that could come back
    odd.velocity = 1.0 / 7;
    odd.acceleration = std::numeric_limits<double>::quiet_NaN();
    odd.enabled = 1;
    sim_set_slot(0, &odd);
    // Slot 1 keeps its demo values apart from the scale, so its fields come out empty because of
    // the division alone.
    DeviceSlotRecord unscaled = stored_slot(1);
    unscaled.scale = 0;
    sim_set_slot(1, &unscaled);
    run([this](MainSettingsDialog& d) {
        select_slot_row(d, 0);
        EXPECT_EQ(d.text_10164->GetValue(), "");  // not a number: shown empty
        // Without a usable acceleration there is no ramp time, hence no curve.
        EXPECT_FALSE(d.slot_plot.has_profile());
        select_slot_row(d, 1);
        EXPECT_EQ(d.text_10163->GetValue(), "");  // divided by scale 0: shown empty
        EXPECT_EQ(d.text_10166->GetValue(), "");
        // Selecting a row fills the fields, and that must not be taken for typing.
        EXPECT_FALSE(d.modified);
        press(wxID_OK);
    });
    const DeviceSlotRecord stored_0 = stored_slot(0);
    EXPECT_TRUE(same_bytes(stored_0, odd));
    EXPECT_TRUE(same_bytes(stored_slot(1), unscaled));
}

TEST_F(SettingsDialogTest, ALongPathIsReadAndWrittenWhole)
{
    std::string path = "/";
    // Each round adds 6 bytes, so the loop stops at 1 + 34 * 6 = 205, and the file name makes it
    // 213. A cut at a fixed byte count could also split a two-byte character.
    while (path.size() < 200)
        path += "f\xC3\xA4ld/";  // two-byte characters across the 80-byte mark
    path += "data.txt";
    device_write_setting_text(0, GENERAL_SECTION, KEY_DATA_FILE, path.c_str());
    run([this, &path](MainSettingsDialog& d) {
        EXPECT_EQ(d.text_10021->GetValue(), wxString::FromUTF8(path));
        press(wxID_OK);
    });
    EXPECT_EQ(setting_text(GENERAL_SECTION, KEY_DATA_FILE), path);
}

TEST_F(SettingsDialogTest, AnUnpreparedItemIsPreparedOnceAndAFailedColourReadSendsNoBlack)
{
    // Makes the read of one group of colours fail, so the dialog does not know what the device
    // holds for them.
    sim_preset_status(ENTRY_device_e371_i_to_uuuu, -5);
    run([this](MainSettingsDialog& d) {
        wxColourPickerEvent pick(d.colour_10211, d.colour_10211->GetId(), wxColour(1, 2, 3));
        d.colour_10211->ProcessWindowEvent(pick);
        // The pick sends nothing while the group is unread, since the colours not picked would
        // otherwise go out as black.
        EXPECT_FALSE(logged(ENTRY_device_e379_iuuuu));
        wxColourPickerEvent other(d.colour_10208, d.colour_10208->GetId(), wxColour(0, 0, 255));
        d.colour_10208->ProcessWindowEvent(other);
        ASSERT_EQ(calls_of(ENTRY_device_e376_iuu).size(), 1u);
        EXPECT_EQ(int_input(calls_of(ENTRY_device_e376_iuu)[0], 1), 0xFF0000);  // the new one first,
        EXPECT_EQ(int_input(calls_of(ENTRY_device_e376_iuu)[0], 2), 0x00FF00);  // the other as the device has it
        // Drops the calls made by the picks, so the order checked below is that of OK alone.
        sim_clear_calls();
        press(wxID_OK);
    });
    std::vector<int> order;
    // Keeps the two kinds of call in the order they came, for item 0 alone (input 1 of the call).
    // The expected list reads: flag set, item prepared, flag set again, with a single preparation
    // between them.
    for (const SimCall& call : sim_calls())
        if ((call.number == ENTRY_device_set_item_flag || call.number == ENTRY_device_prepare_item) && int_input(call,
            1) == 0)
            order.push_back(call.number);
    EXPECT_EQ(order, (std::vector<int>{ENTRY_device_set_item_flag, ENTRY_device_prepare_item, ENTRY_device_set_item_flag}));
    EXPECT_EQ(setting_int(COLOUR_SECTION, COLOUR_KEYS[2]), -99);  // never written
    EXPECT_EQ(setting_int(COLOUR_SECTION, COLOUR_KEYS[0]), 0xFF0000);
}

TEST_F(SettingsDialogTest, NoticesShowOnceAndOnlyTheChoiceCountsAsAChange)
{
    run([](MainSettingsDialog& d) {
        // Changing to the second choice and back gives one message in total, and neither step
        // counts as a change to be saved.
        select(d.radio_10020, 1);
        select(d.radio_10020, 0);
        EXPECT_EQ(g_message_boxes, 1);
        EXPECT_FALSE(d.modified);
        d.check_10017->SetValue(true);  // a control without an entry: no change counted
        wxCommandEvent check(wxEVT_CHECKBOX, ID_SETTINGS_CONFIRM_START_CHECK);
        d.check_10017->ProcessWindowEvent(check);
        EXPECT_FALSE(d.modified);
        // Sent twice: the count rises from 1 to 2 and not to 3, so the second choice repeats no
        // notice. The event alone marks the dialog as modified, as the selection itself stays the
        // same.
        for (int i = 0; i < 2; ++i) {
            wxCommandEvent choice(wxEVT_CHOICE, ID_SETTINGS_POSITION_DIGITS_CHOICE);
            d.choice_10026->ProcessWindowEvent(choice);
        }
        EXPECT_EQ(g_message_boxes, 2);
        EXPECT_TRUE(d.modified);
    });
}

TEST_F(SettingsDialogTest, SlotCellChoicesOfferEachFreeLabelOnceAndKeepTheCellsOwn)
{
    run([](MainSettingsDialog& d) {
        // Items 0 to 7 hold slots 0 to 6 and 8 (the demo); slots 6 and 8 become free, slot 6 is then
        // used by item 0.
        d.grid_10155->SetCellValue(6, 1, "");
        // Row 7 held slot 8, because the demo has no slot 7.
        d.grid_10155->SetCellValue(7, 1, "");
        d.grid_10155->SetCellValue(0, 2, "Slot 6");
        // Asks for the choices of a cell that holds "Slot 1". That label is in use by the cell
        // itself and so stays on offer, slot 8 is free, and slot 6 is left out because item 0 took
        // it just above. The empty entry at the top allows a cell to be cleared.
        d.build_slot_label_choices("Slot 1");
        wxArrayString expected;
        for (const char* label : {"", "Slot 1", "Slot 8"})  // the cell's own, the free one
            expected.Add(label);
        EXPECT_EQ(d.slot_label_choices, expected);
    });
}

TEST_F(SettingsDialogTest, WithoutTheDeviceLibraryOneMessageAndNoValues)
{
    sim_preset_status(ENTRY_device_read_setting_int, DEVICE_API_NOT_LOADED);
    run([](MainSettingsDialog& d) {
        // One message for the whole reading and not one for each value that is missing.
        EXPECT_EQ(g_message_boxes, 1);
        EXPECT_EQ(d.choice_10026->GetSelection(), 0);
        EXPECT_EQ(d.text_10204->GetValue(), "");
        EXPECT_EQ(d.grid_10088->GetCellValue(0, 1), "");
    });
}

TEST_F(SettingsDialogTest, SettingsThatCouldNotBeReadAreSaidSoAndWrittenOnlyWhenChanged)
{
    const char* const kept[][2] = {{DIALOG_SECTION, DEVICE_KEY_LISTS[0]},
                                   {GENERAL_SECTION, DEVICE_KEY_AXES_FACTOR},
                                   {GENERAL_SECTION, DEVICE_KEY_STEPS[1]}};
    // Read while the device still answers; the failures are switched on after this.
    std::vector<std::string> before;
    for (const auto& key : kept)
        before.push_back(setting_text(key[0], key[1]));
    const int32_t feed_limit = setting_int(GENERAL_SECTION, KEY_FEED_LIMIT);
    for (int entry : {ENTRY_device_read_setting_double, ENTRY_device_read_setting_int, ENTRY_device_read_setting_text})
        sim_preset_failure(entry, -5);
    run([this](MainSettingsDialog& d) {
        // Three kinds of read fail for many settings, yet the operator sees one message.
        EXPECT_EQ(g_message_boxes, 1);
        type(d.text_10204, "0.5");  // the one the operator changed
        press(wxID_OK);
    });
    // The reads have to work again first, or the checks below would get default texts and not the
    // stored values.
    for (int entry : {ENTRY_device_read_setting_double, ENTRY_device_read_setting_int, ENTRY_device_read_setting_text})
        sim_preset_failure(entry, DEVICE_OK);
    // These controls had nothing to show when OK was pressed. Writing them out would have replaced
    // good settings with empty or zero ones.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(setting_text(kept[i][0], kept[i][1]), before[i]) << kept[i][1];
    EXPECT_EQ(setting_int(GENERAL_SECTION, KEY_FEED_LIMIT), feed_limit);
    EXPECT_EQ(setting_text(GENERAL_SECTION, DEVICE_KEY_STEPS[0]), "0.5");
}

TEST_F(SettingsDialogTest, TypedNumbersAreReadWithEitherSeparatorAndARefusedOneKeepsTheDialogOpen)
{
    // std::get throws if the input is not a double, so a call with another kind of argument fails
    // the test.
    const auto double_of = [](const SimCall& call, size_t index) { return std::get<double>(call.inputs.at(index)); };
    run([&](MainSettingsDialog& d) {
        // GetCellEditor raises the editor's reference count, which the DecRef below balances.
        wxGridCellEditor* editor = d.grid_10012->GetCellEditor(0, 2);  // one reference per call
        EXPECT_TRUE(dynamic_cast<NumberCellEditor*>(editor) != nullptr);
        editor->DecRef();
        edit_cell(d.grid_10012, 0, 2, "1,75");
        type(d.text_10243, "12,5");
        // Spaces around the number, a decimal comma and an exponent together: the value is 0.25,
        // and it is stored in that plain form, as the check after this run shows.
        type(d.text_10205, " 2,5e-1 ");
        press(wxID_OK);
        EXPECT_FALSE(d.IsShown());
        const std::vector<SimCall> values = calls_of(ENTRY_device_e035_iid);
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(double_of(values[0], 2), 1.75);
        // Stays false if the key is never written, so a missing write fails as a wrong value does.
        bool table_value_written = false;
        for (const SimCall& call : calls_of(ENTRY_device_write_setting_double))
            if (text_input(call, 2) == KEY_TABLE_VALUE)
                table_value_written = double_of(call, 3) == 12.5;
        EXPECT_TRUE(table_value_written);
    });
    EXPECT_EQ(setting_text(GENERAL_SECTION, DEVICE_KEY_STEPS[1]), "0.25");

    // Texts that are no number, in a field (a paste passes the filter) or in a cell: nothing is
    // written, the dialog stays and says so, until they are corrected.
    const struct {
        const char* name;
        // Puts in a text that has to be refused; mend then replaces it with an acceptable one. The
        // integer cell gets a number beyond 32 bits, the value cell one beyond the range of a
        // double, and mending the latter ends with an empty cell, which is allowed.
        std::function<void(MainSettingsDialog&)> spoil;
        std::function<void(MainSettingsDialog&)> mend;
    } cases[] = {
        {"field", [](MainSettingsDialog& d) { type(d.text_10205, "1,5abc-x+E"); },
         [](MainSettingsDialog& d) { type(d.text_10205, "1,5"); }},
        {"integer cell out of range", [](MainSettingsDialog& d) { d.grid_10012->SetCellValue(0, 1, "99999999999"); },
         [](MainSettingsDialog& d) { d.grid_10012->SetCellValue(0, 1, "3"); }},
        {"value cell", [](MainSettingsDialog& d) { d.grid_10012->SetCellValue(0, 3, "1e999"); },
         [](MainSettingsDialog& d) { d.grid_10012->SetCellValue(0, 3, "abc"); d.grid_10012->SetCellValue(0, 3, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Destroy();  // one dialog at a time, as the operator has it
        dialog = nullptr;
        // Set back for each case, so that the 2 expected below counts this case alone.
        g_message_boxes = 0;
        run([&](MainSettingsDialog& d) {
            c.spoil(d);
            // OK is tried after Apply has been refused, and must be refused too. Each press gives
            // one message.
            for (int button : {wxID_APPLY, wxID_OK}) {
                press(button);
                EXPECT_TRUE(d.IsShown());
            }
            EXPECT_EQ(g_message_boxes, 2);
            // The texts are checked before anything is sent, so a refusal leaves no half-written
            // settings behind.
            EXPECT_TRUE(calls_of(ENTRY_device_write_setting_text).empty() && calls_of(ENTRY_device_write_setting_double).empty() && calls_of(ENTRY_device_e036_iii).empty());
            c.mend(d);
            press(wxID_OK);
            EXPECT_FALSE(d.IsShown());
        });
    }
    // Comes from the first case, whose mended "1,5" was stored; the later cases wrote the same
    // value again or left it.
    EXPECT_EQ(setting_text(GENERAL_SECTION, DEVICE_KEY_STEPS[1]), "1.5");
}

TEST_F(SettingsDialogTest, EveryGridLabelAndJogStepReadsWhole)
{
    run([](MainSettingsDialog& d) {
        d.Fit();
        // The device's names and the translated headings are longer than the sizes the layout gives.
        for (DataGrid* grid : {d.grid_10155, d.grid_10012, d.grid_10088, d.grid_10000, d.grid_10242}) {
            SCOPED_TRACE(grid->GetId());
            const wxFont font = grid->GetLabelFont();
            // Measures in the label font, which can be wider than the font of the cells.
            const auto width = [grid, &font](const wxString& label) {
                int x = 0, y = 0;
                grid->GetTextExtent(label, &x, &y, nullptr, nullptr, &font);
                return x;
            };
            // Strictly less, so at least one pixel stays free beside the text.
            for (int row = 0; row < grid->GetNumberRows(); ++row)
                EXPECT_LT(width(grid->GetRowLabelValue(row)), grid->GetRowLabelSize()) << grid->GetRowLabelValue(row);
            for (int column = 0; column < grid->GetNumberCols(); ++column)
                EXPECT_LT(width(grid->GetColLabelValue(column)), grid->GetColSize(column))
                    << grid->GetColLabelValue(column);
        }
        for (int step = 0; step < 10; ++step) {
            // The ten steps are spread over two single fields and an array of eight: step 2 is
            // index 0 and step 9 is index 7.
            wxTextCtrl* field = step == 0 ? d.text_10204 : step == 1 ? d.text_10205 : d.text_17001_to_17008[step - 2];
            // GetSizeFromTextSize adds the borders and margins of the control to the width of the
            // text, so the comparison is between whole fields.
            EXPECT_GE(field->GetSize().x, field->GetSizeFromTextSize(field->GetTextExtent("0.001").x).x) << step;
        }
    });
}
