// Menus, the further controls, mouse and key input, drawing, grid sizers and the standard
// dialogs, each driven by a script and used as the operator would.
#include <wx/checklst.h>
#include <wx/colordlg.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/progdlg.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textdlg.h>
#include <wx/choicdlg.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "script/gui/gui_handle.h"
#include "script/script_event.h"
#include "tests/script/gui/gui_script_fixture.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

// Scripted answer to a modal dialog for wxTEST_DIALOG. While the test's modal hook is active,
// ShowModal of a matching dialog shows nothing and returns what the callback returns. The match is
// a dynamic_cast to Dialog, so AnswerWith<wxDialog> also takes any dialog class derived from
// wxDialog.
template <typename Dialog>
class AnswerWith : public wxExpectModalBase<Dialog> {
public:
    explicit AnswerWith(std::function<int(Dialog*)> answer) : answer_with(std::move(answer)) {}

protected:
    // Called in place of the modal loop. The callback gets the live dialog, so it can fill in a
    // value first, as an operator would by typing, and its result becomes the answer of ShowModal.
    int OnInvoked(Dialog* dialog) const override { return answer_with(dialog); }

private:
    std::function<int(Dialog*)> answer_with;
};

}  // namespace

// The script builds the menus once and leaves its objects in globals, and the later runs check
// them and provoke errors. Locals end with their run, so whatever a later run needs has to be a
// global.
TEST_F(GuiScriptTest, MenuBarCheckItemsAndStatusBarFollowTheScript)
{
    // Item 7503 sits in the "More" submenu, yet it is disabled through the outer menu, so the
    // lookup by id has to go down into submenus. The last line copies the local menus into globals
    // for the runs that follow.
    const char* script = R"(
frame = wx.wxFrame(top, wx.wxID_ANY, "Menus", wx.wxDefaultPosition, wx.wxSize(300, 200))
local file = wx.wxMenu()
file:Append(7501, "Home all", "Home every axis")
file:AppendSeparator()
file:AppendCheckItem(7502, "Slow jog")
local more = wx.wxMenu()
more:Append(7503, "Reset")
file:AppendSubMenu(more, "More")
local bar = wx.wxMenuBar()
bar:Append(file, "&File")
frame:SetMenuBar(bar)
frame:CreateStatusBar(2)
frame:Connect(7501, wx.wxEVT_COMMAND_MENU_SELECTED, function(event) homed = event:GetId(); frame:SetStatusText("homing", 1) end)
frame:Connect(7502, wx.wxEVT_COMMAND_MENU_SELECTED, function(event) slow = file:IsChecked(7502) end)
file:Enable(7503, false)
frame:Show(true)
menu_file, menu_bar, menu_more = file, bar, more
)";
    // run() gives back the error text of the script, so an empty string means that it ran through.
    // wxWidgets appends each new top-level window to its list, which makes the last entry the
    // frame that the script has just made.
    ASSERT_EQ(run(script), "");
    wxWindow* frame = wxTopLevelWindows.GetLast()->GetData();
    // The menu events are sent straight to the frame, with no menu opened on the screen. That runs
    // the connected functions but does not set the check mark of 7502, which is why a later step
    // calls Check itself.
    for (int id : {7501, 7502}) {
        wxCommandEvent pick(wxEVT_MENU, id);
        pick.SetEventObject(frame);
        frame->ProcessWindowEvent(pick);
    }
    EXPECT_EQ(global("homed"), "7501");
    // Status fields count from 0, so field 1 is the second of the two. The same numbering makes
    // field 2 the first one refused in the table below.
    EXPECT_EQ(run("assert(frame:GetStatusBar():GetStatusText(1) == 'homing')"), "");
    // The mark is set through the menu and read through the bar, which shows that both reach the
    // same item. The second half confirms that Enable on the outer menu reached the item in the
    // submenu.
    EXPECT_EQ(run("menu_file:Check(7502, true); assert(menu_bar:IsChecked(7502) and not menu_file:IsEnabled(7503))"), "");
    struct Case { const char* code; const char* error; };
    // Each row is a one-line script and the error it must raise. The rows run against the menus
    // built above and rely on their state: menu_file is already in the bar, menu_more is already a
    // submenu, 7501 is a plain item and 9999 does not exist.
    const Case cases[] = {
        {"menu_bar:Append(menu_file, 'Again')", "bad argument #1 to 'Append' (the menu belongs to a menu or a menu bar already)"},
        {"local m = wx.wxMenu(); m:AppendSubMenu(m, 'x')", "bad argument #1 to 'AppendSubMenu' (a menu cannot hold itself)"},
        {"menu_file:Check(7501, true)", "bad argument #1 to 'Check' (the menu item is no check or radio item)"},
        {"menu_file:Enable(9999, true)", "bad argument #1 to 'Enable' (no such menu item)"},
        {"frame:SetMenuBar(wx.wxMenuBar())", "calling 'SetMenuBar' on bad self (the frame has a menu bar already)"},
        {"frame:SetStatusText('x', 2)", "bad argument #2 to 'SetStatusText' (no such status field)"},
        {"frame:PopupMenu(menu_more)", "bad argument #1 to 'PopupMenu' (the menu belongs to a menu or a menu bar)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Lua puts the chunk name and line in front of an error. Each case is a single line, so
        // the prefix is the same for the whole table and the rows hold only the message.
        EXPECT_EQ(run(c.code), std::string("test:1: ") + c.error);
    }
    save_screenshot(frame, "script_menus_frame");
    ASSERT_EQ(run("frame:Destroy()"), "");
    // Destroy on a frame only queues it, and the deletion follows once events are handled. A count
    // of 1 means that just the fixture's own top-level window is left.
    ASSERT_TRUE(wait_for([] { return wxTopLevelWindows.GetCount() == 1; }));
    EXPECT_EQ(run("menu_more:Append(1, 'late')"), "test:1: object has been destroyed");  // the bar took its menus along
}

TEST_F(GuiScriptTest, OperatorUsesRadioCheckListAndReportList)
{
    wxImage picture(16, 16);
    picture.SetRGB(wxRect(0, 0, 16, 16), 200, 30, 30);
    const std::string png = workspace.path() + "/marker.png";
    // SaveFile fails when no PNG handler is registered. Stopping here keeps that from showing up
    // later as a puzzling script error about the marker file.
    ASSERT_TRUE(picture.SaveFile(png, wxBITMAP_TYPE_PNG));
    // Lua counts from 1 and list rows from 0, hence i - 1 in InsertItem. The second column holds i
    // * 1.5, so the rows read 1.5, 3.0 and 4.5. wxRB_GROUP on "Fast" starts the radio group that
    // "Slow" joins. The nil arguments leave position and size at their defaults.
    const std::string script = R"(
frame = wx.wxFrame(top, wx.wxID_ANY, "Controls", wx.wxDefaultPosition, wx.wxSize(420, 560))
local panel = wx.wxPanel(frame)
local sizer = wx.wxBoxSizer(wx.wxVERTICAL)
local fast = wx.wxRadioButton(panel, 7601, "Fast", nil, nil, wx.wxRB_GROUP)
local slow = wx.wxRadioButton(panel, 7602, "Slow")
local axes = wx.wxCheckListBox(panel, 7603, nil, wx.wxSize(-1, 60), {"X", "Y", "Z"})
local table = wx.wxListCtrl(panel, 7604, nil, wx.wxSize(-1, 120))
table:InsertColumn(0, "Axis")
table:InsertColumn(1, "Position", wx.wxLIST_FORMAT_RIGHT, 90)
for i, name in ipairs({"X", "Y", "Z"}) do
    local row = table:InsertItem(i - 1, name)
    table:SetItem(row, 1, string.format("%.1f", i * 1.5))
end
local mode = wx.wxRadioBox(panel, 7605, "Mode", nil, nil, {"Jog", "Step"}, 1)
local combo = wx.wxComboBox(panel, 7606, "", nil, nil, {"1", "10", "100"})
local marker = wx.wxStaticBitmap(panel, 7607, wx.wxBitmap(MARKER))
local bmp_button = wx.wxBitmapButton(panel, 7608, wx.wxBitmap(wx.wxImage(MARKER):Scale(24, 24)))
for _, control in ipairs({fast, slow, wx.wxStaticLine(panel), axes, table, mode, combo, marker, bmp_button}) do
    sizer:Add(control, wx.wxSizerFlags(0):Expand():Border(wx.wxALL, 2))
end
panel:SetSizer(sizer)
frame:Layout()
slow:Connect(wx.wxEVT_COMMAND_RADIOBUTTON_SELECTED, function(event) picked = "slow" end)
axes:Connect(wx.wxEVT_COMMAND_CHECKLISTBOX_TOGGLED, function(event) toggled = event:GetInt() end)
table:Connect(wx.wxEVT_COMMAND_LIST_ITEM_SELECTED, function(event) row_text = event:GetText(); row = event:GetIndex() end)
frame:Show(true)
frame:Layout()
controls = {slow = slow, axes = axes, table = table, mode = mode, combo = combo}
)";
    // The raw string begins with a line break, which separates the MARKER assignment from the
    // first statement of the script.
    ASSERT_EQ(run("MARKER = '" + png + "'" + script), "");
    auto* slow = dynamic_cast<wxRadioButton*>(window_by_id(7602));
    auto* axes = dynamic_cast<wxCheckListBox*>(window_by_id(7603));
    auto* table = dynamic_cast<wxListCtrl*>(window_by_id(7604));
    // A cast gives null both when the window is missing and when it is of another class, so this
    // one check covers both before the pointers are used.
    ASSERT_TRUE(slow && axes && table);
    // Real pointer input follows, and it needs final screen positions. The table must be on the
    // screen and the pending layout and paint events handled before coordinates are taken from it.
    ASSERT_TRUE(wait_for([&] { return table->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());

    click(slow);
    ASSERT_TRUE(wait_for([&] { return global("picked") == "slow"; }));
    // Index 1 is the second row. The pointer goes 10 pixels in from the left edge of the row and
    // halfway down its height, so the click lands inside the row whatever the font height is.
    wxRect second_row;
    ASSERT_TRUE(table->GetItemRect(1, second_row));
    wxUIActionSimulator input;
    EXPECT_TRUE(move_pointer(input, table->ClientToScreen(second_row.GetPosition() + wxPoint(10, second_row.height / 2))));
    handle_pending_events();
    input.MouseClick();
    // The function sets row_text before row, so once row has its value the text can be checked
    // without another wait.
    ASSERT_TRUE(wait_for([&] { return global("row") == "1"; }));
    EXPECT_EQ(global("row_text"), "Y");
    save_screenshot(table->GetParent(), "script_more_controls");

    // This builds on the clicks above: "Slow" is on and row 1 is selected. GetNextSelected(1)
    // gives -1 as nothing after row 1 is selected, and cell (1, 1) is 2 * 1.5 = 3.0. The combo box
    // has 4 entries after the append, and "100" is still found at index 2, not at the new "1000".
    // Deleting row 0 moves "Y" up to row 0 and leaves 2 rows.
    const char* checks = R"(
local c = controls
c.axes:Check(2, true)
c.mode:SetSelection(1)
c.combo:SetValue("10")
c.combo:Append("1000")
result = table.concat({tostring(c.slow:GetValue()), tostring(c.axes:IsChecked(2)), c.axes:GetCount(),
    c.table:GetFirstSelected(), c.table:GetNextSelected(1), c.table:GetItemText(1, 1), c.table:GetItemCount(),
    c.mode:GetStringSelection(), c.combo:GetValue(), c.combo:GetCount(), c.combo:FindString("100")}, " ")
c.table:DeleteItem(0)
after = c.table:GetItemText(0) .. " " .. c.table:GetItemCount()
)";
    ASSERT_EQ(run(checks), "");
    EXPECT_EQ(global("result"), "true true 3 1 -1 3.0 3 Step 10 4 2");
    EXPECT_EQ(global("after"), "Y 2");
    EXPECT_TRUE(axes->IsChecked(2));
    struct Case { const char* code; const char* error; };
    // The rows depend on what the checks left behind: the table has 2 rows and 2 columns, the
    // combo box 4 entries, and the check list the items 0 to 2, which makes Check(3) the first
    // index out of range.
    const Case cases[] = {
        {"controls.table:SetItem(5, 0, 'x')", "bad argument #1 to 'SetItem' (no such row)"},
        {"controls.table:GetItemText(0, 7)", "bad argument #2 to 'GetItemText' (no such column)"},
        {"wx.wxListCtrl(frame, 1, nil, nil, 4)", "bad argument #5 to 'wx.wxListCtrl' (only the report view (wxLC_REPORT) is offered)"},
        {"wx.wxRadioBox(frame, 1, 'm', nil, nil, {})", "bad argument #6 to 'wx.wxRadioBox' (at least one choice expected)"},
        {"controls.axes:Check(3)", "bad argument #1 to 'Check' (no such item)"},
        {"controls.combo:Insert('x', 9)", "bad argument #2 to 'Insert' (no such position)"},
        {"wx.wxBitmap('/no/such/file.png')", "bad argument #1 to 'wx.wxBitmap' (no readable file)"},
        {"wx.wxImage(MARKER .. 'x')", "bad argument #1 to 'wx.wxImage' (no readable file)"},
        {"wx.wxBitmap(20000, 20)", "bad argument #1 to 'wx.wxBitmap' (width from 1 to 16384 expected)"},
        {"wx.wxStaticBitmap(frame, 1, wx.wxNullBitmap)", "bad argument #3 to 'wx.wxStaticBitmap' (the bitmap is empty)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.code), std::string("test:1: ") + c.error);
    }
}

TEST_F(GuiScriptTest, MouseAndKeysReachTheScriptWithTheirState)
{
    // wxWANTS_CHARS lets the panel receive arrow keys that would otherwise be used for navigation.
    // The mouse function sets the focus so that the keys arrive at the panel. The key-down
    // function must call Skip, or wxWidgets makes no wxEVT_CHAR from the key. note() stops at 200
    // entries, so a flood of events cannot grow the list without end.
    const char* script = R"(
frame = wx.wxFrame(top, wx.wxID_ANY, "Input", wx.wxDefaultPosition, wx.wxSize(300, 200))
pad = wx.wxPanel(frame, 7701, nil, nil, wx.wxWANTS_CHARS)
seen = {}
local function note(text) if #seen < 200 then seen[#seen + 1] = text end end
pad:Connect(wx.wxEVT_LEFT_DOWN, function(e) note("down"); down_at = {e:GetX(), e:GetY(), e:LeftDown()}; pad:SetFocus(); e:Skip() end)
pad:Connect(wx.wxEVT_LEFT_UP, function(e) note("up"); e:Skip() end)
pad:Connect(wx.wxEVT_MOTION, function(e) moved = e:GetPosition():GetX() end)
pad:Connect(wx.wxEVT_ENTER_WINDOW, function(e) note("enter") end)
pad:Connect(wx.wxEVT_LEAVE_WINDOW, function(e) note("leave") end)
pad:Connect(wx.wxEVT_KEY_DOWN, function(e) if e:GetKeyCode() == wx.WXK_LEFT then left_shift = e:ShiftDown() end; e:Skip() end)
pad:Connect(wx.wxEVT_KEY_UP, function(e) key_up = e:GetKeyCode() end)
pad:Connect(wx.wxEVT_CHAR, function(e) char = e:GetUnicodeKey() end)
pad:Connect(wx.wxEVT_SET_FOCUS, function(e) note("focus"); e:Skip() end)
pad:Connect(wx.wxEVT_SIZE, function(e) width = e:GetSize():GetWidth(); e:Skip() end)
frame:Connect(wx.wxEVT_CLOSE_WINDOW, function(e) if e:CanVeto() and not allow_close then e:Veto(); vetoed = true else e:Skip() end end)
frame:Show(true)
)";
    ASSERT_EQ(run(script), "");
    wxWindow* pad = window_by_id(7701);
    ASSERT_TRUE(wait_for([&] { return pad->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    wxUIActionSimulator input;
    EXPECT_TRUE(move_pointer(input, pad->ClientToScreen(wxPoint(40, 30))));
    // Positions in mouse events count from the panel's own corner, so the x of 40 given to
    // ClientToScreen comes back as 40 wherever the frame stands.
    ASSERT_TRUE(wait_for([&] { return global("moved") == "40"; }));
    input.MouseClick();
    ASSERT_TRUE(wait_for([&] { return global("down_at") != "nil"; }));
    // The second operand of assert is its message, so a failure reports the coordinates that did
    // arrive.
    EXPECT_EQ(run("assert(down_at[1] == 40 and down_at[2] == 30 and down_at[3], down_at[1] .. ' ' .. down_at[2])"), "");
    // Only the left arrow writes left_shift, so the plain 'a' typed next cannot overwrite the
    // Shift state recorded for the arrow key.
    input.Char(WXK_LEFT, wxMOD_SHIFT);
    input.Char('a');
    // The two key events describe the same key differently: wxEVT_CHAR gives the character typed,
    // 97 for 'a', while wxEVT_KEY_UP gives the key itself, which for letters is the capital's
    // code, 65.
    ASSERT_TRUE(wait_for([&] { return global("char") == "97"; }));
    EXPECT_EQ(global("left_shift"), "true");
    EXPECT_EQ(global("key_up"), "65");
    // The target is 40 pixels right of and below the panel's far corner, so the pointer leaves the
    // panel and "leave" becomes the last entry in seen.
    EXPECT_TRUE(move_pointer(input, pad->GetScreenRect().GetBottomRight() + wxPoint(40, 40)));
    ASSERT_TRUE(wait_for([&] { return run("assert(seen[#seen] == 'leave')").empty(); }));
    // The pattern 'down.*up' also checks the order: a release noted only before the press would
    // not match. The joined list is the assert message, so a failure shows the whole sequence.
    EXPECT_EQ(run("local t = table.concat(seen, ' '); assert(t:find('enter') and t:find('down.*up') and t:find('focus'), t)"), "");
    EXPECT_NE(global("width"), "nil");
    // The first Close is vetoed by the script and the frame must still be shown. Once allow_close
    // is set, the function skips the event, and the default handling then destroys the frame.
    ASSERT_EQ(run("frame:Close()"), "");
    EXPECT_EQ(global("vetoed"), "true");
    EXPECT_EQ(run("assert(frame:IsShown()); allow_close = true; frame:Close()"), "");
    // An error inside a connected function does not come back through run() but reaches the owner
    // as an event. An empty list shows that none of the functions above failed unnoticed.
    EXPECT_TRUE(owner.events.empty()) << owner.events.front().text;
}

TEST_F(GuiScriptTest, ScriptDrawsAReadoutInItsPaintFunction)
{
    // The paint function keeps its DC in a global on purpose, so that a later run can try to use
    // it after the paint has ended. The square is drawn with a transparent pen, so it has no
    // outline and is green to its edges. painted is raised last, so it has a value only when every
    // drawing call before it went through.
    const char* script = R"(
frame = wx.wxFrame(top, wx.wxID_ANY, "Readout", wx.wxDefaultPosition, wx.wxSize(320, 160))
readout = wx.wxPanel(frame, 7801)
local big = wx.wxFont(28, wx.wxFONTFAMILY_TELETYPE, wx.wxFONTSTYLE_NORMAL, wx.wxFONTWEIGHT_BOLD)
readout:Connect(wx.wxEVT_PAINT, function(event)
    local dc = wx.wxPaintDC(readout)
    kept_dc = dc
    dc:SetBackground(wx.wxBrush(wx.wxColour(10, 20, 60)))
    dc:Clear()
    dc:SetBrush(wx.wxBrush(wx.wxColour(0, 200, 0)))
    dc:SetPen(wx.wxTRANSPARENT_PEN)
    dc:DrawRectangle(0, 0, 40, 40)
    dc:SetPen(wx.wxPen(wx.wxColour(255, 255, 0), 3))
    dc:DrawLines({{50, 100}, {100, 60}, wx.wxPoint(150, 90)})
    dc:DrawCircle(250, 100, 20)
    dc:DrawRoundedRectangle(180, 10, 60, 30, 6)
    dc:DrawEllipse(260, 10, 40, 20)
    dc:SetFont(big)
    dc:SetTextForeground(wx.wxWHITE)
    text_w, text_h = dc:GetTextExtent("X 12.345")
    dc:DrawText("X 12.345", 50, 10)
    painted = (painted or 0) + 1
end)
frame:Show(true)
)";
    ASSERT_EQ(run(script), "");
    wxWindow* readout = window_by_id(7801);
    ASSERT_TRUE(wait_for([&] { return global("painted") != "nil"; }));
    ASSERT_TRUE(handle_pending_events());
    const wxString shot = save_screenshot(readout, "script_drawing_readout");
    ASSERT_FALSE(shot.empty());
    wxImage image(shot);
    ASSERT_TRUE(image.IsOk());
    // Each sampled pixel is covered by a single shape or by none. (20, 20) lies in the middle of
    // the 40 x 40 square. (5, 120) is below that square and left of the lines, which start at x =
    // 50, so only the cleared background shows there.
    EXPECT_EQ(image.GetGreen(20, 20), 200) << "the green square";
    EXPECT_EQ(image.GetBlue(5, 120), 60) << "the background";
    EXPECT_EQ(run("assert(text_w > 100 and text_h > 20, text_w .. 'x' .. text_h)"), "");
    EXPECT_EQ(run("kept_dc:DrawLine(0, 0, 1, 1)"), "test:1: object has been destroyed");  // it ended with its paint
    struct Case { const char* code; const char* error; };
    // These run outside any event function, which is why even the window's own panel gets neither
    // a paint DC nor a client DC. In the DrawLines row the first element is a valid point and the
    // second a bare number, so the message has to name element 2.
    const Case cases[] = {
        {"wx.wxPaintDC(readout)", "bad argument #1 to 'wx.wxPaintDC' (a wxPaintDC is made only in the window's own wxEVT_PAINT function)"},
        {"wx.wxClientDC(readout)", "bad argument #1 to 'wx.wxClientDC' (a wxClientDC is made only inside an event or timer function)"},
        {"wx.wxMemoryDC(wx.wxBitmap(8, 8)):DrawLines({{1, 2}, 3})", "bad argument #1 to 'DrawLines' (table of points expected, element 2 is neither a wxPoint nor {x, y})"},
        {"wx.wxPen(wx.wxRED, 2, 999)", "bad argument #3 to 'wx.wxPen' (a wxPENSTYLE_ value expected)"},
        {"wx.wxFont(0)", "bad argument #1 to 'wx.wxFont' (point size from 1 to 1000 expected)"},
        {"wx.wxMemoryDC():DrawCircle(1, 1, 1)", "calling 'DrawCircle' on bad self (the DC cannot draw (no bitmap selected))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.code), std::string("test:1: ") + c.error);
    }
    // Drawing on a bitmap shows in the bitmap once it is drawn on a window.
    ASSERT_EQ(run("local b = wx.wxBitmap(20, 20); local m = wx.wxMemoryDC(b)\n"
                  "m:SetBackground(wx.wxRED_BRUSH); m:Clear(); m:SelectObject(wx.wxNullBitmap)\n"
                  "image = b:ConvertToImage(); assert(image:GetWidth() == 20)"),
              "");
}

// A picture file's header is read first: a 20000 x 20000 PNG of 1 MB allocated 1.2 GB before its
// size was checked. Files holding a header and no pixel data show that nothing was decoded: a
// decoder would have called them unreadable.
TEST_F(GuiScriptTest, APictureFileIsRefusedByItsHeaderBeforeItIsDecoded)
{
    // Writes the bytes unchanged and returns the full path. The wxFFile is a temporary, so it is
    // closed at the end of its statement and the data is on file before a script opens it.
    const auto file = [&](const std::string& name, const std::string& bytes) {
        const std::string path = workspace.path() + "/" + name;
        wxFFile(wxString::FromUTF8(path), "wb").Write(bytes.data(), bytes.size());
        return path;
    };
    // 20000 * 20000 is 400 million pixels, far above the limit. 4096 * 4096 is 16777216, exactly
    // 16 M, and must still pass the size check.
    const std::string big = file("big.png", png_header_bytes(20000, 20000));
    const std::string bound = file("bound.png", png_header_bytes(4096, 4096));
    const std::string text = file("notes.png", "The PNG and JFIF notes");
    const std::string small = file("small.png", png_header_bytes(8, 8));  // no pixel data
    // A complete 3 x 2 picture serves as the counterpart: the header check must let it through to
    // the decoder, for wxImage and wxBitmap alike.
    wxImage picture(3, 2);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(workspace.path() + "/real.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(run("local p = '" + workspace.path() + "/real.png'\n"
                  "assert(wx.wxImage(p):GetWidth() == 3 and wx.wxBitmap(p):GetHeight() == 2)"),
              "");
    struct Case { std::string code; const char* error; };
    // The message tells which stage refused the file. The big one fails on its pixel count. The
    // one at the bound and the 8 x 8 one pass that check and fail only because they hold no
    // pixels. The text file mentions PNG but has no PNG header, so neither the name nor the words
    // in it count. A folder is no readable file at all.
    const Case cases[] = {
        {"wx.wxImage('" + big + "')", "bad argument #1 to 'wx.wxImage' (the image has more than 16 M pixels)"},
        {"wx.wxBitmap('" + big + "')", "bad argument #1 to 'wx.wxBitmap' (the image has more than 16 M pixels)"},
        {"wx.wxImage('" + bound + "')", "bad argument #1 to 'wx.wxImage' (not an image file the program can read)"},
        {"wx.wxImage('" + small + "')", "bad argument #1 to 'wx.wxImage' (not an image file the program can read)"},
        {"wx.wxImage('" + text + "')", "bad argument #1 to 'wx.wxImage' (not an image file the program can read)"},
        {"wx.wxImage('" + workspace.path() + "')", "bad argument #1 to 'wx.wxImage' (no readable file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.code), std::string("test:1: ") + c.error);
    }
}

// What a drawing function passes on must fit the toolkit's int sums: a circle of radius 2^31 - 1
// overflowed inside it.
TEST_F(GuiScriptTest, DrawingRefusesCoordinatesTheToolkitCannotHold)
{
    // Both ends of the range are allowed, for the points as well as for the offsets of DrawLines.
    // A negative radius is valid for a rounded rectangle: wxWidgets takes it as a proportion of
    // the smaller side, so -0.25 means a quarter of it.
    ASSERT_EQ(run("dc = wx.wxMemoryDC(wx.wxBitmap(16, 16))\n"
                  "dc:DrawCircle(8, 8, 1000000); dc:DrawLines({{-1000000, 0}, {1000000, 5}}, 0, -1000000)\n"
                  "dc:DrawRoundedRectangle(0, 0, 10, 10, -0.25)"),
              "") << "the bounds themselves draw";
    const char* const range = "a coordinate or size from -1000000 to 1000000 expected";
    struct Case { const char* code; int argument; const char* name; };
    // The values cover different ways a Lua number can fail to fit an int: beyond the range,
    // infinite (1/0), not a number (0/0), or one that wrapping would hide, as 2^32 + 5 cut to 32
    // bits would be a harmless 5. argument is the place the error must name, for example 3 for the
    // x of the second point in DrawLine.
    const Case cases[] = {
        {"dc:DrawCircle(0, 0, 2^31 - 1)", 3, "DrawCircle"}, {"dc:DrawCircle(0/0, 0, 1)", 1, "DrawCircle"},
        {"dc:DrawLine(0, 0, 2^32 + 5, 0)", 3, "DrawLine"}, {"dc:DrawRectangle(0, 0, 5, -2^31)", 4, "DrawRectangle"},
        {"dc:DrawEllipse(1000001, 0, 5, 5)", 1, "DrawEllipse"}, {"dc:DrawPoint(0, 1/0)", 2, "DrawPoint"},
        {"dc:DrawText('x', -2^40, 0)", 2, "DrawText"}, {"dc:DrawBitmap(wx.wxBitmap(2, 2), 0, 2^31)", 3, "DrawBitmap"},
        {"dc:DrawRoundedRectangle(0, 0, 9, 9, 1e300)", 5, "DrawRoundedRectangle"},
        {"dc:DrawLines({{0, 0}, {1, 1}}, 2^31 - 1)", 2, "DrawLines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.code), "test:1: bad argument #" + std::to_string(c.argument) + " to '" + c.name + "' (" +
                                   range + ")");
    }
    // Points inside a table are checked one by one, and the message names the element next to the
    // argument. The wxPoint holds 2^31 - 1, which fits an int, so it is DrawLines that refuses it.
    // The plain {x, y} form below is held to the same range.
    EXPECT_EQ(run("dc:DrawLines({{0, 0}, wx.wxPoint(5, 2^31 - 1)})"),
              std::string("test:1: bad argument #1 to 'DrawLines' (element 2: ") + range + ")");
    EXPECT_EQ(run("dc:DrawLines({{0, 0}, {5, -2^31}})"),
              std::string("test:1: bad argument #1 to 'DrawLines' (element 2: ") + range + ")");
}

TEST_F(GuiScriptTest, GridBagAndGridSizersPlaceItemsInTheirCells)
{
    // Positions are (row, column) and spans (rows, columns). "Wide" takes both columns of row 0, A
    // and B share row 1, and the nested grid spans row 2. wxGridSizer(0, 2, 2, 2) fixes 2 columns
    // and works out the rows from the number of items.
    const char* script = R"(
frame = wx.wxFrame(top, wx.wxID_ANY, "Grid", wx.wxDefaultPosition, wx.wxSize(300, 200))
local panel = wx.wxPanel(frame)
bag = wx.wxGridBagSizer(4, 4)
bag:Add(wx.wxStaticText(panel, 7901, "Wide"), wx.wxGBPosition(0, 0), wx.wxGBSpan(1, 2), wx.wxEXPAND)
bag:Add(wx.wxButton(panel, 7902, "A"), wx.wxGBPosition(1, 0))
bag:Add(wx.wxButton(panel, 7903, "B"), wx.wxGBPosition(1, 1))
bag:AddGrowableCol(1)
local grid = wx.wxGridSizer(0, 2, 2, 2)
grid:Add(wx.wxButton(panel, 7904, "C"))
grid:Add(wx.wxButton(panel, 7905, "D"))
bag:Add(grid, wx.wxGBPosition(2, 0), wx.wxGBSpan(1, 2))
panel:SetSizer(bag)
frame:Show(true)
frame:Layout()
)";
    ASSERT_EQ(run(script), "");
    // All the controls are children of the one panel, even those in the nested grid, because a
    // sizer is no window. Their rectangles can therefore be compared directly.
    const wxRect wide = window_by_id(7901)->GetRect();
    const wxRect a = window_by_id(7902)->GetRect();
    const wxRect b = window_by_id(7903)->GetRect();
    EXPECT_GT(b.x, a.x);
    EXPECT_EQ(a.y, b.y);
    // GetRight() is the last pixel inside the rectangle, so the right side is one less than the
    // full distance from A's left edge to the end of B.
    EXPECT_GE(wide.width, b.GetRight() - a.x) << "the span covers both columns";
    EXPECT_LT(window_by_id(7904)->GetRect().y - a.y, 100);
    struct Case { const char* code; const char* error; };
    // Cell (1, 1) already holds B, so the first row of the table collides with it. The sizer that
    // would hold itself is an indirect case: t holds s, and then s is to take t, which would close
    // a ring.
    const Case cases[] = {
        {"bag:Add(wx.wxButton(frame, 1, 'x'), wx.wxGBPosition(1, 1))", "bad argument #2 to 'Add' (the cells are taken by another item)"},
        {"bag:Add(wx.wxButton(frame, 1, 'x'))", "bad argument #2 to 'Add' (wxGBPosition expected, got no value)"},
        {"bag:AddSpacer(5)", "a grid bag sizer places each item at a position: use Add(item, wx.wxGBPosition(row, column))"},
        {"wx.wxGBSpan(0, 1)", "bad argument #1 to 'wx.wxGBSpan' (row span from 1 to 1000 expected)"},
        {"wx.wxGridSizer(0, 0)", "bad argument #2 to 'wx.wxGridSizer' (rows or columns must not be 0 both)"},
        {"local s = wx.wxGridBagSizer(); local t = wx.wxBoxSizer(wx.wxVERTICAL); t:Add(s); s:Add(t, wx.wxGBPosition(0, 0))",
         "bad argument #1 to 'Add' (a sizer cannot hold itself)"},
        {"wx.wxSizerFlags(1):Border(wx.wxEXPAND, 2)", "bad argument #1 to 'Border' (wxLEFT, wxRIGHT, wxTOP, wxBOTTOM or wxALL expected)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.code), std::string("test:1: ") + c.error);
    }
}

TEST_F(GuiScriptTest, StandardDialogsReturnWhatTheOperatorChose)
{
    // GTK's file chooser leaks the sorting keys of the names it lists when it goes before it has
    // listed them all; an empty folder gives it nothing to sort, so the leak check stays meaningful.
    const TempWorkspace empty;
    // The folder is passed as a global in a run of its own, so the script below can stay a fixed
    // string.
    ASSERT_EQ(run("folder = '" + empty.path() + "'"), "");
    const char* script = R"(
local files = wx.wxFileDialog(top, "Load a program", folder, "", "*.nc", wx.wxFD_OPEN)
file_answer = files:ShowModal()
path = files:GetPath()
local choice = wx.wxSingleChoiceDialog(top, "Axis", "Pick", {"X", "Y", "Z"})
choice:SetSelection(2)
choice_answer = choice:ShowModal()
picked = choice:GetSelection()
local entry = wx.wxTextEntryDialog(top, "Name", "Script", "old")
entry_answer = entry:ShowModal()
name = entry:GetValue()
local dir = wx.wxDirDialog(top, "Folder", folder)
dir_answer = dir:ShowModal()
local colours = wx.wxColourDialog(top)
colour_answer = colours:ShowModal()
local buttons = wx.wxDialog(top, wx.wxID_ANY, "Buttons")
local sizer = buttons:CreateStdDialogButtonSizer(wx.wxOK + wx.wxCANCEL)
buttons:SetSizerAndFit(sizer)
local progress = wx.wxProgressDialog("Homing", "Axis 1", 10, top)
going = progress:Update(5, "Axis 2")
progress:Destroy()
wx.wxLogMessage("homed %d axes", 3)
wx.wxLogError("axis %s failed", "Z")
id_a, id_b = wx.wxNewId(), wx.wxNewId()
local watch = wx.wxStopWatch()
elapsed = watch:Time()
now = wx.wxGetLocalTime()
)";
    int status = -1;
    // The expectations are used up in the order of the ShowModal calls, and a missing or surplus
    // dialog fails the test. The two wxDialog entries answer the folder and the colour dialog. The
    // button and progress dialogs are not shown with ShowModal and so need no entry. The "=" makes
    // Lua use the chunk name as it stands, giving "test" in messages.
    wxTEST_DIALOG(status = state.run_string(script, "=test"),
                  AnswerWith<wxFileDialog>([](wxFileDialog*) { return wxID_OK; }),
                  AnswerWith<wxSingleChoiceDialog>([](wxSingleChoiceDialog*) { return wxID_OK; }),
                  AnswerWith<wxTextEntryDialog>([](wxTextEntryDialog* d) { d->SetValue("new"); return wxID_OK; }),
                  AnswerWith<wxDialog>([](wxDialog*) { return wxID_CANCEL; }),
                  AnswerWith<wxDialog>([](wxDialog*) { return wxID_CANCEL; }));
    ASSERT_EQ(status, 0) << (owner.events.empty() ? "" : owner.events.back().text);
    EXPECT_EQ(global("file_answer"), std::to_string(wxID_OK));
    // No dialog was really shown, so the selection is the one the script set before ShowModal. The
    // name, in contrast, was "old" until the answering callback replaced it.
    EXPECT_EQ(global("picked"), "2");
    EXPECT_EQ(global("name"), "new");
    EXPECT_EQ(global("dir_answer"), std::to_string(wxID_CANCEL));
    EXPECT_EQ(global("going"), "true");
    // The two log calls reach the owner as events, in the order they were made and already
    // formatted. The exact count also shows that nothing else was reported during the run.
    ASSERT_EQ(owner.events.size(), 2u);
    EXPECT_EQ(owner.events[0].type, SCRIPT_LOG_MESSAGE_EVENT);
    EXPECT_EQ(owner.events[0].text, "homed 3 axes");
    EXPECT_EQ(owner.events[1].type, SCRIPT_LOG_ERROR_EVENT);
    EXPECT_EQ(owner.events[1].text, "axis Z failed");
    // wxGetLocalTime counts seconds from the start of 1970, so any present clock is past the
    // bound. The stopwatch may well read 0, which is why its test allows equality.
    EXPECT_EQ(run("assert(id_b > id_a and elapsed >= 0 and now > 1.6e9)"), "");
    struct Case { const char* code; const char* error; };
    const Case cases[] = {
        {"wx.wxSingleChoiceDialog(top, 'm', 'c', {})", "bad argument #4 to 'wx.wxSingleChoiceDialog' (at least one choice expected)"},
        {"wx.wxProgressDialog('t', 'm', 0)", "bad argument #3 to 'wx.wxProgressDialog' (maximum from 1 expected)"},
        {"wx.wxLogMessage({})", "bad argument #1 to 'wx.wxLogMessage' (string expected, got table)"},
        {"wx.wxDialog(top, -1, 'd'):CreateButtonSizer(wx.wxEXPAND)",
         "bad argument #1 to 'CreateButtonSizer' (wxOK, wxCANCEL, wxYES, wxNO, wxAPPLY, wxCLOSE, wxHELP or wxNO_DEFAULT expected)"},
        {"wx.wxStopWatch():Start(-1)", "bad argument #1 to 'Start' (milliseconds from 0 expected)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.code), std::string("test:1: ") + c.error);
    }
}

// An app-modal progress dialog disables every other window until it is destroyed; a script that
// fails with one open never reaches its Destroy.
TEST_F(GuiScriptTest, ProgressDialogGoesWithTheRunThatFailedAndWithTheState)
{
    // Counts the progress dialogs in the list of top-level windows. A dialog whose deletion is
    // only queued is still in that list, so callers wait for the count to drop instead of reading
    // it once.
    const auto open_dialogs = [] {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            count += dynamic_cast<wxProgressDialog*>(window) != nullptr;
        return count;
    };
    // Both halves matter: the dialog must be gone and the main test window must accept input
    // again.
    const auto usable_again = [&] { return open_dialogs() == 0 && g_test_frame->IsEnabled(); };

    // The error is raised on the third line of the chunk, hence "test:3:". The global dialog
    // outlives its window, so the next run can show that the handle reports the loss instead of
    // touching a deleted window.
    EXPECT_EQ(run("dialog = wx.wxProgressDialog('Homing', 'Axis 1', 10, top)\n"
                  "dialog:Update(3)\n"
                  "error('axis 1 did not home')"),
              "test:3: axis 1 did not home");
    EXPECT_TRUE(wait_for(usable_again));
    EXPECT_EQ(run("dialog:Update(4)"), "test:1: window has been destroyed");

    // The same from a connected function, a run of its own.
    ASSERT_EQ(run("local button = wx.wxButton(top, 7601, 'Home')\n"
                  "button:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function()\n"
                  "    wx.wxProgressDialog('Homing', 'Axis 2', 10, top):Update(1)\n"
                  "    error('axis 2 did not home')\n"
                  "end)"),
              "");
    wxCommandEvent press(wxEVT_BUTTON, 7601);
    press.SetEventObject(window_by_id(7601));
    window_by_id(7601)->ProcessWindowEvent(press);
    // No caller is waiting for this run's result, so its error arrives as an event of the owner,
    // and exactly once.
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].text, "test:4: axis 2 did not home");
    EXPECT_TRUE(wait_for(usable_again));

    // A dialog of a run that ended well stays open through another run's error, for the script
    // to go on with, but no longer disables the other windows; the operator's Cancel hides it, and
    // the state's close destroys it.
    ASSERT_EQ(run("kept = wx.wxProgressDialog('Homing', 'Axis 3', 10, top)"), "");
    EXPECT_EQ(run("error('unrelated')"), "test:1: unrelated");
    // Handling the pending events first gives any queued deletion time to happen. Only then does a
    // count of 1 show that the dialog really survived the other run's error.
    ASSERT_TRUE(handle_pending_events());
    EXPECT_EQ(open_dialogs(), 1);
    EXPECT_TRUE(g_test_frame->IsEnabled());
    EXPECT_EQ(run("assert(kept:Update(5))"), "");
    // The button is found by its standard id among the dialog's children, which lets the test
    // press it like an operator. It must be visible and enabled before the click, or the click
    // would have no effect.
    wxWindow* cancel = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxProgressDialog*>(window))
            cancel = window->FindWindow(wxID_CANCEL);
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(wait_for([&] { return cancel->IsShownOnScreen() && cancel->IsEnabled(); }));
    click(cancel);
    ASSERT_TRUE(wait_for([&] { return !cancel->GetParent()->IsShown(); }));
    EXPECT_EQ(run("assert(not kept:Update(6))"), "");  // the script hears of the cancel
    state.close();
    EXPECT_TRUE(wait_for([&] { return open_dialogs() == 0; }));
}

TEST_F(GuiScriptTest, ColourDialogGoesWithTheState)
{
    // GTK's colour dialog is no child of its parent: destroying the parent leaves it behind.
    ASSERT_EQ(run("colours = wx.wxColourDialog(top)"), "");
    lua_getglobal(state.lua(), "colours");  // push the handle
    // The weak reference turns null by itself when the dialog is destroyed, where a plain pointer
    // would be left dangling after the close. It is taken while the handle is still on the Lua
    // stack and the state is open. A dialog of another class would give null and fail the next
    // check.
    const wxWeakRef<wxColourDialog> dialog(dynamic_cast<wxColourDialog*>(gui_handle_at(state.lua(), -1)->live_object()));
    lua_pop(state.lua(), 1);                // pop it
    ASSERT_TRUE(dialog);
    state.close();
    EXPECT_TRUE(wait_for([&] { return !dialog; }));
}

// The forms wxWidgets documents for a call are all taken, as many arguments as each has; any other
// is refused with the forms named, never taken as a shorter one.
TEST_F(GuiScriptTest, CallsTakeEachFormTheToolkitDocuments)
{
    // The frame has no parent and gets the id 7801, by which it is found again after the table.
    // The frame, panel and status bar are globals shared by all the rows.
    ASSERT_EQ(run("frame = wx.wxFrame(wx.NULL, 7801, 'forms')\n"
                  "panel = wx.wxPanel(frame)\n"
                  "status = frame:CreateStatusBar(2)"),
              "");
    struct Case { const char* code; const char* error; };
    // An empty error means that the row must run through. The rows run in order on the same
    // windows, so each leaves its state to the next: two calls of Freeze need two of Thaw, and the
    // single Thaw in a later row is therefore one too many. For SetSize the argument named is the
    // first missing or surplus one: #4 after three numbers, #6 after six. Negative status widths
    // are proportions, so {-2, -1} shares the bar two to one.
    const Case cases[] = {
        {"frame:SetSize(100, 120, 300, 200); local x, y = frame:GetPositionXY(); local w, h = frame:GetSizeWH()\n"
         "assert(w == 300 and h == 200, w .. 'x' .. h)", ""},
        {"frame:SetSize(110, 130, 310, 210, wx.wxSIZE_AUTO); local w, h = frame:GetSizeWH(); assert(w == 310 and h == 210)", ""},
        {"frame:SetSize(320, 220); local w, h = frame:GetSizeWH(); assert(w == 320 and h == 220)", ""},
        {"frame:SetSize(wx.wxSize(330, 230)); assert(frame:GetSize():GetWidth() == 330)", ""},
        {"panel:SetClientSize(50, 40); local w, h = panel:GetClientSizeWH(); assert(w == 50 and h == 40)", ""},
        {"panel:SetClientSize(wx.wxSize(60, 45)); local w = panel:GetClientSizeWH(); assert(w == 60)", ""},
        {"panel:Move(5, 6); panel:Move(wx.wxPoint(7, 8)); local x, y = panel:GetPositionXY(); assert(x == 7 and y == 8)", ""},
        {"frame:SetSize(100, 120, 300)",
         "bad argument #4 to 'SetSize' (SetSize(x, y, width, height [, sizeFlags]), SetSize(width, height) or SetSize(size) expected)"},
        {"frame:SetSize(1, 2, 3, 4, 0, 6)",
         "bad argument #6 to 'SetSize' (SetSize(x, y, width, height [, sizeFlags]), SetSize(width, height) or SetSize(size) expected)"},
        {"frame:SetSize()",
         "bad argument #1 to 'SetSize' (SetSize(x, y, width, height [, sizeFlags]), SetSize(width, height) or SetSize(size) expected)"},
        {"status:SetStatusWidths({-1, 80}); frame:SetStatusWidths(2, {-2, -1})", ""},
        {"status:SetStatusWidths({-1})", "bad argument #1 to 'SetStatusWidths' (one width for each of the bar's 2 fields expected)"},
        {"frame:SetStatusWidths(3, {1, 2, 3})", "bad argument #1 to 'SetStatusWidths' (the count of the bar's fields (2) expected)"},
        {"status:SetStatusWidths({-1, 'x'})", "bad argument #1 to 'SetStatusWidths' (width 2 is no whole number from -1000 to 100000)"},
        {"panel:Freeze(); panel:Freeze(); assert(panel:IsFrozen()); panel:Thaw(); panel:Thaw(); assert(not panel:IsFrozen())", ""},
        {"panel:Thaw()", "Thaw without Freeze: the window is not frozen"},
        {"panel:ReleaseMouse()", "the window has not captured the mouse"},
        {"assert(wx.wxGetApp():MainLoop() == 0); assert(wx.wxGetCwd() == os.getenv('PWD') or #wx.wxGetCwd() > 0)", ""},
        {"local c = wx.wxColour(1, 2, 3); c:delete(); c:delete(); c:Red()", "object has been destroyed"},
        {"panel:delete(); assert(panel:IsShown() ~= nil)", ""},  // the window tree owns it: nothing happens
        {"assert(wx.wxSOLID == wx.wxPENSTYLE_SOLID and wx.wxTRANSPARENT == wx.wxBRUSHSTYLE_TRANSPARENT)\n"
         "wx.wxPen(wx.wxRED, 1, wx.wxSOLID); wx.wxBrush(wx.wxRED, wx.wxCROSS_HATCH); wx.wxPen(wx.wxRED, 1, wx.wxDOT)", ""},
        {"wx.wxSlider(panel, -1, 5, 10, 0)", "bad argument #5 to 'wx.wxSlider' (the maximum 0 is below the minimum 10)"},
        {"wx.wxSlider(panel, -1, 5, 0, 10):SetRange(20, 10)", "bad argument #2 to 'SetRange' (the maximum 10 is below the minimum 20)"},
        {"wx.wxSpinCtrl(panel, -1, '', nil, nil, 0, 9, 1)", "bad argument #8 to 'wx.wxSpinCtrl' (the maximum 1 is below the minimum 9)"},
        {"frame:Connect(wx.wxEVT_ACTIVATE, function(event) active = event:GetActive() end)\n"
         "frame:Connect(wx.wxEVT_COMMAND_LIST_COL_CLICK, function(event) column = event:GetColumn() end)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The prefix is added only when an error is expected. A row with an empty error must match
        // the plain empty string of a clean run.
        EXPECT_EQ(run(c.code), c.error[0] ? std::string("test:1: ") + c.error : std::string());
    }
    // A frame's activation reaches its function as the event's own class.
    wxWindow* frame = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
        if (top->GetId() == 7801)
            frame = top;
    ASSERT_NE(frame, nullptr);
    // The deactivation goes first because active is still nil at that point: comparing it with
    // false shows that the function ran, which a mere test for "not active" would not. The second
    // event then has to turn the value to true.
    wxActivateEvent deactivation(wxEVT_ACTIVATE, false, 7801);
    frame->GetEventHandler()->ProcessEvent(deactivation);
    EXPECT_EQ(run("assert(active == false)"), "");
    wxActivateEvent activation(wxEVT_ACTIVATE, true, 7801);
    frame->GetEventHandler()->ProcessEvent(activation);
    EXPECT_EQ(run("assert(active == true)"), "");
    EXPECT_EQ(run("frame:Destroy()"), "");
}
