#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/single_instance.h"
#include "platform/instance_lock.h"
#include "tests/app/app_test_support.h"
#include "tests/app/x11_windows.h"
#include "tests/support/sim_workspace.h"

namespace {

constexpr unsigned long XK_RETURN_KEYSYM = 0xff0d;  // Xlib's XK_Return (its header stays out of tests)

}  // namespace

TEST(Program, RunCommandMapsTheMainWindowOnTheSimulatedDevice)
{
    TempWorkspace workspace;
    std::map<std::string, std::string> environment = program_environment(workspace);
    // The script gets its build and run folders through these two variables, which keeps
    // everything it creates inside the workspace.
    environment["OPERATOR_BUILD_DIR"] = BUILD_FOLDER;
    environment["OPERATOR_RUN_DIR"] = workspace.path() + "/run";
    ChildProcess run({"/bin/bash", std::string(SOURCE_FOLDER) + "/scripts/run"}, workspace.path(), environment);
    X11Windows windows;
    ASSERT_TRUE(windows.is_open()) << "no X display";
    unsigned long window = 0;
    // The title names the device's model; a first run asks which device to work with.
    const auto mapped = [&] {
        // The assignment keeps the window's id for the later grab, and zero means not found. The
        // child's process id is part of the search, so a window with the same title from another
        // program does not count.
        return (window = windows.find_viewable("Operator station - SIM-6 six-axis simulator", run.id())) != 0;
    };
    // Ends early if the program dies instead of using up the two minutes. The next assertion tells
    // the two outcomes apart.
    ASSERT_TRUE(wait_until([&] { return mapped() || !run.running(); }, 120));
    ASSERT_NE(window, 0u) << "the program ended without mapping its window";
    EXPECT_TRUE(std::filesystem::is_directory(workspace.path() + "/run/configurations/demo"));

    // The whole layout is drawn: the first page's device view sits black in the upper right.
    wxImage shot;
    // The size is checked before the pixel at (870, 240) is read, because reading outside the
    // image is invalid. The picture goes into the outer variable, so the last one is still there
    // for the checks after the wait.
    const auto drawn = [&] {
        shot = windows.grab(window);
        return shot.IsOk() && shot.GetWidth() > 870 && shot.GetHeight() > 240 &&
               wxColour(shot.GetRed(870, 240), shot.GetGreen(870, 240), shot.GetBlue(870, 240)) == wxColour(0, 0, 0);
    };
    EXPECT_TRUE(wait_until(drawn, 30));
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetSize(), wxSize(1024, 768));
    const wxFileName file(SCREENSHOT_FOLDER, "run_main_window.png");
    // Creates missing parent folders too and accepts a folder that already exists.
    file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    shot.SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG);
    unsigned long selection = 0;
    EXPECT_TRUE(wait_until([&] { return (selection = windows.find_viewable("Device selection", run.id())) != 0; }, 30));
    // The expectation above does not stop the test, so a window that never appeared must be
    // skipped here.
    if (selection != 0)
        windows.grab(selection).SaveFile(wxFileName(SCREENSHOT_FOLDER, "run_device_selection.png").GetFullPath(),
                                         wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(run.running());
}

TEST(Program, WithoutAFolderTheStartupDialogAsksAndTheProgramStartsOnTheChosenOne)
{
    TempWorkspace workspace;
    prepare_run_folder(workspace);
    std::ofstream(workspace.path() + "/configurations/demo/project.ini") << "[ProjectInfo]\nName=demo\n";
    X11Windows windows;
    ASSERT_TRUE(windows.is_open()) << "no X display";
    {
        ChildProcess cancelled({PROGRAM}, workspace.path(), program_environment(workspace));
        unsigned long dialog = 0;
        ASSERT_TRUE(wait_until([&] { return (dialog = windows.find_viewable("Configuration folders", cancelled.id())); },
                               60));
        windows.request_close(dialog);  // as Cancel: no folder, no main window
        EXPECT_GE(cancelled.wait_for_exit(30), 0);
    }
    // GTK reads a sent key from the core X events only when asked to.
    std::map<std::string, std::string> environment = program_environment(workspace);
    environment["GDK_CORE_DEVICE_EVENTS"] = "1";
    ChildProcess program({PROGRAM}, workspace.path(), environment);
    unsigned long dialog = 0;
    ASSERT_TRUE(wait_until([&] { return (dialog = windows.find_viewable("Configuration folders", program.id())); }, 60));
    EXPECT_TRUE(wait_until([&] { return windows.is_drawn(dialog); }, 30));
    windows.grab(dialog).SaveFile(wxFileName(SCREENSHOT_FOLDER, "program_startup_dialog.png").GetFullPath(),
                                  wxBITMAP_TYPE_PNG);
    windows.press_key(dialog, XK_RETURN_KEYSYM);  // the listed demo folder is selected
    EXPECT_TRUE(wait_until(
        [&] { return windows.find_viewable("Operator station - SIM-6 six-axis simulator", program.id()) != 0; }, 60));
    EXPECT_TRUE(program.running());
}

TEST(Program, FailedDeviceOpenEndsTheProgramOnceTheMessageIsClosed)
{
    TempWorkspace workspace;  // no device library here
    // The folder is given, so no startup dialog comes first, and opening the device fails for want
    // of its library.
    ChildProcess program({PROGRAM, "--folder=demo"}, workspace.path(), program_environment(workspace));
    X11Windows windows;
    ASSERT_TRUE(windows.is_open()) << "no X display";
    unsigned long message = 0;
    ASSERT_TRUE(wait_until([&] { return (message = windows.find_viewable("Device start", program.id())) != 0; }, 60));
    // Once the message is closed the program has to exit by itself. Its exact code is left open.
    windows.request_close(message);
    EXPECT_GE(program.wait_for_exit(30), 0);
}

TEST(Program, SecondInstanceIsRefusedAndTheFirstRunsOn)
{
    TempWorkspace workspace;
    prepare_run_folder(workspace);
    ChildProcess first({PROGRAM, "--folder=demo"}, workspace.path(), program_environment(workspace));
    X11Windows windows;
    ASSERT_TRUE(windows.is_open()) << "no X display";
    // The main window is up: the first instance is past taking its lock.
    ASSERT_TRUE(wait_until(
        [&] {
            return windows.find_viewable("Operator station - SIM-6 six-axis simulator", first.id()) != 0 || !first.running();
        },
        60));
    ASSERT_TRUE(std::filesystem::exists(workspace.path() + "/operator_station.lock"));
    ASSERT_TRUE(first.running());

    use_home_folder(workspace.path());  // this test process is the second instance
    MessageBoxRecorder messages;
    EXPECT_EQ(acquire_single_instance(), nullptr);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].message, "The operator station is already running.");
    EXPECT_EQ(messages.shown()[0].style, wxOK | wxCENTRE | wxSTAY_ON_TOP);  // never hidden below the running window
    EXPECT_TRUE(first.running());  // the refused start only looked at the lock: nothing reached the first
}

TEST(Program, OneShotModeEndsWithTheEntrysVerdict)
{
    // The program folder is the folder of the running executable: a copy of it, beside the device.
    TempWorkspace workspace;
    std::filesystem::create_directories(workspace.path() + "/bin");
    std::filesystem::create_directories(workspace.path() + "/work");
    const std::string program = workspace.path() + "/bin/operator_station";
    std::filesystem::copy_file(PROGRAM, program);
    // Children below start in the work folder, so "entries.txt" is found there, while the program
    // lies in bin. This keeps the two folders from being mixed up unnoticed.
    const std::map<std::string, std::string> environment = program_environment(workspace);

    std::ofstream(workspace.path() + "/work/entries.txt") << "an entry\n";

    // No device library has been linked yet, so the same command that succeeds further down must
    // end with 1 here.
    ChildProcess without_device({program, "--add-entry=entries.txt"}, workspace.path() + "/work", environment);
    EXPECT_EQ(without_device.wait_for_exit(60), 1);

    workspace.link_library(SIMULATOR_LIBRARY, "bin/libmotionctl.so");
    // Both forms of the option, the long one with a file name and the short one with a bare name,
    // must end with 0.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{program, "--add-entry=entries.txt"}, {program, "-r", "entries"}}) {
        ChildProcess with_device(arguments, workspace.path() + "/work", environment);
        EXPECT_EQ(with_device.wait_for_exit(60), 0) << arguments[1];
    }
    // The README's layout: a link to the program beside the device, the program itself elsewhere.
    std::filesystem::create_directories(workspace.path() + "/build");
    std::filesystem::create_directories(workspace.path() + "/run");
    std::filesystem::copy_file(PROGRAM, workspace.path() + "/build/operator_station");
    std::filesystem::create_symlink(workspace.path() + "/build/operator_station", workspace.path() + "/run/operator_station");
    workspace.link_library(SIMULATOR_LIBRARY, "run/libmotionctl.so");
    // The library lies only in run, beside the link, and not in build where the link leads.
    // Looking for it beside the link's target would fail. The entry file needs its full path
    // because this child starts in run.
    ChildProcess linked({"./operator_station", "--add-entry=" + workspace.path() + "/work/entries.txt"},
                        workspace.path() + "/run", environment);
    EXPECT_EQ(linked.wait_for_exit(60), 0);

    use_home_folder(workspace.path());
    EXPECT_NE(acquire_single_instance(), nullptr);  // the lock is released

    ChildProcess bad_option({program, "demo"}, workspace.path() + "/work", environment);
    EXPECT_NE(bad_option.wait_for_exit(60), 0);
    // The root, the parent folder and an empty name are refused with 2, which sets them apart from
    // the 1 of a missing device.
    for (const char* folder : {"--folder=/", "--folder=..", "--folder="}) {
        ChildProcess bad_folder({program, folder}, workspace.path() + "/work", environment);
        EXPECT_EQ(bad_folder.wait_for_exit(60), 2) << folder;
    }
    EXPECT_FALSE(std::filesystem::exists(workspace.path() + "/work/configurations"));  // no device was opened
}

// Windows a script made without a parent, shown or not, never keep the program running once the
// main window has closed, whether the operator closed it or a script destroyed it; the script's
// way goes through the same close (the window state is saved).
TEST(Program, ScriptWindowsWithoutAParentEndWithTheMainWindow)
{
    for (const bool from_script : {false, true}) {
        SCOPED_TRACE(from_script ? "the script destroys the main window" : "the operator closes it");
        TempWorkspace workspace;
        prepare_run_folder(workspace);
        {
            const std::filesystem::path previous = std::filesystem::current_path();
            std::filesystem::current_path(workspace.path());  // the device's settings live here
            store_device_choice("demo");
            std::filesystem::current_path(previous);
        }
        std::filesystem::create_directories(workspace.path() + "/.config");
        std::ofstream(workspace.path() + "/.config/operator_station_windows.conf") << "[ExitConfirm]\nSkipExitMessage=1\n";
        std::filesystem::create_directories(workspace.path() + "/projects/demo");
        std::ofstream(workspace.path() + "/projects/demo/main.lua")
            << "hidden = wx.wxFrame(wx.NULL, wx.wxID_ANY, 'Script window, hidden')\n"
               "shown = wx.wxFrame(wx.NULL, wx.wxID_ANY, 'Script window, shown')\n"
               "shown:Show(true)\n"
            << (from_script ? "shown:Connect(wx.wxEVT_CLOSE_WINDOW, function(event)\n"
                              "  wx.wxGetApp():GetTopWindow():Destroy()\n"
                              "end)\n"
                            : "");
        ChildProcess program({PROGRAM, "--folder=demo"}, workspace.path(), program_environment(workspace));
        X11Windows windows;
        ASSERT_TRUE(windows.is_open()) << "no X display";
        unsigned long window = 0;
        ASSERT_TRUE(wait_until(
            [&] {
                return (window = windows.find_viewable("Operator station - SIM-6 six-axis simulator", program.id())) != 0 ||
                       !program.running();
            },
            60));
        ASSERT_NE(window, 0u);
        unsigned long script_window = 0;
        ASSERT_TRUE(wait_until(
            [&] { return (script_window = windows.find_viewable("Script window, shown", program.id())) != 0; }, 30));
        // The script destroys the main window when its own window is asked to close.
        windows.request_close(from_script ? script_window : window);
        EXPECT_EQ(program.wait_for_exit(30), 0);
        std::ifstream state(workspace.path() + "/.config/operator_station_windows.conf");
        const std::string saved((std::istreambuf_iterator<char>(state)), std::istreambuf_iterator<char>());
        EXPECT_NE(saved.find("[MainFrame]"), std::string::npos) << saved;
    }
}
