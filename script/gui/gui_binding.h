#pragma once

#include <vector>

#include "script/script_binding.h"

// The wx module: windows, sizers, controls, timers and the standard dialogs for scripts, under
// their wx names in the namespace table GUI_NAMESPACE (wx.wxFrame, wx.wxID_ANY, frame:Show(true)).
constexpr const char* GUI_NAMESPACE = "wx";

class GuiLuaBinding : public ScriptBinding {
public:
    GuiLuaBinding();
    void install_values(lua_State* state, int namespace_index) const override;

private:
    std::vector<ScriptFunction> function_list;
    std::vector<ScriptConstant> constant_list;
};

// The one binding object of the process, made on first use.
GuiLuaBinding& gui_binding();
// Adds the module to the process's binding list unless it is there; true when it was added.
bool gui_binding_init();
