/*
 * Drives the message log window against the simulated device and checks its tools, saving and
 * stored geometry. The fixture builds the window hidden, and each test decides when it is shown,
 * because the first showing is what applies the stored geometry. Commands are sent to the window
 * as events, while the file chooser is replaced by one that answers from a fixture field. Geometry
 * goes through the device's settings, so tests seed it before creating the window and read it back
 * once pending events have run.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/listbox.h>
#include <wx/toolbar.h>

#include "app/services/message_log_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_entries.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

const char* const SECTION = "LogWindow";
// The order is shared by both geometry helpers: {120, 140, 420, 310, 1} means x 120, y 140, width
// 420, height 310, on top.
const char* const KEYS[5] = {"x", "y", "width", "height", "ontop"};

class MessageLogFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        sim_reset();
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    }
    void TearDown() override
    {
        // Destroying a top-level window only queues its deletion, so the events below have to run
        // before the fixture's members go away. A test that destroys the window itself must reset
        // the pointer, or it would be destroyed twice.
        if (log != nullptr)
            log->Destroy();
        handle_pending_events();
    }
    MessageLogFrame* make_log()
    {
        log = new MessageLogFrame(g_test_frame, "Device messages", wxSize(400, 300));
        // The path is read when the save runs, not here, so a test can set it after creating the
        // window. An empty path answers false, which stands for a cancelled dialog.
        log->set_save_path_chooser([this](wxWindow& parent, wxString& path) {
            EXPECT_EQ(&parent, log);
            path = chosen_path;
            return !chosen_path.empty();
        });
        return log;
    }
    void store_geometry(const int32_t (&values)[5])
    {
        for (int k = 0; k < 5; ++k)
            device_write_setting_int(0, SECTION, KEYS[k], values[k]);
    }
    std::vector<int32_t> stored_geometry()
    {
        std::vector<int32_t> values;
        for (const char* key : KEYS) {
            // -99 is both the start value and the default, so a key that was never stored shows up
            // as -99 in a failed comparison.
            int32_t value = -99;
            device_read_setting_int(0, SECTION, key, &value, -99);
            values.push_back(value);
        }
        return values;
    }
    // The event goes straight to the window's handlers, past the button or tool. It therefore
    // works on a hidden window and does not depend on the control being enabled.
    void command(int id, wxEventType type = wxEVT_BUTTON)
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(log);
        log->ProcessWindowEvent(event);
    }
    wxString in_workspace(const char* name) const { return wxString::FromUTF8(workspace.path()) + "/" + name; }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    MessageLogFrame* log = nullptr;
    wxString chosen_path;
};

std::string file_bytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    char buffer[256];
    size_t count = 0;
    while (file.IsOpened() && (count = file.Read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, count);
    return bytes;
}

}  // namespace

TEST_F(MessageLogFrameTest, ToolsSwitchDeviceMessagesAndShowTheState)
{
    make_log();
    EXPECT_EQ(log->GetId(), ID_MESSAGE_LOG_FRAME);
    EXPECT_FALSE(log->IsShown());
    // Compared as a whole, so one style bit gained or lost fails here. It must come before the
    // stay-on-top step, which changes the style.
    EXPECT_EQ(log->GetWindowStyleFlag(), 0x20001840);
    log->Show();
    wxToolBar* tools = log->GetToolBar();
    ASSERT_NE(tools, nullptr);
    // Runs the update handlers at once instead of waiting for an idle pass. Without it the tool
    // states below could be stale.
    log->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(tools->GetToolState(ID_MESSAGE_LOG_MESSAGES_OFF));  // off from the start
    EXPECT_FALSE(tools->GetToolState(ID_MESSAGE_LOG_MESSAGES_ON));
    // The window says that messages are off, so an empty list is not taken for a quiet device.
    wxWindow* off_note = log->FindWindow(ID_MESSAGE_LOG_OFF_NOTE);
    ASSERT_NE(off_note, nullptr);
    EXPECT_TRUE(off_note->IsShown());
    EXPECT_NE(off_note->GetLabel().Find("off"), wxNOT_FOUND);
    // Clear and save have nothing to work on yet.
    EXPECT_FALSE(log->FindWindow(ID_MESSAGE_LOG_CLEAR)->IsEnabled());
    EXPECT_FALSE(log->FindWindow(ID_MESSAGE_LOG_SAVE)->IsEnabled());

    // On comes first because the window starts with messages off; that way both rounds make a real
    // change.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        sim_clear_calls();
        command(on ? ID_MESSAGE_LOG_MESSAGES_ON : ID_MESSAGE_LOG_MESSAGES_OFF, wxEVT_TOOL);
        EXPECT_EQ(log->device_messages_on, on);
        // Compares the complete call list: switching must reach the device exactly once and call
        // nothing else.
        ASSERT_EQ(called_entries(), std::vector<int>{ENTRY_device_set_switch});
        EXPECT_EQ(std::get<int64_t>(entry_calls()[0].inputs[1]), on ? 1 : 0);
        log->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(tools->GetToolState(ID_MESSAGE_LOG_MESSAGES_ON), on);
        EXPECT_EQ(tools->GetToolState(ID_MESSAGE_LOG_MESSAGES_OFF), !on);
        EXPECT_EQ(off_note->IsShown(), !on);
    }

    // The stay-on-top tool sets the style bit, and the tool follows the style.
    wxCommandEvent on_top(wxEVT_TOOL, ID_MESSAGE_LOG_STAY_ON_TOP);
    // The integer carries the tool's checked state. The command helper leaves it at 0, so this
    // event is built by hand.
    on_top.SetInt(1);
    log->ProcessWindowEvent(on_top);
    EXPECT_TRUE(log->GetWindowStyleFlag() & wxSTAY_ON_TOP);
    log->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(tools->GetToolState(ID_MESSAGE_LOG_STAY_ON_TOP));

    log->message_list->Append("one");
    log->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(log->FindWindow(ID_MESSAGE_LOG_SAVE)->IsEnabled());
    command(ID_MESSAGE_LOG_CLEAR);
    EXPECT_TRUE(log->message_list->IsEmpty());
    save_screenshot(log, "message_log");
}

TEST_F(MessageLogFrameTest, OnceShownTheIdlePassRunsItsUpdateRulesAgain)
{
    make_log();
    wxWindow* save = log->FindWindow(ID_MESSAGE_LOG_SAVE);
    ASSERT_NE(save, nullptr);
    wxTheApp->ProcessIdle();  // hidden: left out
    log->Show();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(save->IsEnabled());  // nothing to save yet
    log->message_list->Append("one");
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(save->IsEnabled());
    log->Show(false);
    // Cleared while hidden, with the button still enabled from before. Only an update after the
    // second showing can disable it.
    log->message_list->Clear();
    log->Show();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(save->IsEnabled());
}

TEST_F(MessageLogFrameTest, SaveWritesEveryLineWithCrLfInUtf8AndReplacesTheFile)
{
    make_log();
    // The literal is split before "C" because a hex escape takes every hex digit that follows, and
    // C is one.
    const char* const lines[] = {"first", "Temperatur 25 \xC2\xB0" "C", "\xE2\x9C\x93 done"};
    for (const char* line : lines)
        log->message_list->Append(wxString::FromUTF8(line));
    chosen_path = in_workspace("messages.txt");
    {
        wxFFile old(chosen_path, "wb");
        // The new content is 7 + 19 + 10 = 36 bytes, so a save that did not truncate would leave
        // 464 x's behind it. The block closes the file before the save opens it.
        old.Write(std::string(500, 'x').data(), 500);  // longer than what replaces it
    }
    command(ID_MESSAGE_LOG_SAVE);
    EXPECT_EQ(file_bytes(chosen_path), "first\r\nTemperatur 25 \xC2\xB0" "C\r\n\xE2\x9C\x93 done\r\n");
    EXPECT_EQ(log->message_list->GetCount(), 3u);  // the list stays as it was

    chosen_path.clear();  // cancelled: nothing is written
    // With the old rows still listed, a wrong rewrite would produce the same bytes and go
    // unnoticed.
    log->message_list->Clear();
    command(ID_MESSAGE_LOG_SAVE);
    EXPECT_EQ(file_bytes(in_workspace("messages.txt")), "first\r\nTemperatur 25 \xC2\xB0" "C\r\n\xE2\x9C\x93 done\r\n");
}

TEST_F(MessageLogFrameTest, StoredGeometryIsAppliedAtTheFirstShowingAndSavedWhenHidden)
{
    store_geometry({120, 140, 420, 310, 1});
    make_log();
    EXPECT_TRUE(log->geometry_pending);
    log->Show();
    EXPECT_FALSE(log->geometry_pending);
    EXPECT_EQ(log->GetPosition(), wxPoint(120, 140));
    EXPECT_EQ(log->GetSize(), wxSize(420, 310));
    EXPECT_TRUE(log->GetWindowStyleFlag() & wxSTAY_ON_TOP);

    handle_pending_events();  // mapped, as it is by the time an operator closes it
    // Position and size all differ from the stored values, so the comparison below cannot pass on
    // what was seeded.
    log->SetSize(130, 150, 440, 320);
    log->Close();  // the close box only hides it
    handle_pending_events();
    EXPECT_FALSE(log->IsShown());
    EXPECT_EQ(stored_geometry(), (std::vector<int32_t>{130, 150, 440, 320, 1}));

    // Shown again, it keeps where it was: the store is not read a second time.
    store_geometry({10, 10, 500, 500, 0});
    log->Show();
    handle_pending_events();
    EXPECT_NE(log->GetSize(), wxSize(500, 500));
    EXPECT_TRUE(log->GetWindowStyleFlag() & wxSTAY_ON_TOP);
}

TEST_F(MessageLogFrameTest, NothingStoredLeavesItCentredAtItsSize)
{
    make_log();
    const wxPoint centred = log->GetPosition();
    log->Show();
    EXPECT_EQ(log->GetPosition(), centred);
    EXPECT_EQ(log->GetSize(), wxSize(400, 300));
    EXPECT_FALSE(log->GetWindowStyleFlag() & wxSTAY_ON_TOP);
}

TEST_F(MessageLogFrameTest, LogNeverShownKeepsTheStoredGeometry)
{
    store_geometry({120, 140, 420, 310, 1});
    make_log();
    // Destroyed without ever being shown. Saving here would replace the stored 420 x 310 with the
    // window's own size, as the geometry was never applied.
    log->Destroy();
    log = nullptr;
    handle_pending_events();
    EXPECT_EQ(stored_geometry(), (std::vector<int32_t>{120, 140, 420, 310, 1}));
}
