// Handles outlive their windows safely, errors in events stay in Lua, timers run and stop, and
// wrong arguments are named.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "script/script_event.h"
#include "script/script_state.h"
#include "simulator/sim_control.h"
#include "tests/script/gui/gui_script_fixture.h"
#include "tests/support/wx_test_support.h"

// Closes a frame from outside Lua and checks that script handles notice it. The frame's own
// handle, the handle of its child button and a use as parent argument raise the same error instead
// of touching the deleted window.
TEST_F(GuiScriptTest, HandlesOfAClosedFrameRaiseAndItsFunctionsAreReleased)
{
    const char* script = R"(
frame = wx.wxFrame(wx.NULL, wx.wxID_ANY, "Kept")
button = wx.wxButton(frame, 7101, "Press")
local released = setmetatable({}, {__mode = "v"})
local on_close = function(event) closed = true; event:Skip() end
released[1] = on_close
frame:Connect(wx.wxEVT_CLOSE_WINDOW, on_close)
weak_functions = released
wx.wxPanel(frame, 7102)  -- no handle kept: the window tree owns it
collectgarbage()
frame:Show(true)
)";
    ASSERT_EQ(run(script), "");
    wxWeakRef<wxWindow> frame(window_by_id(7101)->GetParent());
    ASSERT_NE(window_by_id(7102), nullptr);  // a collected handle left its window alone
    frame->Close();
    ASSERT_TRUE(wait_for([&] { return !frame; }));

    EXPECT_EQ(global("closed"), "true");
    struct Call { const char* code; const char* error; };
    const Call calls[] = {
        {"frame:SetLabel('x')", "test:1: window has been destroyed"},
        {"button:GetLabel()", "test:1: window has been destroyed"},
        {"frame:Connect(wx.wxEVT_CLOSE_WINDOW, print)", "test:1: window has been destroyed"},
        {"wx.wxButton(frame, 1, 'late')", "test:1: bad argument #1 to 'wx.wxButton' (window has been destroyed)"},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.code);
        EXPECT_EQ(run(call.code), call.error);
    }
    EXPECT_EQ(run("assert(tostring(frame) == 'wxFrame: destroyed')"), "");
    // The script's local went out of scope with its run and weak_functions does not hold its
    // values, so after a full collection the entry survives only if the closed frame's connection
    // still refers to the function.
    EXPECT_EQ(run("collectgarbage(); assert(weak_functions[1] == nil, 'the connected function is still held')"), "");
}

// A handler destroys the panel that holds its own button. Both the handle of the child and the
// kept event must raise afterwards, the first already within the handler, the second once the
// handler has returned.
TEST_F(GuiScriptTest, DestroyInsideItsOwnEventKillsTheHandlesAtOnce)
{
    const char* script = R"(
panel = wx.wxPanel(top, wx.wxID_ANY)
local button = wx.wxButton(panel, 7201, "Remove")
button:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function(event)
    kept_event = event
    panel:Destroy()
    ok, message = pcall(function() return button:GetLabel() end)
end)
)";
    ASSERT_EQ(run(script), "");
    wxWeakRef<wxWindow> button(window_by_id(7201));
    wxCommandEvent press(wxEVT_BUTTON, 7201);
    press.SetEventObject(button.get());
    button->ProcessWindowEvent(press);
    EXPECT_EQ(global("ok"), "false");
    EXPECT_EQ(global("message"), "test:7: window has been destroyed");
    EXPECT_EQ(run("kept_event:Skip()"), "test:1: event has been destroyed");  // it ended with its handler
    ASSERT_TRUE(wait_for([&] { return !button; }));
}

// An error in a handler has no run call to return it, so it arrives as an event of the owner with
// its line, here 6: the string's empty first line, two statements, Connect, the count, then error.
TEST_F(GuiScriptTest, ErrorInAConnectedFunctionIsTheErrorEventAndTheProgramGoesOn)
{
    const char* script = R"(
presses = 0
local button = wx.wxButton(top, 7301, "Fail")
button:Connect(7301, wx.wxEVT_COMMAND_BUTTON_CLICKED, function(event)
    presses = presses + 1
    error("jog refused")
end)
)";
    ASSERT_EQ(run(script), "");
    wxWindow* button = window_by_id(7301);
    // Taken before the first click and compared after the second: a handler that fails must leave
    // nothing on the Lua stack, or the stack would grow with each event.
    const int depth = lua_gettop(state.lua());
    owner.events.clear();
    click(button);
    ASSERT_TRUE(wait_for([&] { return !owner.events.empty(); }));
    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events[0].type, SCRIPT_ERROR_EVENT);
    EXPECT_EQ(owner.events[0].text, "test:6: jog refused");
    EXPECT_EQ(owner.events[0].line, 6);
    // The function that raised is disconnected: the next press reaches no script.
    owner.events.clear();
    click(button);
    ASSERT_TRUE(handle_pending_events());
    EXPECT_TRUE(owner.events.empty());
    EXPECT_EQ(lua_gettop(state.lua()), depth);
    EXPECT_EQ(run("assert(presses == 1)"), "");  // the state still runs
}

// Connections of one button are told apart by id, event type and script state, and Disconnect must
// remove just the matching one. Each handler skips the event, so a click passes on from the
// button's functions to those of the frame.
TEST_F(GuiScriptTest, DisconnectedFunctionsAreCalledNoMoreAndReleased)
{
    const char* script = R"(
calls = {any = 0, by_id = 0, once = 0, down = 0}
weak_functions = setmetatable({}, {__mode = "v"})
local function note(name)
    local f = function(event) calls[name] = calls[name] + 1; event:Skip() end
    weak_functions[#weak_functions + 1] = f
    return f
end
button = wx.wxButton(top, 7401, "Jog")
button:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, note("any"))
button:Connect(7401, wx.wxEVT_COMMAND_BUTTON_CLICKED, note("by_id"))
button:Connect(wx.wxEVT_LEFT_DOWN, note("down"))  -- another event type stays
top:Connect(7401, wx.wxEVT_COMMAND_BUTTON_CLICKED, function(event)  -- the click reaches the frame too
    calls.once = calls.once + 1
    self_gone = top:Disconnect(7401, wx.wxEVT_COMMAND_BUTTON_CLICKED)
    event:Skip()
end)
)";
    ASSERT_EQ(run(script), "");
    // Another state's function on the same window and event stays connected.
    ScriptState other(&owner, 2);
    // Connected to the same frame, id and event as the function that disconnects itself, so it
    // shows whether Disconnect keeps to its own state.
    ASSERT_EQ(other.run_string("wx.wxGetApp():GetTopWindow():Connect(7401, wx.wxEVT_COMMAND_BUTTON_CLICKED,"
                               " function(event) others = (others or 0) + 1; event:Skip() end)", "=other"),
              0);
    wxWindow* button = window_by_id(7401);
    const auto others = [&] {
        lua_getglobal(other.lua(), "others");  // push the count
        const lua_Integer count = lua_tointeger(other.lua(), -1);
        lua_pop(other.lua(), 1);               // pop it
        return count;
    };
    int clicks = 0;
    const auto click_and_check = [&](const char* expected) {
        SCOPED_TRACE(expected);
        click(button);
        ++clicks;
        // The other state's function stays connected throughout, so its count tells when a click
        // has come through, even once the script's own functions are gone.
        ASSERT_TRUE(wait_for([&] { return others() == clicks; }));
        EXPECT_EQ(run(std::string("assert(") + expected + ", string.format('any %d, by id %d, once %d, down %d',"
                      " calls.any, calls.by_id, calls.once, calls.down))"),
                  "");
    };
    click_and_check("calls.any == 1 and calls.by_id == 1 and calls.once == 1 and calls.down >= 1 and self_gone");
    // Without an id, Disconnect takes only the function connected without one: the next click
    // leaves any at 1 and brings by_id to 2. The second call finds nothing left and gives false.
    EXPECT_EQ(run("assert(button:Disconnect(wx.wxEVT_COMMAND_BUTTON_CLICKED) == true)\n"
                  "assert(button:Disconnect(wx.wxEVT_COMMAND_BUTTON_CLICKED) == false)"),
              "");
    click_and_check("calls.any == 1 and calls.by_id == 2 and calls.once == 1 and calls.down >= 2");
    EXPECT_EQ(run("assert(button:Disconnect(7401, wx.wxEVT_COMMAND_BUTTON_CLICKED))"), "");
    click_and_check("calls.any == 1 and calls.by_id == 2 and calls.once == 1 and calls.down >= 3");
    // The entries follow the order of the note calls: 1 is any, 2 is by_id, 3 is down. The first
    // two must be collectable now, while the third is still held by its connection.
    EXPECT_EQ(run("collectgarbage(); assert(weak_functions[1] == nil and weak_functions[2] == nil)\n"
                  "assert(weak_functions[3], 'a function still connected was released')"),
              "");

    struct Call { const char* code; const char* error; };
    // The case that destroys the button has to stay last, as the cases before it expect errors
    // about their arguments, not about a dead window.
    const Call calls[] = {
        {"button:Disconnect()", "test:1: bad argument #1 to 'Disconnect' (number expected, got no value)"},
        {"button:Disconnect(nil)", "test:1: bad argument #1 to 'Disconnect' (number expected, got nil)"},
        {"button:Disconnect(wx.wxEVT_NO_SUCH_EVENT)", "test:1: wx.wxEVT_NO_SUCH_EVENT is not part of the wx module"},
        {"button:Disconnect(7401, 0)", "test:1: bad argument #2 to 'Disconnect' (event type expected)"},
        {"button:Destroy(); button:Disconnect(wx.wxEVT_LEFT_DOWN)", "test:1: window has been destroyed"},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.code);
        EXPECT_EQ(run(call.code), call.error);
    }
}

// The function loops without end on its first call only, as it sets spun beforehand. The limit of
// 0.2 s must end that call with an error event, and the second press must bring none.
TEST_F(GuiScriptTest, RunawayConnectedFunctionIsStoppedByTheRunTimeLimit)
{
    state.set_run_time_limit(0.2);
    ASSERT_EQ(run("local button = wx.wxButton(top, 7351, 'Spin')\n"
                  "button:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function() if not spun then spun = true; while true do end end end)"),
              "");
    wxWindow* button = window_by_id(7351);
    for (const char* expected : {"script stopped: it ran longer than its time limit", ""}) {
        owner.events.clear();
        wxCommandEvent press(wxEVT_BUTTON, 7351);
        press.SetEventObject(button);
        button->ProcessWindowEvent(press);
        SCOPED_TRACE(expected);
        if (*expected) {
            ASSERT_EQ(owner.events.size(), 1u);
            EXPECT_NE(owner.events[0].text.find(expected), std::string::npos) << owner.events[0].text;
        } else {
            EXPECT_TRUE(owner.events.empty());  // the next event runs normally
        }
    }
}

// Runs two timers: one that stands alone and stops itself from its handler at the third tick, and
// one whose events go to a frame, which is then destroyed under it.
TEST_F(GuiScriptTest, TimerRunsAtItsIntervalAndStops)
{
    const char* script = R"(
ticks, owner_ticks = 0, 0
timer = wx.wxTimer()
timer:Connect(wx.wxEVT_TIMER, function(event)
    ticks = ticks + 1
    if ticks == 3 then timer:Stop() end
end)
started = os.clock()
assert(timer:Start(30))
owned = wx.wxFrame(wx.NULL, wx.wxID_ANY, "Timer owner")
owned:Connect(wx.wxEVT_TIMER, function(event) owner_ticks = owner_ticks + 1 end)
owned_timer = wx.wxTimer(owned, 7401)
owned_timer:Start(10)
)";
    ASSERT_EQ(run(script), "");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(wait_for([&] { return global("ticks") == "3"; }));
    // Three intervals of 30 ms make 90 ms, but the clock is read only after the script has started
    // the timer, so 10 ms are left for that delay.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(80));  // three intervals
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(30), 3));
    EXPECT_EQ(global("ticks"), "3");
    EXPECT_EQ(run("assert(not timer:IsRunning())"), "");

    ASSERT_TRUE(wait_for([&] { return global("owner_ticks") != "0"; }));
    ASSERT_EQ(run("owned:Destroy()"), "");
    // The owner is gone: the timer stops by itself, at the latest when it next fires.
    ASSERT_TRUE(wait_for_timer_firings(std::chrono::milliseconds(10), 3));
    EXPECT_EQ(run("assert(not owned_timer:IsRunning())"), "");
    ASSERT_EQ(run("timer, owned_timer = nil, nil; collectgarbage()"), "");
    handle_pending_events();
}

// The cases share the sizer, panel and choice made first, and run empties the owner's events
// before each, so one event per case is exact.
TEST_F(GuiScriptTest, WrongArgumentsAreNamedLuaErrors)
{
    ASSERT_EQ(run("sizer = wx.wxBoxSizer(wx.wxVERTICAL)\n"
                  "panel = wx.wxPanel(top)\n"
                  "choice = wx.wxChoice(panel, wx.wxID_ANY, nil, nil, {'a'})"),
              "");
    struct Case { const char* code; const char* error; };
    // Argument numbers leave out the receiver of a colon call: in sizer:Add(panel, 'one') the text
    // is number 2. A receiver of the wrong class, as in sizer.Add(panel, panel), is reported as
    // number 1.
    const Case cases[] = {
        {"sizer:Add(nil)", "bad argument #1 to 'Add' (wxWindow expected, got nil)"},
        {"sizer:Add(panel, 'one')", "bad argument #2 to 'Add' (number expected, got string)"},
        {"sizer.Add(panel, panel)", "bad argument #1 to 'Add' (wxSizer expected, got wxPanel)"},
        {"wx.wxButton(nil, 1, 'x')", "bad argument #1 to 'wx.wxButton' (wxWindow expected, got nil)"},
        {"wx.wxButton(panel, 1, {})", "bad argument #3 to 'wx.wxButton' (string expected, got table)"},
        {"panel:SetBackgroundColour(wx.wxSize(1, 2))", "bad argument #1 to 'SetBackgroundColour' (wxColour expected, got wxSize)"},
        {"wx.wxColour(300, 0, 0)", "bad argument #1 to 'wx.wxColour' (a value from 0 to 255 expected)"},
        {"panel:Connect(wx.wxEVT_TIMER, 5)", "bad argument #2 to 'Connect' (function expected, got number)"},
        {"choice:GetString(1)", "bad argument #1 to 'GetString' (no such item)"},
        {"wx.wxDialog(top, -1, 'd'):EndModal(wx.wxID_OK)", "the dialog is not shown modally"},
        {"local s = wx.wxBoxSizer(wx.wxVERTICAL); panel:SetSizer(s); wx.wxPanel(top):SetSizer(s)",
         "bad argument #1 to 'SetSizer' (the sizer belongs to a window or a sizer already)"},
        {"sizer:Add(sizer)", "bad argument #1 to 'Add' (a sizer cannot hold itself)"},
        {"wx.wxChoice(panel, 1, nil, nil, {'a', 2, {}})", "bad argument #5 to 'wx.wxChoice' (table of strings expected, element 3 is not a string)"},
        // A name the module lacks is named where it is read; an explicit nil is not the default.
        {"wx.wxButton(panel, wx.wxID_NO_SUCH_ID, 'x')", "wx.wxID_NO_SUCH_ID is not part of the wx module"},
        {"wx.wxButton(panel, 1, 'x', nil, nil, wx.wxBU_MISSPELT)", "wx.wxBU_MISSPELT is not part of the wx module"},
        {"wx.wxButton(panel, nil, 'x')", "bad argument #2 to 'wx.wxButton' (number expected, got nil)"},
        {"local x = dev.device_no_such_function", "dev.device_no_such_function is not part of the dev module"},
        {"wx.wxTimer(nil, nil)", "bad argument #2 to 'wx.wxTimer' (number expected, got nil)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(run(c.code), std::string("test:1: ") + c.error);
        ASSERT_EQ(owner.events.size(), 1u);
        EXPECT_EQ(owner.events[0].line, 1);
    }
}

// Drives the demo panel through its controls and judges it by the device calls the simulator
// recorded, not by what the panel shows.
TEST_F(GuiScriptTest, DemoScriptJogsAndZeroesAnAxis)
{
    std::ifstream file(DEMO_SCRIPT_FOLDER "/axis_panel.lua");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_EQ(run(text.str()), "");
    wxWindow* jog_plus = wxWindow::FindWindowByLabel("Jog +");
    wxWindow* zero = wxWindow::FindWindowByLabel("Zero");
    ASSERT_TRUE(jog_plus && zero);
    ASSERT_TRUE(wait_for([&] { return zero->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    save_screenshot(zero->GetParent(), "script_demo_axis_panel");
    // The step takes fractions, with either separator; a text that is no number moves nothing.
    wxTextCtrl* step = nullptr;
    for (wxWindow* child : zero->GetParent()->GetChildren())
        if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            step = field;
    ASSERT_NE(step, nullptr);
    const auto moved_by = [] {
        std::vector<double> distances;
        for (const SimCall& call : sim_calls())
            if (call.number == ENTRY_device_move_relative)
                distances.push_back(std::get<double>(call.inputs.at(2)));
        return distances;
    };
    sim_clear_calls();
    step->SetValue("2,5");
    click(jog_plus);
    ASSERT_TRUE(wait_for([&] { return !moved_by().empty(); }));
    EXPECT_EQ(moved_by(), std::vector<double>{2.5});
    // Each text is a near miss: digits with a tail, a hexadecimal form that Lua's tonumber would
    // read as 16, two separators, and nothing at all.
    for (const char* junk : {"12abc", "0x10", "1,5,0", ""}) {
        SCOPED_TRACE(junk);
        sim_clear_calls();
        step->SetValue(junk);
        click(jog_plus);
        ASSERT_TRUE(handle_pending_events());
        EXPECT_TRUE(moved_by().empty());
    }
    step->SetValue(" 0.25 ");
    click(jog_plus);
    ASSERT_TRUE(wait_for([&] { return !moved_by().empty(); }));
    EXPECT_EQ(moved_by(), std::vector<double>{0.25});
    click(zero);
    // Only the first set_position call is judged, and SimValue compares type as well as value: two
    // 64-bit integers and a double, 0.0.
    ASSERT_TRUE(wait_for([] {
        for (const SimCall& call : sim_calls())
            if (call.number == ENTRY_device_set_position)
                return call.inputs == std::vector<SimValue>{int64_t{0}, int64_t{0}, 0.0};
        return false;
    }));
    EXPECT_TRUE(owner.events.empty()) << owner.events.front().text;
}

// Uses Lua's debug library to reach what scripts normally cannot: a file handle is given the frame
// metatable, and finalizers are called by hand. Neither may lead the binding to treat foreign or
// released memory as a window.
TEST_F(GuiScriptTest, ForgedAndTwiceCollectedHandlesAreRefused)
{
    const char* script = R"(
local frame_class
for _, value in pairs(debug.getregistry()) do
    if type(value) == "table" and rawget(value, "__metatable") == "wxFrame" then frame_class = value end
end
assert(frame_class, "no frame metatable")
forged = io.tmpfile()
debug.setmetatable(forged, frame_class)
shown, show_error = pcall(function() return forged:Show(true) end)
forged_text = tostring(forged)
frame_class.__gc(forged)

panel = wx.wxPanel(top, 7501)
colour = wx.wxColour(1, 2, 3)
for _, value in ipairs({panel, colour}) do
    local collect = debug.getmetatable(value).__gc
    collect(value)
    collect(value)
end
panel_ok, panel_error = pcall(function() return panel:GetId() end)
)";
    ASSERT_EQ(run(script), "");
    EXPECT_EQ(global("shown"), "false");
    EXPECT_NE(global("show_error").find("wxWindow expected"), std::string::npos) << global("show_error");
    // rfind with position 0 tests for a prefix; the forged value gets the plain userdata text, not
    // that of a frame.
    EXPECT_EQ(global("forged_text").rfind("userdata: ", 0), 0u) << global("forged_text");
    EXPECT_EQ(global("panel_ok"), "false");
    EXPECT_NE(window_by_id(7501), nullptr);  // collecting a handle leaves its window alone
    // The collector now runs the finalizers once more, after the calls by hand. The second pass
    // frees the userdata, which Lua keeps through the cycle that finalizes it.
    ASSERT_EQ(run("forged, panel, colour = nil, nil, nil; collectgarbage(); collectgarbage()"), "");
}

// Here a holds z and z holds y. Adding a to z would close the ring in one step, adding a to y
// through z, so the check has to look below direct children; a ring would make Layout recurse
// without end.
TEST_F(GuiScriptTest, SizerThatWouldHoldItselfIsRefused)
{
    ASSERT_EQ(run("a, z, y = wx.wxBoxSizer(wx.wxVERTICAL), wx.wxBoxSizer(wx.wxVERTICAL), wx.wxBoxSizer(wx.wxVERTICAL)\n"
                  "z:Add(y)\na:Add(z)"),
              "");
    for (const char* code : {"z:Add(a)", "y:Add(a)"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(run(code), "test:1: bad argument #1 to 'Add' (the sizer holds this sizer already)");
    }
    EXPECT_EQ(run("a:Layout(); local panel = wx.wxPanel(top); panel:SetSizer(a); panel:Layout()"), "");
}

TEST_F(GuiScriptTest, FrameClosedByItsOwnFailingHandlerTakesTheEventNoFurther)
{
    // The error box's modal loop deletes the frame while the handler is still on the stack.
    owner.after_event = [] { wxTheApp->ProcessIdle(); };
    // The three endings raise with the frame closing, raise with it also destroyed explicitly, or
    // pass the event on. Each yields exactly one event, which runs after_event; as Skip alone
    // yields none, that case prints as well.
    for (const char* ending : {"error('x')", "frame:Destroy(); error('x')", "event:Skip()"}) {
        SCOPED_TRACE(ending);
        const std::string script = std::string("frame = wx.wxFrame(wx.NULL, wx.wxID_ANY, 'Closing')\n"
                                               "local button = wx.wxButton(frame, 7601, 'Close')\n"
                                               "button:Connect(wx.wxEVT_COMMAND_BUTTON_CLICKED, function(event)\n"
                                               "    frame:Close(true)\n    ") +
                                   ending + (std::string(ending) == "event:Skip()" ? "; print('box')" : "") +
                                   "\nend)\nframe:Show(true)";
        ASSERT_EQ(run(script), "");
        wxWeakRef<wxWindow> button(window_by_id(7601));
        ASSERT_TRUE(button);
        wxCommandEvent press(wxEVT_BUTTON, 7601);
        press.SetEventObject(button.get());
        button->ProcessWindowEvent(press);
        // No wait here: ProcessIdle in after_event has deleted the frame and its button before
        // ProcessWindowEvent returned.
        EXPECT_FALSE(button);
        EXPECT_EQ(owner.events.size(), 1u);
    }
    owner.after_event = nullptr;
}

// Start(0) is raised to 10 ms, while 25 lies above the floor and is kept.
TEST_F(GuiScriptTest, TimerRunsNoFasterThanItsFloor)
{
    ASSERT_EQ(run("timer = wx.wxTimer()\ntimer:Connect(wx.wxEVT_TIMER, function() end)\n"
                  "assert(timer:Start(0))\nzero = timer:GetInterval()\ntimer:Start(25)\nlater = timer:GetInterval()\n"
                  "timer:Stop()"),
              "");
    EXPECT_EQ(global("zero"), "10");
    EXPECT_EQ(global("later"), "25");
    // An interval past the toolkit's int is refused, not wrapped to 1,410,065,408 ms.
    for (const char* interval : {"1e10", "2^31", "0/0", "-2"}) {
        // Of these 2^31 is 2147483648, one past the largest accepted value; 0/0 is not a number,
        // so it fails every range comparison; -2 is below zero.
        SCOPED_TRACE(interval);
        EXPECT_EQ(run(std::string("timer:Start(") + interval + ")"),
                  "test:1: bad argument #1 to 'Start' (interval from 0 to 2147483647 milliseconds expected)");
    }
    // A refused Start changes nothing: the timer stays stopped and keeps the 25 ms set before.
    EXPECT_EQ(run("assert(not timer:IsRunning() and timer:GetInterval() == 25)"), "");
}

// Counts dialogs with a hook that cancels each one before it shows. The state's own count carries
// over from run to run and starts again with restart_modal_count.
TEST_F(GuiScriptTest, AChainOfModalDialogsEndsTheRunAndTheCountSpansTheStatesRuns)
{
    // The operator closes every dialog at once; the script opens the next.
    struct CloseEvery : wxModalDialogHook {
        int shown = 0;
        // Any result other than wxID_NONE makes wxWidgets skip the dialog and return that result,
        // so no modal loop runs.
        int Enter(wxDialog*) override { return ++shown, wxID_CANCEL; }
        void Exit(wxDialog*) override {}
    } operator_hook;
    operator_hook.Register();
    // Eleven questions in a row are a script's own business.
    EXPECT_EQ(run("for i = 1, 11 do wx.wxMessageBox('question ' .. i) end"), "");
    EXPECT_EQ(operator_hook.shown, 11);
    state.restart_modal_count();
    operator_hook.shown = 0;
    // Each turn opens two dialogs, so 100 are used up after 50 turns. ShowModal of turn 51 is the
    // one too many; although pcall catches its error, the run ends before opened is raised to 51.
    const char* script = R"(
opened = 0
local dialog = wx.wxDialog(top, wx.wxID_ANY, "Again")
while true do
    pcall(function() dialog:ShowModal() end)  -- a caught stop ends the run all the same
    pcall(wx.wxMessageBox, "and again")
    opened = opened + 1
end
)";
    const std::string error = run(script);
    EXPECT_NE(error.find("script stopped: it opened more than 100 modal dialogs since it was started"),
              std::string::npos)
        << error;
    EXPECT_TRUE(state.last_run_hit_limit());
    EXPECT_EQ(operator_hook.shown, MAX_MODAL_DIALOGS_PER_START);
    EXPECT_EQ(run("assert(opened == 50, opened)"), "");  // and the next run goes on
    // A dialog of a later run, a connected function's among them, is still past the count...
    EXPECT_NE(run("wx.wxMessageBox('one more')").find("more than 100 modal dialogs"), std::string::npos);
    // ...until the operator starts a script again.
    state.restart_modal_count();
    EXPECT_EQ(run("wx.wxMessageBox('one more')"), "");
    // The hook lives on this function's stack and must be unregistered before it goes out of
    // scope.
    operator_hook.Unregister();
    EXPECT_EQ(operator_hook.shown, MAX_MODAL_DIALOGS_PER_START + 1);
}
