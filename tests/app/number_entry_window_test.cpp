// Numbers typed with the real keyboard in the German interface: a decimal comma is read as meant,
// a text that is no number is refused, shown as refused, and nothing reaches the device.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <string>

#include "ui/controls/number_field.h"
#include "ui/controls/value_entry_control.h"
#include "app/main_frame/main_frame.h"
#include "ui/text/number_text.h"
#include "device/device_entries.h"
#include "settings/main_settings_dialog.h"
#include "settings/settings_literals.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/parameter_table_frame.h"

namespace {

// Returns -1 if the call leaves the value untouched, so a failed read cannot pass for the 1.5 a
// test waits for.
double parameter(int32_t number)
{
    double value = -1;
    device_e094_ii_to_d(0, number, &value);
    return value;
}

// Runs the main window in German on the simulated device and feeds it real pointer and key input.
// The texts are switched before the window is created, so its labels are built translated. Input
// goes to whatever has the focus, so tests wait for the right editor before typing.
class GermanNumberEntry : public testing::Test {
protected:
    void SetUp() override
    {
        use_german_texts(CATALOG_FOLDER);
        // Proves the catalog is loaded. Otherwise the tests would go on with untranslated texts.
        ASSERT_EQ(wxString(_("Operator station")), "Bedienstation");

        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        frame = start_main_frame();
        ASSERT_TRUE(frame->device_opened);
        ASSERT_TRUE(handle_pending_events());
    }
    void TearDown() override
    {
        input.MouseUp();
        // TearDown also runs when SetUp stopped early, so the window may not exist. The weak
        // reference also turns null if the window was destroyed meanwhile.
        if (frame)
            frame->Destroy();
        handle_pending_events();
        wxTranslations::Set(nullptr);
    }
    void click_at(const wxPoint& screen_point)
    {
        // The move is processed before the click, so the control under the pointer has seen it
        // arrive by the time the button goes down.
        EXPECT_TRUE(move_pointer(input, screen_point));
        handle_pending_events();
        input.MouseClick();
        handle_pending_events();
    }
    // Aims at the centre: a control at (100, 200) of size 80 x 20 is clicked at (140, 210).
    void click_on(wxWindow* target) { click_at(target->GetScreenRect().GetPosition() + target->GetSize() / 2); }
    void type(const char* text)
    {
        input.Text(text);
        handle_pending_events();
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxUIActionSimulator input;
    wxWeakRef<MainFrame> frame;
};

}  // namespace

TEST_F(GermanNumberEntry, ValueEntryTakesTheDecimalCommaAndRefusesJunk)
{
    ValueEntryControl* entry = frame->axis_position_entries_a[1];
    click_on(entry);
    // Being in edit mode is not enough: keys sent before the editor has the focus would go to
    // another control.
    ASSERT_TRUE(wait_for([&] { return entry->is_editing() && wxWindow::FindFocus() == entry->get_editor(); }));
    type("1,5");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(wait_for([&] { return axis_position(1) == 1.5; }));

    // Forgets the accepted entry's calls, so the zero count below speaks for the refused text
    // alone.
    sim_clear_calls();
    click_on(entry);
    ASSERT_TRUE(wait_for([&] { return entry->is_editing() && wxWindow::FindFocus() == entry->get_editor(); }));
    type("12abc");
    EXPECT_TRUE(is_marked_refused(*entry->get_editor())) << "marked while typing";
    input.Char(WXK_RETURN);
    ASSERT_TRUE(handle_pending_events());
    EXPECT_EQ(entry_call_count(ENTRY_device_set_position), 0);
    EXPECT_EQ(axis_position(1), 1.5);
    EXPECT_TRUE(entry->is_editing()) << "the refused text stays in the editor to be corrected";
    EXPECT_EQ(entry->get_editor()->GetToolTipText(), wxGetTranslation(NUMBER_REFUSED_REASON));
    // An untranslated text comes back unchanged, so the line above would also pass with a missing
    // catalog entry. This one rules that out.
    EXPECT_NE(entry->get_editor()->GetToolTipText(), wxString(NUMBER_REFUSED_REASON)) << "said in German";
    save_screenshot(frame, "value_entry_refused_german");

    // Three backspaces turn "12abc" into "12". The mark must go from the edit alone, before Return
    // is pressed.
    for (int i = 0; i < 3; ++i)
        input.Char(WXK_BACK);
    handle_pending_events();
    EXPECT_FALSE(is_marked_refused(*entry->get_editor())) << "corrected: the mark goes";
    input.Char(WXK_RETURN);
    ASSERT_TRUE(wait_for([&] { return axis_position(1) == 12; }));
}

TEST_F(GermanNumberEntry, TableCellTakesTheDecimalCommaAndRefusesJunk)
{
    auto* table = new ParameterTableFrame(frame, wxID_ANY, "Parameter", wxPoint(40, 40), wxSize(700, 420), 0);
    table->Show();
    ASSERT_TRUE(wait_for([&] { return table->grid->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    wxGrid* grid = table->grid;
    auto click_cell = [&](int row, int column) {
        const wxRect cell = grid->CellToRect(row, column);
        // The cell's rectangle is in the grid's unscrolled coordinates. It is converted to the
        // visible position first, then to the screen through the inner grid window, whose origin
        // excludes the row and column labels.
        const wxPoint inside = grid->CalcScrolledPosition(cell.GetPosition() + cell.GetSize() / 2);
        click_at(grid->GetGridWindow()->ClientToScreen(inside));
    };

    click_cell(3, 1);
    // Typing opens the editor on the cell under the grid cursor, so the cursor must have arrived
    // first.
    ASSERT_TRUE(wait_for([&] { return grid->GetGridCursorRow() == 3 && grid->GetGridCursorCol() == 1; }));
    sim_clear_calls();
    type("1,5");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(wait_for([&] { return parameter(parameter_number_for_cell(3, 1)) == 1.5; }));

    click_cell(4, 1);
    ASSERT_TRUE(wait_for([&] { return grid->GetGridCursorRow() == 4; }));
    // Kept to show that neither the refusal nor the later Escape changes the cell.
    const wxString before = grid->GetCellValue(4, 1);
    sim_clear_calls();
    type("12abc");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(handle_pending_events());
    EXPECT_EQ(entry_call_count(ENTRY_device_e132_iid), 0);
    EXPECT_EQ(grid->GetCellValue(4, 1), before);
    ASSERT_TRUE(wait_for([&] { return grid->IsCellEditControlEnabled(); })) << "opened again on the refused text";
    wxGridCellEditor* editor = grid->GetCellEditor(4, 1);
    auto* field = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetValue(), "12abc");
    EXPECT_TRUE(is_marked_refused(*field));
    save_screenshot(table, "table_cell_refused_german");
    // GetCellEditor hands out a counted reference that the caller must release. The text field
    // belongs to the editor, so it is last used before this.
    editor->DecRef();
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(wait_for([&] { return !grid->IsCellEditControlEnabled(); }));
    ASSERT_TRUE(handle_pending_events());
    // Still counted from before the junk was typed, so this covers both the refused Return and the
    // Escape.
    EXPECT_EQ(entry_call_count(ENTRY_device_e132_iid), 0);
    EXPECT_EQ(grid->GetCellValue(4, 1), before);
    table->Destroy();
}

TEST_F(GermanNumberEntry, SettingsFieldStoresTheCommaNumberInTheCLocaleAndRefusesWhatIsNoNumber)
{
    // Types into the first step field of a fresh dialog, presses OK and returns the text the field
    // showed just before. The dialog is shown modeless, so the test keeps control. It is hidden
    // after OK if the entry was accepted and stays open if refused.
    auto run_dialog = [&](const char* typed, bool ok_expected) {
        auto* dialog = new MainSettingsDialog(frame, wxID_ANY, "Einstellungen", wxDefaultPosition, wxSize(450, 300));
        dialog->SetReturnCode(wxID_NONE);
        dialog->Move(wxPoint(20, 20));
        dialog->Show();
        EXPECT_TRUE(wait_for([&] { return dialog->text_10204->IsShownOnScreen(); }));
        EXPECT_TRUE(handle_pending_events());
        click_on(dialog->text_10204);
        // The typed text has to replace the stored one; without the selection it would be added to
        // it.
        dialog->text_10204->SelectAll();
        // Cleared once the dialog is open, so a later count covers only the typing and the OK of
        // this run.
        sim_clear_calls();
        type(typed);
        const wxString shown = dialog->text_10204->GetValue();
        click_on(dialog->FindWindow(wxID_OK));
        EXPECT_TRUE(handle_pending_events());
        EXPECT_EQ(!dialog->IsShown(), ok_expected);
        if (!ok_expected) {
            EXPECT_TRUE(is_marked_refused(*dialog->text_10204));
            save_screenshot(dialog, "settings_field_refused_german");
        }
        dialog->Destroy();
        handle_pending_events();
        return shown;
    };
    // Reads the setting as text, not as a number, because the separator is what matters: "1.5" and
    // "1,5" must be told apart.
    auto stored_step = [] {
        char text[80] = {};
        device_read_setting_text(0, GENERAL_SECTION, DEVICE_KEY_STEPS[0], text, sizeof text, "");
        return std::string(text);
    };

    EXPECT_EQ(run_dialog("1,5", true), "1,5");
    EXPECT_EQ(stored_step(), "1.5") << "stored so every reader gets the number back";

    // The filter drops what cannot be part of a number: the letters of "12abc" never reach the
    // field. What is left and still no number (an exponent without digits) is refused on OK.
    EXPECT_EQ(run_dialog("12abc", true), "12");
    EXPECT_EQ(stored_step(), "12");
    // Counted relative to what was shown before, so exactly one new message must come from this
    // refusal.
    const size_t shown_before = messages.shown().size();
    EXPECT_EQ(run_dialog("12e", false), "12e");
    EXPECT_EQ(entry_call_count(ENTRY_device_write_setting_text), 0) << "nothing is written";
    EXPECT_EQ(stored_step(), "12");
    ASSERT_EQ(messages.shown().size(), shown_before + 1);
    const wxString message = messages.shown().back().message;
    // The message has to name the field as the operator sees it, with the translated label and its
    // number, and then give the reason.
    EXPECT_NE(message.Find(wxGetTranslation("Jog step") + " 1"), wxNOT_FOUND) << message;
    EXPECT_NE(message.Find(wxGetTranslation(STEP_REFUSED_REASON)), wxNOT_FOUND) << message;
}
