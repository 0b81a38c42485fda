/*
 * Checks the device's settings store: texts, integers and doubles kept by section and key in a
 * file of the configuration folder. The tests write through the device, then read back in the same
 * session or after a close and sim_reset, which forces the next open to read the file. One test
 * edits that file directly between two sessions, to see what a later write does to lines the
 * device cannot read. The last test follows a setting that takes effect only at opening.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "device/device_literals.h"
#include "tests/simulator/sim_fixture.h"

namespace {

// One section and key with a value for each of the three types. The table below includes both
// int32_t limits, a negative zero and the double nearest to zero, which a careless conversion to
// text would lose.
struct Setting { const char* section; const char* key; const char* text; int32_t number; double real; };

// Keys and sections are opaque: none of these may corrupt the file or meet another.
const Setting AWKWARD[] = {
    {"main", "plain", "value", 1, 0.1},
    {"sec=tion", "key=value", "a = b", -2147483647 - 1, -0.0},
    {"[main]", "k]ey", "]", 2147483647, 1e-300},
    {" spaced ", " key with spaces ", "  two  spaces  ", 0, 1e308},
    {"\xC3\xA4rger", "\xE2\x82\xAC key", "\xF0\x9F\x98\x80 text", 7, -4.9e-324},
    {"tab\tsection", "line\nbreak", "back\\slash\r\n", 8, 123456.789},
    {"", "", "", 9, 2.5},
};

// The suffixes give each type its own key. Without them the three writes of one entry would share
// a name and the last would replace the others.
std::string text_key(const Setting& s) { return std::string(s.key) + "/text"; }
std::string int_key(const Setting& s) { return std::string(s.key) + "/int"; }
std::string double_key(const Setting& s) { return std::string(s.key) + "/double"; }

// The defaults "default" and 77 occur nowhere in the table, so a setting that was lost shows as a
// mismatch. The doubles are compared exactly, so the stored text must carry enough digits to
// restore them.
void expect_stored(const Setting& s)
{
    char text[260] = {};
    int32_t number = 0;
    double real = 0;
    EXPECT_EQ(device_read_setting_text(0, s.section, text_key(s).c_str(), text, sizeof text, "default"), DEVICE_OK);
    EXPECT_EQ(device_read_setting_int(0, s.section, int_key(s).c_str(), &number, 77), DEVICE_OK);
    EXPECT_EQ(device_read_setting_double(0, s.section, double_key(s).c_str(), &real, 77), DEVICE_OK);
    EXPECT_STREQ(text, s.text);
    EXPECT_EQ(number, s.number);
    EXPECT_EQ(real, s.real);
    // Needed for the -0.0 entry, because -0.0 == 0.0 holds and the comparison above would miss a
    // lost sign.
    EXPECT_EQ(std::signbit(real), std::signbit(s.real));
}

}  // namespace

TEST_F(SimulatedDevice, SettingsRoundTripAndPersistAcrossCloseAndOpen)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    // All entries are written before the first is read; otherwise an entry that overwrites an
    // earlier one would go unnoticed.
    for (const Setting& s : AWKWARD) {
        ASSERT_EQ(device_write_setting_text(0, s.section, text_key(s).c_str(), s.text), DEVICE_OK);
        ASSERT_EQ(device_write_setting_int(0, s.section, int_key(s).c_str(), s.number), DEVICE_OK);
        ASSERT_EQ(device_write_setting_double(0, s.section, double_key(s).c_str(), s.real), DEVICE_OK);
    }
    for (const Setting& s : AWKWARD) {
        SCOPED_TRACE(s.key);
        expect_stored(s);
    }
    ASSERT_EQ(device_close(0), DEVICE_OK);
    sim_reset();  // nothing kept in memory: the next open reads the file
    // Opened by path this time and by name before: both must lead to the same folder and so to the
    // same settings.
    ASSERT_EQ(device_open(configuration().c_str(), 0), DEVICE_OK);
    for (const Setting& s : AWKWARD) {
        SCOPED_TRACE(s.key);
        expect_stored(s);
    }
    // Written through a temporary file that is renamed: none is left behind.
    for (const auto& file : std::filesystem::directory_iterator(configuration()))
        EXPECT_NE(file.path().extension(), ".tmp") << file.path();
}

TEST_F(SimulatedDevice, MissingOrUnreadableSettingGivesTheDefault)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_write_setting_text(0, "main", "word", "twelve"), DEVICE_OK);
    ASSERT_EQ(device_write_setting_text(0, "main", "number", "12"), DEVICE_OK);
    // What each of the three reads must give for the key. Reading a stored text as a number yields
    // the default, yet the text itself stays readable: "twelve" gives -5, 2.5 and "twelve".
    struct Case { const char* key; int32_t number; double real; const char* text; };
    const Case cases[] = {
        {"absent", -5, 2.5, "fallback"},
        {"word", -5, 2.5, "twelve"},  // no number: the default, as for a missing key
        {"number", 12, 12.0, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int32_t number = 0;
        double real = 0;
        char text[80] = {};
        EXPECT_EQ(device_read_setting_int(0, "main", c.key, &number, -5), DEVICE_OK);
        EXPECT_EQ(device_read_setting_double(0, "main", c.key, &real, 2.5), DEVICE_OK);
        EXPECT_EQ(device_read_setting_text(0, "main", c.key, text, sizeof text, "fallback"), DEVICE_OK);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(real, c.real);
        EXPECT_STREQ(text, c.text);
    }
    // The section is part of the name.
    int32_t number = 0;
    device_read_setting_int(0, "other", "number", &number, -1);
    EXPECT_EQ(number, -1);
}

TEST_F(SimulatedDevice, LinesItCannotReadAndStaleTemporaryFilesSurviveNoWrite)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_write_setting_text(0, "main", "kept", "1"), DEVICE_OK);
    ASSERT_EQ(device_close(0), DEVICE_OK);
    // Drops what is held in memory, so that the next open has to read the file as edited here.
    sim_reset();
    const std::string file = configuration() + "/device-settings.txt";
    {
        // The inner block closes the stream, which puts the lines on disk before the device opens
        // the file.
        std::ofstream append(file, std::ios::app);
        append << "an operator's note without fields\n" << "two\tfields\n";
    }
    std::ofstream(file + ".tmp") << "left by a kill during a write";
    ASSERT_EQ(device_open(configuration().c_str(), 0), DEVICE_OK);
    // This write must carry over the lines the device could not read, and must get past the stale
    // temporary file, which is gone afterwards.
    ASSERT_EQ(device_write_setting_text(0, "main", "new", "2"), DEVICE_OK);
    std::ifstream input(file);
    const std::string content((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    EXPECT_NE(content.find("an operator's note without fields\n"), std::string::npos);
    EXPECT_NE(content.find("two\tfields\n"), std::string::npos);
    char text[8] = {};
    EXPECT_EQ(device_read_setting_text(0, "main", "kept", text, sizeof text, ""), DEVICE_OK);
    EXPECT_STREQ(text, "1");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(SimulatedDevice, DisplayUnitIsTheOneOfTheSettingsAtOpening)
{
    const auto display_unit = [] {
        int32_t unit = 0;
        EXPECT_EQ(device_get_display_unit(0, &unit), DEVICE_OK);
        return unit;
    };
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    EXPECT_EQ(display_unit(), DEVICE_UNIT_VALUE);
    ASSERT_EQ(device_write_setting_int(0, DEVICE_SECTION_MAIN, DEVICE_KEY_UNITS, DEVICE_UNIT_DISPLAY), DEVICE_OK);
    EXPECT_EQ(display_unit(), DEVICE_UNIT_VALUE);  // until the device is opened again
    device_close(0);
    // With the memory cleared, the changed unit can only come from the settings file.
    sim_reset();
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    EXPECT_EQ(display_unit(), DEVICE_UNIT_DISPLAY);
    // The unit of typed values does not follow the setting; only the display unit does.
    int32_t value_unit = 0;
    device_get_value_unit(0, &value_unit);
    EXPECT_EQ(value_unit, DEVICE_UNIT_VALUE);
    // A code the device does not know leaves it at millimetres.
    ASSERT_EQ(device_write_setting_int(0, DEVICE_SECTION_MAIN, DEVICE_KEY_UNITS, 7), DEVICE_OK);
    device_close(0);
    // The unknown code 7 replaced the stored display unit, so the answer falls back to the default
    // and not to the unit of the previous opening.
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    EXPECT_EQ(display_unit(), DEVICE_UNIT_VALUE);
}
