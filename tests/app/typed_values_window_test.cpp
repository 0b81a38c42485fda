// Typed values with the real keyboard and mouse: a whole-number field refuses what is no whole
// number instead of dropping keys, Escape cancels only the edit it is pressed in, and the settings
// dialog writes back what it read unless the operator changed it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <cstdio>
#include <functional>
#include <string>

#include "ui/controls/calculator_keypad_dialog.h"
#include "ui/controls/keypad_engine.h"
#include "ui/controls/number_field.h"
#include "ui/controls/value_entry_control.h"
#include "ui/controls/value_label.h"
#include "ui/text/number_text.h"
#include "app/main_frame/main_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "settings/main_settings_dialog.h"
#include "settings/settings_literals.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/parameter_table_frame.h"

namespace {

// Asks the device and not the dialog, so it shows what was really stored. The default "(none)"
// differs from every value the tests expect, and a key that is missing cannot pass for a stored
// one. The frame must have opened the device before.
std::string stored_text(const char* section, const char* key)
{
    char text[80] = {};
    device_read_setting_text(0, section, key, text, sizeof text, "(none)");
    return text;
}

// Works the shown window with simulated pointer and key input, so focus and event order are those
// of real use. The input arrives by way of the window system and has not taken effect when the
// simulator call returns, which is why the helpers handle pending events after it.
class TypedValues : public testing::Test {
protected:
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = start_main_frame();
        ASSERT_TRUE(frame->device_opened);
        ASSERT_TRUE(wait_for([&] { return frame->IsShownOnScreen(); }));
        // A window manager places and sizes the new frame after it is shown: the first click
        // waits until the frame has kept its place over several rounds of the X server's events.
        wxRect last = frame->GetScreenRect();
        // Counts the rounds in a row in which the frame did not move; any change sets the count
        // back to 0. Five quiet rounds end the wait, and after 100 rounds the test goes on in any
        // case.
        for (int round = 0, unchanged = 0; round < 100 && unchanged < 5; ++round) {
            handle_pending_events();
            const wxRect now = frame->GetScreenRect();
            unchanged = now == last ? unchanged + 1 : 0;
            last = now;
        }
    }
    void TearDown() override
    {
        // Releases the button in case a test ended in the middle of a click, since a button left
        // down would act on the next test's windows.
        input.MouseUp();
        // The dialog is a child of the frame and goes before it. The reference is null when the
        // dialog was already deleted after OK.
        if (settings)
            settings->Destroy();
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }
    void click_at(const wxPoint& screen_point)
    {
        EXPECT_TRUE(move_pointer(input, screen_point));
        handle_pending_events();
        input.MouseClick();
        handle_pending_events();
    }
    void click_on(wxWindow* target)
    {
        handle_pending_events();  // a page just shown is placed by then
        // Aims at the middle: a control at (100, 50) of size 80 x 20 is clicked at (140, 60).
        click_at(target->GetScreenRect().GetPosition() + target->GetSize() / 2);
    }
    void type(const char* text)
    {
        input.Text(text);
        handle_pending_events();
    }
    void key(int code)
    {
        input.Char(code);
        handle_pending_events();
    }
    // Types text over the whole of field, as an operator who clicks in and selects all.
    void type_in(wxTextCtrl* field, const char* text)
    {
        click_on(field);
        // Keys go to whichever control has the focus, so Ctrl+A must wait until the click has
        // moved it here.
        ASSERT_TRUE(wait_for([&] { return wxWindow::FindFocus() == field; }));
        input.Char('a', wxMOD_CONTROL);
        handle_pending_events();
        // An empty text types nothing and leaves the old text selected. A caller that wants the
        // field empty has to press Delete afterwards.
        type(text);
    }
    void open_settings()
    {
        // Shown with Show and not ShowModal, because a modal loop would hold the test until the
        // dialog closed. Each opening makes a new dialog, which reads its values from the device
        // again.
        settings = new MainSettingsDialog(frame, wxID_ANY, "Settings", wxDefaultPosition, wxSize(900, 700));
        settings->SetReturnCode(wxID_NONE);
        settings->Move(wxPoint(20, 20));
        settings->Show();
        ASSERT_TRUE(wait_for([&] { return settings->notebook->IsShownOnScreen(); }));
        handle_pending_events();
    }
    void press_settings_ok()
    {
        click_on(settings->FindWindow(wxID_OK));
        // The dialog hides only when OK was accepted, because a refused field keeps it open.
        // Hiding does not delete a dialog, hence the Destroy that follows.
        ASSERT_TRUE(wait_for([&] { return !settings->IsShown(); }));
        settings->Destroy();
        handle_pending_events();
    }
    // Each opening clicks beside the last one, so two openings are never one double click.
    void open_editor(ValueEntryControl* entry)
    {
        const wxRect label = entry->GetScreenRect();
        opening_left = !opening_left;
        // The clicks fall on a quarter and on three quarters of the width in turn: for a label at
        // x 100 that is 200 wide, on 150 and then on 250.
        click_at(wxPoint(label.x + (opening_left ? label.width / 4 : label.width * 3 / 4), label.y + label.height / 2));
        // Waits for the focus as well as for the editor, so that the first key typed afterwards is
        // not lost to another control.
        ASSERT_TRUE(wait_for([&] { return entry->is_editing() && wxWindow::FindFocus() == entry->get_editor(); }));
        handle_pending_events();
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxUIActionSimulator input;
    wxWeakRef<MainFrame> frame;
    wxWeakRef<MainSettingsDialog> settings;
    // The side of the last opening click. It is flipped before use, so the first opening clicks on
    // the left.
    bool opening_left = false;
};

}  // namespace

TEST_F(TypedValues, WholeNumberFieldsRefuseWhatIsNoWholeNumberAndSendNothing)
{
    // The field's parent is the page and the page's parent is the notebook. The page has to be
    // selected first, since a click cannot reach a field that is not on the screen.
    auto* file_page = frame->current_line_text->GetParent();
    auto* lower = dynamic_cast<wxNotebook*>(file_page->GetParent());
    ASSERT_NE(lower, nullptr);
    lower->SetSelection(static_cast<size_t>(lower->FindPage(file_page)));
    ASSERT_TRUE(wait_for([&] { return frame->current_line_text->IsShownOnScreen(); }));
    wxWindow* go_to_line = frame->FindWindow(ID_GO_TO_LINE_BUTTON);
    ASSERT_NE(go_to_line, nullptr);

    // Two moments are told apart: marked_while_typing is the state before the button is pressed,
    // refused the state after it.
    struct Case {
        const char* typed;
        bool refused;
        bool marked_while_typing;  // a text that typing can no longer make a whole number
    };
    // The number of twenty nines consists of digits alone, so typing leaves it unmarked. It lies
    // beyond the range of a 64-bit integer, about 9.2e18, and is refused when the button is
    // pressed.
    const Case line_cases[] = {{"1,0", true, true},
                               {"1.5", true, true},
                               {"1e3", true, true},
                               {"99999999999999999999", true, false},
                               {"12", false, false}};
    for (const Case& c : line_cases) {
        SCOPED_TRACE(c.typed);
        sim_clear_calls();
        type_in(frame->current_line_text, c.typed);
        EXPECT_EQ(frame->current_line_text->GetValue(), c.typed) << "every digit and separator stays";
        EXPECT_EQ(is_marked_refused(*frame->current_line_text), c.marked_while_typing);
        click_on(go_to_line);
        // A refused text must not reach the device in any form, neither cut short nor as 0, so no
        // call at all is expected for it.
        EXPECT_EQ(entry_call_count(ENTRY_device_e059_ii), c.refused ? 0 : 1);
        EXPECT_EQ(is_marked_refused(*frame->current_line_text), c.refused);
    }
    save_screenshot(frame, "line_field_refused");

    const Case value_cases[] = {{"1,5", true, true}, {"1.0", true, true}, {"7", false, false}};
    for (const Case& c : value_cases) {
        SCOPED_TRACE(c.typed);
        sim_clear_calls();
        type_in(frame->event_value_text, c.typed);
        EXPECT_EQ(frame->event_value_text->GetValue(), c.typed);
        // This field is sent with Return and has no button to click.
        key(WXK_RETURN);
        EXPECT_EQ(entry_call_count(ENTRY_device_e385_ii), c.refused ? 0 : 1);
        EXPECT_EQ(is_marked_refused(*frame->event_value_text), c.refused);
    }
}

TEST_F(TypedValues, EscapeCancelsTheReadoutEditorAndLeavingItTakesOnlyANumber)
{
    // Index 1 here is the same axis that axis_position(1) reads from the device.
    ValueEntryControl* entry = frame->axis_position_entries_a[1];
    wxWindow* elsewhere = frame->axis_position_entries_a[0]->GetParent();
    const wxString shown = entry->GetLabel();
    const double before = axis_position(1);
    sim_clear_calls();

    open_editor(entry);
    type("7");
    key(WXK_ESCAPE);
    EXPECT_FALSE(entry->is_editing()) << "Escape closes the editor";
    EXPECT_FALSE(entry->get_editor()->IsShown());
    // Leaving an open editor with a number in it sends that number. After Escape the same click
    // must find nothing left to send.
    click_on(frame->current_line_text);  // anywhere else
    EXPECT_EQ(entry_call_count(ENTRY_device_set_position), 0) << "what was cancelled is never sent";
    EXPECT_EQ(axis_position(1), before);
    EXPECT_EQ(entry->GetLabel(), shown);

    open_editor(entry);
    type("12abc");
    key(WXK_RETURN);
    EXPECT_TRUE(entry->is_editing()) << "a refused text stays open to be corrected";
    key(WXK_ESCAPE);
    EXPECT_FALSE(entry->is_editing()) << "Escape closes the refused editor too";
    // Typed with no editor open: the key must neither open the editor again nor change the
    // position.
    type("5");
    EXPECT_FALSE(entry->is_editing());
    EXPECT_EQ(entry_call_count(ENTRY_device_set_position), 0);

    // Opened again: the whole text is selected, so what is typed replaces it.
    open_editor(entry);
    long from = 0, to = 0;
    entry->get_editor()->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, entry->get_editor()->GetLastPosition());
    type("3");
    EXPECT_EQ(entry->get_editor()->GetValue(), "3");
    key(WXK_RETURN);
    // The position is waited for, as it need not have changed yet when the key has been handled.
    ASSERT_TRUE(wait_for([&] { return axis_position(1) == 3; }));

    // Leaving by a click elsewhere: junk is cancelled, a number is taken as Return takes it.
    sim_clear_calls();
    // The same text that Return refuses and leaves open for correction is dropped when the
    // operator clicks elsewhere, because an editor without the focus could not be corrected by
    // typing.
    open_editor(entry);
    type("12abc");
    click_on(elsewhere);
    EXPECT_FALSE(entry->is_editing());
    EXPECT_EQ(entry_call_count(ENTRY_device_set_position), 0);
    // The refusal mark must go together with the dropped text, or the readout would look wrong
    // while it shows a valid position.
    EXPECT_FALSE(is_marked_refused(*entry->get_label()));
    open_editor(entry);
    type("4");
    click_on(elsewhere);
    ASSERT_TRUE(wait_for([&] { return axis_position(1) == 4; }));
    EXPECT_FALSE(entry->is_editing());
}

TEST_F(TypedValues, EscapeInASettingsCellCancelsThatEditOnly)
{
    open_settings();
    DataGrid* grid = settings->grid_10242;
    wxWindow* page = grid->GetParent();
    settings->notebook->SetSelection(static_cast<size_t>(settings->notebook->FindPage(page)));
    ASSERT_TRUE(wait_for([&] { return grid->IsShownOnScreen(); }));
    handle_pending_events();
    const wxString before = grid->GetCellValue(2, 1);
    const wxRect cell = grid->CellToRect(2, 1);
    // CellToRect counts from the top of the whole grid, so the scroll offset is taken off before
    // the point is turned into screen coordinates: a cell centre at y 300 in a grid scrolled down
    // by 100 pixels is clicked at y 200 of the grid window.
    click_at(grid->GetGridWindow()->ClientToScreen(grid->CalcScrolledPosition(cell.GetPosition() + cell.GetSize() / 2)));
    ASSERT_TRUE(wait_for([&] { return grid->IsCellEditControlShown(); }));
    type("7");
    key(WXK_ESCAPE);
    // The first Escape must be used up by the cell editor. If it also reached the dialog, the
    // dialog would close and the unsaved changes in it would be lost.
    ASSERT_TRUE(wait_for([&] { return !grid->IsCellEditControlShown(); }));
    EXPECT_TRUE(settings->IsShown()) << "the dialog stays";
    EXPECT_EQ(grid->GetCellValue(2, 1), before) << "the edit is cancelled";
    save_screenshot(settings, "settings_cell_escape");

    key(WXK_ESCAPE);  // outside an editor: Cancel, as before
    EXPECT_TRUE(wait_for([&] { return !settings->IsShown(); }));
}

TEST_F(TypedValues, SettingsOkWritesBackWhatItReadUnlessChanged)
{
    // The stored texts are chosen so that tidying them would show: a word in small letters, two
    // words that are not among the choices, and numbers with a trailing zero, which formatting
    // anew could turn from 0.0010 into 0.001.
    device_write_setting_text(0, DIALOG_SECTION, DEVICE_KEY_LISTS[0], "g21");
    device_write_setting_text(0, DIALOG_SECTION, DEVICE_KEY_LISTS[1], "G91.1");
    device_write_setting_text(0, DIALOG_SECTION, DEVICE_KEY_LISTS[2], "G19");
    device_write_setting_text(0, GENERAL_SECTION, DEVICE_KEY_STEPS[0], "0.0010");
    device_write_setting_text(0, GENERAL_SECTION, DEVICE_KEY_STEPS[1], "0.0020");

    open_settings();
    EXPECT_EQ(settings->radio_10183->GetSelection(), 0) << "g21 is the millimetres word";
    // The third item is there for a stored word that matches no choice. It stays hidden here
    // because g21 matches the first one, with the case of the letter ignored.
    EXPECT_FALSE(settings->radio_10183->IsItemShown(2));
    for (wxRadioBox* box : {settings->radio_15157, settings->radio_10173}) {
        EXPECT_EQ(box->GetSelection(), 2) << "the stored word is none of the choices: shown as its own";
        EXPECT_TRUE(box->IsItemShown(2));
    }
    EXPECT_EQ(settings->radio_15157->GetString(2), "G91.1");
    EXPECT_EQ(settings->radio_10173->GetString(2), "G19");
    save_screenshot(settings, "settings_stored_words");
    // Typed with a decimal comma, while the device must be given the point, as 0.5.
    type_in(settings->text_10205, "0,5");
    press_settings_ok();

    // The letter stays small: matching a choice must not replace the stored spelling as long as
    // the operator changes nothing.
    EXPECT_EQ(stored_text(DIALOG_SECTION, DEVICE_KEY_LISTS[0]), "g21");
    EXPECT_EQ(stored_text(DIALOG_SECTION, DEVICE_KEY_LISTS[1]), "G91.1");
    EXPECT_EQ(stored_text(DIALOG_SECTION, DEVICE_KEY_LISTS[2]), "G19");
    EXPECT_EQ(stored_text(GENERAL_SECTION, DEVICE_KEY_STEPS[0]), "0.0010") << "untouched: as it was read";
    EXPECT_EQ(stored_text(GENERAL_SECTION, DEVICE_KEY_STEPS[1]), "0.5") << "changed: in C form";

    // Another choice is written; the stored word's own item goes once it is no longer stored.
    open_settings();
    // SetSelection sends no event, so OK has to compare the selection itself with what was read
    // and cannot count on having been told of the change.
    settings->radio_15157->SetSelection(0);
    press_settings_ok();
    EXPECT_EQ(stored_text(DIALOG_SECTION, DEVICE_KEY_LISTS[1]), "G90");
    open_settings();
    EXPECT_EQ(settings->radio_15157->GetSelection(), 0);
    EXPECT_FALSE(settings->radio_15157->IsItemShown(2));
}

namespace {

// Answers the keypad's ShowModal by showing it, as ShowModal would, and running body while it
// is on the screen; the keypad ends as the operator ends it there (EndDialog hides it).
class KeypadShown : public wxModalDialogHook {
public:
    explicit KeypadShown(std::function<void(CalculatorKeypadDialog&)> body) : body(std::move(body)) { Register(); }
    ~KeypadShown() override { Unregister(); }
    bool ran = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* keypad = dynamic_cast<CalculatorKeypadDialog*>(dialog);
        // wxID_NONE passes the dialog on to other hooks or to its normal display. An object
        // answers one keypad, so a second opening needs a hook of its own.
        if (keypad == nullptr || ran)
            return wxID_NONE;
        // Set before body runs, because body handles events and another modal dialog could arrive
        // here meanwhile.
        ran = true;
        keypad->Show();
        body(*keypad);
        keypad->Hide();  // when the body failed to close it: the test goes on
        // The same result comes back whichever way body ended the keypad, by Return or by Escape.
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(CalculatorKeypadDialog&)> body;
};

}  // namespace

TEST_F(TypedValues, KeypadOpensBesideItsFieldWithWholeKeysAndTakesTheKeyboard)
{
    // Switches keypad entry on. An event made by hand has no menu item behind it, so the checked
    // state is given as the integer 1, which IsChecked reads.
    wxCommandEvent keypad_on(wxEVT_MENU, ID_CHECK_OPTION_MENU);
    keypad_on.SetInt(1);
    frame->ProcessWindowEvent(keypad_on);
    ValueEntryControl* entry = frame->axis_position_entries_a[1];
    StderrCapture printed;
    // The body runs later, inside the click on the entry below. It captures by reference, and an
    // ASSERT that fails in it leaves the body alone, not the test.
    KeypadShown shown([&](CalculatorKeypadDialog& keypad) {
        ASSERT_TRUE(wait_for([&] { return keypad.IsShownOnScreen(); }));
        handle_pending_events();
        // A window manager places the shown keypad in its own time: wait until it stands beside its field.
        const auto beside_its_field = [&] {
            // GetBottom is the last row inside a rectangle: a field at y 100 and 20 high ends at
            // 119, so a keypad directly below starts at 120. The keypad may also stand directly
            // above, and it must line up with the field's left or right edge.
            const wxRect field = entry->get_label()->GetScreenRect();
            const wxRect placed = keypad.GetScreenRect();
            return (placed.y == field.GetBottom() + 1 || placed.GetBottom() + 1 == field.y) &&
                   (placed.x == field.x || placed.GetRight() == field.GetRight());
        };
        EXPECT_TRUE(wait_for(beside_its_field)) << "beside its field";
        for (const KeypadKey& key : KEYPAD_KEYS) {
            wxWindow* button = keypad.FindWindow(key.id);
            ASSERT_NE(button, nullptr);
            SCOPED_TRACE(button->GetLabel());
            // A key smaller than its minimum size would cut off its label.
            EXPECT_GE(button->GetSize().x, button->GetMinSize().x);
            EXPECT_GE(button->GetSize().y, button->GetMinSize().y);
        }
        save_screenshot(&keypad, "keypad_first_opening");
        type("12,5");
        EXPECT_EQ(entry->GetLabel(), "12.5") << "typed digits and separators act as the keys";
        key(WXK_BACK);
        EXPECT_EQ(entry->GetLabel(), "12.");
        // Follows the "12." left by the Backspace, which makes 12.25, the position expected from
        // the device below.
        type("25");
        key(WXK_RETURN);
        EXPECT_TRUE(wait_for([&] { return !keypad.IsShown(); })) << "Return is OK";
    });
    click_on(entry);
    ASSERT_TRUE(wait_for([&] { return shown.ran; }));
    ASSERT_TRUE(wait_for([&] { return axis_position(1) == 12.25; }));
    // The poll shows the new position before the keypad opens on it again.
    ASSERT_TRUE(wait_for([&] {
        double shown = 0;
        return parse_number(entry->GetLabel().utf8_string(), shown) && shown == 12.25;
    }));

    // Escape restores the value the keypad opened with and closes it: nothing new is sent.
    sim_clear_calls();
    // The first hook is still registered. It has run already and would pass the dialog on, so this
    // keypad goes to the new one.
    KeypadShown escaped([&](CalculatorKeypadDialog& keypad) {
        ASSERT_TRUE(wait_for([&] { return keypad.IsShownOnScreen(); }));
        handle_pending_events();
        type("7");
        key(WXK_ESCAPE);
        EXPECT_TRUE(wait_for([&] { return !keypad.IsShown(); })) << "Escape is Esc";
    });
    const wxRect label = entry->GetScreenRect();
    click_at(wxPoint(label.x + label.width / 4, label.y + label.height / 2));  // not a double click
    ASSERT_TRUE(wait_for([&] { return escaped.ran; }));
    handle_pending_events();
    EXPECT_EQ(axis_position(1), 12.25);
    const std::string text = printed.text();
    EXPECT_EQ(text.find("Gtk-"), std::string::npos) << text;
}

TEST_F(TypedValues, SettingsRefuseJogStepsTheDeviceCannotUseAndEmptySlotFields)
{
    open_settings();
    const size_t shown_before = messages.shown().size();
    for (const char* typed : {"", "-0", "123456789012345678901234567890"}) {
        SCOPED_TRACE(typed);
        type_in(settings->text_10204, typed);
        key(WXK_DELETE);  // an empty text: what was selected goes
        type(typed);
        // Cleared right before the click, so that any write counted below comes from this press of
        // OK.
        sim_clear_calls();
        click_on(settings->FindWindow(wxID_OK));
        EXPECT_TRUE(settings->IsShown()) << "refused: the dialog stays";
        EXPECT_TRUE(is_marked_refused(*settings->text_10204));
        EXPECT_EQ(entry_call_count(ENTRY_device_write_setting_text), 0) << "nothing is written";
        ASSERT_GT(messages.shown().size(), shown_before);
        const wxString message = messages.shown().back().message;
        EXPECT_NE(message.Find("Jog step 1"), wxNOT_FOUND) << message;
        EXPECT_NE(message.Find(STEP_REFUSED_REASON), wxNOT_FOUND) << message;
    }
    type_in(settings->text_10204, "0,25");
    // Typing a usable number takes the mark off at once, without a press of OK.
    EXPECT_FALSE(is_marked_refused(*settings->text_10204));

    // The slots page: a slot's fields show its values per unit, as typed.
    settings->notebook->SetSelection(static_cast<size_t>(settings->notebook->FindPage(settings->slot_page)));
    ASSERT_TRUE(wait_for([&] { return settings->slot_list->IsShownOnScreen(); }));
    handle_pending_events();
    const wxRect list = settings->slot_list->GetScreenRect();
    // Eight pixels below the top edge lies the first row, so this selects slot 0.
    click_at(wxPoint(list.x + list.width / 2, list.y + 8));
    ASSERT_TRUE(wait_for([&] { return settings->slot_list->GetSelection() == 0; }));
    type_in(settings->text_10164, "");
    // type_in with an empty text has only selected the old value; this key removes it.
    key(WXK_DELETE);
    type_in(settings->text_10162, "1,5");
    const size_t before_apply = messages.shown().size();
    click_on(settings->FindWindow(wxID_APPLY));
    // Exactly one more message: the valid value in the other field must not cause a second one.
    ASSERT_EQ(messages.shown().size(), before_apply + 1) << "an empty acceleration is refused";
    EXPECT_NE(messages.shown().back().message.Find("Acceleration"), wxNOT_FOUND) << messages.shown().back().message;
    EXPECT_TRUE(is_marked_refused(*settings->text_10164));

    type_in(settings->text_10164, "20000");
    type_in(settings->text_10163, "12.3");
    click_on(settings->FindWindow(wxID_APPLY));
    // An unchanged count means that Apply accepted the values without a complaint.
    EXPECT_EQ(messages.shown().size(), before_apply + 1) << "taken";
    press_settings_ok();

    open_settings();  // read from the device again
    EXPECT_EQ(stored_text(GENERAL_SECTION, DEVICE_KEY_STEPS[0]), "0.25");
    settings->notebook->SetSelection(static_cast<size_t>(settings->notebook->FindPage(settings->slot_page)));
    ASSERT_TRUE(wait_for([&] { return settings->slot_list->IsShownOnScreen(); }));
    handle_pending_events();
    // The rectangle was measured in the earlier dialog. It still holds because open_settings gives
    // each dialog the same place and size.
    click_at(wxPoint(list.x + list.width / 3, list.y + 8));
    ASSERT_TRUE(wait_for([&] { return settings->slot_list->GetSelection() == 0; }));
    // Typed as 1,5 and shown with a point after it has been stored and read again.
    EXPECT_EQ(settings->text_10162->GetValue(), "1.5");
    EXPECT_EQ(settings->text_10163->GetValue(), "12.3");
    EXPECT_EQ(settings->text_10164->GetValue(), "20000") << "kept as shown when the scale changed";
    save_screenshot(settings, "settings_slot_as_typed");
}

TEST_F(TypedValues, TableCellsShowZeroAndWideValuesWhole)
{
    auto* table = new ParameterTableFrame(frame, wxID_ANY, "Parameter", wxPoint(40, 40), wxSize(700, 420), 0);
    table->Show();
    ASSERT_TRUE(wait_for([&] { return table->grid->IsShownOnScreen(); }));
    handle_pending_events();
    wxGrid* grid = table->grid;
    // Enters a text by keyboard alone once the cell is clicked. The old content is selected and
    // deleted first, so an empty text really leaves the cell empty, and the editor must be closed
    // before the value is read.
    auto enter_in_cell = [&](int row, int column, const char* typed) {
        const wxRect cell = grid->CellToRect(row, column);
        click_at(grid->GetGridWindow()->ClientToScreen(grid->CalcScrolledPosition(cell.GetPosition() + cell.GetSize() / 2)));
        ASSERT_TRUE(wait_for([&] { return grid->GetGridCursorRow() == row && grid->GetGridCursorCol() == column; }));
        key(WXK_F2);  // the grid's key for editing the current cell
        ASSERT_TRUE(wait_for([&] { return grid->IsCellEditControlShown(); }));
        input.Char('a', wxMOD_CONTROL);
        key(WXK_DELETE);
        type(typed);
        key(WXK_RETURN);
        ASSERT_TRUE(wait_for([&] { return !grid->IsCellEditControlShown(); }));
        handle_pending_events();
    };
    enter_in_cell(2, 1, "-0");
    // The minus sign goes: a negative zero is shown like any other zero.
    EXPECT_EQ(grid->GetCellValue(2, 1), "0.0000");
    enter_in_cell(3, 1, "123456789012345678901234567890");
    // Thirty digits give the exponent 29. The 17 significant digits shown are enough to get the
    // same double back when the text is read again.
    EXPECT_EQ(grid->GetCellValue(3, 1), "1.2345678901234568e+29") << "whole, in exponent form";
    save_screenshot(table, "table_cell_wide");
    enter_in_cell(3, 1, "");
    EXPECT_EQ(grid->GetCellValue(3, 1), "0.0000") << "an emptied cell writes 0 and shows it";
    save_screenshot(table, "table_cells_whole");
    table->Destroy();
}
