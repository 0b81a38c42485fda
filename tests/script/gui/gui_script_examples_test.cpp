// The worked examples of the script reference run as the operator uses them.
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <fstream>
#include <sstream>

#include "simulator/sim_control.h"
#include "tests/support/sim_call_log.h"
#include "tests/script/gui/gui_script_fixture.h"
#include "tests/support/wx_test_support.h"

namespace {

// Reads a script of DEMO_SCRIPT_FOLDER whole; the macro must be a string literal, as the slash is
// joined to it at compile time. A file that does not open gives an empty text, which shows only
// when the test looks for the script's windows.
std::string example(const char* name)
{
    std::ifstream file(std::string(DEMO_SCRIPT_FOLDER "/") + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Leaves the mouse button down on return, so the caller must send MouseUp itself. The pointer's
// arrival is handled before the press, so that the button has seen the pointer enter when it goes
// down.
void press(wxWindow* button)
{
    wxUIActionSimulator input;
    EXPECT_TRUE(move_pointer(input, button->GetScreenRect().GetPosition() + wxPoint(8, 8)));
    handle_pending_events();
    input.MouseDown();
    handle_pending_events();
}

// Stands in for the operator at a modal dialog: wxWidgets calls OnInvoked in place of the modal
// loop, and the number acts returns becomes the result of ShowModal.
template <typename Dialog>
class OperatorAt : public wxExpectModalBase<Dialog> {
public:
    explicit OperatorAt(std::function<int(Dialog*)> act) : acts(std::move(act)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return acts(dialog); }

private:
    std::function<int(Dialog*)> acts;
};

}  // namespace

// Follows the jog through two holds, one ended by release and one by leaving the button. The call
// counts add up over both, so the second hold waits for start 2 and stop 2.
TEST_F(GuiScriptTest, HeldJogStopsOnReleaseAndWhenThePointerLeaves)
{
    ASSERT_EQ(run(example("jog_hold_panel.lua")), "");
    wxWindow* plus = wxWindow::FindWindowByLabel("Hold +");
    ASSERT_TRUE(plus);
    ASSERT_TRUE(wait_for([&] { return plus->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());

    press(plus);
    ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_jog_start) == 1; }));
    EXPECT_EQ(entry_call_count(ENTRY_device_jog_stop), 0) << "the axis runs while the button is held";
    save_screenshot(plus->GetParent(), "script_example_jog_hold");
    wxUIActionSimulator input;
    input.MouseUp();
    ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_jog_stop) == 1; }));

    press(plus);
    ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_jog_start) == 2; }));
    // The target lies 60 pixels right of and below the button's corner. The stop count is only
    // bounded from below, as leaving and the later release may each send a stop.
    EXPECT_TRUE(move_pointer(input, plus->GetScreenRect().GetBottomRight() + wxPoint(60, 60)));  // off the button, still held
    ASSERT_TRUE(wait_for([] { return entry_call_count(ENTRY_device_jog_stop) >= 2; }));
    input.MouseUp();
    handle_pending_events();
    EXPECT_TRUE(owner.events.empty()) << owner.events.front().text;
}

TEST_F(GuiScriptTest, GaugeDialogRunsToTheEndAndCloses)
{
    // In place of the modal loop the operator presses Start, watches the gauge fill and closes.
    int status = -1;
    wxTEST_DIALOG(status = state.run_string(example("gauge_dialog.lua"), "=gauge"),
                  OperatorAt<wxDialog>([](wxDialog* dialog) -> int {
                      // The hook replaces the modal loop, which would have shown the dialog, so it
                      // is shown here without one.
                      dialog->Show();
                      wxWindow* start = wxWindow::FindWindowByLabel("Start", dialog);
                      auto* gauge = dynamic_cast<wxGauge*>(wxWindow::FindWindowByName(wxGaugeNameStr, dialog));
                      // Giving up with wxID_CANCEL ends the script's ShowModal with another number
                      // than wxID_CLOSE, so a step that fails here shows in the check of answer
                      // below.
                      if (!start || !gauge || !wait_for([&] { return start->IsShownOnScreen(); }))
                          return wxID_CANCEL;
                      wxCommandEvent pressed(wxEVT_BUTTON, start->GetId());
                      pressed.SetEventObject(start);
                      start->ProcessWindowEvent(pressed);
                      if (!wait_for([&] { return gauge->GetValue() == gauge->GetRange(); }))
                          return wxID_CANCEL;
                      save_screenshot(dialog, "script_example_gauge_dialog");
                      return static_cast<int>(wxID_CLOSE);
                  }));
    ASSERT_EQ(status, 0) << (owner.events.empty() ? "" : owner.events.back().text);
    EXPECT_EQ(global("answer"), std::to_string(wxID_CLOSE));
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].text, "timed run finished");
}

TEST_F(GuiScriptTest, PositionListAddsTypedNamesAndRemovesChosenRows)
{
    sim_preset_output_double(ENTRY_device_get_position, 0, 12.5);
    click(g_test_frame);  // the window manager gives the focus to windows that follow the operator's input
    ASSERT_EQ(run(example("position_list.lua")), "");
    // The children stand in the order of their creation, list first and text field second. Another
    // order makes a cast give null, which the assertion below catches.
    auto* name = dynamic_cast<wxTextCtrl*>(window_by_id(wxID_ADD)->GetParent()->GetChildren()[1]);
    auto* list = dynamic_cast<wxListCtrl*>(window_by_id(wxID_ADD)->GetParent()->GetChildren()[0]);
    ASSERT_TRUE(name && list);
    ASSERT_TRUE(wait_for([&] { return name->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());

    wxUIActionSimulator input;
    for (const char* typed : {"home", "probe"}) {
        click(name);
        if (!wait_for([&] { return wxWindow::FindFocus() == name; }, std::chrono::milliseconds(500)))
            name->SetFocus();  // without a window manager a new frame may not take the focus from a click
        ASSERT_TRUE(wait_for([&] { return wxWindow::FindFocus() == name; }));
        input.Text(typed);
        ASSERT_TRUE(wait_for([&] { return name->GetValue() == typed; }));
        click(window_by_id(wxID_ADD));
        // The script empties the field after adding a row; without this wait the next name could
        // be typed behind the old one, as in homeprobe.
        ASSERT_TRUE(wait_for([&] { return name->GetValue().empty(); }));
    }
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(1, 0), "probe");
    EXPECT_EQ(list->GetItemText(1, 1), "12.500");
    save_screenshot(list->GetParent(), "script_example_position_list");

    wxRect first;
    ASSERT_TRUE(list->GetItemRect(0, first));
    // GetItemRect counts from the list's client area while the pointer moves in screen
    // coordinates, hence the conversion.
    EXPECT_TRUE(move_pointer(input, list->ClientToScreen(first.GetPosition() + wxPoint(10, first.height / 2))));
    handle_pending_events();
    input.MouseClick();
    ASSERT_TRUE(wait_for([&] { return list->GetSelectedItemCount() == 1; }));
    click(window_by_id(wxID_REMOVE));
    ASSERT_TRUE(wait_for([&] { return list->GetItemCount() == 1; }));
    EXPECT_EQ(list->GetItemText(0, 0), "probe");

    click(window_by_id(wxID_ADD));  // no name: the log says so
    ASSERT_TRUE(wait_for([&] { return !owner.events.empty(); }));
    EXPECT_EQ(owner.events.back().text, "a position needs a name");
}
