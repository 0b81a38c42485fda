/*
 * Checks how text is taken from a fixed-width record field, which need not end in a zero when all
 * 80 bytes are used.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "device/device_records.h"

TEST(RecordText, FieldIsReadUpToItsZeroOrItsWidth)
{
    // The filled count includes a closing zero where there is one: "axis" has 5, the full field 80
    // without any.
    struct Case { const char* label; const char* bytes; std::size_t filled; const char* expected; };
    const std::string full(80, 'n');
    const Case cases[] = {
        {"terminated", "axis", 5, "axis"},
        {"empty", "", 1, ""},
        {"full field, no zero", full.c_str(), 80, full.c_str()},
        {"zero inside, bytes after it", "ab\0cd", 5, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The record sits before a guard byte that must never be read as text.
        struct { DeviceTextPairRecord record; char guard[8]; } storage;
        // Bytes behind the name stay 'G', so reading past the field would lengthen the text and
        // fail the comparison.
        std::memset(&storage, 'G', sizeof storage);
        std::memcpy(storage.record.name, c.bytes, c.filled);
        if (c.filled < 80)
            std::memset(storage.record.name + c.filled, 0, 80 - c.filled);
        EXPECT_EQ(device_field_text(storage.record.name), std::string_view(c.expected));
    }
}
