/*
 * Checks conversion between text and double in both directions. parse_number accepts a text only
 * if all of it is a number, while parse_leading_number takes the longest number at the start and
 * ignores the rest. format_number writes the shortest text that parse_number turns back into the
 * same double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/controls/number_text.h"

namespace {

// For a text that only the leading parse accepts, the value is that of the front part: 1.5mm gives
// 1.5.
struct ParseCase {
    const char* text;
    bool whole_ok;    // parse_number
    bool leading_ok;  // parse_leading_number
    double value;
};

const ParseCase PARSE_CASES[] = {
    {"1.5", true, true, 1.5},
    {"+2", true, true, 2},
    {"-0.25", true, true, -0.25},
    {"1e3", true, true, 1000},
    {".5", true, true, 0.5},
    {"7.", true, true, 7},
    {"1,5", false, true, 1},        // a decimal comma is not ours: the number stops there
    {"1.5mm", false, true, 1.5},
    {"1.2.3", false, true, 1.2},    // a second point ends the number
    {" 1", false, true, 1},
    {"1 ", false, true, 1},
    {"", false, false, 0},
    {"-", false, false, 0},
    {".", false, false, 0},
    {"+-1", false, false, 0},
    {"mm", false, false, 0},
    {"inf", false, false, 0},
    {"-inf", false, false, 0},
    {"nan", false, false, 0},
    {"1e999", false, false, 0},     // out of range is no value
    {"0x10", false, true, 0},       // no hexadecimal: the leading 0 counts
};

}  // namespace

TEST(NumberText, ParseCases)
{
    for (const ParseCase& c : PARSE_CASES) {
        SCOPED_TRACE(c.text);
        // No case has the value -7, so finding it afterwards proves that a failed parse left the
        // output untouched.
        double whole = -7;
        EXPECT_EQ(parse_number(c.text, whole), c.whole_ok);
        EXPECT_EQ(whole, c.whole_ok ? c.value : -7);
        double leading = -7;
        EXPECT_EQ(parse_leading_number(c.text, leading), c.leading_ok);
        EXPECT_EQ(leading, c.leading_ok ? c.value : -7);
    }
}

TEST(NumberText, FormatIsShortestAndReadsBackExactly)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"}, {-0.0, "-0"}, {2.5, "2.5"}, {1e21, "1e+21"}, {-123456.789, "-123456.789"},
                 {1.0 / 3, "0.3333333333333333"}};
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value), c.text);

    // These are the hard cases for an exact round trip: the largest and smallest magnitudes, a sum
    // that needs 17 digits (0.30000000000000004), and an integer beyond 2^53. The smallest one
    // must not be refused as out of range.
    const double values[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(), 0.1 + 0.2, 1e-7, 123456789012345678.0};
    for (double value : values) {
        SCOPED_TRACE(value);
        double back = 0;
        ASSERT_TRUE(parse_number(format_number(value), back));
        EXPECT_EQ(back, value);
        // Negative zero equals zero under ==, so the sign needs its own comparison.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
}
