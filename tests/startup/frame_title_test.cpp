#include <gtest/gtest.h>

#include "app/startup/frame_title.h"

namespace {

std::string marked(const char* text)
{
    return std::string("[") + text + "]";  // shows that a text went through the translation
}

struct TitleCase {
    const char* model;
    uint64_t flags;
    std::string title;
};

const TitleCase TITLE_CASES[] = {
    {"MX-5", 0x3C0000, "Station - MX-5"},  // the device's own text wins, untranslated
    {"", 0x40000, "Station[ - Compact series]"},
    {"", 0x80000 | 0x100000, "Station[ - Standard series]"},
    {"", 0x100000 | 0x200000, "Station[ - Heavy series]"},
    {"", 0x200000, "Station[ - Gantry series]"},
    {"", 0x20000 | 0x400000 | 0xFFFFFFFF00000000ull, "Station[ - Motion device]"},  // neighbours count for nothing
    {"", 0, "Station[ - Motion device]"},
};

TEST(FrameTitle, ModelTextThenFeatureBitsInOrderThenFallback)
{
    for (const TitleCase& c : TITLE_CASES) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(frame_title("Station", c.model, c.flags, marked), c.title);
    }
}

}  // namespace
