/*
 * Checks the repair of device bytes into valid UTF-8 and the reading of a number from the start of
 * a text.
 */
#include <gtest/gtest.h>

#include "app/startup/device_text.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string text;
};

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// Every byte that is not part of a valid sequence gets its own U+FFFD and the text after it is
// kept: the cut E2 82 gives two, the three surrogate bytes give three.
const Utf8Case UTF8_CASES[] = {
    {"ascii", "Axis X", "Axis X"},
    {"two, three and four bytes", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x94\xA7", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x94\xA7"},
    {"stray continuation keeps the rest", "ab\x80" "cd", "ab" + R + "cd"},
    {"cut sequence at the end", "ok\xE2\x82", "ok" + R + R},
    {"overlong form", "\xC0\xAF" "x", R + R + "x"},
    {"surrogate", "\xED\xA0\x80", R + R + R},
    {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
    {"Latin-1 text", "Gr\xF6\xDF" "e", "Gr" + R + R + "e"},
    {"empty", "", ""},
};

TEST(DeviceText, InvalidBytesCostOneCharacterEach)
{
    for (const Utf8Case& c : UTF8_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(device_text_from_utf8(c.bytes), c.text);
    }
}

struct NumberCase {
    const char* text;
    bool ok;
    double value;
};

// Leading blanks and trailing text are accepted, so "10,5" stops at the comma and gives 10.
// Infinity, NaN and the overflowing 1e999 are refused.
const NumberCase NUMBER_CASES[] = {
    {"0.5", true, 0.5},     {"  -2.25mm", true, -2.25}, {"+3", true, 3},      {".5", true, 0.5},
    {"1e-3", true, 0.001},  {"10,5", true, 10},         {"abc", false, 0},    {"", false, 0},
    {"-", false, 0},        {"inf", false, 0},          {"nan", false, 0},    {"1e999", false, 0},
    {"--1", false, 0},      {".", false, 0},
};

TEST(ParseLeadingNumber, Cases)
{
    for (const NumberCase& c : NUMBER_CASES) {
        SCOPED_TRACE(c.text);
        // The -7 shows that a failed parse leaves the caller's value alone.
        double value = -7;
        EXPECT_EQ(parse_leading_number(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7);
    }
}

}  // namespace
