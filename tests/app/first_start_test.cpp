// The first start as a new operator sees it on a small desktop: the program asks for the device.
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/language.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/app_test_support.h"
#include "tests/app/x11_windows.h"
#include "tests/support/sim_workspace.h"

namespace {

constexpr const char* MAIN_TITLE = "Operator station - SIM-6 six-axis simulator";
constexpr const char* SELECTION_TITLE = "Device selection";

std::string file_text(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(FirstStart, TheWindowFitsTheScreenTheDeviceSelectionIsInFrontAndTheToolkitDoesNotComplain)
{
    TempWorkspace workspace;
    prepare_run_folder(workspace);
    const std::string errors = workspace.path() + "/stderr.txt";
    ChildProcess program({"/bin/bash", "-c", "exec \"$0\" --folder=demo 2>\"$1\"", PROGRAM, errors}, workspace.path(),
                         program_environment(workspace));
    X11Windows windows;
    ASSERT_TRUE(windows.is_open()) << "no X display";
    unsigned long main_window = 0, selection = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            main_window = windows.find_viewable(MAIN_TITLE, program.id());
            selection = windows.find_viewable(SELECTION_TITLE, program.id());
            return (main_window != 0 && selection != 0) || !program.running();
        },
        60));
    ASSERT_NE(main_window, 0u);
    ASSERT_NE(selection, 0u);

    const wxRect screen(wxPoint(0, 0), windows.screen_size());
    const auto place = [&](unsigned long window) {
        const std::vector<unsigned long> order = windows.stacking_order();
        return std::find(order.begin(), order.end(), window) - order.begin();
    };
    // Placed and painted: the window manager, when there is one, has framed and stacked both.
    EXPECT_TRUE(wait_until(
        [&] {
            return screen.Contains(windows.outer_rect(main_window)) && screen.Contains(windows.outer_rect(selection)) &&
                   place(selection) > place(main_window) && windows.is_drawn(main_window);
        },
        30));
    EXPECT_TRUE(screen.Contains(windows.outer_rect(main_window))) << windows.outer_rect(main_window).x << ","
                                                                  << windows.outer_rect(main_window).y;
    EXPECT_TRUE(screen.Contains(windows.outer_rect(selection)));
    // In front of the main window, which would otherwise ignore every click while the dialog runs.
    EXPECT_GT(place(selection), place(main_window));

    const wxString shot_name = windows.has_window_manager() ? "first_start_window_manager.png" : "first_start.png";
    const wxFileName shot(SCREENSHOT_FOLDER, shot_name);
    shot.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    windows.grab(main_window).SaveFile(shot.GetFullPath(), wxBITMAP_TYPE_PNG);

    windows.request_close(selection);
    EXPECT_TRUE(wait_until([&] { return windows.find_viewable(SELECTION_TITLE, program.id()) == 0; }, 30));
    const std::string printed = file_text(errors);
    for (const char* complaint : {"Gtk-", "GLib-", "Gdk-", "pixman", "CRITICAL", "WARNING"})
        EXPECT_EQ(printed.find(complaint), std::string::npos) << complaint << " in:\n" << printed;
    EXPECT_TRUE(program.running());
}

// A second start, with the first one's device selection in front, is refused by a message in the
// interface language that comes above all the running windows, where the operator sees it.
TEST(FirstStart, ASecondStartIsRefusedInFrontOfTheRunningWindowsInTheInterfaceLanguage)
{
    TempWorkspace workspace;
    prepare_run_folder(workspace);
    std::filesystem::create_directory_symlink(CATALOG_FOLDER, workspace.path() + "/languages");
    std::filesystem::create_directories(workspace.path() + "/.config");
    std::ofstream(workspace.path() + "/.config/operator_station.conf")
        << "[Localisation]\nInterfaceLanguageCode=" << static_cast<int>(wxLANGUAGE_GERMAN) << "\n";
    ChildProcess first({PROGRAM, "--folder=demo"}, workspace.path(), program_environment(workspace));
    X11Windows windows;
    ASSERT_TRUE(windows.is_open()) << "no X display";
    unsigned long main_window = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            return (main_window = windows.find_viewable("Bedienstation - SIM-6 six-axis simulator", first.id())) != 0 ||
                   !first.running();
        },
        60));
    ASSERT_NE(main_window, 0u);
    // The device selection is up; X names a window in Latin-1 where it can.
    ASSERT_TRUE(wait_until([&] { return windows.find_viewable("Ger\xE4teauswahl", first.id()) != 0; }, 60));

    ChildProcess second({PROGRAM, "--folder=demo"}, workspace.path(), program_environment(workspace));
    // The operator clicks the running window's title bar while the second start comes up: a window
    // manager then places the new window below the focused one, unless it asks to stay on top.
    const wxRect main_rect = windows.outer_rect(main_window);
    const std::string click_x = std::to_string(main_rect.x + main_rect.width / 4);
    const std::string click_y = std::to_string(main_rect.y + 8);
    ChildProcess({"xdotool", "mousemove", click_x, click_y, "click", "1"}, workspace.path(), {}).wait_for_exit(10);
    unsigned long refusal = 0;
    ASSERT_TRUE(wait_until(
        [&] { return (refusal = windows.find_viewable("Bedienstation", second.id())) != 0 || !second.running(); }, 60));
    ASSERT_NE(refusal, 0u) << "no message in German";
    std::vector<unsigned long> order;
    const auto place = [&](unsigned long window) { return std::find(order.begin(), order.end(), window) - order.begin(); };
    // Placed and painted: stacked above the others, as far as a window manager stacks at all.
    EXPECT_TRUE(wait_until(
        [&] {
            order = windows.stacking_order();
            return place(refusal) > place(main_window) && (!windows.has_window_manager() || order.back() == refusal) &&
                   windows.is_drawn(refusal);
        },
        30));
    ASSERT_FALSE(order.empty());
    EXPECT_GT(place(refusal), place(main_window));
    if (windows.has_window_manager()) {  // without one, the root's last child can be any window
        EXPECT_EQ(order.back(), refusal);  // above the device selection too
    }
    const wxString shot_name = windows.has_window_manager() ? "second_start_window_manager.png" : "second_start.png";
    windows.grab(refusal).SaveFile(wxFileName(SCREENSHOT_FOLDER, shot_name).GetFullPath(), wxBITMAP_TYPE_PNG);
    windows.request_close(refusal);
    EXPECT_GE(second.wait_for_exit(30), 0);
    EXPECT_TRUE(first.running());
}
