#pragma once

#include <gtest/gtest.h>

#include <string>

#include "script/script_state.h"
#include "tests/script/script_test_owner.h"
#include "tests/support/sim_workspace.h"

class wxWindow;

// A script state with the wx module and the device module over the simulated device, as the main
// window has it; `top` is the script's handle of the test frame (the application's top window).
class GuiScriptTest : public testing::Test {
protected:
    GuiScriptTest();
    ~GuiScriptTest() override;

    // Runs code; empty when it ran, else the text of its error event.
    std::string run(const std::string& code);
    // The value of a global as Lua's tostring gives it.
    std::string global(const char* name);
    // The window of the given id below the test frame, the frame itself excluded.
    static wxWindow* window_by_id(int id);
    static void click(wxWindow* window);

    TempWorkspace workspace;
    ScriptTestOwner owner;
    ScriptState state;
};
