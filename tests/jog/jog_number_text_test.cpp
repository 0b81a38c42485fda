/*
 * Checks two helpers against tables: one reads the number at the start of a text, the other writes
 * a step with a fitting count of decimals.
 */
#include <gtest/gtest.h>

#include "app/jog/jog_number_text.h"

namespace {

struct LeadingCase {
    const char* text;
    bool ok;
    // Ignored when ok is false.
    double value;
};

// Reading stops at the first character that does not fit, so "1e" and "1,5" both give 1.
const LeadingCase LEADING_CASES[] = {
    {"1.5", true, 1.5},     {"  7.5mm", true, 7.5}, {"+2", true, 2},      {"-0.25", true, -0.25},
    {".5", true, 0.5},      {"3e2x", true, 300},    {"1e", true, 1},      {"1,5", true, 1},
    {"", false, 0},         {"-", false, 0},        {".", false, 0},      {"+-1", false, 0},
    {"abc", false, 0},      {"inf", false, 0},      {"nan", false, 0},    {"1e999", false, 0},
};

struct StepCase {
    double step;
    const char* text;
};

// At least four decimals are shown, so 1e-12 appears as zero.
const StepCase STEP_CASES[] = {
    {1, "1.0000"},          {0.1, "0.1000"},          {0.0001, "0.0001"},     {0.12345, "0.12345"},
    {0.123456, "0.123456"}, {0.1234567, "0.1234567"}, {250, "250.0000"},      {1e-12, "0.0000"},
};

}  // namespace

TEST(JogNumberText, LeadingNumberReadsWhatATextStartsWith)
{
    for (const LeadingCase& c : LEADING_CASES) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = leading_number(c.text);
        // Stops before an empty optional could be dereferenced.
        ASSERT_EQ(value.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*value, c.value);
        }
    }
}

TEST(JogNumberText, StepTextShowsFourToSixDecimalsOrAllOfThem)
{
    for (const StepCase& c : STEP_CASES) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(step_text(c.step), c.text);
    }
}
