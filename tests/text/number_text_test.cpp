#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/text/number_text.h"

namespace {

struct ParseCase {
    const char* text;
    bool whole_ok;    // parse_number
    bool leading_ok;  // parse_leading_number
    double value;
};

const ParseCase PARSE_CASES[] = {
    {"1.5", true, true, 1.5},
    {"0.5", true, true, 0.5},
    {"+2", true, true, 2},
    {"+3", true, true, 3},
    {"-0.25", true, true, -0.25},
    {"1e3", true, true, 1000},
    {"1e-3", true, true, 0.001},
    {".5", true, true, 0.5},
    {"7.", true, true, 7},
    {"1,5", false, true, 1},        // a decimal comma is not ours: the number stops there
    {"10,5", false, true, 10},
    {"1.5mm", false, true, 1.5},
    {"1.2.3", false, true, 1.2},    // a second point ends the number
    {"3e2x", false, true, 300},
    {"1e", false, true, 1},         // an exponent without digits is not taken
    {" 1", false, true, 1},
    {"  -2.25mm", false, true, -2.25},
    {"  7.5mm", false, true, 7.5},
    {"\t\r\n\v\f 4", false, true, 4},  // all of the C locale's white space
    {"1 ", false, true, 1},
    {"", false, false, 0},
    {"-", false, false, 0},
    {".", false, false, 0},
    {"+-1", false, false, 0},
    {"--1", false, false, 0},
    {"mm", false, false, 0},
    {"abc", false, false, 0},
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

    const double values[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(), 0.1 + 0.2, 1e-7, 123456789012345678.0};
    for (double value : values) {
        SCOPED_TRACE(value);
        double back = 0;
        ASSERT_TRUE(parse_number(format_number(value), back));
        EXPECT_EQ(back, value);
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
}

TEST(NumberText, PlainNumbersReadBackAndStayPlain)
{
    const double values[] = {0.1, -2.5, 1e5, 123456.789, 0.30000000000000004, 1e-5, 9.99e14, 1e300, -4.9e-324};
    for (double value : values) {
        SCOPED_TRACE(value);
        const std::string text = format_plain_number(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value);
        EXPECT_EQ(text.find('e') == std::string::npos, std::fabs(value) < 1e15 && std::fabs(value) >= 1e-5);
    }
    EXPECT_EQ(format_plain_number(1e5), "100000");
    EXPECT_EQ(format_plain_number(0.0), "0");

    std::string text = "x=";
    append_plain_number(text, 0.25);
    append_integer(text, -9223372036854775807 - 1);
    EXPECT_EQ(text, "x=0.25-9223372036854775808");
}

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

TEST(ParseLeadingInt32, ReadsTheLeadingIntegerAndRefusesWhatDoesNotFit)
{
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"12", 12},
        {"  -7 rows", -7},
        {"+3", 3},
        {"", 0},                          // no number counts as 0
        {"abc", 0},
        {"-", 0},
        {"1.9", 1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},     // one past the range
        {"4294967297", std::nullopt},     // would wrap to 1
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_leading_int32(c.text), c.value);
    }
}
