/*
 * Checks the reading of the device's tagged item texts and their sorting into four description
 * texts and a list of pictures. Reading asks for the length of item 0, 1, 2 and so on, fetches
 * each text into a buffer one byte longer, and stops when a length query fails or reports
 * something unusable. Parsing then goes by the tag at the start of each text. The sources are
 * pairs of functions, so a test can report one length and deliver another text; a total size bound
 * ends walks that would not end by themselves.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/startup/device_item_list.h"
#include "startup_fakes.h"

namespace {

struct ItemCase {
    const char* name;
    std::vector<std::string> items;
    // In this order: the rest after linktxt:, url:, DEVICEMODELTXT: and DEVICENOTETEXT:. A slot
    // stays empty when its tag does not occur.
    std::array<std::string, 4> texts;
    std::vector<std::string> pictures;
};

// A later item replaces an earlier one in its slot, but an empty rest does so only for linktxt:
// and url:. Thus "linktxt:A" then "linktxt:" leaves "", while "DEVICEMODELTXT:C" then
// "DEVICEMODELTXT:" leaves "C". Pictures are collected with their tag still on.
const ItemCase ITEM_CASES[] = {
    {"every tag",
     {"linktxt:Mill 3", "url:2.1", "PICTURE:1,1,0,0,0,0,0,0,AAAA", "DEVICEMODELTXT:MX-5", "DEVICENOTETEXT:417"},
     {"Mill 3", "2.1", "MX-5", "417"},
     {"PICTURE:1,1,0,0,0,0,0,0,AAAA"}},
    {"exact-case tags ignore other cases", {"LINKTXT:Mill", "URL:2"}, {"", "", "", ""}, {}},
    {"upper-cased tags take any case", {"picture:x", "devicemodeltxt:mx", "DeviceNoteText:9"},
     {"", "", "mx", "9"}, {"picture:x"}},
    {"empty rest: kept for the exact tags, not for the 15-character ones",
     {"linktxt:A", "url:B", "DEVICEMODELTXT:C", "DEVICENOTETEXT:D", "linktxt:", "url:", "DEVICEMODELTXT:",
      "DEVICENOTETEXT:"},
     {"", "", "C", "D"}, {}},
    {"later item of a kind wins; every picture is kept in order",
     {"linktxt:A", "PICTURE:1", "linktxt:B", "PICTURE:2"}, {"B", "", "", ""}, {"PICTURE:1", "PICTURE:2"}},
    {"only the tag is removed, later copies stay", {"url:url:1"}, {"", "url:1", "", ""}, {}},
    {"too short or unknown", {"linktx", "ur", "", "PICTURE", "DEVICEMODELTXT", "MODEL=x"}, {"", "", "", ""}, {}},
    {"non-ASCII after the tag", {"linktxt:Fr\xC3\xA4se"}, {"Fr\xC3\xA4se", "", "", ""}, {}},
};

TEST(ParseDeviceItems, Cases)
{
    for (const ItemCase& c : ITEM_CASES) {
        SCOPED_TRACE(c.name);
        const DeviceItemList list = parse_device_items(c.items);
        EXPECT_EQ(list.description_texts, c.texts);
        EXPECT_EQ(list.picture_texts, c.pictures);
    }
}

TEST(FindModelText, LastNonEmptyModelWins)
{
    EXPECT_EQ(find_model_text({}), "");
    EXPECT_EQ(find_model_text({"DEVICEMODELTXT:A", "devicemodeltxt:b", "DEVICEMODELTXT:"}), "b");
    // Without its colon the tag does not count.
    EXPECT_EQ(find_model_text({"linktxt:A", "DEVICEMODELTXT"}), "");
}

TEST(ReadDeviceItems, WalksUntilTheLengthQueryFails)
{
    // The empty item must not end the walk, as only the length query decides that. The last
    // literal is split so that the 1 is not taken into the hex escape.
    const std::vector<std::string> items = {"linktxt:A", "", "url:\xFF" "1"};
    const std::vector<std::string> read = read_device_items(fake_items(items));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], "linktxt:A");
    EXPECT_EQ(read[1], "");
    EXPECT_EQ(read[2], "url:\xEF\xBF\xBD" "1");  // one bad byte, not a blank text
    EXPECT_EQ(read_device_item_list(fake_items(items)).description_texts[0], "A");
    EXPECT_EQ(read_model_text(fake_items({"DEVICEMODELTXT:V"})), "V");
}

TEST(ReadDeviceItems, ReportedLengthThatWouldWrapOrIsAbsurdEndsTheWalk)
{
    // The buffer needs length + 1 bytes: the largest uint32_t would wrap to 0, and 0x80000000 does
    // not fit the int32_t size. The maximum length itself is already refused.
    for (const uint32_t length : {std::numeric_limits<uint32_t>::max(), MAX_DEVICE_ITEM_TEXT_LENGTH, 0x80000000u}) {
        SCOPED_TRACE(length);
        std::vector<int32_t> text_calls;
        const DeviceItemSource source = {
            [length](int32_t index, uint32_t& reported) {
                // Item 0 is good, with 3 bytes, so that the walk gets as far as the bad length at
                // index 1.
                reported = index == 1 ? length : 3;
                return 0;
            },
            [&](int32_t index, char* text, int32_t size) {
                text_calls.push_back(index);
                std::strncpy(text, "abc", static_cast<std::size_t>(size));
                return 0;
            }};
        const std::vector<std::string> read = read_device_items(source);
        EXPECT_EQ(read, std::vector<std::string>{"abc"});
        // The bad length is caught before any text is fetched for index 1.
        EXPECT_EQ(text_calls, std::vector<int32_t>{0});
    }
}

TEST(ReadDeviceItems, TextWithoutZeroByteIsReadWithinItsBuffer)
{
    int32_t given_size = 0;
    const DeviceItemSource source = {
        [](int32_t index, uint32_t& length) {
            length = 4;
            return index == 0 ? 0 : -1;
        },
        [&](int32_t, char* text, int32_t size) {
            given_size = size;
            // The reported length is 4, yet all 5 bytes are filled. The result has five
            // characters, so reading stops at the buffer's end when no zero byte comes.
            std::memset(text, 'x', static_cast<std::size_t>(size));  // fills it all, no zero byte
            return 0;
        }};
    EXPECT_EQ(read_device_items(source), std::vector<std::string>{"xxxxx"});
    EXPECT_EQ(given_size, 5);  // length + 1
}

using ItemsThroughDevice = SimulatedDevice;

TEST_F(ItemsThroughDevice, ForwardsDeviceZeroAndIndexAndStopsOnAWrappingLength)
{
    sim_preset_output_int(ENTRY_device_get_item_text_length, 0, 0xFFFFFFFFll);
    EXPECT_TRUE(read_device_items().empty());
    const std::vector<SimCall> calls = sim_calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].number, ENTRY_device_get_item_text_length);
    EXPECT_EQ(int_input(calls[0], 0), 0);
    EXPECT_EQ(int_input(calls[0], 1), 0);
}

}  // namespace

TEST(ReadDeviceItems, ALengthQueryThatNeverFailsIsCutAtTheBound)
{
    // Each item is charged length + 1 bytes, so even empty items use up the bound and their walk
    // ends too.
    for (const uint32_t length : {0u, 1u << 20}) {  // many empty items, or a few large ones
        SCOPED_TRACE(length);
        int32_t text_calls = 0;
        const DeviceItemSource source = {[length](int32_t, uint32_t& reported) { return reported = length, 0; },
                                         [&](int32_t, char* text, int32_t) { return ++text_calls, text[0] = 0, 0; }};
        bool complete = true;
        const std::vector<std::string> read = read_device_items(source, &complete);
        EXPECT_FALSE(complete);
        // Compared before the second walk below, which adds to text_calls as well.
        EXPECT_EQ(read.size(), static_cast<std::size_t>(text_calls));
        EXPECT_LE(read.size() * (length + 1u), MAX_DEVICE_ITEM_BYTES);
        EXPECT_FALSE(read_device_item_list(source).complete);
    }
    bool complete = true;
    read_device_items(fake_items({"linktxt:A"}), &complete);
    EXPECT_TRUE(complete);
}
