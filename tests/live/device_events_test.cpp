/*
 * Feeds event codes to on_device_event and compares two ordered logs with what a table expects:
 * the writes the fake view recorded and the calls the simulated device received. A table row runs
 * as reset(), then its optional preset, then one event, so rows do not influence one another. A
 * second test raises the view's closing flag and expects both logs to stay empty.
 */
#include <climits>

#include "app/live/device_events.h"
#include "app/live/device_signals.h"
#include "tests/live/live_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Both lists are compared whole and in order, so an extra write or call fails a row just as a
// missing one does. An empty list means that nothing may happen.
struct EventCase {
    const char* name;
    int32_t code, value, value2;
    void (*preset)();  // device answers beyond the common ones, or null
    Lines writes;      // what the view saw, in order
    Lines calls;       // the device calls, in order
};

// In these rows value is the signal key and value2 its state: key 1 with state 1 turns light 10083
// on, with state 2 it turns it off.
constexpr int32_t SIGNAL = SIGNAL_CHANGED;

// Row 1009 shows the row plus one: 2 gives "3", -7 gives "-6", and INT32_MAX gives 2147483648, so
// the sum must be wider than 32 bits. The selection is checked per list: row 2 fits list A with
// five rows but gives -1 in the empty list B. In "loaded", a device count of 4 becomes 5 rows and
// the answer 3 selects row 2; an answer of 0 selects nothing.
const EventCase EVENT_CASES[] = {
    {"light on", 1000, 0, 0, nullptr, {"light 10203 on"}, {}},
    {"results", 1001, 12, 0, nullptr,
     {"light 10203 off", "text 10202 12", "text 10204 150", "text 10205 2.5"}, {"352(0,7,12)", "352(0,4,12)"}},
    {"clear output line", 1005, 0, 0, nullptr, {"status 1 "}, {}},
    {"live values", 1007, 0, 0, nullptr, {"open live values"}, {}},
    {"idle", 1008, 0, 0, nullptr,
     {"flag blink pressed off", "label 10154 Start", "start blink 500", "flag busy off"}, {}},
    {"busy", 1008, 3, 0, nullptr,
     {"flag blink pressed off", "stop blink", "label 10154 Stop", "background 10154 OFF", "flag busy on"}, {}},
    {"row", 1009, 2, 0, nullptr, {"select A 2", "select B -1", "text 10164 3"}, {}},
    {"no row", 1009, -1, 0, nullptr, {"select A -1", "select B -1", "text 10164 0"}, {}},
    {"row below -1", 1009, -7, 0, nullptr, {"select A -1", "select B -1", "text 10164 -6"}, {}},
    {"row past the end", 1009, INT32_MAX, 0, nullptr,
     {"select A -1", "select B -1", "text 10164 2147483648"}, {}},
    {"first rows skip an empty list", 1017, 0, 0, nullptr, {"select A 0"}, {}},
    {"loaded with progress", 1025, 0, 0, nullptr,
     {"file label part.nc", "rows A 5", "rows B 5", "select A 0", "select B 0", "open progress"},
     {"76(0,260)", "78(0)", "126(0,0)"}},
    {"output lines, none queued", 1026, 0, 0, nullptr, {}, {"80(0,2048)"}},
    {"parameter", 1028, 17, 0, nullptr, {"refresh parameter 17"}, {}},
    {"loaded", 1029, 0, 0, nullptr,
     {"file label part.nc", "rows A 5", "rows B 5", "select A 2", "select B 2"}, {"76(0,260)", "78(0)", "79(0)"}},
    {"loaded, no current row", 1029, 0, 0, [] { sim_preset_output_int(ENTRY_device_e079_i_to_i, 0, 0); },
     {"file label part.nc", "rows A 5", "rows B 5"}, {"76(0,260)", "78(0)", "79(0)"}},
    {"loaded, negative count", 1029, 0, 0, [] { sim_preset_output_int(ENTRY_device_e078_i_to_i, 0, -5); },
     {"file label part.nc", "rows A 0", "rows B 0", "select A -1", "select B -1"}, {"76(0,260)", "78(0)", "79(0)"}},
    {"unknown codes", 1002, 1, 1, nullptr, {}, {}},
    {"unknown codes", 1030, 1, 1, nullptr, {}, {}},
    {"unknown codes", 999, 1, 1, nullptr, {}, {}},

    {"signal light", SIGNAL, 1, 1, nullptr, {"light 10083 on"}, {}},
    {"signal off unless exactly 1", SIGNAL, 1, 2, nullptr, {"light 10083 off"}, {}},
    {"signal off at 0", SIGNAL, 4, 0, nullptr, {"light 10096 off"}, {}},
    {"four keys, one light", SIGNAL, 165, 1, nullptr, {"light 10109 on"}, {}},
    {"four keys, one light", SIGNAL, 168, 1, nullptr, {"light 10109 on"}, {}},
    {"run in order", SIGNAL, 1004, 1, nullptr, {"light 10089 on"}, {}},
    {"run in order", SIGNAL, 1020, 1, nullptr, {"light 10113 on"}, {}},
    {"run in order", SIGNAL, 1055, 1, nullptr, {"light 10122 on"}, {}},
    {"single keys", SIGNAL, 1117, 1, nullptr, {"light 10169 on"}, {}},
    {"single keys", SIGNAL, 1135, 1, nullptr, {"light 10128 on"}, {}},
    {"light and group light", SIGNAL, 1142, 1, nullptr, {"light 10124 on", "light 10219 on"}, {}},
    {"two lights", SIGNAL, 1144, 0, nullptr, {"light 10126 off", "light 10178 off"}, {}},
    {"mode on", SIGNAL, 164, 1, nullptr, {"light 10108 on", "flag mode on"}, {"127(0,Mode on)"}},
    {"mode off", SIGNAL, 164, 2, nullptr, {"light 10108 off", "flag mode off"}, {}},
    {"markers on", SIGNAL, 1131, 1, nullptr,
     {"background 10031 ON", "background 10134 ON", "background 10060 ON"}, {}},
    {"markers off", SIGNAL, 1132, 0, nullptr,
     {"background 10034 OFF", "background 10136 OFF", "background 10063 OFF"}, {}},
    {"unknown keys", SIGNAL, 1128, 1, nullptr, {}, {}},
    {"unknown keys", SIGNAL, 1133, 1, nullptr, {}, {}},
    {"unknown keys", SIGNAL, 0, 1, nullptr, {}, {}},
    {"unknown keys", SIGNAL, INT32_MIN, 1, nullptr, {}, {}},
};

class DeviceEvents : public LiveTest {
protected:
    // The base class empties the simulator and replaces the view, so it has to run first or it
    // would wipe the answers set here.
    void reset() override
    {
        LiveTest::reset();
        // Status 1 ends a drain at its first read, so code 1026 makes a single call, 80(0,2048).
        sim_preset_status(ENTRY_device_read_output_line, 1);  // no output line queued
        // Both 352 calls of the "results" row get 2.5: one is shown as it is, the other times 60
        // as 150.
        sim_preset_output_double(ENTRY_device_e352_iii_to_d, 0, 2.5);
        sim_preset_output_text(ENTRY_device_e076_i_to_s, 0, "part.nc");
        sim_preset_output_int(ENTRY_device_e078_i_to_i, 0, 4);
        sim_preset_output_int(ENTRY_device_e079_i_to_i, 0, 3);
        view.rows[0] = 5;  // list a holds five rows, list b none
    }
};

}  // namespace

TEST_F(DeviceEvents, EachCodeAndSignalKeyReachesItsControls)
{
    for (const EventCase& c : EVENT_CASES) {
        // Several rows share a name, so the trace adds the numbers that tell them apart.
        SCOPED_TRACE(testing::Message() << c.name << ": " << c.code << " " << c.value << " " << c.value2);
        // Without a fresh view, a text that an earlier row had already shown would be suppressed
        // and missing from the log.
        reset();
        // Runs after reset() so that a row's own answers replace the common ones.
        if (c.preset)
            c.preset();
        on_device_event(live, view, c.code, c.value, c.value2);
        EXPECT_EQ(view.log, c.writes);
        EXPECT_EQ(call_texts(), c.calls);
    }
}

TEST_F(DeviceEvents, NothingHappensOnceTheWindowIsClosing)
{
    view.is_closing = true;
    // The view is not renewed between codes: one write or call from any of them is enough to fail
    // the comparison at the end.
    for (int32_t code = 1000; code <= 1029; ++code)
        on_device_event(live, view, code, 1, 1);
    on_device_event(live, view, SIGNAL, MODE_SIGNAL_KEY, 1);
    // Blinking is driven by a timer tick rather than by an event, so it needs its own check of the
    // closing flag.
    live.blink_tick(view);
    EXPECT_EQ(view.log, Lines{});
    EXPECT_EQ(call_texts(), Lines{});
}
