/*
 * Builds the fixed content of the simulated device as fresh values on each call, so the device can
 * change its copies and get the initial ones back on a reset. Items, objects and the information
 * text belong to the device itself, while settings, entries and the program fill a folder opened
 * for the first time. The picture is painted in memory and packed as text into one of the items.
 */
#include "simulator/sim_demo.h"

namespace {

// Standard base64 with padding: each three bytes form a 24-bit group that is cut into four 6-bit
// indices. The bytes of "Man" give "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==". Empty input
// gives empty text.
std::string base64(const std::vector<uint8_t>& bytes)
{
    static const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero in the group; the two checks below then write '=' for
        // the characters that hold no input bits.
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0)
                               | (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? ALPHABET[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? ALPHABET[group & 63] : '=';
    }
    return text;
}

}  // namespace

std::string sim_demo_picture_text()
{
    // The device drawn: a gantry (blue columns and bridge, orange carriage) over a grey table on
    // white. A small square with a cross would read as the toolkit's missing-picture icon.
    struct Box {
        int left, top, right, bottom;
        uint8_t red, green, blue;
    };
    // Left and top are inside a box, right and bottom just outside, in pixels of the 96 by 60
    // picture. Order matters, as later boxes cover earlier ones: pixel (20, 44) lies in both the
    // table and the left column and comes out blue.
    static const Box boxes[] = {
        {6, 44, 90, 54, 180, 185, 195},   // table
        {18, 10, 24, 45, 60, 110, 200},   // left column
        {72, 10, 78, 45, 60, 110, 200},   // right column
        {14, 6, 82, 13, 60, 110, 200},    // bridge
        {42, 13, 54, 28, 240, 150, 30},   // carriage
        {46, 28, 50, 38, 90, 90, 90},     // tool
    };
    std::vector<uint8_t> pixels;
    pixels.reserve(std::size_t(SIM_PICTURE_WIDTH) * SIM_PICTURE_HEIGHT * 3);
    for (int y = 0; y < SIM_PICTURE_HEIGHT; ++y)
        for (int x = 0; x < SIM_PICTURE_WIDTH; ++x) {
            uint8_t colour[3] = {255, 255, 255};
            for (const Box& box : boxes)
                if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
                    colour[0] = box.red;
                    colour[1] = box.green;
                    colour[2] = box.blue;
                }
            // Rows run from the top, three bytes per pixel in the order red, green, blue. That
            // makes 17280 bytes, a multiple of three, so the base64 text has 23040 characters and
            // no padding.
            pixels.insert(pixels.end(), colour, colour + 3);
        }
    return std::string(DEVICE_ITEM_PICTURE_PREFIX) + std::to_string(SIM_PICTURE_WIDTH) + "," +
           std::to_string(SIM_PICTURE_HEIGHT) + ",0,0,0,0,0,255," + base64(pixels);
}

std::vector<std::string> sim_demo_items()
{
    return {
        std::string(DEVICE_ITEM_LINK_TEXT_PREFIX) + "service@example.org",  // the recipient of a sent project
        std::string(DEVICE_ITEM_LINK_ADDRESS_PREFIX) + "https://example.org/simulated-motion-device",
        sim_demo_picture_text(),
        std::string(DEVICE_ITEM_MODEL_PREFIX) + "SIM-6 six-axis simulator",
        std::string(DEVICE_ITEM_NOTE_PREFIX) + "This device is simulated: nothing moves outside this computer.",
        "firmware 1.0 (simulated)",
    };
}

std::string sim_demo_information_text()
{
    return "Simulated six-axis motion device\nAxes: 0 to 5\nFeed rate: 20 units/s\nFirmware: 1.0 (simulated)";
}

std::vector<SimObject> sim_demo_objects()
{
    // The third device's name fills its whole 80-byte field.
    const std::string long_name = "sim-unit-with-a-name-that-fills-the-whole-field-of-eighty-bytes-";
    // Handles must stay unique, since SimDevice::object() returns the first match. Rows that end
    // early take 0 for child and secondary. The long name is 64 characters plus 16 times 'x'; the
    // subtraction is unsigned, so a prefix longer than 80 would wrap to a huge count.
    return {
        // Units link to a child of the first list of a switch, switches to one of the second
        // (the children are in sim_demo_records).
        {0x101, 1, 0, "sim-unit-a", "Simulated unit A", 0x1, 0, 0x301, 1},
        {0x102, 1, 0, "sim-unit-b", "Simulated unit B", 0x1 | 0x20, 0},
        {0x103, 1, 0, long_name + std::string(80 - long_name.size(), 'x'), "Simulated unit with a long name", 0, 0},
        {0x201, 2, 1126, "continuous-jog", "Continuous jog", 0x2, 1, 0x302, 0},
        {0x202, 2, 1125, "step-jog", "Step jog", 0x2, 0},
        {0x203, 2, 1144, "coolant", "Coolant", 0x2 | 0x100, 0, 0x305, 1},
    };
}

std::vector<SimDeviceEntry> sim_demo_entries(const std::string& folder)
{
    // The four entries cover both flags together, the menu flag alone and the action flag alone,
    // so that each case can be met in a fresh folder.
    const int32_t menu_action = SIM_ENTRY_MENU_FLAG | SIM_ENTRY_ACTION_FLAG;
    return {
        {0x1001, folder + "/entries/probe.entry", "probe", "Probe cycle for axes 0 to 2", "Probe cycle", menu_action, 1, 1, 1},
        {0x1002, folder + "/entries/toolchange.entry", "toolchange", "Tool change", "Change tool", menu_action, 2, 1, 1},
        {0x1003, folder + "/entries/service.entry", "service", "Service routines", "Service", SIM_ENTRY_MENU_FLAG, 3, 0, 2},
        {0x1004, folder + "/entries/calibration.entry", "calibration", "Axis calibration", "Calibrate axes", SIM_ENTRY_ACTION_FLAG, 4, 1, 2},
    };
}

std::vector<std::pair<std::string, int32_t>> sim_entry_items(const SimDeviceEntry& entry)
{
    // The first item's state follows the entry's visible value, so it reflects a change made to
    // the entry before the call.
    return {{"enabled", entry.visible}, {"version 1.0", 0}, {"entry " + std::to_string(entry.number), entry.number}};
}

std::map<std::pair<std::string, std::string>, std::string> sim_demo_settings()
{
    std::map<std::pair<std::string, std::string>, std::string> settings = {
        {{DEVICE_SECTION_MAIN, DEVICE_KEY_CURRENT_STEP}, "1"},
        {{DEVICE_SECTION_MAIN, DEVICE_KEY_AXES_FACTOR}, "5"},
        {{DEVICE_SECTION_MAIN, DEVICE_KEY_FILE_PATTERN}, "*.txt;*.nc"},
        {{DEVICE_SECTION_MAIN, DEVICE_KEY_TICK_INTERVAL}, "100"},
        {{DEVICE_SECTION_MAIN, DEVICE_KEY_OPTION_VALUE_1}, "1"},
        {{DEVICE_SECTION_MAIN, DEVICE_KEY_OPTION_VALUE_2}, "1"},
    };
    const char* const steps[] = {"0.01", "0.1", "1", "10", "100"};
    // The five steps repeat when there are more keys than steps: key 5 gets "0.01" again.
    for (int n = 0; n < DEVICE_STEP_KEY_COUNT; ++n)
        settings[{DEVICE_SECTION_MAIN, DEVICE_KEY_STEPS[n]}] = steps[n % 5];
    // The texts are matched to the keys by position. A key count below eleven would not compile,
    // and one above it would leave null pointers that cannot be assigned to a string.
    const char* const list[DEVICE_LIST_KEY_COUNT] = {"G21", "G90", "G17", "M3", "M9", "G43", "G54", "G40", "G64",
                                                     "T1", ""};
    for (int n = 0; n < DEVICE_LIST_KEY_COUNT; ++n)
        settings[{DEVICE_SECTION_LIST, DEVICE_KEY_LISTS[n]}] = list[n];
    return settings;
}

std::string sim_demo_program()
{
    return "( demo program of the simulated device )\n"
           "G21 G90\n"
           "G0 X0 Y0 Z5\n"
           "G1 Z0 F200\n"
           "G1 X40 F600\n"
           "G1 Y30\n"
           "G1 X0\n"
           "G1 Y0\n"
           "G2 X20 Y15 I10 J7.5\n"
           "G3 X40 Y30 I10 J7.5\n"
           "G0 Z5\n"
           "G0 X0 Y0\n"
           "M30\n";
}
