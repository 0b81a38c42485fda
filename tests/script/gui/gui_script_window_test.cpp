// Scripts build windows, and the operator uses them with the real mouse and keyboard.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textdlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "simulator/sim_control.h"
#include "tests/support/sim_call_log.h"
#include "tests/script/gui/gui_script_fixture.h"
#include "tests/support/wx_test_support.h"

namespace {

using Inputs = std::vector<SimValue>;

// The inputs of every call of the entry, oldest first.
std::vector<Inputs> inputs_of(int number)
{
    // The inputs are copied out of the log, so a result taken here does not follow later calls.
    // Code that waits for a call has to ask again on each turn.
    std::vector<Inputs> found;
    for (const SimCall& call : calls_of(number))
        found.push_back(call.inputs);
    return found;
}

// The C++ side finds the controls by the ids 7001 to 7003, so script and test must agree on them.
// The handler keeps name and fast alive as upvalues after the chunk has ended, while saved_id is a
// Lua global so that the test can read it. The handler writes the checkbox state last: once that
// call is seen, saved_id and the text call are there too.
const char* const SETTINGS_DIALOG = R"(
dialog = wx.wxDialog(top, wx.wxID_ANY, "Script settings")
local sizer = wx.wxBoxSizer(wx.wxVERTICAL)
local name = wx.wxTextCtrl(dialog, 7001, "")
local fast = wx.wxCheckBox(dialog, 7002, "Fast")
local save = wx.wxButton(dialog, 7003, "Save")
sizer:Add(name, 0, wx.wxEXPAND + wx.wxALL, 5)
sizer:Add(fast, 0, wx.wxALL, 5)
sizer:Add(save, 0, wx.wxALL, 5)
dialog:SetSizerAndFit(sizer)
dialog:Connect(7003, wx.wxEVT_COMMAND_BUTTON_CLICKED, function(event)
    saved_id = event:GetId()
    dev.device_write_setting_text(0, "script", "name", name:GetValue())
    dev.device_write_setting_int(0, "script", "fast", fast:GetValue() and 1 or 0)
end)
dialog:Show(true)
)";

// Answers one modal dialog of the class with a fixed code.
template <typename Dialog>
class AnswerModal : public wxExpectModalBase<Dialog> {
public:
    explicit AnswerModal(int code) : answer(code) {}

protected:
    // wxWidgets takes this code as the result of ShowModal without showing the dialog, so the test
    // does not block in a modal loop waiting for a button.
    int OnInvoked(Dialog*) const override { return answer; }

private:
    int answer;
};

}  // namespace

TEST_F(GuiScriptTest, OperatorTypesChecksAndSavesThroughTheDevice)
{
    // The operator starts a script with a click; a window manager gives the focus (and the top of
    // the stack) to a window that follows the operator's last input.
    click(g_test_frame);
    ASSERT_EQ(run(SETTINGS_DIALOG), "");
    // dynamic_cast gives null for a missing window and for one of another class, so the assertion
    // below covers both before a pointer is used.
    auto* name = dynamic_cast<wxTextCtrl*>(window_by_id(7001));
    auto* fast = dynamic_cast<wxCheckBox*>(window_by_id(7002));
    wxWindow* save = window_by_id(7003);
    ASSERT_TRUE(name && fast && save);
    // The simulated mouse needs real screen positions, so the dialog must be on screen and its
    // pending events handled before the first click.
    ASSERT_TRUE(wait_for([&] { return save->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());

    click(name);
    // Simulated keys go to whichever window has the focus. Typing before the text control has it
    // would lose characters or send them elsewhere.
    ASSERT_TRUE(wait_for([&] { return wxWindow::FindFocus() == name; }));
    wxUIActionSimulator input;
    input.Text("axis-2");
    ASSERT_TRUE(wait_for([&] { return name->GetValue() == "axis-2"; })) << name->GetValue();
    click(fast);
    ASSERT_TRUE(wait_for([&] { return fast->GetValue(); }));
    save_screenshot(name->GetParent(), "script_settings_dialog");
    click(save);
    // The click is only queued input, and the handler runs later from the event loop. The integer
    // write is its last statement, so waiting for it is enough for all the checks below.
    ASSERT_TRUE(wait_for([] { return !inputs_of(ENTRY_device_write_setting_int).empty(); }));

    // Comparing the whole list also proves that the handler ran once: a second click event would
    // add a second entry.
    EXPECT_EQ(inputs_of(ENTRY_device_write_setting_text), (std::vector<Inputs>{{int64_t{0}, std::string("script"),
        std::string("name"),
                                                   std::string("axis-2")}}));
    EXPECT_EQ(inputs_of(ENTRY_device_write_setting_int), (std::vector<Inputs>{{int64_t{0}, std::string("script"),
        std::string("fast"), int64_t{1}}}));
    EXPECT_EQ(global("saved_id"), "7003");
    // The handler runs after run() has returned, so the empty result above says nothing about it.
    // The owner's events are checked for that reason.
    EXPECT_TRUE(owner.events.empty());
}

TEST_F(GuiScriptTest, ControlsKeepTheirValuesAndItems)
{
    // Each control gets a value that differs from its starting state, or a start value that must
    // survive. Indexes count from zero: selection 1 of x, y, z reads back as "y", GetString(2) is
    // "z", and "two" is item 1 of the list. The spin control is never set and must still hold its
    // initial 2 from the range -5 to 5. The toggle goes through tostring because table.concat
    // accepts only strings and numbers. result and controls_frame are globals, since locals would
    // be gone when the chunk ends.
    const char* script = R"(
local frame = wx.wxFrame(top, wx.wxID_ANY, "Controls", wx.wxDefaultPosition, wx.wxSize(400, 300))
local panel = wx.wxPanel(frame)
local book = wx.wxNotebook(panel, wx.wxID_ANY)
local page = wx.wxPanel(book)
assert(book:AddPage(page, "First", true) and book:GetPageCount() == 1)
local grid = wx.wxFlexGridSizer(0, 2, 4, 4)
grid:AddGrowableCol(1)
local choice = wx.wxChoice(page, wx.wxID_ANY, wx.wxDefaultPosition, wx.wxDefaultSize, {"x", "y", "z"})
choice:SetSelection(1)
local list = wx.wxListBox(page, wx.wxID_ANY)
list:Append("one"); list:Append("two")
list:SetStringSelection("two")
local slider = wx.wxSlider(page, wx.wxID_ANY, 5, 0, 10)
slider:SetValue(7)
local spin = wx.wxSpinCtrl(page, wx.wxID_ANY, "", wx.wxDefaultPosition, wx.wxDefaultSize, wx.wxSP_ARROW_KEYS, -5, 5, 2)
local gauge = wx.wxGauge(page, wx.wxID_ANY, 50)
gauge:SetValue(25)
local toggle = wx.wxToggleButton(page, wx.wxID_ANY, "Hold")
toggle:SetValue(true)
local label = wx.wxStaticText(page, wx.wxID_ANY, "Axis")
label:SetLabel("Axis 2")
for _, control in ipairs({label, choice, list, slider, spin, gauge, toggle}) do grid:Add(control, 0, wx.wxEXPAND) end
page:SetSizer(grid)
local box = wx.wxStaticBoxSizer(wx.wxVERTICAL, panel, "Page")
box:Add(book, 1, wx.wxEXPAND)
local buttons = wx.wxStdDialogButtonSizer()
buttons:AddButton(wx.wxButton(panel, wx.wxID_OK, "OK"))
buttons:Realize()
box:Add(buttons, 0, wx.wxALL, 5)
panel:SetSizer(box)
panel:SetBackgroundColour(wx.wxColour(200, 220, 240))
frame:Show(true)
frame:Layout()
result = table.concat({choice:GetStringSelection(), choice:GetString(2), list:GetSelection(), slider:GetValue(),
    spin:GetValue(), gauge:GetValue(), tostring(toggle:GetValue()), label:GetLabel(),
    frame:GetSize():GetWidth()}, " ")
controls_frame = frame
)";
    ASSERT_EQ(run(script), "");
    EXPECT_EQ(global("result"), "y z 1 7 2 25 true Axis 2 400");
    ASSERT_TRUE(handle_pending_events());
    ASSERT_EQ(run("controls_frame:Refresh()"), "");
    // wxWidgets appends new top-level windows to this list, so the last one is the frame the
    // script has just made. Opening another window before this line would change the picture.
    save_screenshot(wxTopLevelWindows.GetLast()->GetData(), "script_controls_frame");
}

TEST_F(GuiScriptTest, MessageBoxAndModalDialogReturnTheAnswerToTheScript)
{
    int answer = 0;
    // The expectations are matched in the order in which the script opens its dialogs: message
    // box, own dialog, text entry. A dialog added to the script needs its expectation at the same
    // place in this list.
    wxTEST_DIALOG(answer = state.run_string("box = wx.wxMessageBox('Zero axis 1?', 'Script', wx.wxYES_NO)\n"
                                            "local d = wx.wxDialog(top, wx.wxID_ANY, 'Ask')\n"
                                            "modal = d:ShowModal()\n"
                                            "text = wx.wxGetTextFromUser('Name', 'Script', 'old')",
                                            "=modal"),
                  wxExpectModal<wxMessageDialog>(wxYES), AnswerModal<wxDialog>(wxID_CANCEL),
                  AnswerModal<wxTextEntryDialog>(wxID_CANCEL));
    // The text is read only when there is an event, because back() on an empty list is undefined.
    EXPECT_EQ(answer, 0) << (owner.events.empty() ? "" : owner.events.back().text);
    EXPECT_EQ(global("box"), std::to_string(wxYES));
    EXPECT_EQ(global("modal"), std::to_string(wxID_CANCEL));
    // Cancelling gives an empty string and not the default 'old' that was offered.
    EXPECT_EQ(global("text"), "");
}
