/*
 * Feeds the same byte strings to two UTF-8 repair functions and compares each result with its own
 * column: one puts U+FFFD in place of a bad byte, the other reads that byte as Latin-1 and encodes
 * it anew. Valid sequences must pass both unchanged.
 */
#include <gtest/gtest.h>

#include "ui/text/utf8_text.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string replaced;  // utf8_replacing_invalid
    std::string latin1;    // utf8_latin1_for_invalid
};

// Must stand above UTF8_CASES: both are initialised at run time in order of definition, and rows
// of the table concatenate R.
const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// A cut sequence is counted byte by byte: E2 82 gives two replacements, or C3 A2 and C2 82.
const Utf8Case UTF8_CASES[] = {
    {"ascii", "Axis X", "Axis X", "Axis X"},
    {"two, three and four bytes", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x94\xA7", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x94\xA7",
     "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x94\xA7"},
    {"stray continuation keeps the rest", "ab\x80" "cd", "ab" + R + "cd", "ab\xC2\x80" "cd"},
    {"cut sequence at the end", "ok\xE2\x82", "ok" + R + R, "ok\xC3\xA2\xC2\x82"},
    {"overlong form", "\xC0\xAF" "x", R + R + "x", "\xC3\x80\xC2\xAF" "x"},
    {"surrogate", "\xED\xA0\x80", R + R + R, "\xC3\xAD\xC2\xA0\xC2\x80"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R, "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
    {"Latin-1 text", "Gr\xF6\xDF" "e", "Gr" + R + R + "e", "Gr\xC3\xB6\xC3\x9F" "e"},
    {"valid after invalid", "\xC3\xA4\xE4", "\xC3\xA4" + R, "\xC3\xA4\xC3\xA4"},
    {"zero bytes stay", std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
    {"empty", "", "", ""},
};

}  // namespace

TEST(Utf8Text, InvalidBytesCostOneCharacterEach)
{
    for (const Utf8Case& c : UTF8_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8_replacing_invalid(c.bytes), c.replaced);
        EXPECT_EQ(utf8_latin1_for_invalid(c.bytes), c.latin1);
    }
}
