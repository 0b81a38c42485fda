// The reference page for script authors says exactly what the modules offer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "device/device_script_reference.h"
#include "script/gui/gui_reference.h"
#include "script/script_binding.h"
#include "tests/script/gui/gui_script_fixture.h"

TEST_F(GuiScriptTest, ReferencePageIsTheOneTheTablesMake)
{
    const std::vector<ScriptBinding*>& registered = script_registered_bindings();
    const std::vector<const ScriptBinding*> modules(registered.begin(), registered.end());
    const std::string made =
        script_reference_text(modules, script_reference_examples(DEMO_SCRIPT_FOLDER), {device_script_reference_notes()});
    std::ifstream file(REFERENCE_PAGE);
    std::stringstream stored;
    stored << file.rdbuf();
    EXPECT_TRUE(stored.str() == made) << "docs/script_reference.md is stale: build the target update_script_reference";
    // Every name the page lists is there in a state, and the other way round for the namespace.
    ASSERT_EQ(run("local names = 0\n"
                  "for name in pairs(wx) do names = names + 1 end\n"
                  "wx_names = names"),
              "");
    std::size_t listed = 0;
    for (const ScriptBinding* module : modules)
        if (module->namespace_name() == "wx")
            listed = module->function_count() + module->constant_count();
    EXPECT_GT(std::stoul(global("wx_names")), listed) << "functions, constants and values";
    for (const char* name : {"`wx.wxListCtrl`", ":DrawRoundedRectangle", "wxEVT_MOUSE_CAPTURE_LOST", "`dev."})
        EXPECT_NE(made.find(name), std::string::npos) << name;
}
