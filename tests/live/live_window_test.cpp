/*
 * Drives the live logic one tick or event at a time against the simulated device and checks what
 * reaches the fake view and which device calls were made. A typical test presets answers, calls
 * tick(), which empties both logs and polls once, and then looks at the log, the write counter and
 * the call counts. The view and the live object remember what they showed last, so the order of
 * ticks within a test matters; tests that need a blank start replace the view or call reset().
 * Unit conversion and the text buffer are tested without the fixture.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/live/device_events.h"
#include "app/live/unit_conversion.h"
#include "tests/live/live_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Matches a whole line, not a part of one: "history " finds an empty history entry but not
// "history G1 X5".
bool contains(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PollTick : public LiveTest {
protected:
    // The presets follow the base reset, which would otherwise clear them. Status 1 ends both
    // drains at their first read, so tests about other fields see no messages or output lines.
    void reset() override
    {
        LiveTest::reset();
        sim_preset_status(ENTRY_device_read_message, 1);  // no message queued
        sim_preset_status(ENTRY_device_read_output_line, 1);  // no output line queued
    }
    // Empties the logs but keeps the memory of the view and of the live logic, so afterwards the
    // log holds just what this tick changed.
    void tick()
    {
        view.log.clear();
        sim_clear_calls();
        live.poll_tick(view);
    }
};

}  // namespace

TEST(UnitConversion, MultipliesDividesOrKeeps)
{
    struct Case { int32_t value_unit, display_unit; double expected; };
    // The two unknown-unit rows differ: a value unit of 0 shown in millimetres is divided as
    // inches are, while a display unit of 0 leaves the value as it is.
    const Case cases[] = {
        {UNIT_MILLIMETRE, UNIT_INCH, 254.0 * UNIT_FACTOR}, {UNIT_INCH, UNIT_MILLIMETRE, 254.0 / UNIT_FACTOR},
        {0, UNIT_MILLIMETRE, 254.0 / UNIT_FACTOR},         {UNIT_MILLIMETRE, UNIT_MILLIMETRE, 254.0},
        {UNIT_INCH, UNIT_INCH, 254.0},                     {UNIT_MILLIMETRE, 0, 254.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value_unit << " " << c.display_unit);
        EXPECT_DOUBLE_EQ(convert_units(254.0, c.value_unit, c.display_unit), c.expected);
    }
}

TEST_F(PollTick, FirstTickWritesEveryFieldFromTheDevice)
{
    sim_preset_output_int(ENTRY_device_get_state_code, 0, 7);
    sim_preset_output_text(ENTRY_device_get_state_text, 0, "Ready \xC3\xA4");
    sim_preset_output_double(ENTRY_device_e090_ii_to_d, 0, 2.5);
    sim_preset_output_double(ENTRY_device_e333_i_to_d, 0, 0.75);
    sim_preset_output_int(ENTRY_device_e351_i_to_i, 0, 0);  // written at the first tick although 0
    sim_preset_output_int(ENTRY_device_e319_i_to_i, 0, 4);
    sim_preset_output_double(ENTRY_device_e021_ii_to_d, 0, 3.0);
    sim_preset_output_int(ENTRY_device_get_display_unit, 0, 0);  // units that need no conversion
    sim_preset_output_int(ENTRY_device_get_value_unit, 0, 0);
    tick();
    // A reference, not a copy: the second tick below empties it, so its checks come before that.
    const Lines& log = view.log;
    EXPECT_TRUE(contains(log, "flag state code 7"));
    EXPECT_TRUE(contains(log, "text 10148 Ready \xC3\xA4"));
    // One preset answers all fifteen reads, and each number is followed by a blank, the last one
    // too.
    std::string values;
    for (int index = 0; index < 15; ++index)
        values += "2.5 ";
    EXPECT_TRUE(contains(log, "text 10149 " + values));
    EXPECT_TRUE(contains(log, "status 3 Path: 6"));  // the root of four squares of 3
    EXPECT_TRUE(contains(log, "status 4 Value: 0.75"));
    EXPECT_TRUE(contains(log, "text 10202 0"));
    EXPECT_TRUE(contains(log, "spin 4"));
    EXPECT_EQ(count_calls(ENTRY_device_get_state_text), 1);
    // Call 0 read the state code; call 1 must pass on the 7 it returned.
    EXPECT_EQ(call_texts()[1], "99(0,7,2047)");  // the state text of the code just read
    // The three drawing panels get the device's drawing call while visible.
    EXPECT_EQ(count_calls(ENTRY_device_e383_ih), 3);
    // One of the three panels is hidden, which leaves two drawing calls.
    view.hidden_panels = {VIEW_PANEL_IDS[1]};
    tick();
    EXPECT_EQ(count_calls(ENTRY_device_e383_ih), 2);
}

TEST_F(PollTick, AFailedStateCodeReadKeepsTheLastCode)
{
    sim_preset_output_int(ENTRY_device_get_state_code, 0, 7);
    tick();
    EXPECT_TRUE(contains(view.log, "flag state code 7"));
    // Both the output and the status are preset, so logic that ignored the status would show code
    // 0 here.
    sim_preset_output_int(ENTRY_device_get_state_code, 0, 0);  // what a failing read leaves behind
    sim_preset_status(ENTRY_device_get_state_code, -1);
    tick();
    EXPECT_TRUE(contains(view.log, "flag state code 7"));
    EXPECT_FALSE(contains(view.log, "flag state code 0"));
    EXPECT_EQ(call_texts()[1], "99(0,7,2047)");  // the state text of the kept code
    // The same 0 with a good status is a real code and has to replace the 7.
    sim_preset_status(ENTRY_device_get_state_code, 0);
    tick();
    EXPECT_TRUE(contains(view.log, "flag state code 0"));
}

TEST_F(PollTick, QuietTickWritesNothing)
{
    sim_preset_output_text(ENTRY_device_get_state_text, 0, "Idle");
    sim_preset_output_double(ENTRY_device_e090_ii_to_d, 0, 1.0);
    sim_preset_output_double(ENTRY_device_e333_i_to_d, 0, 2.0);
    sim_preset_output_int(ENTRY_device_e351_i_to_i, 0, 3);
    sim_preset_output_int(ENTRY_device_e319_i_to_i, 0, 5);
    sim_preset_output_int(ENTRY_device_e109_i_to_i, 0, 1);
    // Row 2 differs from the row 0 that is remembered at the start, so the first tick writes the
    // row text and both selections.
    sim_preset_output_int(ENTRY_device_e079_i_to_i, 0, 2);
    view.rows[0] = view.rows[1] = 10;
    tick();
    // State, values and row texts, two selections, twelve positions, fields 3 and 4, count, spin.
    EXPECT_EQ(view.control_writes, 21);

    const long before = view.control_writes;
    tick();
    // The state code goes to the view at every tick, but as a flag, which the counter leaves out.
    EXPECT_EQ(view.log, (Lines{"flag state code 0"}));
    EXPECT_EQ(view.control_writes, before);
}

// The steps build on one another, because the live logic remembers the row it showed last.
// Reordering them changes the expected writes.
TEST_F(PollTick, CurrentRowFollowsTheDeviceOnlyWhenItChanges)
{
    view.rows[0] = 10;
    view.rows[1] = 3;
    view.visible_rows[1] = 0;  // a list that shows no rows never scrolls
    struct Step { int32_t has_row; int32_t row; Lines writes; };
    // Row 7 is shown as "8" and exists in list A with ten rows, while list B with three gets -1.
    // Row 2 fits both. The steps with -1 and -5 write nothing, so the display keeps the row from
    // before.
    const Step steps[] = {
        {1, 0, {}},  // the remembered row starts at 0
        {1, 7, {"text 10164 8", "scroll A 5", "select A 7", "select B -1"}},
        {1, 7, {}},
        {1, -1, {}},
        {1, -5, {}},  // below -1: no current row either
        {1, 2, {"text 10164 3", "select A 2", "select B 2"}},
        {0, 9, {"text 10164 1", "select A 0", "select B 0"}},  // no row reported: row 0
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.has_row << " " << step.row);
        sim_preset_output_int(ENTRY_device_e109_i_to_i, 0, step.has_row);
        sim_preset_output_int(ENTRY_device_e079_i_to_i, 0, step.row);
        tick();
        Lines rows;
        // The first tick also writes many other fields; rfind with position 0 tests whether a line
        // starts with the given prefix.
        for (const std::string& write : view.log)
            if (write.rfind("text 10164", 0) == 0 || write.rfind("select", 0) == 0 || write.rfind("scroll", 0) == 0)
                rows.push_back(write);
        EXPECT_EQ(rows, step.writes);
        // With no row reported, the row must not even be read: the 9 preset in the last step stays
        // unused and row 0 is shown.
        EXPECT_EQ(count_calls(ENTRY_device_e079_i_to_i), step.has_row != 0 ? 1 : 0);
    }
}

// Three different answers reveal which readout was used: 25.4 mm becomes 1.000 inch and 76.2 mm
// becomes 3.000, while readout B stays at 50.800. The axis at index 3 is not converted in any of
// the cases. With both lights on, C wins over B.
TEST_F(PollTick, PositionsComeFromTheReadoutTheLightsChoose)
{
    sim_preset_output_int(ENTRY_device_get_value_unit, 0, UNIT_MILLIMETRE);
    sim_preset_output_int(ENTRY_device_get_display_unit, 0, UNIT_INCH);
    sim_preset_output_double(ENTRY_device_get_position, 0, 25.4);
    sim_preset_output_double(ENTRY_device_get_position_b, 0, 50.8);
    sim_preset_output_double(ENTRY_device_get_position_c, 0, 76.2);
    struct Case { bool light_c, light_b; int entry; std::string axis0, axis3; };
    const Case cases[] = {
        {false, false, ENTRY_device_get_position, "1.000", "25.400"},
        {false, true, ENTRY_device_get_position_b, "50.800", "50.800"},  // never converted
        {true, false, ENTRY_device_get_position_c, "3.000", "76.200"},
        {true, true, ENTRY_device_get_position_c, "3.000", "76.200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.light_c << c.light_b);
        view = FakeLiveView();  // shows nothing yet: every position is written
        // The lights belong to the view, so they are set after it has been replaced.
        view.lights[ID_POSITION_LIGHT_C] = c.light_c;
        view.lights[ID_POSITION_LIGHT_B] = c.light_b;
        tick();
        // One read for each of the four axes; the three groups of labels share these results
        // instead of reading again.
        EXPECT_EQ(count_calls(c.entry), 4);
        for (const auto& entries : POSITION_ENTRY_IDS) {
            EXPECT_TRUE(contains(view.log, "label " + std::to_string(entries[0]) + " " + c.axis0));
            EXPECT_TRUE(contains(view.log, "label " + std::to_string(entries[3]) + " " + c.axis3));
        }
    }
    // A failed read blanks only the last axis; the others show what the device left.
    sim_preset_status(ENTRY_device_get_position_c, 1);
    view = FakeLiveView();
    view.lights[ID_POSITION_LIGHT_C] = true;
    tick();
    EXPECT_TRUE(contains(view.log, "label 10026 3.000"));
    EXPECT_TRUE(contains(view.log, "label 10080 0.000"));
}

TEST_F(PollTick, ReadoutsThatAreNotFiniteSayTheyAreNotANumber)
{
    // Both signs are tried because the standard formatting can print a NaN with or without a
    // minus, and an infinity as a word of its own.
    for (double value : {std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(value);
        // Starts each value with an empty view. Otherwise the second value would give the same
        // "not a number" text, which the view suppresses, and the log would lack it.
        reset();
        sim_preset_output_double(ENTRY_device_get_position, 0, value);
        sim_preset_output_double(ENTRY_device_e021_ii_to_d, 0, value);
        sim_preset_output_double(ENTRY_device_e333_i_to_d, 0, value);
        tick();
        EXPECT_TRUE(contains(view.log, "label " + std::to_string(POSITION_ENTRY_IDS[0][0]) + " not a number"));
        EXPECT_TRUE(contains(view.log, "status 3 Path: not a number"));
        EXPECT_TRUE(contains(view.log, "status 4 Value: not a number"));
    }
}

TEST_F(PollTick, ValuesTextSkipsZerosAndKeepsWholeNumbersWhole)
{
    // The large whole numbers sit at the lower limit of 32 bits and just past its range; they must
    // appear without an exponent or decimals. A zero adds nothing, not even its blank, so fifteen
    // zeros give an empty text.
    const std::pair<double, std::string> cases[] = {
        {0.0, ""}, {3.0, "3 "}, {-2147483648.0, "-2147483648 "}, {4294967296.0, "4294967296 "}, {0.125, "0.125 "}};
    for (const auto& [value, one] : cases) {
        SCOPED_TRACE(value);
        sim_preset_output_double(ENTRY_device_e090_ii_to_d, 0, value);
        std::string expected;
        for (int index = 0; index < 15; ++index)
            expected += one;
        EXPECT_EQ(live.build_device_values_text(), expected);
    }
}

TEST_F(PollTick, MessagesAreReadOnlyWhileTheLogWantsThem)
{
    // Status 0 on every read makes the queue endless, so the drain has to stop by itself.
    sim_preset_status(ENTRY_device_read_message, 0);
    sim_preset_output_text(ENTRY_device_read_message, 0, "hello");
    view.messages_on = false;
    tick();
    EXPECT_EQ(count_calls(ENTRY_device_read_message), 0);

    // A device that always answers "another message follows" is drained in bounded slices.
    view.messages_on = true;
    // The fixture allows an hour per drain, so here the limit on the number of texts ends it, not
    // the clock.
    tick();
    EXPECT_EQ(count_calls(ENTRY_device_read_message), MAX_TEXTS_PER_DRAIN);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "log hello"), MAX_TEXTS_PER_DRAIN);
    tick();
    EXPECT_EQ(count_calls(ENTRY_device_read_message), MAX_TEXTS_PER_DRAIN);  // the next tick goes on
}

TEST_F(PollTick, OutputLinesGoToTheStatusBarAndHistoryAndGoOnAtTheNextTick)
{
    sim_preset_status(ENTRY_device_read_output_line, 0);
    sim_preset_output_text(ENTRY_device_read_output_line, 0, "");
    // The event drains at once, without waiting for a tick.
    on_device_event(live, view, OUTPUT_LINES_QUEUED, 0, 0);
    EXPECT_EQ(count_calls(ENTRY_device_read_output_line), MAX_TEXTS_PER_DRAIN);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "status 1 "), 1);  // the same line is not written again
    EXPECT_FALSE(contains(view.log, "history "));  // empty lines stay out of the history

    sim_preset_output_text(ENTRY_device_read_output_line, 0, "G1 X5");
    // The event stopped at its limit with lines still waiting, so the tick carries on without a
    // new event.
    tick();  // the rest of the queue
    EXPECT_EQ(count_calls(ENTRY_device_read_output_line), MAX_TEXTS_PER_DRAIN);
    EXPECT_TRUE(contains(view.log, "status 1 G1 X5"));
    EXPECT_TRUE(contains(view.log, "history G1 X5"));

    // The one read that reports the end also clears the pending state, which is why the tick after
    // it reads nothing.
    sim_preset_status(ENTRY_device_read_output_line, 1);
    tick();  // the queue ends
    EXPECT_EQ(count_calls(ENTRY_device_read_output_line), 1);
    tick();  // and quiet ticks read no output lines
    EXPECT_EQ(count_calls(ENTRY_device_read_output_line), 0);
}

TEST_F(PollTick, AnOutputDrainWritesItsLastLineOnceAndEndsAtItsTimeBound)
{
    sim_reset();  // the device's own output queue, without the fixture's presets
    for (const char* line : {"first", "second", "third"})
        sim_push_output_line(line);
    on_device_event(live, view, OUTPUT_LINES_QUEUED, 0, 0);
    // Three lines are read but the status field is written once, with the last of them; the
    // history still gets the earlier lines.
    EXPECT_EQ(std::count_if(view.log.begin(), view.log.end(), [](const std::string& line) { return line.rfind("status 1 ", 0) == 0; }), 1);
    EXPECT_TRUE(contains(view.log, "status 1 third"));
    EXPECT_TRUE(contains(view.log, "history first"));

    // The time is checked after a read, so even a bound of zero lets one line through: "a" now and
    // "b" at the next tick.
    live.drain_time = std::chrono::steady_clock::duration::zero();  // each drain reads one line
    for (const char* line : {"a", "b"})
        sim_push_output_line(line);
    // Cleared by hand, because the event does not go through tick().
    view.log.clear();
    sim_clear_calls();
    on_device_event(live, view, OUTPUT_LINES_QUEUED, 0, 0);
    EXPECT_EQ(count_calls(ENTRY_device_read_output_line), 1);
    EXPECT_TRUE(contains(view.log, "status 1 a"));
    tick();  // the rest at the next tick
    EXPECT_TRUE(contains(view.log, "status 1 b"));
}

TEST(DeviceTextBuffer, TextEndsWithinTheBufferWhateverTheDeviceWrote)
{
    // A reader that fills the whole limit without a terminator, then a short line, then stops.
    static int reads = 0;
    // The counter is static so that the lambda needs no capture; it is set back here because it
    // outlives a run of the test.
    reads = 0;
    const DeviceTextRead reader = [](int32_t, char* text, int32_t size) -> DeviceStatus {
        ++reads;
        if (reads == 1)
            std::memset(text, 'x', static_cast<std::size_t>(size));
        else if (reads == 2)
            std::memcpy(text, "ab", 3);
        return reads <= 2 ? DEVICE_OK : 1;
    };
    // The first read leaves no terminator in the eight characters, so the end of the text must
    // come from the buffer. The second copies three bytes, "ab" and its terminator, and must not
    // show the x's left behind it.
    DeviceTextBuffer<8> buffer;
    Lines texts;
    // False means the reader itself reported the end and nothing is left for later. The third call
    // ends the queue and adds no text.
    EXPECT_FALSE(drain_device_texts(reader, buffer, [&](std::string_view text) { texts.emplace_back(text); }));
    EXPECT_EQ(texts, (Lines{"xxxxxxxx", "ab"}));
}

// The phase is kept in the live logic between ticks. The new view shows no background yet, so even
// the first DEFAULT counts as a change and is logged.
TEST_F(PollTick, BlinkAlternatesStartingWithTheDefaultBackground)
{
    for (int index = 0; index < 3; ++index)
        live.blink_tick(view);
    EXPECT_EQ(view.log, (Lines{"background 10154 DEFAULT", "background 10154 BLINK", "background 10154 DEFAULT"}));
}
