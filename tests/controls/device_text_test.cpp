/*
 * Checks the path from raw device bytes to a list row: the buffer is decoded up to a zero byte or
 * its end, and the text is then escaped and wrapped as row markup. No window is needed, since the
 * functions are called directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/controls/device_text.h"
#include "ui/controls/device_text_list_box.h"

TEST(DeviceText, Utf8WithLatin1ForStrayBytes)
{
    const struct {
        const char* name;
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {"ascii", "abc", L"abc"},
        {"utf-8", "\xC3\xA4 \xE2\x82\xAC", L"\u00E4 \u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", L"\U0001F600"},
        {"latin-1 byte", "gr\xFC\xDF", L"gr\u00FC\u00DF"},
        {"mixed", "\xC3\xA4\xE4", L"\u00E4\u00E4"},
        {"overlong", "\xC0\xAF", L"\u00C0\u00AF"},
        {"surrogate", "\xED\xA0\x80", L"\u00ED\u00A0\u0080"},
        {"cut sequence", "\xE2\x82", L"\u00E2\u0082"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", L"\u00F4\u0090\u0080\u0080"},
        {"stops at the zero byte", std::string("ab\0cd", 5), L"ab"},
    };
    // A byte outside a valid UTF-8 sequence becomes the character of the same value: C0 AF gives
    // U+00C0 and U+00AF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_device_text(c.bytes.data(), c.bytes.size()).ToStdWstring(), c.text);
    }
}

TEST(DeviceText, FullBufferWithoutZeroIsReadWithinIt)
{
    char buffer[1024];
    std::memset(buffer, 'a', sizeof buffer);
    // The decoder must not look past the end for the second byte; the lone C3 counts as one
    // character, making 1024 in all.
    buffer[sizeof buffer - 1] = '\xC3';  // the first byte of a sequence the buffer cuts
    const wxString text = decode_device_text(buffer, sizeof buffer);
    ASSERT_EQ(text.length(), 1024u);
    EXPECT_EQ(text.Last(), wxUniChar(0xC3));
}

TEST(DeviceText, RowMarkupEscapesTheText)
{
    EXPECT_EQ(escape_html("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
    EXPECT_EQ(device_row_markup(0, "G1 X<5> & Y", true), "<nobr>1: G1 X&lt;5&gt; &amp; Y</nobr>");
    // Index 41 is shown as 42, and an empty text still keeps its number.
    EXPECT_EQ(device_row_markup(41, "", true), "<nobr>42: </nobr>");
    EXPECT_EQ(device_row_markup(0, "<b>x</b>", false), "<nobr>&lt;b&gt;x&lt;/b&gt;</nobr>");
}
