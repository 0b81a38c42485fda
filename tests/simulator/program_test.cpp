/*
 * Checks loading a program file, reading its rows back and running it on the simulated device. The
 * fixture writes a three-row file and stops the clock, so a run advances only when a test moves
 * time on. Row indexes start at 0, and an index of -1 means that no program is held. Load results
 * arrive in two ways: as the returned status, and as events on another thread, which a test must
 * wait for before it takes them from EventLog.
 */
#include "tests/simulator/sim_fixture.h"

namespace {

class LoadedFile : public SimulatedDevice {
protected:
    void SetUp() override
    {
        SimulatedDevice::SetUp();
        sim_clock_stop();
        ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
        // The line endings are mixed on purpose: row 0 must come back as "G0 X0" without its
        // carriage return.
        file = write_file("three.txt", "G0 X0\r\nG1 X5\nM30\n");
    }
    // Starts at -99 because -1 is a real answer here, given after a failed load.
    static int32_t read_int(DeviceStatus (*read)(int32_t, int32_t*))
    {
        int32_t value = -99;
        EXPECT_EQ(read(0, &value), DEVICE_OK);
        return value;
    }
    // The status is ignored and the buffer starts zeroed, so a row past the end, such as row 3 of
    // three, can be compared as "".
    static std::string row(int32_t n)
    {
        char text[1024] = {};
        device_e077_ii_to_s(0, n, text, sizeof text);
        return text;
    }
    std::string file;
};

}  // namespace

TEST_F(LoadedFile, LoadFillsTheRowsAndReportsThroughTheCallback)
{
    ASSERT_EQ(device_set_event_callback(0, EventLog::callback), DEVICE_OK);
    // Registering a callback brings events of its own. They are waited for and dropped, so that
    // the two counted below come from the load alone.
    ASSERT_EQ(sim_wait_for_events(2000), 1);
    EventLog::take();
    ASSERT_EQ(device_e111_is(0, file.c_str()), DEVICE_OK);
    EXPECT_EQ(read_int(device_e078_i_to_i), 2);  // the last row: the lists show three
    EXPECT_EQ(read_int(device_e079_i_to_i), 0);
    EXPECT_EQ((std::vector<std::string>{row(0), row(1), row(2), row(3)}),
              (std::vector<std::string>{"G0 X0", "G1 X5", "M30", ""}));
    char name[260] = {};
    ASSERT_EQ(device_e076_i_to_s(0, name, sizeof name), DEVICE_OK);
    EXPECT_EQ(std::string(name), file);

    ASSERT_EQ(sim_wait_for_events(2000), 1);
    const std::vector<ReceivedEvent> events = EventLog::take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, 1029);  // the rows are ready
    EXPECT_EQ(events[1].code, 1026);  // an output line waits
    EXPECT_NE(events[0].thread, std::this_thread::get_id());
    char line[2048];
    ASSERT_EQ(device_read_output_line(0, line, 2048), DEVICE_OK);
    EXPECT_EQ(std::string(line), "Loaded three.txt");
}

TEST_F(LoadedFile, FailedLoadsGiveTheirStatusAndKeepNothing)
{
    const std::string empty = write_file("empty.txt", "");
    struct Case { std::string path; DeviceStatus status; };
    const Case cases[] = {
        {workspace.path() + "/missing.txt", -5},
        {"", -5},
        {workspace.path(), -6},  // a folder
        {empty, -18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        device_e053_i(0);
        EXPECT_EQ(device_e111_is(0, c.path.c_str()), c.status);
        // -1 and not 0, since a last row of 0 would mean a program with one row.
        EXPECT_EQ(read_int(device_e078_i_to_i), -1);
        EXPECT_EQ(read_int(device_e079_i_to_i), -1);
    }
    // The other failures of the load are provoked by a preset.
    sim_preset_status(ENTRY_device_e111_is, -9);
    EXPECT_EQ(device_e111_is(0, file.c_str()), -9);
}

TEST_F(LoadedFile, RunningProgramAdvancesTheCurrentRowUntilItEnds)
{
    ASSERT_EQ(device_e111_is(0, file.c_str()), DEVICE_OK);
    ASSERT_EQ(device_e126_id(0, 1.0), DEVICE_OK);  // the operator picks a row
    EXPECT_EQ(read_int(device_e079_i_to_i), 1);
    // One past the end: the file has rows 0 to 2.
    EXPECT_NE(device_e126_id(0, 3.0), DEVICE_OK);

    ASSERT_EQ(device_e057_i(0), DEVICE_OK);
    EXPECT_EQ(read_int(device_e109_i_to_i), 1);
    EXPECT_EQ(read_int(device_get_state_code), 2);
    EXPECT_EQ(device_e111_is(0, file.c_str()), -7);  // no load while it runs
    // Each row takes half a second. The run starts at the picked row 1, reaches row 2 after 0.5 s
    // and ends after 1 s, with the current row left on 2 and not set back to 0.
    sim_clock_advance(0.5);
    EXPECT_EQ(read_int(device_e079_i_to_i), 2);
    sim_clock_advance(0.5);
    EXPECT_EQ(read_int(device_e109_i_to_i), 0);
    EXPECT_EQ(read_int(device_get_state_code), 0);
    EXPECT_EQ(read_int(device_e079_i_to_i), 2);

    ASSERT_EQ(device_e057_i(0), DEVICE_OK);
    // A stop ends the run at once, without the clock moving.
    ASSERT_EQ(device_stop_all(0), DEVICE_OK);
    EXPECT_EQ(read_int(device_e109_i_to_i), 0);
}
