/*
 * Builds a script state over the simulated device for each test and tears down the windows its
 * scripts opened. Tests send code through run, which turns a failure into the text of the last
 * event the owner received, and read results back with global. Clicks go through real pointer
 * input and the event queue, so windows must be on screen first.
 */
#include "tests/script/gui/gui_script_fixture.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "device/device_api_binding.h"
#include "script/gui/gui_binding.h"
#include "simulator/sim_control.h"
#include "tests/support/wx_test_support.h"

GuiScriptTest::GuiScriptTest()
{
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    gui_binding_init();  // the main window's order: the wx module before the device module
    device_api_binding_init();
    state = ScriptState(&owner, 1);
    EXPECT_EQ(run("top = wx.wxGetApp():GetTopWindow()\nassert(top)"), "");
    sim_clear_calls();
}

GuiScriptTest::~GuiScriptTest()
{
    state.close();
    // Windows the script left open go with the test.
    for (wxWindow* window : wxTopLevelWindows)
        if (window != g_test_frame)
            window->Destroy();
    // The test frame outlives the test, so only its children go; pending events then let the
    // deferred deletion of the other frames take place.
    g_test_frame->DestroyChildren();
    handle_pending_events();
}

std::string GuiScriptTest::run(const std::string& code)
{
    owner.events.clear();
    if (state.run_string(code, "=test") == 0)
        return "";
    return owner.events.empty() ? std::string("no error event") : owner.events.back().text;
}

std::string GuiScriptTest::global(const char* name)
{
    lua_State* lua = state.lua();
    lua_getglobal(lua, name);                      // push the global
    // luaL_tolstring pushes its result above the global, hence the two pops; the text is copied
    // before them.
    const std::string text = luaL_tolstring(lua, -1, nullptr);  // push its text
    lua_pop(lua, 2);                               // pop both
    return text;
}

wxWindow* GuiScriptTest::window_by_id(int id)
{
    for (wxWindow* top : wxTopLevelWindows)
        if (wxWindow* found = top->FindWindow(id); found && found != top)
            return found;
    return nullptr;
}

void GuiScriptTest::click(wxWindow* window)
{
    wxUIActionSimulator input;
    EXPECT_TRUE(move_pointer(input, window->GetScreenRect().GetPosition() + wxPoint(5, 5)));
    handle_pending_events();
    input.MouseClick();
    handle_pending_events();
}
