/*
 * Checks the settings read at start-up: option texts, script timing, recent files, the saved
 * session choices and the axes factor. Loaders take a reader with one function for texts and one
 * for integers, so a fake can record key, default and limit of each read in order. The tests with
 * the simulated device check the other side, where values go to the device or the real reader
 * calls it. Missing keys give the default passed with the read, while a key stored as empty text
 * stays empty.
 */
#include <gtest/gtest.h>

#include "app/startup/list_settings.h"
#include "app/startup/session_settings.h"
#include "startup_fakes.h"

namespace {

TEST(ListAndTickSettings, FixedEntriesThenElevenListTextsEmptyOnesKept)
{
    FakeSettings settings;
    // "Off" and "All" come first, so list text n lands at index n + 1. List3 is stored empty and
    // keeps its place at index 4, while the missing List2 gives its default, "G90".
    settings.texts = {{"Lists/List1", "G54"}, {"Lists/List3", ""}, {"Main/FilePattern", "*.nc"}};
    settings.ints["Main/ScriptTick"] = 0;
    const ListAndTickSettings lists = load_list_and_tick_settings(settings.reader());

    EXPECT_EQ(lists.option_text_list,
              (std::vector<std::string>{"Off", "All", "G54", "G90", "", "M5", "M8", "G43",
                                        "G54", "G40", "G64", "<none>", "<none>"}));
    EXPECT_EQ(lists.open_file_pattern, "*.nc");
    // A stored 0 is kept and not replaced by the default of 100.
    EXPECT_EQ(lists.script_tick_interval, 0);
    // Eleven list texts, the file pattern and three integers.
    ASSERT_EQ(settings.reads.size(), 15u);
    EXPECT_EQ(settings.reads[10].key, "Lists/List11");
    EXPECT_EQ(settings.reads[11].limit, 1023);
    EXPECT_EQ(settings.reads[12].key, "Main/ScriptTick");
    EXPECT_EQ(settings.reads[12].default_text, "100");
    // Then the bounds of a script run and of a tick, in seconds.
    EXPECT_EQ(settings.reads[13].key, "Main/ScriptTimeLimit");
    EXPECT_EQ(settings.reads[13].default_text, "30");
    EXPECT_EQ(settings.reads[14].key, "Main/ScriptTickTimeLimit");
    EXPECT_EQ(settings.reads[14].default_text, "5");
    EXPECT_EQ(lists.script_time_limit, 30);
    EXPECT_EQ(lists.tick_time_limit, 5);
}

TEST(JoinOptionTexts, NonEmptyEntriesEachFollowedByTheSeparator)
{
    // The separator also follows the last text, and empty entries leave no separator behind.
    EXPECT_EQ(join_option_texts({"Off", "", "G54", ""}), "Off;G54;");
    EXPECT_EQ(join_option_texts({"", ""}), "");
    EXPECT_EQ(join_option_texts({}), "");
}

using ListSettingsToDevice = SimulatedDevice;

TEST_F(ListSettingsToDevice, OptionValuesThenJoinedList)
{
    FakeSettings settings;
    settings.texts = {{"Main/OptionValue1", "2.5"}, {"Main/OptionValue2", "off"}};
    // The 7 stands for a value from before, to show what happens when the stored text is no
    // number.
    DeviceOptionValues values{0, 7};
    apply_list_settings_to_device({"Off", "", "G54"}, values, settings.reader());

    EXPECT_EQ(values.first, 2.5);
    EXPECT_EQ(values.second, 7);  // not a number: the kept value stays
    ASSERT_EQ(settings.reads.size(), 2u);
    EXPECT_EQ(settings.reads[1].default_text, "0");
    const std::vector<SimCall> calls = sim_calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].number, ENTRY_device_e123_id);
    EXPECT_EQ(double_input(calls[0], 1), 2.5);
    EXPECT_EQ(calls[1].number, ENTRY_device_e129_id);
    // The kept value is sent as well, so the device gets both option values before the joined
    // list.
    EXPECT_EQ(double_input(calls[1], 1), 7);
    EXPECT_EQ(calls[2].number, ENTRY_device_e133_is);
    EXPECT_EQ(text_input(calls[2], 1), "Off;G54;");
}

TEST(RecentFiles, KeysOneToTenSkippingEmptyAndUnsetOnes)
{
    EXPECT_EQ(recent_file_key(1), "RecentFile1");
    EXPECT_EQ(recent_file_key(10), "RecentFile10");
    FakeSettings settings;
    // Key 2 is stored empty and keys 3 and 5 to 9 give the default; both kinds are skipped, and
    // the rest close up in key order.
    settings.texts = {{"Main/RecentFile1", "/data/a.nc"}, {"Main/RecentFile2", ""},
                      {"Main/RecentFile4", "/data/\xC3\xA4.nc"}, {"Main/RecentFile10", "/data/z.nc"}};
    EXPECT_EQ(load_recent_files(settings.reader()),
              (std::vector<std::string>{"/data/a.nc", "/data/\xC3\xA4.nc", "/data/z.nc"}));
    // A gap does not end the loading: all ten keys are read.
    ASSERT_EQ(settings.reads.size(), 10u);
    EXPECT_EQ(settings.reads[9].key, "Main/RecentFile10");
    EXPECT_EQ(settings.reads[9].limit, 260);
    EXPECT_EQ(settings.reads[9].default_text, "<none>");
}

TEST(SessionSettings, ScriptCheckOptionAndDeviceChoice)
{
    FakeSettings settings;
    EXPECT_EQ(read_script_file_path(settings.reader()), "<none>");
    EXPECT_FALSE(read_saved_check_option(settings.reader()));
    EXPECT_TRUE(is_default_device_choice(read_device_choice(settings.reader())));
    // The trailing space makes it a different name, as the default is recognised only by an exact
    // match.
    settings.texts["Main/DeviceChoice"] = "<none> ";
    // Not only 1 but also a negative number counts as set.
    settings.ints["Main/CheckOption"] = -3;
    EXPECT_FALSE(is_default_device_choice(read_device_choice(settings.reader())));
    EXPECT_TRUE(read_saved_check_option(settings.reader()));
    EXPECT_EQ(settings.reads[0].limit, 260);
    // Integer reads are recorded too, so the device choice is the third read, after the script
    // path and the check option.
    EXPECT_EQ(settings.reads[2].limit, 80);
}

using SettingsThroughDevice = SimulatedDevice;

TEST_F(SettingsThroughDevice, ReadsGoThroughTheForwardingFunctionsWithDeviceZero)
{
    sim_preset_output_text(ENTRY_device_read_setting_text, 0, "Mill\xFF" "3");
    sim_preset_output_int(ENTRY_device_read_setting_int, 0, 250);
    const DeviceSettingsReader settings = device_settings_reader();
    EXPECT_EQ(settings.read_text("Main", "Key", 80, "dflt"), "Mill\xEF\xBF\xBD" "3");
    EXPECT_EQ(settings.read_int("Main", "Tick", 100), 250);

    const std::vector<SimCall> calls = sim_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].number, ENTRY_device_read_setting_text);
    EXPECT_EQ(int_input(calls[0], 0), 0);
    EXPECT_EQ(text_input(calls[0], 1), "Main");
    EXPECT_EQ(text_input(calls[0], 2), "Key");
    EXPECT_EQ(int_input(calls[0], 3), 80);
    EXPECT_EQ(text_input(calls[0], 4), "dflt");
    EXPECT_EQ(calls[1].number, ENTRY_device_read_setting_int);
    // The integer call has no size argument, so its default is input 3 and not 4 as in the text
    // call.
    EXPECT_EQ(int_input(calls[1], 3), 100);
}

TEST(SettingsReader, AReadThatWritesNothingGivesEmptyOrZero)
{
    // No device library in this working directory: the forwarding functions write nothing.
    const DeviceSettingsReader settings = device_settings_reader();
    // The default is only handed to the device call; the reader does not put it in by itself when
    // nothing comes back.
    EXPECT_EQ(settings.read_text("Main", "Key", 80, "dflt"), "");
    EXPECT_EQ(settings.read_int("Main", "Key", 100), 0);
}

}  // namespace

TEST(SessionSettings, TheAxesFactorIsSavedAsTheFieldShowsIt)
{
    // The start-up puts a stored 2.5 into the field but only 20 (its integer part) on the slider.
    const struct {
        const char* field;
        // Ten times the factor, used only when the field holds no number: "abc" with 25 gives 2.5.
        // A field with a number wins, and here a comma counts as the decimal point, so "2,55"
        // gives 2.55.
        int slider;
        double saved;
    } cases[] = {{"2.5", 20, 2.5}, {"2,55", 25, 2.55}, {" 0.50 ", 5, 0.5}, {"abc", 25, 2.5}, {"", 30, 3.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(axes_factor_to_save(c.field, c.slider), c.saved) << c.field;
}
