/*
 * Builds main frames over the simulated device and checks what they do with commands, script
 * modules and device events. The fixture resets the simulator before each test and afterwards
 * destroys a frame that is still alive. Presets go into the simulator first, then a wx event is
 * handed straight to the frame, and the recorded device entries show which calls came out and in
 * what order. The last test needs neither frame nor device: it passes an event from one thread to
 * another.
 */
#include <gtest/gtest.h>

#include "device/device_api_binding.h"
#include "script/gui/gui_binding.h"
#include "script/script_binding.h"
#include "script/script_state.h"
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <filesystem>
#include <thread>

#include "ui/controls/indicator_light.h"
#include "app/main_frame/main_frame.h"
#include "app/services/device_callback_mutex.h"
#include "app/services/device_event.h"
#include "app/services/frame_script.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

class MainFrameTest : public testing::Test {
protected:
    void SetUp() override { sim_reset(); }
    void TearDown() override
    {
        // The weak reference is null once a test has deleted its frame, so nothing is destroyed
        // twice. Destroy only queues a top-level window for deletion; the pending events that
        // follow give it the chance to go while the workspace still exists.
        if (frame)
            frame->Destroy();
        handle_pending_events();
    }
    // The device library and configuration folder where the simulated device looks for them.
    void link_device(const wxString& configuration = "demo")
    {
        workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
        std::filesystem::create_directories(workspace.path() + "/configurations/" + configuration.utf8_string());
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
    wxWeakRef<MainFrame> frame;
};

}  // namespace

// Title and size are taken from the arguments, while the parent, the id 4711, the position and the
// style are overridden by the frame's own.
TEST_F(MainFrameTest, CreateUsesTheFramesOwnIdentityAndLooks)
{
    frame = new MainFrame;
    frame->main_frame_create(g_test_frame, 4711, "Operator station", wxPoint(3, 4), wxSize(1024, 768), wxSTAY_ON_TOP);
    EXPECT_EQ(frame->GetId(), MAIN_FRAME_ID);
    EXPECT_EQ(frame->GetParent(), nullptr);
    EXPECT_EQ(frame->GetWindowStyleFlag(), wxDEFAULT_FRAME_STYLE);
    // The style again as a number, so that a changed library default shows up too.
    EXPECT_EQ(frame->GetWindowStyleFlag(), 0x20401E40);
    EXPECT_EQ(frame->GetTitle(), "Operator station");
    EXPECT_EQ(frame->GetSize(), wxSize(1024, 768));
    EXPECT_EQ(frame->GetBackgroundColour(), wxColour(230, 230, 230, 255));
    EXPECT_TRUE(frame->GetIcon().IsOk());
    EXPECT_FALSE(MainFrame::main_frame_get_icon_resource("operator_station_ico").IsOk());
    const wxRect screen = wxGetClientDisplayRect();
    const wxRect placed = frame->GetRect();
    // On a screen 1920 wide starting at 0, a frame 1024 wide sits at 448, and 448 + 512 = 960 is
    // the middle. The requested x of 3 would give 515. The tolerance of 2 absorbs the integer
    // halving.
    EXPECT_NEAR(placed.x + placed.width / 2, screen.x + screen.width / 2, 2);  // centred
    EXPECT_NEAR(placed.y + placed.height / 2, screen.y + screen.height / 2, 2);
    frame->Show();
    save_screenshot(frame, "main_frame_created");
}

TEST_F(MainFrameTest, ModulesRegisterOncePerProcessAndTheNewestFrameGetsDeviceEvents)
{
    frame = make_main_frame();
    MainFrame* first = frame.get();
    EXPECT_FALSE(register_script_binding_modules());  // the first frame did it
    ASSERT_NE(first->script_run.state, nullptr);
    const std::size_t modules = script_registered_bindings().size();
    ASSERT_EQ(modules, 2u);  // the wx module, then the device API module
    EXPECT_EQ(script_registered_bindings()[0], &gui_binding());
    EXPECT_EQ(script_registered_bindings()[1], &device_api_binding());
    // The constructor alone, without main_frame_create, takes over main_frame_instance and sets up
    // a script state.
    auto second = new MainFrame;
    EXPECT_EQ(main_frame_instance, second);
    EXPECT_FALSE(register_script_binding_modules());
    EXPECT_EQ(script_registered_bindings().size(), modules);
    // Each frame's state has the device module's namespace.
    ASSERT_NE(second->script_run.state, nullptr);
    // Indexing a missing namespace raises an error and a missing function hands nil to assert, so
    // a result of 0 proves that both modules are in this state.
    EXPECT_EQ(second->script_run.state->run_string(std::string("assert(") + DEVICE_API_NAMESPACE + ".device_stop_all and " +
                                                   GUI_NAMESPACE + ".wxFrame)",
                                               "check"),
              0);
    // Deleting the older frame must not clear the pointer to the newer one. It also empties the
    // fixture's weak reference, which leaves TearDown nothing to do.
    delete first;
    EXPECT_EQ(main_frame_instance, second);
    delete second;
    EXPECT_EQ(main_frame_instance, nullptr);
}

TEST_F(MainFrameTest, OptionButtonTwiceReturnsLightAndDeviceFlag)
{
    link_device();
    frame = make_main_frame();
    frame->create_late_pages();  // the options page is one of them
    ASSERT_FALSE(frame->device_option_light->IsThisEnabled());  // the layout creates it disabled
    // Each press reads the flag and writes its opposite: a read of 0 writes 1 and enables the
    // light, a read of 1 writes 0 and disables it.
    for (const int flag_read : {0, 1}) {
        sim_preset_output_int(ENTRY_device_e097_i_to_i, 0, flag_read);  // the device reports what was written before
        wxCommandEvent press(wxEVT_BUTTON, ID_DEVICE_OPTION_BUTTON);
        frame->ProcessWindowEvent(press);
        EXPECT_EQ(frame->device_option_light->IsThisEnabled(), flag_read == 0);
    }
    const std::vector<SimCall> calls = entry_calls();
    ASSERT_EQ(called_entries(), (std::vector<int>{ENTRY_device_e097_i_to_i, ENTRY_device_e135_ib, ENTRY_device_e097_i_to_i, ENTRY_device_e135_ib}));
    // The calls alternate between read and write, so indexes 1 and 3 are the two writes.
    EXPECT_EQ(std::get<int64_t>(calls[1].inputs[1]), 1);
    EXPECT_EQ(std::get<int64_t>(calls[3].inputs[1]), 0);
}

TEST_F(MainFrameTest, RecentFileCommandLoadsTheItemsFile)
{
    link_device();
    frame = make_main_frame();
    frame->create_late_pages();
    const wxString paths[] = {"/data/first.txt", wxString::FromUTF8("/data/zweite D\xC3\xA4tei.txt")};
    for (const wxString& path : paths)
        frame->recent_files.Add(path);
    frame->rebuild_recent_files_menu();
    // The recorder is not emptied between the rounds: status 0 leaves it at no box, status 5
    // brings the total to one. The simulator is reset, so each round sees just its own two calls.
    for (const int status : {0, 5}) {
        SCOPED_TRACE(status);
        sim_reset();
        sim_preset_status(ENTRY_device_e111_is, status);
        // The offset from the base id is the index in the list, so + 1 means the second path,
        // whose two-byte letter must reach the device unchanged.
        wxCommandEvent command(wxEVT_MENU, RECENT_FILE_ID_BASE + 1);
        frame->on_recent_file_menu(command);
        ASSERT_EQ(called_entries(), (std::vector<int>{ENTRY_device_e053_i, ENTRY_device_e111_is}));
        EXPECT_EQ(std::get<std::string>(entry_calls()[1].inputs[1]), "/data/zweite D\xC3\xA4tei.txt");
        EXPECT_EQ(messages.shown().size(), status == 0 ? 0u : 1u);
    }
    EXPECT_TRUE(messages.shown().back().message.Contains(paths[1]));
}

TEST(DeviceEvent, CallbackThreadEventArrivesWhole)
{
    class Receiver : public wxEvtHandler {
    public:
        std::vector<DeviceEvent> received;
    } receiver;
    receiver.Bind(DEVICE_EVENT_TYPE, [&](DeviceEvent& event) { receiver.received.push_back(event); });
    std::thread device_thread([&] {
        wxMutexLocker lock(device_callback_mutex);
        // AddPendingEvent queues a clone, so the temporary may end with the statement; a field
        // that the clone lost would show in the checks below.
        receiver.AddPendingEvent(DeviceEvent(1009, -4, 2147483647, 77));
    });
    device_thread.join();
    // The handler runs inside ProcessPendingEvents on this thread, after the join, so the vector
    // needs no lock.
    ASSERT_TRUE(wait_for([&] {
        receiver.ProcessPendingEvents();
        return !receiver.received.empty();
    }));
    const DeviceEvent& event = receiver.received[0];
    EXPECT_EQ(event.GetEventType(), DEVICE_EVENT_TYPE);
    EXPECT_EQ(event.GetId(), wxID_ANY);
    EXPECT_FALSE(event.IsCommandEvent());
    EXPECT_EQ(event.code, 1009);
    EXPECT_EQ(event.value, -4);
    EXPECT_EQ(event.value2, 2147483647);
    EXPECT_EQ(event.source, 77);
}
