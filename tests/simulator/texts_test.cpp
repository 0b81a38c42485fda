/*
 * Fills the simulated device with known texts through the sim_ functions and reads them back
 * through the device_ calls, checking what lands in the caller's buffer. A table of closures gives
 * the different text outputs one signature, so a single loop can put them all through the same
 * sizes. Several closures read only what the set-up left behind, so the device is opened, the
 * setting written and the file loaded before the table is used. The other tests cover the order
 * and end of the two queues, the state code and text, and the reply to a command line.
 */
#include <cstring>
#include <functional>

#include "tests/simulator/sim_fixture.h"

namespace {

// One text output: fills buffer of size bytes, the queue entries refilled before each call.
struct TextOutput {
    const char* name;
    std::function<DeviceStatus(char*, int32_t)> read;
};

// An "ä" sits at bytes 1 and 2 of every text, so that size 3 would cut it in half.
const char* const TEXT = "a\xC3\xA4 long enough text";

std::vector<TextOutput> text_outputs()
{
    return {
        {"message", [](char* b, int32_t s) { sim_push_message(TEXT); return device_read_message(0, b, s); }},
        {"output line", [](char* b, int32_t s) { sim_push_output_line(TEXT); return device_read_output_line(0, b, s); }},
        {"state text", [](char* b, int32_t s) { sim_set_state(9, TEXT); return device_get_state_text(0, 9, b, s); }},
        {"setting", [](char* b, int32_t s) { return device_read_setting_text(0, "texts", "key", b, s, ""); }},
        {"setting default", [](char* b, int32_t s) { return device_read_setting_text(0, "texts", "none", b, s, TEXT); }},
        {"row", [](char* b, int32_t s) { return device_e077_ii_to_s(0, 0, b, s); }},
        {"item", [](char* b, int32_t s) { return device_get_item_text(0, 0, b, s); }},
        {"folder", [](char* b, int32_t s) { return device_get_path_text(0, b, s); }},
        {"loaded file", [](char* b, int32_t s) { return device_e076_i_to_s(0, b, s); }},
        {"entry item", [](char* b, int32_t s) {
             // The item call takes an entry number, so the walk is started at cursor 0 to get the
             // first one. value receives a second result that the size checks do not use.
             uint32_t entry = 0;
             int32_t value = 0;
             device_next_entry(0, 0, &entry);
             return device_get_entry_item(entry, 0, b, s, &value);
         }},
        {"information", [](char* b, int32_t s) { return device_e070_i_to_s(0, b, s); }},
    };
}

// True when part is a beginning of whole that ends between two characters. UTF-8 continuation
// bytes have the form 10xxxxxx, so the first byte left out tells: after "a" comes C3 and the cut
// is good, after "a\xC3" comes A4, and A4 & C0 is 80, so the character was split.
bool is_utf8_prefix_cut(const std::string& whole, const std::string& part)
{
    if (whole.compare(0, part.size(), part) != 0)
        return false;
    return part.size() == whole.size() || (static_cast<unsigned char>(whole[part.size()]) & 0xC0) != 0x80;
}

}  // namespace

TEST_F(SimulatedDevice, QueuesDrainInOrderThenEnd)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    char text[2048];
    while (device_read_message(0, text, 2047) == DEVICE_OK) {}  // what opening said
    while (device_read_output_line(0, text, 2048) == DEVICE_OK) {}
    // The empty text in the middle shows that an empty entry is still an entry: it is read with
    // DEVICE_OK and does not pass for the end of the queue.
    for (const char* line : {"first", "", "third"}) {
        sim_push_message(line);
        sim_push_output_line(line);
    }
    for (auto read : {device_read_message, device_read_output_line}) {
        for (const char* expected : {"first", "", "third"}) {
            ASSERT_EQ(read(0, text, 2047), DEVICE_OK);
            EXPECT_STREQ(text, expected);
        }
        // Asked twice, because an empty queue has to go on refusing and not just once.
        EXPECT_NE(read(0, text, 2047), DEVICE_OK);
        EXPECT_NE(read(0, text, 2047), DEVICE_OK);
    }

    int32_t code = -1;
    sim_set_state(105, "Waiting for the door");
    ASSERT_EQ(device_get_state_code(0, &code), DEVICE_OK);
    EXPECT_EQ(code, 105);
    ASSERT_EQ(device_get_state_text(0, code, text, 2047), DEVICE_OK);
    EXPECT_STREQ(text, "Waiting for the door");
    sim_clear_state();
    // code still holds 105 here, so the 0 below can only have been written by this call.
    device_get_state_code(0, &code);
    EXPECT_EQ(code, 0);
}

TEST_F(SimulatedDevice, EveryTextOutputKeepsWithinItsSize)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_write_setting_text(0, "texts", "key", TEXT), DEVICE_OK);
    // Name and content both carry the two-byte character, so texts taken from either can be cut
    // inside it.
    const std::string file = write_file(std::string(TEXT) + ".txt", std::string(TEXT) + "\n");
    ASSERT_EQ(device_e111_is(0, file.c_str()), DEVICE_OK);
    char line[2048];
    while (device_read_message(0, line, 2047) == DEVICE_OK) {}  // what opening and loading said
    while (device_read_output_line(0, line, 2048) == DEVICE_OK) {}

    for (const TextOutput& output : text_outputs()) {
        SCOPED_TRACE(output.name);
        char whole_buffer[4096] = {};
        ASSERT_EQ(output.read(whole_buffer, sizeof whole_buffer), DEVICE_OK);
        const std::string whole = whole_buffer;
        ASSERT_GE(whole.size(), 2u);
        const int32_t length = static_cast<int32_t>(whole.size());
        // For TEXT, 1 leaves room for the zero byte alone, 2 for "a", and 3 would take half of the
        // "ä". length is one byte short of the whole text and length + 1 fits it exactly.
        for (int32_t size : {1, 2, 3, length, length + 1}) {
            SCOPED_TRACE(size);
            char buffer[4096 + 1];
            // The array has one byte more than the largest size, so buffer[size] exists even for a
            // text of 4095 bytes. The fill also exposes a missing zero byte, as strnlen then
            // returns size.
            std::memset(buffer, 'G', sizeof buffer);
            output.read(buffer, size);
            EXPECT_EQ(buffer[size], 'G');  // the guard byte past the buffer
            const std::size_t written = strnlen(buffer, size);
            ASSERT_LT(written, static_cast<std::size_t>(size));  // always a zero byte inside
            EXPECT_TRUE(is_utf8_prefix_cut(whole, std::string(buffer, written)));
            EXPECT_GE(written + 4, static_cast<std::size_t>(size - 1));  // cut no more than one character
        }
    }
}

TEST_F(SimulatedDevice, CommandLineIsAnsweredOnTheOutputLinesAndFileTypesAreListed)
{
    // The command is echoed first, with "> " before it, and its answer follows as a line of its
    // own.
    ASSERT_EQ(device_e117_is(0, "G0 X1"), DEVICE_OK);
    char line[2048];
    ASSERT_EQ(device_read_output_line(0, line, sizeof line), DEVICE_OK);
    EXPECT_STREQ(line, "> G0 X1");
    ASSERT_EQ(device_read_output_line(0, line, sizeof line), DEVICE_OK);
    EXPECT_STREQ(line, "ok");

    char types[1024] = {};
    ASSERT_EQ(device_e301_h_to_s(0, types, sizeof types), DEVICE_OK);
    EXPECT_STREQ(types, "dxf|svg|");
}
