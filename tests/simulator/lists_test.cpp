#include <cstring>
#include <functional>
#include <set>

#include "device/device_records.h"
#include "device/device_literals.h"
#include "tests/simulator/sim_fixture.h"

namespace {

// The handles an enumeration yields from cursor 0 until its first non-zero status.
std::vector<uint32_t> enumerate(const std::function<DeviceStatus(uint32_t, uint32_t*)>& next)
{
    std::vector<uint32_t> handles;
    uint32_t cursor = 0;
    // Stops a list that runs in circles. The last call has to report the end, so a list may hold
    // at most 999 handles.
    for (int guard = 0; guard < 1000; ++guard) {
        uint32_t following = 0;
        if (next(cursor, &following) != DEVICE_OK)
            return handles;
        handles.push_back(following);
        cursor = following;
    }
    ADD_FAILURE() << "the enumeration does not end";
    return handles;
}

std::vector<uint32_t> objects(int32_t kind)
{
    return enumerate([kind](uint32_t cursor, uint32_t* next) { return device_next_object(0, kind, cursor, next); });
}

std::vector<uint32_t> entries(int32_t filter)
{
    return enumerate([filter](uint32_t cursor, uint32_t* next) { return device_next_entry(filter, cursor, next); });
}

DeviceEntryInfo entry_info(uint32_t handle)
{
    DeviceEntryInfo info;
    // The marker is not zero, so a tail the call forgets to clear fails zero_after_text.
    std::memset(&info, 'G', sizeof info);
    EXPECT_EQ(device_get_entry_info(handle, &info), DEVICE_OK);
    return info;
}

std::set<std::string> entry_names(int32_t filter)
{
    // A set makes the comparison independent of the order in which entries are listed.
    std::set<std::string> names;
    for (uint32_t handle : entries(filter))
        names.insert(std::string(device_field_text(entry_info(handle).name)));
    return names;
}

// Every byte of a text field after its text is zero.
bool zero_after_text(const char* field, std::size_t width)
{
    // strnlen stops at the width, so a text that fills its field is never read past the end. With
    // 80 characters in 80 bytes the loop starts at 80, checks nothing and the field passes.
    for (std::size_t i = strnlen(field, width); i < width; ++i)
        if (field[i] != 0)
            return false;
    return true;
}

}  // namespace

TEST_F(SimulatedDevice, ObjectEnumerationsByKindEndAndFillZeroedRecords)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    // Kind 1 gives the devices, 2 the switches and -1 both, so the sizes must add up: 3 + 3 = 6.
    // An unknown kind such as 99 gives an empty list, not an endless one.
    const std::vector<uint32_t> devices = objects(1), switches = objects(2), all = objects(-1);
    EXPECT_EQ(devices.size(), 3u);
    EXPECT_EQ(switches.size(), 3u);
    EXPECT_EQ(all.size(), devices.size() + switches.size());
    EXPECT_EQ(objects(99).size(), 0u);

    bool full_name_seen = false;
    for (uint32_t handle : all) {
        SCOPED_TRACE(handle);
        // 0 is the starting cursor, so a handle of 0 would restart the enumeration.
        EXPECT_NE(handle, 0u);
        DeviceTextPairRecord record;
        std::memset(&record, 'G', sizeof record);
        ASSERT_EQ(device_get_object_info(handle, &record), DEVICE_OK);
        EXPECT_FALSE(device_field_text(record.display_text).empty());
        EXPECT_TRUE(zero_after_text(record.display_text, sizeof record.display_text));
        EXPECT_TRUE(zero_after_text(record.name, sizeof record.name));
        full_name_seen = full_name_seen || device_field_text(record.name).size() == 80;
    }
    EXPECT_TRUE(full_name_seen);  // one name fills its field, with no zero byte

    DeviceTextPairRecord record;
    EXPECT_NE(device_get_object_info(0, &record), DEVICE_OK);
    uint32_t next = 0;
    // The first object has no children, so its child list ends at the first call.
    EXPECT_NE(device_next_child(all.front(), 0, &next), DEVICE_OK);
    // The second enumeration function must yield the same switches in the same order.
    EXPECT_EQ(enumerate([](uint32_t c, uint32_t* n) { return device_next_object_b(0, 2, c, n); }), switches);
}

TEST_F(SimulatedDevice, ObjectsOfTheMainWindowAreFoundByIdAndKeepTheirFlag)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_set_event_callback(0, EventLog::callback), DEVICE_OK);
    for (int32_t id : {1144, 1126, 1125}) {
        SCOPED_TRACE(id);
        uint32_t handle = 0;
        ASSERT_EQ(device_find_object_by_id(0, id, &handle), DEVICE_OK);
        EXPECT_NE(handle, 0u);
        for (int32_t flag : {1, 0}) {
            ASSERT_EQ(device_object_set_flag(handle, flag), DEVICE_OK);
            // Starts at neither flag value, so a call that succeeds without writing is noticed.
            int32_t read = -1;
            ASSERT_EQ(device_object_get_flag(handle, &read), DEVICE_OK);
            EXPECT_EQ(read, flag);
        }
    }
    // A failed lookup must leave the caller's handle as it was, here 5.
    uint32_t handle = 5;
    EXPECT_NE(device_find_object_by_id(0, 4242, &handle), DEVICE_OK);
    EXPECT_EQ(handle, 5u);
    // Switching an object reports its signal.
    ASSERT_EQ(sim_wait_for_events(2000), 1);
    std::vector<ReceivedEvent> signals = EventLog::with_code(1018);
    // Three objects switched on and off give 3 * 2 = 6 signals. The first belongs to 1144 being
    // set to 1: value holds the id, value2 the flag.
    ASSERT_EQ(signals.size(), 6u);
    EXPECT_EQ(signals[0].value, 1144);
    EXPECT_EQ(signals[0].value2, 1);
}

TEST_F(SimulatedDevice, EntryEnumerationsFilterEndAndDescribeEachEntry)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    const std::vector<uint32_t> listed = entries(0), menu = entries(16);
    EXPECT_EQ(listed.size(), 4u);
    ASSERT_EQ(menu.size(), 3u);
    for (uint32_t handle : menu) {
        const DeviceEntryInfo info = entry_info(handle);
        EXPECT_NE(info.flags & 16, 0);
        EXPECT_TRUE(zero_after_text(info.label, sizeof info.label));
        EXPECT_TRUE(zero_after_text(info.path, sizeof info.path));
        int32_t kind = 0;
        EXPECT_EQ(device_get_entry_kind(handle, &kind), DEVICE_OK);
        EXPECT_NE(kind, 0);
        // Its sub-items end too.
        char text[80];
        int32_t value = 0, count = 0;
        while (device_get_entry_item(handle, count, text, sizeof text, &value) == DEVICE_OK && count < 100)
            ++count;
        EXPECT_GT(count, 0);
        EXPECT_LT(count, 100);
    }
    int hidden = 0;
    for (uint32_t handle : menu)
        hidden += entry_info(handle).visible == 0;
    EXPECT_EQ(hidden, 1);  // listed for the menu, but with no menu item
    // Choosing an entry in the menu or running its action is answered on the output lines, which
    // the operator sees whether device messages are on or off.
    const DeviceEntryInfo first = entry_info(menu.front());
    const std::string started = std::string(first.label) + " started";
    char line[200] = {};
    while (device_read_output_line(0, line, sizeof line) == DEVICE_OK) {
    }
    EXPECT_EQ(device_select_by_index(0, first.entry_number), DEVICE_OK);
    ASSERT_EQ(device_read_output_line(0, line, sizeof line), DEVICE_OK);
    EXPECT_EQ(std::string(line), started);
    EXPECT_EQ(device_e254_ii(0, first.entry_number), DEVICE_OK);
    ASSERT_EQ(device_read_output_line(0, line, sizeof line), DEVICE_OK);
    EXPECT_EQ(std::string(line), started);
    EXPECT_NE(device_e254_ii(0, -5), DEVICE_OK);  // no such entry
    EXPECT_NE(device_read_output_line(0, line, sizeof line), DEVICE_OK);

    // Flag A keeps what was written and says it.
    for (const int32_t value : {1, 0}) {
        int32_t flag = -1;
        ASSERT_EQ(device_e377_ib(0, value), DEVICE_OK);
        EXPECT_EQ(device_e365_i_to_i(0, &flag), DEVICE_OK);
        EXPECT_EQ(flag, value);
        ASSERT_EQ(device_read_output_line(0, line, sizeof line), DEVICE_OK);
        EXPECT_EQ(std::string(line), value != 0 ? "Flag A on" : "Flag A off");
    }
}

TEST_F(SimulatedDevice, EntriesAddedAndRemovedAreKeptInTheFolder)
{
    // The entry takes its name from the file name without folder and extension: spindle-warmup.
    const std::string file = write_file("new/spindle-warmup.entry", "warm up\n");
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_e264_s(file.c_str()), DEVICE_OK);
    EXPECT_NE(device_e264_s(file.c_str()), DEVICE_OK);  // a name is there once
    EXPECT_NE(device_e264_s((workspace.path() + "/missing.entry").c_str()), DEVICE_OK);
    EXPECT_EQ(entry_names(16).count("spindle-warmup"), 1u);

    ASSERT_EQ(device_close(0), DEVICE_OK);
    // The reset between close and open makes the device read its entries anew, so the added one
    // must come from what was stored.
    sim_reset();
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    EXPECT_EQ(entry_names(0).count("spindle-warmup"), 1u);
    ASSERT_EQ(device_e266_s("probe"), DEVICE_OK);
    EXPECT_NE(device_e266_s("probe"), DEVICE_OK);
    ASSERT_EQ(device_close(0), DEVICE_OK);
    sim_reset();
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    // One entry was added and probe removed, so four remain, and both changes have outlasted a
    // reset.
    EXPECT_EQ(entry_names(0), (std::set<std::string>{"toolchange", "service", "calibration", "spindle-warmup"}));
}

TEST_F(SimulatedDevice, ItemsEndAndHoldTheTaggedTextsAndAPicture)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    std::vector<std::string> items;
    uint32_t length = 0;
    while (device_get_item_text_length(0, static_cast<int32_t>(items.size()), &length) == DEVICE_OK) {
        // The reported length leaves out the closing zero, hence the extra byte. The marker shows
        // that the zero was really written, and the size check below that no zero comes earlier in
        // the text.
        std::vector<char> buffer(length + 1, 'G');
        ASSERT_EQ(device_get_item_text(0, static_cast<int32_t>(items.size()), buffer.data(), length + 1), DEVICE_OK);
        ASSERT_EQ(buffer[length], '\0');
        items.emplace_back(buffer.data());
        ASSERT_EQ(items.back().size(), length);
        ASSERT_LT(items.size(), 100u);
    }
    std::set<std::string> tags;
    std::string picture;
    for (const std::string& item : items) {
        // The tag includes its colon. For an item without one, npos + 1 wraps to 0 and the tag is
        // empty.
        const std::string tag = item.substr(0, item.find(':') + 1);
        tags.insert(tag);
        if (tag == DEVICE_ITEM_PICTURE_PREFIX)
            picture = item;
    }
    for (const char* tag : {DEVICE_ITEM_LINK_TEXT_PREFIX, DEVICE_ITEM_LINK_ADDRESS_PREFIX, DEVICE_ITEM_PICTURE_PREFIX,
                            DEVICE_ITEM_MODEL_PREFIX, DEVICE_ITEM_NOTE_PREFIX})
        EXPECT_EQ(tags.count(tag), 1u) << tag;

    // width,height,mask,r,g,b,alpha flag,alpha, then exactly width*height*3 bytes in Base64.
    std::vector<std::string> fields;
    std::string rest = picture.substr(picture.find(':') + 1);
    // Eight fields each end with a comma, and what is left is the Base64 data. Without a picture
    // item the text is empty and the first search already fails the test.
    for (int field = 0; field < 8; ++field) {
        const std::size_t comma = rest.find(',');
        ASSERT_NE(comma, std::string::npos);
        fields.push_back(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    const int width = std::stoi(fields[0]), height = std::stoi(fields[1]);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    // Base64 writes 4 characters for every 3 bytes begun: a 2 x 2 picture has 12 bytes, and (12 +
    // 2) / 3 * 4 gives 16 characters.
    EXPECT_EQ(rest.size(), static_cast<std::size_t>((width * height * 3 + 2) / 3 * 4));
    EXPECT_EQ(rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    uint64_t flags = 0;
    ASSERT_EQ(device_get_feature_flags(0, &flags), DEVICE_OK);
    // Only this one bit is checked; other feature bits may change freely.
    EXPECT_NE(flags & 0x40000, 0u);
}
