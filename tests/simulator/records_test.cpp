/*
 * Checks that slot, item and object records written through the device outlive a close, a
 * simulator reset and another opening, and that only one item of a group is active at a time. Item
 * records are read as raw integer blocks and turned into a DeviceItemRecord by item_record. The
 * first test writes everything before the reset and compares everything after it, so what it reads
 * back can only come from the files.
 */
#include <cstring>

#include "sim_fixture.h"

namespace {

// Copies the bytes with memcpy, as reading the integer array through a record pointer would break
// the aliasing rules. The record must not be larger than the 32 words (128 bytes). The read status
// is not checked: if the read writes nothing, the record is all zero.
DeviceItemRecord item_record(int32_t item)
{
    int32_t words[32] = {};
    device_read_int_block(0, item, words);
    DeviceItemRecord record;
    std::memcpy(&record, words, sizeof record);
    return record;
}

}  // namespace

TEST_F(SimulatedDevice, RecordsAreKeptAcrossAnotherOpeningAndAbsentSlotsTakeNothing)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    DeviceSlotRecord slot{};
    ASSERT_EQ(device_read_slot_record(0, 3, &slot), DEVICE_OK);
    // The record is read first and then changed in one field, so the write hands the other fields
    // back as they were.
    slot.velocity = 1234.5;
    ASSERT_EQ(device_write_slot_record(0, 3, &slot), DEVICE_OK);
    EXPECT_NE(device_write_slot_record(0, 9, &slot), DEVICE_OK);  // slot 9 does not answer

    // The order matters: the flag is refused until the item has been prepared.
    EXPECT_EQ(device_set_item_flag(0, 4, 1), DEVICE_ITEM_NOT_PREPARED);
    ASSERT_EQ(device_prepare_item(0, 4), DEVICE_OK);
    ASSERT_EQ(device_set_item_flag(0, 4, 1), DEVICE_OK);
    ASSERT_EQ(device_e049_ii(0, 4), DEVICE_OK);
    ASSERT_EQ(device_e030_iii(0, 4, 7), DEVICE_OK);
    ASSERT_EQ(device_e341_iid(0, 2, -0.5), DEVICE_OK);
    ASSERT_EQ(device_e376_iuu(0, 0x123456, 0x654321), DEVICE_OK);
    uint32_t child = 0;
    ASSERT_EQ(device_e158_is_to_u(0, "coolant/relay-3", &child), DEVICE_OK);
    ASSERT_EQ(device_e308_hh(0x102, child), DEVICE_OK);
    device_close(0);
    sim_reset();  // as a new start of the program: only the files remain

    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    DeviceSlotRecord again{};
    ASSERT_EQ(device_read_slot_record(0, 3, &again), DEVICE_OK);
    EXPECT_EQ(again.velocity, 1234.5);
    EXPECT_NE(device_read_slot_record(0, 9, &again), DEVICE_OK);
    const DeviceItemRecord item = item_record(4);
    EXPECT_EQ(item.flag, 1);
    EXPECT_EQ(item.slots[0], 7);
    // An unused slot reads -1, so 0 cannot be taken as the sign of a free one.
    EXPECT_EQ(item.slots[1], -1);
    double value = 0;
    device_e324_ii_to_d(0, 2, &value);
    EXPECT_EQ(value, -0.5);
    uint32_t first = 0, second = 0;
    device_e364_i_to_uu(0, &first, &second);
    EXPECT_EQ(first, 0x123456u);
    EXPECT_EQ(second, 0x654321u);
    DeviceTextPairRecordC unit{};
    device_get_object_info_b(0x102, &unit);
    // The child number is compared as a literal, so it must come out the same after each opening.
    // It leads to the name without its "coolant/" part.
    EXPECT_EQ(unit.child, 0x306u);
    DeviceTextPairRecordD linked{};
    ASSERT_EQ(device_get_child_info(unit.child, &linked), DEVICE_OK);
    EXPECT_STREQ(linked.name, "relay-3");
    EXPECT_EQ(linked.object, 0x203u);
}

TEST_F(SimulatedDevice, OneItemIsActiveAtATime)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_NE(item_record(8).active, 0);  // the demo's active item
    // Setting item 10 must also clear item 8. The group is items 6 to 11, and its neighbours 5 and
    // 12 are refused below.
    ASSERT_EQ(device_e046_iii(0, 10, 1), DEVICE_OK);
    for (int32_t item = 6; item < 12; ++item)
        EXPECT_EQ(item_record(item).active != 0, item == 10) << item;
    ASSERT_EQ(device_e046_iii(0, 10, 0), DEVICE_OK);  // clearing one sets no other
    for (int32_t item = 6; item < 12; ++item)
        EXPECT_EQ(item_record(item).active, 0) << item;
    EXPECT_NE(device_e046_iii(0, 5, 1), DEVICE_OK);
    EXPECT_NE(device_e046_iii(0, 12, 1), DEVICE_OK);
}
