/*
 * Checks the main window's decision logic without creating a window or loading a device. Plain
 * values go in and results are compared: flag sets for the command rules, texts for the command
 * history, paths for the recent list, status codes for load messages and colours for greyed
 * buttons. The history tests depend on the order of calls, since its entries and browsing index
 * carry over from one step to the next. The other checks mostly run through tables whose rows are
 * named in the failure trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/main_frame/coloured_button.h"
#include "app/main_frame/command_history.h"
#include "app/main_frame/command_rules.h"
#include "app/main_frame/loaded_files.h"
#include "ui/toolkit/main_window_ids.h"

namespace {

// Sets the busy flag together with the code, because several rules need both. The device_open flag
// keeps its default, which the stop-all row for a closed device relies on.
CommandUiState busy_in(int32_t code)
{
    CommandUiState state;
    state.device_busy_flag = true;
    state.device_state_code = code;
    return state;
}

// A device has been chosen but is not busy, the one combination in the table that enables the
// settings menu.
CommandUiState idle_chosen()
{
    CommandUiState state;
    state.device_choice_made = true;
    return state;
}

CommandUiState open_device()
{
    CommandUiState state;
    state.device_open = true;
    return state;
}

// An empty optional means that no rule covers the id, which is a different answer from false, a
// rule that disables the command.
struct RuleCase {
    const char* name;
    int id;
    CommandUiState state;
    std::optional<bool> enabled;
};

std::vector<RuleCase> rule_cases()
{
    // Each state changes as little as possible from the default, so a failing row points at the
    // flag responsible.
    CommandUiState rows;
    rows.list_has_rows = true;
    CommandUiState loaded;
    loaded.file_loaded = true;
    CommandUiState described;
    described.aux_library_described = true;
    // Busy with code 0: the module list has to be refused on the flag alone.
    CommandUiState busy_idle_code = busy_in(0);
    // The reverse case, a code without the busy flag. It is enough to refuse script editing, yet
    // it does not enable the red command, which accepts code 2 only while busy.
    CommandUiState state_code_set;
    state_code_set.device_state_code = 2;
    // Start and the red command take opposite codes while busy: start is enabled in 0 and 207 but
    // not in 2, the red command in 2 but not in 0. A new rule needs a row for each side of its
    // condition.
    return {
        {"clear menu without rows", ID_CLEAR_LOADED_MENU, {}, false},
        {"clear menu with rows", ID_CLEAR_LOADED_MENU, rows, true},
        {"device choice when idle", ID_DEVICE_SELECT_MENU, {}, true},
        {"module list while busy", ID_MODULE_LIST_MENU, busy_idle_code, false},
        {"edit script with a state code", ID_EDIT_SCRIPT_MENU, state_code_set, false},
        {"settings idle without a device", ID_SETTINGS_MENU, {}, false},
        {"settings idle with a device", ID_SETTINGS_MENU, idle_chosen(), true},
        {"settings busy with a device", ID_SETTINGS_MENU, [] { auto s = idle_chosen(); s.device_busy_flag = true; return s; }(), false},
        {"channel button while busy", ID_CHANNEL_BUTTON_2, busy_in(5), true},
        {"axes command when not busy", ID_AXES_COMMAND_BUTTON_A, {}, false},
        {"third group while busy", ID_THIRD_GROUP_BUTTON, busy_in(0), true},
        {"plain command while busy", ID_PLAIN_COMMAND_BUTTON, busy_in(4), true},
        {"progress without a file", ID_PROGRESS_BUTTON, {}, false},
        {"second progress with a file", ID_PROGRESS_BUTTON_2, loaded, true},
        {"start in state 0", ID_START_BUTTON, busy_in(0), true},
        {"start in state 207", ID_START_BUTTON, busy_in(207), true},
        {"start in state 2", ID_START_BUTTON, busy_in(2), false},
        {"start in state 202", ID_START_BUTTON, busy_in(202), false},
        {"start when not busy", ID_START_BUTTON, {}, false},
        // Stop all is never refused while the device is open: axes move before it is started.
        {"stop all on an open device not started", ID_STOP_ALL_BUTTON, open_device(), true},
        {"stop all open in state 4", ID_STOP_ALL_BUTTON, [] { auto s = busy_in(4); s.device_open = true; return s; }(), true},
        {"stop all on a closed device", ID_STOP_ALL_BUTTON, busy_in(2), false},
        {"red command in state 0", ID_RED_COMMAND_BUTTON, busy_in(0), false},
        {"red command in state 4", ID_RED_COMMAND_BUTTON, busy_in(4), false},
        {"red command in state 2", ID_RED_COMMAND_BUTTON, busy_in(2), true},
        {"red command when not busy", ID_RED_COMMAND_BUTTON, state_code_set, false},
        {"aux library undescribed", ID_AUX_LIBRARY_MENU, {}, false},
        {"aux library described", ID_AUX_LIBRARY_MENU, described, true},
        {"an id without a rule", ID_BLINK_BUTTON, busy_in(0), std::nullopt},
    };
}

}  // namespace

TEST(CommandRules, EnabledStatesFollowTheFlagsAndStateCodes)
{
    for (const RuleCase& c : rule_cases()) {
        SCOPED_TRACE(c.name);
        // Compares optionals, so a missing rule does not pass for a disabled command.
        EXPECT_EQ(command_enabled(c.id, c.state), c.enabled);
    }
}

TEST(CommandHistory, SubmitKeepsOneEntryPerTextAndSendsOnlyText)
{
    // The result of submit says whether there is a text to send, not whether an entry was added:
    // the repeated command returns true and adds nothing, while the first empty text returns false
    // and is stored.
    CommandHistory history;
    EXPECT_TRUE(history.submit("G0 X1"));
    EXPECT_TRUE(history.submit("G0 X1"));  // sent again, kept once
    EXPECT_FALSE(history.submit(""));      // nothing sent, one empty entry
    EXPECT_FALSE(history.submit(""));
    EXPECT_TRUE(history.submit("g0 x1"));  // exact comparison
    // Five submissions leave three entries in order of first use. The temporary vector lives until
    // the end of the statement, long enough for the array to copy its texts.
    EXPECT_EQ(history.entries, wxArrayString(3, std::vector<wxString>{"G0 X1", "", "g0 x1"}.data()));
    EXPECT_EQ(history.index, 0u);  // submitting does not move the browser
}

TEST(CommandHistory, BrowsingStepsAndStopsAtTheEnds)
{
    CommandHistory history;
    for (const char* text : {"a", "b", "c"})
        history.submit(text);
    const wxString* shown = history.previous();  // at 0: stays, shows entry 0
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, "a");
    EXPECT_EQ(history.index, 0u);
    // From index 0 the three steps give b at 1, c at 2 and then a null pointer, noted as "(kept)",
    // with the index left at 2.
    std::vector<wxString> seen;
    for (int i = 0; i < 3; ++i) {
        shown = history.next();
        seen.push_back(shown ? *shown : "(kept)");
    }
    EXPECT_EQ(seen, (std::vector<wxString>{"b", "c", "(kept)"}));
    EXPECT_EQ(history.index, 2u);
    ASSERT_NE(history.previous(), nullptr);
    EXPECT_EQ(history.index, 1u);
    ASSERT_NE(history.previous(), nullptr);  // from 1 straight to 0
    EXPECT_EQ(history.index, 0u);
}

TEST(CommandHistory, NextOverAnEmptyHistoryThenPreviousShowsTheNewestEntry)
{
    CommandHistory history;
    EXPECT_EQ(history.next(), nullptr);
    // With no entries the last index is 0 - 1, which wraps round to the largest 32-bit value.
    EXPECT_EQ(history.index, UINT32_MAX);  // the end, computed unsigned
    EXPECT_EQ(history.previous(), nullptr);
    EXPECT_EQ(history.index, 0u);

    // Wraps the index again, and submitting does not move it, so it lies far past the two new
    // entries. Stepping back must land on the last entry, b, instead of counting down from there.
    EXPECT_EQ(history.next(), nullptr);
    history.submit("a");
    history.submit("b");
    const wxString* shown = history.previous();  // not stuck past the end
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, "b");
}

TEST(RecentFiles, NewPathsGoFirstKnownOnesStayAndTheOldestDropsAtTen)
{
    wxArrayString recent;
    // Each new path goes to the front, so afterwards index 0 holds /f10 and index 9 holds /f1.
    for (int i = 1; i <= 10; ++i)
        remember_recent_file(recent, wxString::Format("/f%d", i));
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent[0], "/f10");
    EXPECT_EQ(recent[9], "/f1");

    const wxArrayString before = recent;
    // This path sits in the middle, at index 5, so moving it to the front would show in the
    // comparison.
    remember_recent_file(recent, "/f5");
    EXPECT_EQ(recent, before);  // a known path keeps the order

    remember_recent_file(recent, "/f11");
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent[0], "/f11");
    EXPECT_EQ(recent[9], "/f2");  // the oldest went
    EXPECT_EQ(recent.Index("/f1"), wxNOT_FOUND);
}

TEST(LoadMessages, EveryStatusHasItsMessage)
{
    // names_file says whether the message must contain the path, and also is a fragment that tells
    // this status from the others.
    struct Case {
        DeviceStatus status;
        bool names_file;
        const char* also;
    };
    // Statuses without a wording of their own show their number, for positive values too. Only -18
    // leaves the path out.
    const Case cases[] = {
        {-5, true, "not found"},   {-6, true, "folder"},  {-7, true, "runs"},
        {-8, true, "read"},        {-9, true, "accept"},  {-18, false, "no rows"},
        {-3, true, "status -3"},   {-13, true, "status -13"}, {7, true, "status 7"},
    };
    EXPECT_TRUE(load_failure_message(DEVICE_OK, "/x/a.txt").empty());
    std::vector<wxString> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The path contains a space and must appear in the message unchanged.
        const wxString message = load_failure_message(c.status, "/x/a b.txt");
        EXPECT_EQ(message.Contains("/x/a b.txt"), c.names_file) << message;
        EXPECT_TRUE(message.Contains(c.also)) << message;
        seen.push_back(message);
    }
    // std::unique only finds equal neighbours, so the messages are sorted first.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());  // one message per status
}

TEST(TypedFiles, TypesBecomeDialogEntriesWithoutATrailingSeparator)
{
    // Each type gives a description and a pattern, as wx file dialogs expect them. The closing bar
    // of the input must not produce an empty third entry, so both spellings give the same text.
    EXPECT_EQ(typed_file_types("dxf|svg|"), "DXF files (*.dxf)|*.dxf|SVG files (*.svg)|*.svg");
    EXPECT_EQ(typed_file_types("dxf|svg"), "DXF files (*.dxf)|*.dxf|SVG files (*.svg)|*.svg");
    EXPECT_EQ(typed_file_types(""), "");
}

TEST(ColouredButton, TheGreyedColourHasNoHueAndStaysNearTheFace)
{
    const wxColour face(240, 240, 240);
    struct Case {
        const char* name;
        wxColour colour;
        int grey;
    };
    // The expected greys fit three quarters of the face plus a quarter of the colour's brightness:
    // black gives 240 * 3 / 4 = 180, and yellow, with a brightness of about 226, adds 56 to reach
    // 236.
    const Case cases[] = {
        {"yellow", wxColour(255, 255, 0), 236},  // bright colours grey light
        {"red", wxColour(255, 0, 0), 199},        // dark ones a little darker, the label still reads
        {"green", wxColour(0, 255, 0), 217},
        {"black", wxColour(0, 0, 0), 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Equal channels mean that no hue is left on a neutral face.
        EXPECT_EQ(greyed_colour(c.colour, face), wxColour(c.grey, c.grey, c.grey));
    }
    // The red channel follows the face's own red: 250 gives 244 where 240 gave 236 for the same
    // yellow.
    EXPECT_EQ(greyed_colour(wxColour(255, 255, 0), wxColour(250, 240, 230)).Red(), 244);  // the face's tint stays
}
