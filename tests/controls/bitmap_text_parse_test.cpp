#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ui/controls/bitmap_text_parse.h"

namespace {

const std::string RED_GREEN = "/wAAAP8A";          // ff0000 00ff00: a red and a green pixel
const std::string RED_GREEN_BLUE = "/wAAAP8AAAD/"; // one more pixel, blue
// Decodes to ff 00 00 00 ff, one byte less than the 2 * 1 * 3 = 6 that a 2 x 1 picture needs.
const std::string FIVE_BYTES = "/wAAAP8=";

// The fields must hold all eight numbers; the comma added here separates the last one from the
// data.
std::string picture_text(const std::string& fields, const std::string& data)
{
    return "pic:" + fields + "," + data;
}

// Rejected cases leave width and height at 0, since the loop stops before comparing them.
struct PictureCase {
    const char* name;
    std::string text;
    bool ok;
    int32_t width = 0, height = 0;
};

// The fields text holds the six numbers after width and height: mask flag, red, green, blue, alpha
// flag, alpha.
struct OptionCase {
    const char* fields;
    bool has_mask;
    uint8_t red, green, blue;
    bool has_alpha;
    uint8_t alpha;
};

}  // namespace

TEST(BitmapTextParse, Pictures)
{
    // The size check has to work in more than 32 bits. 65536 * 65536 is 2^32, which wraps to 0 in
    // 32 bits, and empty data would then look sufficient. Two sizes clamped to 2147483647 need
    // about 1.4e19 bytes, which is even past the signed 64-bit range.
    const PictureCase cases[] = {
        {"exact data", picture_text("2,1,0,0,0,0,0,0", RED_GREEN), true, 2, 1},
        {"extra data ignored", picture_text("2,1,0,0,0,0,0,0", RED_GREEN_BLUE), true, 2, 1},
        {"short data", picture_text("2,1,0,0,0,0,0,0", FIVE_BYTES), false},
        {"empty tag", ":2,1,0,0,0,0,0,0," + RED_GREEN, true, 2, 1},
        {"later colon ends the digits", "pic:2:9,1,0,0,0,0,0,0," + RED_GREEN, true, 2, 1},
        {"colon in the data", picture_text("2,1,0,0,0,0,0,0", "/wAA:P8A"), false},
        {"no colon", "2,1,0,0,0,0,0,0," + RED_GREEN, false},
        {"nothing after the colon", "pic:", false},
        {"width 0", picture_text("0,1,0,0,0,0,0,0", RED_GREEN), false},
        {"height 0", picture_text("2,0,0,0,0,0,0,0", RED_GREEN), false},
        {"negative width", picture_text(" -2,1,0,0,0,0,0,0", RED_GREEN), false},
        {"digits then letters", picture_text("2px,1,0,0,0,0,0,0", RED_GREEN), true, 2, 1},
        {"letter first reads 0", picture_text("x2,1,0,0,0,0,0,0", RED_GREEN), false},
        {"space in the data", picture_text("2,1,0,0,0,0,0,0", "/wAA AP8A"), false},
        {"line break in the data", picture_text("2,1,0,0,0,0,0,0", "/wAA\nAP8A"), false},
        {"extra comma in the data", picture_text("2,1,0,0,0,0,0,0", "/wAA,AP8A"), false},
        {"missing fields", "pic:2,1", false},
        {"huge sizes", picture_text("100000,100000,0,0,0,0,0,0", RED_GREEN), false},
        {"sizes past 32 bits clamp", picture_text("99999999999,99999999999,0,0,0,0,0,0", RED_GREEN), false},
        {"product past 32 bits", picture_text("65536,65536,0,0,0,0,0,0", ""), false},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = parse_bitmap_text(c.text);
        ASSERT_EQ(picture.has_value(), c.ok);
        if (!picture)
            continue;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        // The comparison covers the length too, so the blue pixel of the longer data must be cut
        // off and not merely left unused.
        EXPECT_EQ(picture->rgb, (std::vector<uint8_t>{0xFF, 0, 0, 0, 0xFF, 0}));
    }
}

// Colours and alpha wrap instead of clamping: 300 is 256 + 44 and gives 44, -1 gives 255 and 256
// gives 0. The two flags count as set for any nonzero number, such as 7 or -3.
TEST(BitmapTextParse, MaskAndAlphaUseTheLowEightBits)
{
    const OptionCase cases[] = {
        {"0,0,0,0,0,0", false, 0, 0, 0, false, 0},
        {"1,300,0,0,0,0", true, 44, 0, 0, false, 0},
        {"7,-1,255,256,0,0", true, 255, 255, 0, false, 0},
        {"0,0,0,0,1,128", false, 0, 0, 0, true, 128},
        {"0,0,0,0,-3,256", false, 0, 0, 0, true, 0},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto picture = parse_bitmap_text(picture_text(std::string("2,1,") + c.fields, RED_GREEN));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->has_mask, c.has_mask);
        EXPECT_EQ(picture->mask_red, c.red);
        EXPECT_EQ(picture->mask_green, c.green);
        EXPECT_EQ(picture->mask_blue, c.blue);
        EXPECT_EQ(picture->has_alpha, c.has_alpha);
        EXPECT_EQ(picture->alpha, c.alpha);
    }
}

TEST(BitmapTextParse, FieldsReadLikeStrtolClampedTo32Bits)
{
    // Leading blanks and a sign are accepted, reading stops at the first other character, and no
    // digits at all means 0. Base ten is fixed, so 0x10 stops at the x and gives 0.
    const struct {
        const char* field;
        int32_t value;
    } cases[] = {{"12", 12},
                 {"  -7x", -7},
                 {"\t+3", 3},
                 {"x5", 0},
                 {"", 0},
                 {"-", 0},
                 {"0x10", 0},
                 {"2147483647", std::numeric_limits<int32_t>::max()},
                 {"-2147483648", std::numeric_limits<int32_t>::min()},
                 {"2147483648", std::numeric_limits<int32_t>::max()},
                 {"-99999999999999999999999", std::numeric_limits<int32_t>::min()}};
    for (const auto& c : cases)
        EXPECT_EQ(parse_bitmap_text_field(c.field), c.value) << '"' << c.field << '"';
}

// Padding is required and may stand only at the end, so QUJ and QU=D both fail. Even a trailing
// line break is refused.
TEST(BitmapTextParse, Base64IsStrict)
{
    const struct {
        const char* text;
        bool ok;
        const char* bytes;
    } cases[] = {{"", true, ""},          {"QQ==", true, "A"},     {"QUI=", true, "AB"},
                 {"QUJD", true, "ABC"},   {"QUJDRA==", true, "ABCD"}, {"QQ=", false, ""},
                 {"Q===", false, ""},     {"QQ==QUJD", false, ""}, {"QU=D", false, ""},
                 {"QUJ*", false, ""},     {"QUJ", false, ""},      {"QUJD\n", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Old contents show that a successful decode replaces the vector: the empty text must
        // leave it empty, not at 1, 2, 3. After a failure the contents are not checked.
        std::vector<uint8_t> bytes{1, 2, 3};
        EXPECT_EQ(decode_base64_strict(c.text, bytes), c.ok);
        if (c.ok) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
        }
    }
}
