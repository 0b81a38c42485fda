#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "app/startup/jog_step_settings.h"
#include "startup_fakes.h"

namespace {

struct IndexCase {
    const char* name;
    std::vector<double> list;
    double current;
    int old_index;
    int index;
};

// The first equal entry wins, compared exactly. Without a match the old index stays if it is still
// a row of the list, otherwise 0 is taken, also for an empty list.
const IndexCase INDEX_CASES[] = {
    {"first exact match", {0.1, 1, 1, 10}, 1, 3, 1},
    {"no match keeps the old index", {0.1, 1, 10}, 5, 2, 2},
    {"old index past the end", {0.1, 1}, 5, 2, 0},
    {"negative old index", {0.1, 1}, 5, -1, 0},
    {"empty list", {}, 1, 4, 0},
    {"no tolerance", {0.1}, 0.1000000001, 0, 0},
};

TEST(ChooseStepIndex, Cases)
{
    for (const IndexCase& c : INDEX_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choose_step_index(c.list, c.current, c.old_index), c.index);
    }
}

TEST(StepLabel, IndexOutsideTheListGivesAnEmptyLabel)
{
    EXPECT_EQ(step_label({}, 0), "");
    EXPECT_EQ(step_label({1, 2}, 2), "");
    EXPECT_EQ(step_label({1, 2}, -1), "");
    EXPECT_EQ(step_label({1, 2}, 1), "2.0000");
}

TEST(AxesFactorSlider, IntegerPartTimesTenWithinInt)
{
    // The fraction is dropped toward zero before the multiplication: 2.9 becomes 2 and then 20,
    // -1.5 becomes -1 and then -10. Values too large for int stop at the highest multiple of ten,
    // and NaN gives 0.
    EXPECT_EQ(axes_factor_slider_value(2.9), 20);
    EXPECT_EQ(axes_factor_slider_value(-1.5), -10);
    EXPECT_EQ(axes_factor_slider_value(0.99), 0);
    EXPECT_EQ(axes_factor_slider_value(1e300), std::numeric_limits<int>::max() / 10 * 10);
    EXPECT_EQ(axes_factor_slider_value(std::numeric_limits<double>::quiet_NaN()), 0);
}

using JogStepsFromDevice = SimulatedDevice;

TEST_F(JogStepsFromDevice, ReadsInOrderKeepsPositiveStepsAndHandsValuesToEachAxis)
{
    FakeSettings settings;
    // Of keys 1 to 5 only "0.5" and "2mm" give a positive number; -1, 0 and "abc" are left out of
    // the list.
    settings.texts = {{"Main/JogStep", "0.5"},    {"Main/JogStep1", "0.5"}, {"Main/JogStep2", "-1"},
                      {"Main/JogStep3", "0"},     {"Main/JogStep4", "abc"}, {"Main/JogStep5", "2mm"},
                      {"Main/AxesFactor", "3.7x"}};
    const JogStepSettings jog = load_jog_step_settings(9, settings.reader());

    EXPECT_EQ(jog.current_step, 0.5);
    // Keys 6 to 10 are missing and give the defaults again.
    EXPECT_EQ(jog.step_list, (std::vector<double>{0.5, 2, 0.001, 0.01, 0.1, 1, 10}));
    // The index counts the kept steps, not the keys: 0.5 is the first of them.
    EXPECT_EQ(jog.step_index, 0);
    EXPECT_EQ(jog.axes_factor_text, "3.7x");
    EXPECT_EQ(jog.axes_factor_slider, 30);

    ASSERT_EQ(settings.reads.size(), 12u);
    EXPECT_EQ(settings.reads[0].key, "Main/JogStep");
    EXPECT_EQ(settings.reads[0].default_text, "1");
    EXPECT_EQ(settings.reads[1].key, "Main/JogStep1");
    EXPECT_EQ(settings.reads[6].default_text, "0.001");  // key 6: the defaults start again
    EXPECT_EQ(settings.reads[10].default_text, "10");
    EXPECT_EQ(settings.reads[11].key, "Main/AxesFactor");
    for (const FakeSettings::Read& read : settings.reads)
        EXPECT_EQ(read.limit, 80);

    const std::vector<SimCall> calls = sim_calls();
    ASSERT_EQ(calls.size(), 12u);
    // All six axes get the step first, then all six get the factor. The device receives the full
    // 3.7, not the integer part that the slider shows.
    for (int axis = 0; axis < 6; ++axis) {
        SCOPED_TRACE(axis);
        EXPECT_EQ(calls[axis].number, ENTRY_device_e182_iid);
        EXPECT_EQ(int_input(calls[axis], 1), axis);
        EXPECT_EQ(double_input(calls[axis], 2), 0.5);
        EXPECT_EQ(calls[6 + axis].number, ENTRY_device_e183_iid);
        EXPECT_EQ(int_input(calls[6 + axis], 1), axis);
        EXPECT_EQ(double_input(calls[6 + axis], 2), 3.7);
    }
}

TEST_F(JogStepsFromDevice, NoPositiveStepsAndNoNumbers)
{
    FakeSettings settings;
    settings.texts["Main/JogStep"] = "fast";
    const char* const unusable[] = {"0", "-0.1", "-0", "1.23e29", "1e-9"};  // no step the device can use
    for (int key = 1; key <= 10; ++key)
        settings.texts["Main/JogStep" + std::to_string(key)] = unusable[key % std::size(unusable)];
    const JogStepSettings jog = load_jog_step_settings(3, settings.reader());
    EXPECT_TRUE(jog.step_list.empty());
    EXPECT_EQ(jog.step_index, 0);
    EXPECT_EQ(jog.current_step, 0);
    EXPECT_EQ(double_input(calls_of(ENTRY_device_e182_iid).at(0), 2), 0);
}

}  // namespace
