/*
 * Pins down how paths below the device folder are composed and how two of them reach the device.
 * The folder read from the simulated device is the base of both default paths; each goes through
 * the settings reader, and what comes back is sent on. The call log then shows order and content.
 */
#include <gtest/gtest.h>

#include "app/startup/project_paths.h"
#include "startup_fakes.h"

namespace {

TEST(ProjectPaths, BelowTheDeviceFolderWithOneSeparatorEach)
{
    EXPECT_EQ(project_file_path("/dev/folder", "cfg", "data", "data.txt"), "/dev/folder/projects/cfg/data/data.txt");
    // A folder that already ends in a slash gets no second one.
    EXPECT_EQ(project_file_path("/dev/folder/", "cfg", "tools", "t.txt"), "/dev/folder/projects/cfg/tools/t.txt");
    EXPECT_EQ(main_script_path("/d", "cfg"), "/d/projects/cfg/main.lua");
}

using PathsToDevice = SimulatedDevice;

TEST_F(PathsToDevice, DeviceFolderThenEachPathReadAndHandedOver)
{
    sim_preset_output_text(ENTRY_device_get_path_text, 0, "/opt/device");
    const std::string folder = read_device_folder();
    EXPECT_EQ(folder, "/opt/device");
    EXPECT_EQ(int_input(calls_of(ENTRY_device_get_path_text).at(0), 1), 259);

    FakeSettings settings;
    // Only the second path is set, so the first must fall back to its default.
    settings.texts["Paths/SecondPath"] = "/elsewhere/tools.txt";
    // Drops the folder read from the log, leaving just the hand-over calls to count.
    sim_clear_calls();
    hand_project_paths_to_device(folder, "cfg", settings.reader());

    ASSERT_EQ(settings.reads.size(), 2u);
    EXPECT_EQ(settings.reads[0].key, "Paths/FirstPath");
    EXPECT_EQ(settings.reads[0].limit, 259);
    EXPECT_EQ(settings.reads[0].default_text, "/opt/device/projects/cfg/data/data.txt");
    EXPECT_EQ(settings.reads[1].default_text, "/opt/device/projects/cfg/tools/tools.txt");
    const std::vector<SimCall> calls = sim_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].number, ENTRY_device_e355_is);
    EXPECT_EQ(text_input(calls[0], 1), "/opt/device/projects/cfg/data/data.txt");
    EXPECT_EQ(calls[1].number, ENTRY_device_set_path_text);
    EXPECT_EQ(text_input(calls[1], 1), "/elsewhere/tools.txt");
}

}  // namespace
