/*
 * Drives the main frame's start-up against the simulated device library and checks both the calls
 * that reach the device and what the window shows afterwards. A test stores its settings through
 * the device first, then makes the frame and hands it the init event, so the start finds them in
 * place. The simulator's call log is the shared record: it is reset after the settings are stored,
 * so that it begins with the start's own calls. Dialogs are either forbidden by a modal hook or
 * answered by an expectation object. The frame is held by a weak reference because a failed start
 * destroys it.
 */
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "app/main_frame/main_frame.h"
#include "app/services/application_cursor.h"
#include "app/services/message_log_frame.h"
#include "app/startup/device_select_dialog.h"
#include "ui/toolkit/message_box.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "simulator/sim_control.h"
#include "simulator/sim_demo.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

// Stored as DeviceChoice, this text counts as no choice made, so the start shows the selection
// dialog.
const char* const DEFAULT_CHOICE = "<none>";
// The bytes C3 A4 are one letter in UTF-8. A start that converts the folder name to another
// encoding on its way to the device fails the comparisons with this text.
const char* const START_FOLDER = "Anlage \xC3\xA4";  // handed to the device as UTF-8

// Answers the device selection as an operator who checks one row and presses OK does; the
// window steps OK runs are the dialog's own, tested with the dialog.
class ChooseDeviceRow : public wxExpectModalBase<DeviceSelectDialog, ChooseDeviceRow> {
public:
    explicit ChooseDeviceRow(unsigned int row) : row(row) {}
    // Mutable because OnInvoked is const. It starts as true, so a dialog that was never invoked
    // also fails the check for the normal cursor.
    mutable bool cursor_was_waiting = true;

protected:
    // Runs in place of the modal loop. The data transfers that wxWidgets makes when a dialog is
    // initialised and when OK is pressed therefore have to be called by hand, one on each side of
    // the check mark.
    int OnInvoked(DeviceSelectDialog* dialog) const override
    {
        cursor_was_waiting = wait_cursor_shown();
        dialog->TransferDataToWindow();
        auto* list = dynamic_cast<wxCheckListBox*>(wxWindow::FindWindowById(10168, dialog));
        // Rows count from zero, so in a list of two rows 1 is the last that can be checked. A
        // missing list or a row past the end is reported as a failure and answered with Cancel,
        // which lets the start return.
        if (list == nullptr || row >= list->GetCount()) {
            ADD_FAILURE() << "no row " << row << " to check";
            return wxID_CANCEL;
        }
        list->Check(row);
        dialog->TransferDataFromWindow();
        return wxID_OK;
    }

private:
    unsigned int row;
};

class StartupSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        // On POSIX the path takes the bytes of the string as they are, so the directory gets the
        // same UTF-8 name that the device is given.
        std::filesystem::create_directories(configuration_folder());
    }
    void TearDown() override
    {
        // The reference is null when the frame has already been deleted, by a failed start or by
        // the test itself.
        if (frame)
            frame->Destroy();
        // Destroying a top-level window only puts it on the list of pending deletes. Handling
        // events here lets the deletion happen while the fixture's workspace still exists.
        handle_pending_events();
    }
    std::string configuration_folder() const { return workspace.path() + "/configurations/" + START_FOLDER; }
    // Settings stored beside the demo content before the start; the log then starts empty.
    void store_settings(const std::map<std::string, std::string>& main_settings)
    {
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_EQ(device_open(START_FOLDER, 0), DEVICE_OK);
        for (const auto& [key, value] : main_settings)
            device_write_setting_text(0, "Main", key.c_str(), value.c_str());
        // Takes the open and the writes above out of the log, so that the first logged call is the
        // start's own open. The stored settings outlast the reset, which the tests rely on.
        sim_reset();
    }
    // Makes the frame without starting its device session, so a test can still change the
    // simulator's answers before it calls start().
    void make_frame() { frame = make_main_frame(START_FOLDER); }
    void start()
    {
        // The handler is called directly, with no event loop in between: when start() returns, the
        // start-up has either run through or failed.
        wxInitDialogEvent event(0);
        frame->start_device_session(event);
    }
    // A start that must not show any dialog: one would fail the test instead of waiting.
    void start_without_dialog()
    {
        // The hook has no expectations, so any modal dialog counts as unexpected. It is removed at
        // the end of this function and covers nothing but the start.
        wxTestingModalHook no_dialog(__FILE__, __LINE__, __WXFUNCTION__);
        start();
    }

    // Declared first and so destroyed last: the folder outlives the other members.
    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxWeakRef<MainFrame> frame;
};

// Appends the whole group each time and keeps its order: repeated({7, 8}, 2) gives 7, 8, 7, 8, and
// zero times gives an empty sequence.
std::vector<int> repeated(std::initializer_list<int> numbers, int times)
{
    std::vector<int> sequence;
    for (int i = 0; i < times; ++i)
        sequence.insert(sequence.end(), numbers);
    return sequence;
}

}  // namespace

// Compares the complete call log with one built from groups, one or more to a start-up step. A
// call that is added, dropped or moved fails the test, so a deliberate change to the start needs
// the matching group changed here.
TEST_F(StartupSessionTest, WholeStartUpCallsTheDeviceInItsOrder)
{
    store_settings({{"DeviceChoice", "sim-unit-b"}});
    make_frame();
    start_without_dialog();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->device_opened);

    // The demo device has six items and three entries for the menu.
    constexpr int TEXT = ENTRY_device_read_setting_text, INT = ENTRY_device_read_setting_int;
    // Each item takes two calls, one for the length and one for the text. After the sixth item one
    // more length call finds the end, which makes 6 * 2 + 1 = 13 calls for a walk.
    const std::vector<int> item_walk = [] {
        std::vector<int> walk = repeated({ENTRY_device_get_item_text_length, ENTRY_device_get_item_text}, 6);
        walk.push_back(ENTRY_device_get_item_text_length);
        return walk;
    }();
    std::vector<std::vector<int>> groups = {
        {ENTRY_device_open, ENTRY_device_set_event_callback},
        item_walk,                                                // the item list
        {ENTRY_device_get_feature_flags},
        item_walk,                                                // the model text for the title
        repeated({ENTRY_device_next_entry, ENTRY_device_get_entry_info}, 3),
        {ENTRY_device_next_entry},                                // the device-entry menu
        {TEXT}, repeated({ENTRY_device_e182_iid}, 6),             // current jog step to every axis
        repeated({TEXT}, 10),                                     // the jog steps
        {TEXT}, repeated({ENTRY_device_e183_iid}, 6),             // axes factor to every axis
        repeated({TEXT}, 11), {TEXT, INT},                        // option list, file pattern, tick interval
        {INT, INT},                                               // the time limits of a script run and of a tick
        {TEXT, TEXT, ENTRY_device_e123_id, ENTRY_device_e129_id,
         ENTRY_device_e133_is},                                   // the option values and the joined list
        repeated({TEXT}, 10),                                     // recent files
        {ENTRY_device_e060_ii, TEXT, INT},                        // device state, script file, check option
        repeated({ENTRY_device_e356_ih}, 3),                      // the three device views
        {ENTRY_device_get_path_text, TEXT, ENTRY_device_e355_is, TEXT,
         ENTRY_device_set_path_text},                             // device folder and the two project paths
        {TEXT, TEXT},                                             // the device choice, before and after the selection
    };
    std::vector<int> expected;
    for (const std::vector<int>& group : groups)
        expected.insert(expected.end(), group.begin(), group.end());
    std::vector<int> called = called_entries();
    // The output lines drained at start are the live window's reads; they are left out here.
    called.erase(std::remove(called.begin(), called.end(), ENTRY_device_read_output_line), called.end());
    // The erased reads are gone from every position, so this comparison says nothing about when or
    // how often output lines are read.
    EXPECT_EQ(called, expected);

    const std::vector<SimCall> calls = entry_calls();
    EXPECT_EQ(text_input(calls[0], 0), START_FOLDER);
    EXPECT_EQ(int_input(calls[0], 1), 0);
    EXPECT_EQ(int_input(calls_of(ENTRY_device_e060_ii)[0], 1), 0);
    // The joined text has a semicolon after each word, the last one included.
    EXPECT_EQ(text_input(calls_of(ENTRY_device_e133_is)[0], 1), "Off;All;G21;G90;G17;M3;M9;G43;G54;G40;G64;T1;");
    // std::get throws when the input was recorded as another type, so this checks the type as well
    // as the value. No JogStep is stored in this test, and the step sent is then 1.
    for (const SimCall& call : calls_of(ENTRY_device_e182_iid))
        EXPECT_EQ(std::get<double>(call.inputs[2]), 1.0);
    // The set drops repeated handles: two views sharing one window would leave it with 2 entries
    // instead of 3.
    std::set<int64_t> handles;
    for (const SimCall& call : calls_of(ENTRY_device_e356_ih))
        handles.insert(int_input(call, 1));
    EXPECT_EQ(handles.size(), 3u);  // three windows of their own
    EXPECT_EQ(handles.count(0), 0u);
    const std::string project = workspace.path() + "/projects/" + START_FOLDER + "/";
    EXPECT_EQ(text_input(calls_of(ENTRY_device_e355_is)[0], 1), project + "data/data.txt");
    EXPECT_EQ(text_input(calls_of(ENTRY_device_set_path_text)[0], 1), project + "tools/tools.txt");
    EXPECT_EQ(frame->device_folder, wxString::FromUTF8(workspace.path()));

    EXPECT_TRUE(frame->poll_timer->IsRunning());
    EXPECT_EQ(frame->poll_timer->GetInterval(), 50);
    EXPECT_FALSE(frame->blink_timer->IsRunning());
    EXPECT_FALSE(frame->script_tick_timer->IsRunning());  // no main script ran
    EXPECT_EQ(frame->poll_timer->GetId(), POLL_TIMER_ID);
    EXPECT_EQ(frame->blink_timer->GetId(), BLINK_TIMER_ID);
    EXPECT_NE(frame->script_tick_timer->GetId(), wxID_ANY);  // its handler must not take every timer
    EXPECT_FALSE(wait_cursor_shown());
    // Message boxes are recorded and not shown, so a complaint made during the start would go
    // unnoticed without this check.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StartupSessionTest, PagesNotShownAtStartArriveWithTheStartStepInTheirPlaces)
{
    store_settings({{"DeviceChoice", "sim-unit-a"}});
    make_frame();
    start_without_dialog();
    ASSERT_TRUE(frame);
    // Pages are compared after the pending events, since layout may still be under way when the
    // start returns.
    handle_pending_events();
    const std::pair<int, std::vector<wxString>> notebooks[] = {
        {ID_MAIN_NOTEBOOK, {"Positions", "Commands", "Device view", "Signals"}},
        {ID_LOWER_NOTEBOOK, {"File", "Options", "Progress", "Jog"}}};
    for (const auto& [id, captions] : notebooks) {
        auto* notebook = wxStaticCast(frame->FindWindow(id), wxNotebook);
        std::vector<wxString> shown;
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
            shown.push_back(notebook->GetPageText(page));
            // A page that was added but not laid out would keep a size different from that of the
            // page on show.
            EXPECT_EQ(notebook->GetPage(page)->GetSize(), notebook->GetCurrentPage()->GetSize()) << page;
        }
        EXPECT_EQ(shown, captions);
    }
    // The start step's own writes and the first poll reach controls on those pages.
    EXPECT_EQ(frame->jog_step_label->GetLabel(), "1.0000");
    sim_set_state(3, "Moving");
    // The poll handler is called with an event made by hand, so the test does not have to wait for
    // the 50 ms timer.
    wxTimerEvent tick(*frame->poll_timer);
    frame->on_poll_timer(tick);
    EXPECT_EQ(frame->state_texts[0]->GetValue(), "Moving");
}

TEST_F(StartupSessionTest, FailedOpenRestoresTheCursorTellsTheOperatorAndDestroysTheFrame)
{
    // Static, because the lambda below captures nothing and can still use variables with static
    // storage.
    static bool waiting_at_message;
    static bool library_present;
    // Replaces the shower for the length of this test. Inside the lambda EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    const MessageBoxShower previous = set_message_box_shower([](const wxString& message, const wxString& caption, long style,
                                                                 wxWindow* parent) {
        waiting_at_message = wait_cursor_shown();
        EXPECT_TRUE(message.StartsWith("The device could not be opened.\n\nFolder: Anlage \u00e4\n")) << message;
        EXPECT_TRUE(message.Contains(library_present ? "status 3" : "could not be loaded")) << message;
        EXPECT_EQ(caption, "Device start");
        EXPECT_EQ(style, wxOK | wxCENTRE);
        EXPECT_EQ(parent, nullptr);
        return wxOK;
    });
    std::filesystem::remove(workspace.path() + "/libmotionctl.so");
    // The pass without the library has to come first: the link was removed just above, and the
    // second pass puts it back.
    for (const bool with_library : {false, true}) {
        SCOPED_TRACE(with_library ? "device refuses" : "no device library");
        sim_reset();
        if (with_library) {
            workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
            // The open now fails with a status of its own, and the message has to quote that
            // number instead of the loading failure.
            sim_preset_status(ENTRY_device_open, 3);
        }
        // Set to true before each start, so that a message which never appeared fails the check
        // below instead of passing with an old value.
        waiting_at_message = true;
        library_present = with_library;
        make_frame();
        start();
        EXPECT_FALSE(frame->device_opened);
        EXPECT_FALSE(waiting_at_message);
        EXPECT_FALSE(wait_cursor_shown());
        EXPECT_FALSE(frame->poll_timer);  // nothing of the start-up ran
        if (with_library) {
            EXPECT_EQ(called_entries(), std::vector<int>{ENTRY_device_open});  // nothing after the open
        }
        // The frame destroys itself, and the weak reference turns null once the deletion has
        // happened in some later round of events. It must be gone before the next pass, where
        // make_frame() overwrites the reference.
        EXPECT_TRUE(wait_for([&] { return !frame; }));
    }
    // Puts the earlier shower back, so that no later message runs into this test's expectations.
    // The test uses EXPECT throughout, since a failing ASSERT would leave it before this line.
    set_message_box_shower(previous);
}

TEST_F(StartupSessionTest, SelectionDialogOnlyWhileNoDeviceIsChosen)
{
    // Already chosen: no dialog, and the choice counts as made.
    store_settings({{"DeviceChoice", "sim-unit-a"}});
    make_frame();
    start_without_dialog();
    EXPECT_TRUE(frame->device_choice_made);
    EXPECT_TRUE(calls_of(ENTRY_device_e140_i).empty());
    // The frame goes before the next simulator reset, so that its running poll timer cannot add
    // calls to the log of the next start.
    frame->Destroy();
    handle_pending_events();

    // Not chosen yet: the dialog is shown after the rest of the start-up, with the normal cursor.
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "a device is chosen" : "the dialog is cancelled");
        sim_reset();
        store_settings({{"DeviceChoice", DEFAULT_CHOICE}});
        make_frame();
        // Row 1 is the second one in the list, sim-unit-b, which is the text the stored choice is
        // compared with below.
        ChooseDeviceRow choose_second(1);
        if (choose) {
            // wxTEST_DIALOG also fails when the expected dialog does not appear, so both passes
            // prove that it was shown.
            wxTEST_DIALOG(start(), choose_second);
        } else {
            wxTEST_DIALOG(start(), wxExpectDismissableModal<DeviceSelectDialog>(wxID_CANCEL));
        }
        EXPECT_EQ(frame->device_choice_made, choose);
        EXPECT_TRUE(frame->poll_timer->IsRunning());  // everything before the dialog ran
        if (choose) {
            EXPECT_FALSE(choose_second.cursor_was_waiting);
            // The write made by store_settings was reset out of the log, so the one left belongs
            // to the dialog. Inputs count from zero as index, section, key and value, which puts
            // the chosen device at 3.
            const std::vector<SimCall> stored = calls_of(ENTRY_device_write_setting_text);
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(text_input(stored[0], 3), "sim-unit-b");
        }
        frame->Destroy();
        handle_pending_events();
    }
}

TEST_F(StartupSessionTest, WindowShowsWhatTheDeviceDescribes)
{
    store_settings({{"DeviceChoice", "sim-unit-a"},
                    {"RecentFile1", "/data/first.txt"},
                    {"RecentFile2", "/data/zweite D\xC3\xA4tei.txt"},
                    {"JogStep", "10"}});
    make_frame();
    start_without_dialog();

    EXPECT_EQ(frame->GetTitle(), "Operator station - SIM-6 six-axis simulator");
    EXPECT_EQ(frame->device_description_texts[0], "service@example.org");
    EXPECT_EQ(frame->device_description_texts[1], "https://example.org/simulated-motion-device");
    EXPECT_EQ(frame->device_description_texts[2], "SIM-6 six-axis simulator");
    ASSERT_TRUE(frame->device_picture.IsOk());
    EXPECT_EQ(frame->device_picture.GetSize(), wxSize(SIM_PICTURE_WIDTH, SIM_PICTURE_HEIGHT));
    // Reading one pixel shows that the colour channels kept their order: with red and blue
    // exchanged this would be 30, 150, 240.
    const wxImage picture = frame->device_picture.ConvertToImage();
    EXPECT_EQ(wxColour(picture.GetRed(48, 20), picture.GetGreen(48, 20), picture.GetBlue(48, 20)),
              wxColour(240, 150, 30));  // the carriage

    // Jog steps, axes factor and lists from the device settings.
    EXPECT_EQ(frame->jog.steps(), (std::vector<double>{0.01, 0.1, 1, 10, 100, 0.01, 0.1, 1, 10, 100}));
    // The stored step 10 occurs twice in the list, at 3 and at 8. The first place is the one
    // selected.
    EXPECT_EQ(frame->jog.step_index(), 3);
    EXPECT_EQ(frame->jog_step_label->GetLabel(), "10.0000");
    EXPECT_EQ(frame->axes_factor_text->GetValue(), "5");
    // The slider counts in tenths of the factor: 5 stands at 50.
    EXPECT_EQ(frame->axes_factor_slider->GetValue(), 50);
    ASSERT_EQ(frame->option_text_list.size(), 13u);
    EXPECT_EQ(frame->option_text_list[2], "G21");
    EXPECT_EQ(frame->open_file_pattern, "*.txt;*.nc");
    EXPECT_EQ(frame->script_run.tick_interval, 100);

    // The device-entry menu sits at position 2 with the visible entries.
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 5u);
    EXPECT_EQ(bar->GetMenu(2), frame->device_entry_menu);
    EXPECT_EQ(bar->GetMenuLabel(2), "&Device");
    // The walk goes over three entries, but two of them get a menu item. An item's id carries the
    // entry's number and not its position, so the item at position 0 has the base plus 1.
    ASSERT_EQ(frame->device_entry_menu->GetMenuItemCount(), 2u);
    EXPECT_EQ(frame->device_entry_menu->FindItemByPosition(0)->GetId(), DEVICE_MENU_ID_BASE + 1);
    EXPECT_EQ(frame->device_entry_menu->FindItemByPosition(0)->GetItemLabelText(), "Probe cycle");
    EXPECT_EQ(frame->device_entry_menu->FindItemByPosition(1)->GetId(), DEVICE_MENU_ID_BASE + 2);

    // The recent files are the second item of the file menu.
    ASSERT_NE(frame->recent_files_menu, nullptr);
    EXPECT_EQ(frame->file_menu->FindItemByPosition(1)->GetSubMenu(), frame->recent_files_menu);
    ASSERT_EQ(frame->recent_files_menu->GetMenuItemCount(), 2u);
    // The ids count from zero while the setting names count from one, so RecentFile2 has the base
    // plus 1.
    EXPECT_EQ(frame->recent_file_menu_items[1]->GetId(), RECENT_FILE_ID_BASE + 1);
    EXPECT_EQ(frame->recent_file_menu_items[1]->GetItemLabelText(), wxString::FromUTF8("/data/zweite D\xC3\xA4tei.txt"));

    ASSERT_TRUE(handle_pending_events());
    save_screenshot(frame, "started_main_window");
}

TEST_F(StartupSessionTest, RunTimeMenuCommandsReachTheDevice)
{
    store_settings({{"DeviceChoice", "sim-unit-a"}, {"RecentFile1", "/data/first.txt"}});
    make_frame();
    start_without_dialog();

    // Drops the calls of the start, so the comparisons below see just what the menu commands
    // cause.
    sim_clear_calls();
    wxUpdateUIEvent update(DEVICE_MENU_ID_BASE + 2);
    frame->ProcessWindowEvent(update);
    // GetSetEnabled is true only after a handler has called Enable on the event. It tells an
    // answer apart from the event's initial state.
    EXPECT_TRUE(update.GetSetEnabled() && update.GetEnabled());
    wxCommandEvent entry(wxEVT_MENU, DEVICE_MENU_ID_BASE + 2);
    frame->ProcessWindowEvent(entry);
    // The owner window has to be named before the entry is selected, so the order of the two calls
    // is part of the check.
    ASSERT_EQ(called_entries(), (std::vector<int>{ENTRY_device_set_owner_window, ENTRY_device_select_by_index}));
    EXPECT_NE(int_input(entry_calls()[0], 1), 0);  // the frame's own window
    EXPECT_EQ(int_input(entry_calls()[1], 1), 2);  // the entry number

    sim_clear_calls();
    wxCommandEvent recent(wxEVT_MENU, RECENT_FILE_ID_BASE);
    frame->ProcessWindowEvent(recent);
    ASSERT_EQ(called_entries(), (std::vector<int>{ENTRY_device_e053_i, ENTRY_device_e111_is}));
    EXPECT_EQ(text_input(entry_calls()[1], 1), "/data/first.txt");
}

TEST_F(StartupSessionTest, NoDeviceEntryMenuWhenTheDeviceListsNoEntries)
{
    store_settings({{"DeviceChoice", "sim-unit-a"}});
    sim_preset_status(ENTRY_device_next_entry, 1);  // the enumeration ends at once
    make_frame();
    start_without_dialog();
    EXPECT_EQ(frame->device_entry_menu, nullptr);
    // One menu fewer than with entries: no empty device menu stays in the bar.
    EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 4u);
    EXPECT_EQ(frame->recent_files_menu, nullptr);  // no recent files either
}

// The presets make each step of both walks succeed in the same way, so a walk can end only at a
// bound of its own. Without that bound the start would not return and this test would hang.
TEST_F(StartupSessionTest, ListsThatNeverEndStopAtTheirBoundAndTheLogSaysSo)
{
    store_settings({{"DeviceChoice", "sim-unit-a"}});
    sim_preset_output_int(ENTRY_device_next_entry, 0, 7);  // the entry walk: always "another follows", always entry 7
    sim_preset_status(ENTRY_device_next_entry, 0);
    sim_preset_output_int(ENTRY_device_get_item_text_length, 0, 0);   // the item walk: every index has an empty text
    sim_preset_status(ENTRY_device_get_item_text_length, 0);
    make_frame();
    start_without_dialog();
    ASSERT_NE(frame->log_window, nullptr);
    const wxArrayString lines = frame->log_window->message_list->GetStrings();
    // Looks for the text anywhere in a line, so whatever else a log line holds does not matter.
    const auto logged = [&](const char* text) {
        return std::any_of(lines.begin(), lines.end(), [&](const wxString& line) { return line.Contains(text); });
    };
    EXPECT_TRUE(logged("entry list did not end"));
    EXPECT_TRUE(logged("item list did not end"));
}
