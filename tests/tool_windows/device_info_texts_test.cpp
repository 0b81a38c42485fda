/*
 * Checks the text helpers behind the device information dialog without a window or a device: they
 * split an item into tag and value, pick a model text from flag bits, shorten a link, fill a
 * placeholder and name a stored picture by its format.
 */
#include <gtest/gtest.h>

#include "tool_windows/device_info_texts.h"

TEST(DeviceInfoTexts, TheFirstMatchingTagDecidesWhateverTheCase)
{
    // The tag includes its colon and must start the item, so "linktxt" and " url:a" match nothing.
    // The value is the rest as it stands, later colons included; without a match it is empty.
    const struct {
        const char* item;
        DeviceInfoTag tag;
        const char* value;
    } cases[] = {
        {"linktxt:Maker", DeviceInfoTag::SECOND_LINK, "Maker"},
        {"LinkTxt:Maker", DeviceInfoTag::SECOND_LINK, "Maker"},
        {"url:https://x.org", DeviceInfoTag::FIRST_LINK, "https://x.org"},
        {"URL:a", DeviceInfoTag::FIRST_LINK, "a"},
        {"picture:1,1,0,0,0,0,0,0,AAAA", DeviceInfoTag::PICTURE, "1,1,0,0,0,0,0,0,AAAA"},
        {"DeviceModelTxt:M-1", DeviceInfoTag::MODEL, "M-1"},
        {"devicenotetext:", DeviceInfoTag::NOTE, ""},
        {"linktxt", DeviceInfoTag::NONE, ""},          // shorter than its tag
        {"ur", DeviceInfoTag::NONE, ""},
        {" url:a", DeviceInfoTag::NONE, ""},
        {"firmware 1.0", DeviceInfoTag::NONE, ""},
        {"", DeviceInfoTag::NONE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const DeviceInfoItem item = match_device_info_item(wxString::FromUTF8(c.item));
        EXPECT_EQ(item.tag, c.tag);
        EXPECT_EQ(item.value, wxString::FromUTF8(c.value));
    }
}

TEST(DeviceInfoTexts, TheModelTextFollowsTheFirstOfFourBits)
{
    // The lower bit wins: 0x80000 | 0x200000 gives four axes, not six. 0x40000 is bit 18, and
    // shifted by 32 it becomes bit 50, outside the low word.
    const struct {
        uint64_t flags;
        const char* model;
    } cases[] = {
        {0, DEFAULT_MODEL_TEXT},
        {0x1, DEFAULT_MODEL_TEXT},
        {0x40000 | 0x100000, FIRST_MODEL_TEXT},
        {0x80000 | 0x200000, "Motion device with four axes"},
        {0x100000, "Motion device with five axes"},
        {0x200000, "Motion device with six axes"},
        {uint64_t{0x40000} << 32, DEFAULT_MODEL_TEXT},  // only the low word chooses
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_STREQ(device_model_text(c.flags), c.model);
    }
}

TEST(DeviceInfoTexts, TheFirstLinkDropsItsSchemeAndPlaceholdersTakeDeviceTextsAsTheyAre)
{
    EXPECT_EQ(first_link_label("https://example.org/path/x"), "example.org/path/x");
    EXPECT_EQ(first_link_label("example.org/path"), "example.org/path");
    EXPECT_EQ(first_link_label("mailto:someone"), "mailto:someone");
    EXPECT_EQ(first_link_label("a://"), "");

    // The value is put in as plain text and not read as a format, so its own "%s" and "%n" stay as
    // they are.
    EXPECT_EQ(fill_placeholder("Note: %s", "50% off %s %n %d"), "Note: 50% off %s %n %d");
    // Only the first "%s" is filled.
    EXPECT_EQ(fill_placeholder("%s and %s", "x"), "x and %s");
    EXPECT_EQ(fill_placeholder("no placeholder", "x"), "no placeholder");
}

// A chosen picture is stored under the name of its format, as the header reader finds it; a file
// of any other kind is not stored.
TEST(DeviceInfoTexts, APictureFileIsNamedByItsFormat)
{
    // BMP is a known format that still has no file name; the empty name means the same for it as
    // for NONE.
    const struct {
        PictureFormat format;
        const char* name;
    } cases[] = {
        {PictureFormat::PNG, "device.png"},
        {PictureFormat::JPEG, "device.jpg"},
        {PictureFormat::GIF, "device.gif"},
        {PictureFormat::XPM, "device.xpm"},
        {PictureFormat::BMP, ""},
        {PictureFormat::NONE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picture_target_name(c.format), c.name);
    }
    // A marker inside a text, a signature cut short or shifted is no picture.
    for (const char* start : {"Notes on the PNG and JFIF files", "\x89PNG\r\n", " /* XPM */", "GIF88a", ""}) {
        // The second row ends after 6 of the 8 signature bytes of a PNG, the third starts one
        // space late, and GIF88a is neither GIF87a nor GIF89a.
        SCOPED_TRACE(start);
        EXPECT_EQ(picture_target_name(read_picture_header(start).format), "");
    }
}
