// What the reference page says of each device function: its arguments, its results and, for the
// entries whose role is known, what it does.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "device/device_api_binding.h"
#include "device/device_entry_table.h"
#include "device/device_script_folder.h"
#include "device/device_script_functions.h"
#include "device/device_script_reference.h"
#include "script/script_state.h"
#include "tests/script/script_test_owner.h"

namespace {

std::map<std::string, ScriptFunctionNote> notes_by_name()
{
    std::map<std::string, ScriptFunctionNote> notes;
    for (const ScriptFunctionNote& note : device_script_reference_notes().functions)
        notes[note.name] = note;
    return notes;
}

struct NoteCase {
    const char* name;
    const char* arguments;
    const char* results;
};

const NoteCase NOTE_CASES[] = {
    {"device_jog_start", "device: integer, axis: integer, speed: number", "status"},
    {"device_get_position", "device: integer, axis: integer", "value: number, status"},
    {"device_e012_ii_to_iiii", "device: integer, integer", "integer, integer, integer, integer, status"},
    {"device_e145_h_to_ssii", "handle", "string, string, integer, integer, status"},
    {"device_e304_h_to_issi", "handle", "integer, string, string, integer, status"},
    {"device_get_item_text", "device: integer, index: integer, unused: string", "text: string, status"},
    {"device_get_state_text", "device: integer, code: whole number", "status"},
    {"device_read_setting_text", "device: integer, section: string, key: string, default: string",
     "value: string, status"},
    {"device_read_setting_double", "device: integer, section: string, key: string, default: integer",
     "value: number, status"},
    {"device_next_child", "object: handle, cursor: handle", "next: handle, status"},
    {"device_next_object", "device: integer, kind: integer, cursor: handle", "next: integer, status"},
    {"device_e246_ip", "device: integer", "status"},
    {"device_get_feature_flags", "device: integer", "flags: number, status"},
    {"device_e372_i_to_b", "device: integer", "boolean, status"},
    {"device_e375_iuu", "device: integer, unsigned integer, unsigned integer", "status"},
    {"configuration_folder", "", "path: string"},
};

}  // namespace

TEST(DeviceScriptReference, EveryFunctionSaysItsArgumentsAndResults)
{
    const std::map<std::string, ScriptFunctionNote> notes = notes_by_name();
    EXPECT_EQ(device_script_reference_notes().space, DEVICE_API_NAMESPACE);
    for (const ScriptFunction& function : device_script_functions()) {
        SCOPED_TRACE(function.name);
        ASSERT_EQ(notes.count(function.name), 1u);
        EXPECT_FALSE(notes.at(function.name).results.empty());
    }
    EXPECT_EQ(notes.size(), device_script_functions().size());
    for (const NoteCase& c : NOTE_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(notes.count(c.name), 1u);
        EXPECT_EQ(notes.at(c.name).arguments, c.arguments);
        EXPECT_EQ(notes.at(c.name).results, c.results);
    }
}

TEST(DeviceScriptReference, EntriesWithRoleNamesSayWhatTheyDoAndNoOtherGuesses)
{
    const std::map<std::string, ScriptFunctionNote> notes = notes_by_name();
    for (const DeviceEntryRow& row : DEVICE_ENTRY_ROWS) {
        if (row.use != DeviceEntryUse::SCRIPT)
            continue;
        SCOPED_TRACE(row.name);
        const bool generic = std::string(row.name).rfind("device_e", 0) == 0 && std::isdigit(row.name[8]);
        EXPECT_EQ(notes.at(row.name).summary.empty(), generic);
    }
}

TEST(DeviceScriptReference, ScriptsFindTheConfigurationFolder)
{
    device_api_binding_init();
    ScriptTestOwner owner;
    ScriptState state(&owner, 1);
    ASSERT_EQ(state.run_string("assert(dev.configuration_folder() == '')", "=c"), 0);
    device_script_set_configuration_folder(state.lua(), "/work/configurations/demo");
    EXPECT_EQ(state.run_string("assert(dev.configuration_folder() == '/work/configurations/demo')\n"
                               "assert(require('dev') == dev)",
                               "=c"),
              0)
        << (owner.events.empty() ? "" : owner.events[0].text);
}
