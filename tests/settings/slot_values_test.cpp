/*
 * Checks the conversions behind the slot page without a dialog or device: record to shown texts,
 * typed texts back to record fields, the velocity curve, and the labels and choices offered in the
 * grids. Stored values are multiplied by the slot's scale and velocities are stored per second but
 * shown per minute, so most expected numbers follow from those two steps. The other recurring rule
 * is that input without a finite result gives an empty text, an empty curve or a refusal that
 * leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/text/number_text.h"
#include "device/device_literals.h"
#include "settings/settings_texts.h"
#include "settings/slot_values.h"

namespace {

// The integer is fixed at -7, a value no scaling would produce from the others, so that tests can
// see it pass through untouched.
DeviceSlotRecord slot(double scale, double velocity, double acceleration, double value_4)
{
    DeviceSlotRecord record{};
    record.scale = scale;
    record.velocity = velocity;
    record.acceleration = acceleration;
    record.value_4 = value_4;
    record.integer = -7;
    return record;
}

TEST(SlotFieldTexts, ShownPerUnitAndEmptyWhereNoFiniteValueExists)
{
    // Dividing by the scale of 1000 gives 5, 20 and 0.25; the velocity is then multiplied by 60.
    const SlotFieldTexts texts = slot_field_texts(slot(1000, 5000, 20000, 250));
    EXPECT_EQ(texts.scale, "1000");
    EXPECT_EQ(texts.velocity, "300");  // 5 units per second, shown per minute
    EXPECT_EQ(texts.acceleration, "20");
    double converted = 0;
    // Parsed and compared with a tolerance, because 20 / 25.4 has no short decimal form to compare
    // as text.
    ASSERT_TRUE(parse_number(texts.converted_acceleration, converted));
    EXPECT_NEAR(converted, 20 / 25.4, 1e-12);  // units per s² shown in inches
    EXPECT_EQ(texts.value_4, "0.25");
    EXPECT_EQ(texts.integer, "-7");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        DeviceSlotRecord record;
    };
    // Either the scale or the values themselves can spoil the result: a division by 0, a NaN
    // scale, or values that are already not finite.
    const Case EMPTY_CASES[] = {{"scale 0", slot(0, 5000, 20000, 250)},
                                {"scale not a number", slot(nan, 5000, 20000, 250)},
                                {"values not finite", slot(1000, nan, inf, -inf)}};
    for (const Case& c : EMPTY_CASES) {
        SCOPED_TRACE(c.what);
        const SlotFieldTexts empty = slot_field_texts(c.record);
        EXPECT_EQ(empty.velocity, "");
        EXPECT_EQ(empty.acceleration, "");
        EXPECT_EQ(empty.converted_acceleration, "");
        EXPECT_EQ(empty.value_4, "");
        // The integer does not depend on the scale and is shown even when everything else is
        // empty.
        EXPECT_EQ(empty.integer, "-7");
    }
}

TEST(SlotFieldTexts, TypedValuesComeBackAsTyped)
{
    struct Case {
        const char* scale;
        const char* velocity;
        const char* acceleration;
        const char* value_4;
    };
    // Scales such as 3 and 0.1 make the product inexact: 0.7 * 3 / 3 need not be 0.7 again in
    // binary, yet the user must see 0.7.
    const Case cases[] = {{"1,5", "12.3", "20000", "0.1"}, {"3", "0.7", "0.3", "1e-7"}, {"0.1", "1234.56", "7", "2.2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        DeviceSlotRecord record = slot(1, 0, 0, 0);
        ASSERT_TRUE(store_scale(record, c.scale));
        // The scale is passed as the text of its field, so it is parsed anew for each value and
        // may itself hold a decimal comma.
        ASSERT_TRUE(store_velocity(record, c.velocity, c.scale));
        ASSERT_TRUE(store_acceleration(record, c.acceleration, c.scale));
        ASSERT_TRUE(store_value_4(record, c.value_4, c.scale));
        const SlotFieldTexts texts = slot_field_texts(record);
        double typed = 0;
        for (const auto& [shown, as_typed] : {std::pair{texts.velocity, c.velocity}, std::pair{texts.acceleration, c.acceleration},
                                              std::pair{texts.value_4, c.value_4}}) {
            ASSERT_TRUE(parse_number(as_typed, typed));
            // Compares with the formatted number and not with the typed text, since one value can
            // be typed in several ways.
            EXPECT_EQ(shown, format_number(typed)) << "shown as typed, in its shortest form";
        }
    }
}

TEST(SlotFieldTexts, TypedTextsStoreTheRecordFieldsAndNothingNotFinite)
{
    DeviceSlotRecord record = slot(2, 0, 0, 0);
    EXPECT_TRUE(store_velocity(record, "100", "2"));
    // 100 per minute times the scale of 2 is 200, which the factor turns into a value per second.
    EXPECT_EQ(record.velocity, 200 / VELOCITY_TIME_FACTOR);
    EXPECT_TRUE(store_acceleration(record, "1,5", "2"));  // the decimal comma is read too
    EXPECT_EQ(record.acceleration, 3);
    EXPECT_FALSE(store_acceleration(record, "1.5mm", "2"));  // refused texts change nothing
    EXPECT_FALSE(store_value_4(record, "junk", "2"));
    // The value is fine but the scale is not, and that is enough to refuse it.
    EXPECT_FALSE(store_value_4(record, "7", "2x"));
    EXPECT_EQ(record.acceleration, 3);
    EXPECT_EQ(record.value_4, 0);
    EXPECT_TRUE(store_integer(record, " 42 "));
    EXPECT_EQ(record.integer, 42);
    EXPECT_FALSE(store_integer(record, "99999999999"));  // out of range
    EXPECT_FALSE(store_integer(record, "12abc"));
    EXPECT_EQ(record.integer, 42);

    // Each factor is finite but their product is not, so the velocity from above stays.
    EXPECT_FALSE(store_velocity(record, "1e300", "1e300"));  // the product overflows
    EXPECT_EQ(record.velocity, 200 / VELOCITY_TIME_FACTOR);
    EXPECT_FALSE(store_scale(record, "nan"));
    EXPECT_EQ(record.scale, 2);
}

TEST(SlotProfile, RampConstantRampAndNoneWithoutAFiniteRampTime)
{
    // The four points are start, end of the rise, start of the fall and end. The times are in
    // seconds, while the heights stay per minute as typed.
    const ProfilePoints short_ramp = slot_profile("60", "1");  // 1 unit/s at 1 unit/s²: 1 s ramps
    EXPECT_EQ(short_ramp.x, (std::vector<double>{0, 1, SHORT_PROFILE_SPAN - 1, SHORT_PROFILE_SPAN}));
    EXPECT_EQ(short_ramp.y, (std::vector<double>{0, 60, 60, 0}));

    // 600 per minute is 10 units per second, so the level part shrinks to two points at the same
    // time, 10. This is the last case before the curve becomes a triangle.
    const ProfilePoints long_ramp = slot_profile("600", "1");  // 10 s ramps: just meet at mid-span
    EXPECT_EQ(long_ramp.x, (std::vector<double>{0, 10, 10, PROFILE_LONG_SPAN}));

    // Ramps longer than half the span never reach the velocity: a triangle up to the speed
    // reached at mid-span, whose times never run backwards.
    struct Triangle {
        const char *velocity, *acceleration;
        double peak;
    };
    // The peak is acceleration times half the span: 0.5 * 10 s * 60 = 300 per minute, whether 600
    // or 1200 was asked for. Its sign follows the velocity and not the acceleration.
    for (const Triangle& c : {Triangle{"600", "0.5", 300}, Triangle{"1200", "0.5", 300}, Triangle{"-600", "0.5", -300},
                              Triangle{"600", "-0.5", 300}}) {
        SCOPED_TRACE(testing::Message() << c.velocity << " " << c.acceleration);
        const ProfilePoints p = slot_profile(c.velocity, c.acceleration);
        EXPECT_EQ(p.x, (std::vector<double>{0, PROFILE_LONG_SPAN / 2, PROFILE_LONG_SPAN}));
        EXPECT_EQ(p.y, (std::vector<double>{0, c.peak, 0}));
    }
    const ProfilePoints backwards = slot_profile("-60", "1");  // opposite signs: still 1 s ramps
    EXPECT_EQ(backwards.x, (std::vector<double>{0, 1, SHORT_PROFILE_SPAN - 1, SHORT_PROFILE_SPAN}));
    EXPECT_EQ(backwards.y, (std::vector<double>{0, -60, -60, 0}));

    // Velocity 0 takes no time to reach, so the points coincide in pairs at both ends; this still
    // counts as a curve.
    const ProfilePoints flat = slot_profile("0", "2");
    EXPECT_EQ(flat.x, (std::vector<double>{0, 0, SHORT_PROFILE_SPAN, SHORT_PROFILE_SPAN}));
    EXPECT_EQ(flat.y, (std::vector<double>{0, 0, 0, 0}));

    // No finite ramp time comes out of these: 0 divides by zero, the empty text and nan give no
    // number, and 1e-320 is so small that the division overflows.
    for (const char* acceleration : {"0", "", "nan", "1e-320"}) {
        SCOPED_TRACE(acceleration);
        EXPECT_TRUE(slot_profile("1e308", acceleration).x.empty());
    }
}

TEST(FreeChoices, UsedOnesLeftOutCurrentKeptSortedAfterAnEmptyOne)
{
    std::vector<std::string> missing;
    // Slot 1 is in use and drops out, while Slot 3 is in use but stays as the current choice. Slot
    // 9 is used without being among the choices, so it is reported through the last argument.
    EXPECT_EQ(free_choices({"Slot 2", "Slot 0", "Slot 1", "Slot 3"}, {"Slot 1", "Slot 3", "Slot 9"}, "Slot 3", &missing),
              (std::vector<std::string>{"", "Slot 0", "Slot 2", "Slot 3"}));
    EXPECT_EQ(missing, (std::vector<std::string>{"Slot 9"}));
    // Sorted by character code, which puts the capital B before a.
    EXPECT_EQ(free_choices({"b", "B", "a"}, {}, ""), (std::vector<std::string>{"", "B", "a", "b"}));
    EXPECT_EQ(free_choices({"x", "x"}, {"x"}, ""), (std::vector<std::string>{"", "x"}));  // one use, one removed
}

TEST(SettingsTexts, SlotLabelsReadBackAndItemTextsHaveNoFormatHoles)
{
    EXPECT_EQ(slot_label(5), "Slot 5");
    struct Case {
        const char* cell;
        int slot;
    };
    // The number is taken with or without the word before it, even a repeated one; a text without
    // digits gives -1.
    const Case CASES[] = {{"Slot 5", 5}, {"Slot 31", 31}, {"Slot ", -1}, {"Slot Slot 7", 7}, {"12", 12}, {"x", -1}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(slot_number_of_label(c.cell), c.slot);
    }
    // The tool number is the item number less 5, so item 6 is the first tool.
    EXPECT_EQ(item_selection_text(6), "Tool 1 (item 6)");
    EXPECT_EQ(item_selection_text(11), "Tool 6 (item 11)");
}

}  // namespace
