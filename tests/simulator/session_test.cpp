#include <cstring>
#include <filesystem>

#include "device/device_literals.h"
#include "tests/simulator/sim_fixture.h"

namespace {

std::string path_text()
{
    char buffer[260] = {};
    EXPECT_EQ(device_get_path_text(0, buffer, 260), DEVICE_OK);
    return buffer;
}

}  // namespace

TEST_F(SimulatedDevice, OpenFindsConfigurationByNameOrPathAndRefusesOthers)
{
    std::filesystem::create_directories(workspace.path() + "/configurations/other");
    struct Case { std::string folder; bool opens; };
    const Case cases[] = {
        {"bench", true},
        {configuration(), true},
        {configuration() + "/", true},
        {"missing", false},
        {workspace.path() + "/nowhere", false},
        {"", false},
        {"..", false},
        {"bench/../other", false},  // a name is one component, never a path
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(device_open(c.folder.c_str(), 0) == DEVICE_OK, c.opens);
        EXPECT_EQ(device_close(0), DEVICE_OK);
    }
    // The device folder is the one that holds the configuration root.
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    EXPECT_EQ(path_text(), workspace.path());
}

TEST_F(SimulatedDevice, EntriesAreSafeBeforeOpenAndAfterClose)
{
    double position = 5;
    int32_t value = 5;
    char text[16];
    EXPECT_EQ(device_get_position(0, 0, &position), DEVICE_OK);
    EXPECT_EQ(device_read_setting_int(0, "main", "x", &value, 3), DEVICE_OK);
    EXPECT_EQ(value, 3);
    EXPECT_NE(device_read_message(0, text, sizeof text), DEVICE_OK);
    EXPECT_EQ(device_close(0), DEVICE_OK);  // closing a closed device

    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_close(0), DEVICE_OK);
    // A window saves its geometry after the close: the setting still reaches the folder.
    EXPECT_EQ(device_write_setting_int(0, "window", "x", 40), DEVICE_OK);
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    EXPECT_EQ(device_read_setting_int(0, "window", "x", &value, 0), DEVICE_OK);
    EXPECT_EQ(value, 40);
}

TEST_F(SimulatedDevice, FreshFolderStartsWithDemoContentWhichIsKept)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    int32_t last_row = -1;
    ASSERT_EQ(device_e078_i_to_i(0, &last_row), DEVICE_OK);
    EXPECT_GT(last_row, 0);  // the demo program is loaded
    char step[80] = {};
    device_read_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_STEPS[0], step, sizeof step, "unset");
    EXPECT_STRNE(step, "unset");

    // The operator's change survives; the demo does not come back over it.
    ASSERT_EQ(device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_STEPS[0], "0.5"), DEVICE_OK);
    ASSERT_EQ(device_close(0), DEVICE_OK);
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    device_read_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_STEPS[0], step, sizeof step, "unset");
    EXPECT_STREQ(step, "0.5");
}

TEST_F(SimulatedDevice, PresetsOverrideBehaviour)
{
    sim_preset_status(ENTRY_device_open, -3);
    EXPECT_EQ(device_open("bench", 0), -3);
    sim_preset_output_double(ENTRY_device_get_position, 0, 12.5);
    double position = 0;
    EXPECT_EQ(device_get_position(0, 0, &position), DEVICE_OK);
    EXPECT_EQ(position, 12.5);
    sim_preset_output_text(ENTRY_device_get_path_text, 0, "/elsewhere");
    EXPECT_EQ(path_text(), "/elsewhere");

    // Every call is in the log with its inputs, and with the working directory when it takes a text.
    const std::vector<SimCall> calls = sim_calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].number, ENTRY_device_api_init);  // the loader's initialisation call
    EXPECT_EQ(calls[1].number, ENTRY_device_open);
    EXPECT_EQ(std::get<std::string>(calls[1].inputs[0]), "bench");
    EXPECT_EQ(calls[1].working_directory, workspace.path());
    EXPECT_EQ(std::get<int64_t>(calls.back().inputs[1]), 260);  // a text output gives its size
}

// A short session as the program drives it, only through the forwarding functions.
TEST_F(SimulatedDevice, SessionEndToEnd)
{
    sim_clock_stop();
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_set_event_callback(0, EventLog::callback), DEVICE_OK);
    ASSERT_EQ(sim_wait_for_events(2000), 1);
    EventLog::take();  // what the device reports to a new listener

    ASSERT_EQ(device_jog_start(0, 2, -4.0), DEVICE_OK);
    sim_clock_advance(1.5);
    ASSERT_EQ(device_jog_stop(0, 2), DEVICE_OK);
    double position = 0;
    ASSERT_EQ(device_get_position(0, 2, &position), DEVICE_OK);
    EXPECT_EQ(position, -6.0);

    const std::string file = write_file("part.txt", "G0 X1\nG1 X2\n");
    ASSERT_EQ(device_e111_is(0, file.c_str()), DEVICE_OK);
    char message[2048];
    std::vector<std::string> messages;
    while (device_read_message(0, message, 2047) == DEVICE_OK)
        messages.push_back(message);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("part.txt"), std::string::npos);
    ASSERT_EQ(sim_wait_for_events(2000), 1);
    EXPECT_EQ(EventLog::with_code(1029).size(), 1u);

    ASSERT_EQ(device_write_setting_text(0, "main", "script", "/scripts/run me.lua"), DEVICE_OK);
    ASSERT_EQ(device_close(0), DEVICE_OK);
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    char text[260] = {};
    ASSERT_EQ(device_read_setting_text(0, "main", "script", text, 260, ""), DEVICE_OK);
    EXPECT_STREQ(text, "/scripts/run me.lua");
    char row[1024] = {};
    ASSERT_EQ(device_e077_ii_to_s(0, 1, row, sizeof row), DEVICE_OK);
    EXPECT_STREQ(row, "G1 X2");  // the loaded file is loaded again
}

TEST_F(SimulatedDevice, TheCallLogKeepsTheNewestCallsAndAskForTheFolderOnlyForTexts)
{
    for (int32_t k = 0; k < 50000; ++k)
        device_e132_iid(0, 5201, k);
    std::vector<SimCall> calls = sim_calls();
    EXPECT_LE(calls.size(), 10000u);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::get<double>(calls.back().inputs.at(2)), 49999);
    EXPECT_EQ(calls.back().working_directory, "");  // no text: the folder is not read
    sim_clear_calls();
    device_write_setting_text(0, "main", "key", "value");
    calls = sim_calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].working_directory, workspace.path());
}
