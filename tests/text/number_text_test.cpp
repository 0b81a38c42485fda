/*
 * Tables of texts and values pin how numbers are read, written and filtered while they are typed.
 * The strict readers take a whole text or refuse it, and a refusal must leave the caller's
 * variable as it was, which the loops check with a preset value. format_number and
 * format_plain_number must write text that reads back as the same double, while step_text may
 * round. The typing filters are laxer than the readers, because they judge text that is not
 * finished yet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "ui/text/number_text.h"

namespace {

// One text put to both readers. "1.5mm" shows the difference: parse_number refuses it for its
// unit, while parse_leading_number stops before the unit and gives 1.5.
struct ParseCase {
    const char* text;
    bool whole_ok;    // parse_number
    bool leading_ok;  // parse_leading_number
    // Compared only when whole_ok is true; the 0 in refused rows is a filler. leading_value
    // depends on leading_ok in the same way.
    double value;
    double leading_value;
};

// A typed number is read whole with '.' or ',' as its separator; the leading reader of stored
// texts takes what the text starts with.
const ParseCase PARSE_CASES[] = {
    {"1.5", true, true, 1.5, 1.5},
    {"1,5", true, true, 1.5, 1},          // the decimal comma of the German interface
    {"-0,25", true, true, -0.25, -0},
    {"+2", true, true, 2, 2},
    {"-0.25", true, true, -0.25, -0.25},
    {"1e3", true, true, 1000, 1000},
    {"2.5e2", true, true, 250, 250},
    {"2,5E-1", true, true, 0.25, 2},
    {"1e+3", true, true, 1000, 1000},
    {".5", true, true, 0.5, 0.5},
    {",5", true, false, 0.5, 0},
    {"7.", true, true, 7, 7},
    {" 1 ", true, true, 1, 1},            // white space around the number
    {"\t\r\n\v\f 4\n", true, true, 4, 4},
    {"123456789012345", true, true, 123456789012345.0, 123456789012345.0},
    {"1e308", true, true, 1e308, 1e308},
    {"10,5", true, true, 10.5, 10},
    {"1,5.0", false, true, 0, 1},         // two separators
    {"1.2.3", false, true, 0, 1.2},
    {"1,,5", false, true, 0, 1},
    {"1.5mm", false, true, 0, 1.5},       // units
    {"3.25mm", false, true, 0, 3.25},
    {"12abc", false, true, 0, 12},
    {"1,5abc-x+E", false, true, 0, 1},
    {"3e2x", false, true, 0, 300},
    {"1e", false, true, 0, 1},            // an exponent without digits
    {"1e+", false, true, 0, 1},
    {"1 2", false, true, 0, 1},
    {"- 1", false, false, 0, 0},
    {"0x10", false, true, 0, 0},          // no hexadecimal
    {"0x1A", false, true, 0, 0},
    {"", false, false, 0, 0},
    {"   ", false, false, 0, 0},
    {"-", false, false, 0, 0},            // a lone sign or separator
    {"+", false, false, 0, 0},
    {".", false, false, 0, 0},
    {",", false, false, 0, 0},
    {"+-1", false, false, 0, 0},
    {"--1", false, false, 0, 0},
    {"e5", false, false, 0, 0},
    {"abc", false, false, 0, 0},
    {"inf", false, false, 0, 0},          // not finite
    {"-inf", false, false, 0, 0},
    {"nan", false, false, 0, 0},
    {"infinity", false, false, 0, 0},
    {"1e999", false, false, 0, 0},        // out of range
    {"-1e999", false, false, 0, 0},
    {"1e-400", true, true, 0, 0},         // too small to hold: 0, as other values are rounded
    {"-2,5e-400", true, true, -0.0, -2},
    {"1e-400mm", false, true, 0, 0},
    {"4.9e-324", true, true, 4.9e-324, 4.9e-324},
};

}  // namespace

TEST(NumberText, ParseCases)
{
    for (const ParseCase& c : PARSE_CASES) {
        // The quotes make empty and blank texts visible in a failure message.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // No row expects -7, so finding it afterwards shows that a refused text left the output
        // untouched.
        double whole = -7;
        EXPECT_EQ(parse_number(c.text, whole), c.whole_ok);
        EXPECT_EQ(whole, c.whole_ok ? c.value : -7);
        double leading = -7;
        EXPECT_EQ(parse_leading_number(c.text, leading), c.leading_ok);
        EXPECT_EQ(leading, c.leading_ok ? c.leading_value : -7);
    }
}

// Both ends of the 32-bit range are accepted and the next number beyond each is refused. The
// longer rows overflow in different ways: 99999999999 still fits 64 bits, the 23-digit one does
// not.
TEST(NumberText, ParseInt32ReadsTheWholeFieldWithinRange)
{
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"12", true, 12},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"007", true, 7},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},      // one past the range
        {"-2147483649", false, 0},
        {"4294967297", false, 0},      // would wrap to 1
        {"99999999999", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1.9", false, 0},             // no fraction in a whole number
        {"1,0", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        int32_t value = -7;
        EXPECT_EQ(parse_int32(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7);
    }
}

// The first table fixes the exact text, the second only the round trip through parse_number.
TEST(NumberText, FormatIsShortestAndReadsBackExactly)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"}, {-0.0, "-0"}, {2.5, "2.5"}, {1e21, "1e+21"}, {-123456.789, "-123456.789"},
                 {1.0 / 3, "0.3333333333333333"}};
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value), c.text);

    // Values that strain the round trip: the largest double, the smallest subnormal, the smallest
    // normal with a minus sign, a sum that needs 17 digits (0.30000000000000004) and a whole
    // number beyond 2^53.
    const double values[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(), 0.1 + 0.2, 1e-7, 123456789012345678.0};
    for (double value : values) {
        SCOPED_TRACE(value);
        double back = 0;
        // Stops the test on a refusal, since back would then hold no parsed value to compare.
        ASSERT_TRUE(parse_number(format_number(value), back));
        EXPECT_EQ(back, value);
        // == takes -0 and 0 as equal, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
}

TEST(NumberText, PlainNumbersReadBackAndStayPlain)
{
    const double values[] = {0.1, -2.5, 1e5, 123456.789, 0.30000000000000004, 1e-5, 9.99e14, 1e300, -4.9e-324};
    for (double value : values) {
        SCOPED_TRACE(value);
        const std::string text = format_plain_number(value);
        // strtod gives a reading that does not depend on the program's own parser.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value);
        // An exponent may appear only below 1e-5 or from 1e15 up: 1e-5 and 9.99e14 must be written
        // without one, 1e300 and -4.9e-324 with one.
        EXPECT_EQ(text.find('e') == std::string::npos, std::fabs(value) < 1e15 && std::fabs(value) >= 1e-5);
    }
    EXPECT_EQ(format_plain_number(1e5), "100000");
    // Zero lies below the 1e-5 limit of the loop's rule yet is written plainly, so it is checked
    // here by itself.
    EXPECT_EQ(format_plain_number(0.0), "0");

    std::string text = "x=";
    append_plain_number(text, 0.25);
    // The smallest 64-bit integer is written as a subtraction because 9223372036854775808 fits no
    // signed 64-bit literal. Both appends add to the end of the text without a separator.
    append_integer(text, -9223372036854775807 - 1);
    EXPECT_EQ(text, "x=0.25-9223372036854775808");
}

// These rows show at least four decimals and at most eight: 1 is padded to 1.0000, 0.00005 takes
// five, and 0.123456789 is rounded at the eighth. 1e-12 has nothing left within eight and falls
// back to 0.0000.
TEST(NumberText, StepTextShowsFourToSixDecimalsOrAllOfThem)
{
    const struct {
        double step;
        const char* text;
    } cases[] = {
        {1, "1.0000"},           {0.1, "0.1000"},             {0.0001, "0.0001"},
        {0.00005, "0.00005"},    {0.12345, "0.12345"},        {0.000125, "0.000125"},
        {0.123456, "0.123456"},  {0.1234567, "0.1234567"},    {0.12345678, "0.12345678"},
        {0.123456789, "0.12345679"},  // rounded to the first decimals
        {250, "250.0000"},       {1e-12, "0.0000"},           {1e20, "100000000000000000000.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(step_text(c.step), c.text);
    }
}

// Unfinished text has to pass, or it could not be typed on: "2e-" is let through on the way to
// "2e-3", though parse_number refuses an exponent without digits. "1.2." is stopped because
// nothing typed after it makes a number.
TEST(NumberText, CouldBecomeNumberLetsThroughOnlyStartsOfNumbers)
{
    struct Case {
        const char* text;
        bool real;   // as a start of a parse_number text
        bool whole;  // as a start of a parse_int32 text
    };
    const Case cases[] = {
        {"", true, true},        {"-", true, true},        {" +", true, true},     {"12", true, true},
        {"1,", true, false},     {"1.5", true, false},     {",", true, false},     {"2e", true, false},
        {"2e-", true, false},    {"2,5E+3", true, false},  {"12 ", true, true},    {"1,5abc", false, false},
        {"1,5-", false, false},  {"1.2.", false, false},   {"e", false, false},    {"-e", false, false},
        {"1e5e", false, false},  {"1e5.", false, false},   {"0x", false, false},   {"1 2", false, false},
        {"- ", false, false},    {"+-", false, false},     {"12abc", false, false}, {"inf", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(could_become_number(c.text, false), c.real);
        // The second argument asks for a whole number, which rules out separators and exponents:
        // "1," passes above but not here.
        EXPECT_EQ(could_become_number(c.text, true), c.whole);
    }
}

// This filter sees one character without its position, so 'e' is kept although could_become_number
// refuses the text "e".
TEST(NumberText, KeyFiltersDropOnlyWhatCanStandInNoNumber)
{
    for (char32_t kept : {U'0', U'9', U'+', U'-', U'.', U',', U'e', U'E', U' '})
        EXPECT_TRUE(can_be_in_number(kept)) << static_cast<char>(kept);
    // U+066B is the Arabic decimal separator; of the separators only '.' and ',' are kept.
    for (char32_t dropped : {U'a', U'x', U'm', U'_', U'\u00e4', U'\u066b'})
        EXPECT_FALSE(can_be_in_number(dropped)) << static_cast<uint32_t>(dropped);
}

// The upper limit of 10000 is itself allowed and 10000.5 is not; the lower limit lies above 1e-9
// and no higher than 1e-8. The 30-digit row is a valid number refused for its size alone, and "-0"
// is refused as not positive.
TEST(NumberText, JogStepsArePositiveAndWithinWhatTheDeviceUses)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {{"0,5", true, 0.5},      {"10000", true, 10000},    {"1e-8", true, 1e-8},
                          {"", false, 0},          {"-0", false, 0},          {"0", false, 0},
                          {"-1", false, 0},        {"1e-9", false, 0},        {"10000.5", false, 0},
                          {"123456789012345678901234567890", false, 0},       {"1,5mm", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -7;
        EXPECT_EQ(parse_jog_step(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7);
    }
}
