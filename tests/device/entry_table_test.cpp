/*
 * Checks the table of device entries as plain data, without loading a library. The row index has
 * to equal the entry number, since other code uses the number as the slot. The remaining tests pin
 * which numbers belong to which use, and that generated names agree with the row's number and
 * argument letters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "device/device_entry_table.h"

namespace {

std::set<int> numbers_with(DeviceEntryUse use)
{
    std::set<int> numbers;
    for (const DeviceEntryRow& row : DEVICE_ENTRY_ROWS)
        if (row.use == use)
            numbers.insert(row.number);
    return numbers;
}

}  // namespace

TEST(EntryTable, SlotsAreNumberedInOrderWithUniqueNames)
{
    std::set<std::string> names;
    for (std::size_t slot = 0; slot < DEVICE_ENTRY_SLOT_COUNT; ++slot) {
        EXPECT_EQ(DEVICE_ENTRY_ROWS[slot].number, static_cast<int>(slot));
        // The second member of the insert result is false when the name is already in the set,
        // which exposes a duplicate.
        EXPECT_TRUE(names.insert(DEVICE_ENTRY_ROWS[slot].name).second) << DEVICE_ENTRY_ROWS[slot].name;
    }
    EXPECT_EQ(DEVICE_ENTRY_ROWS[0].use, DeviceEntryUse::INIT);
    EXPECT_EQ(numbers_with(DeviceEntryUse::INIT).size(), 1u);
}

TEST(EntryTable, CountsOfForwardedScriptWindowAndUnusedEntries)
{
    const std::set<int> window = numbers_with(DeviceEntryUse::WINDOW);
    const std::set<int> script = numbers_with(DeviceEntryUse::SCRIPT);
    // 27 single numbers are listed here and the loop adds 189 to 214, another 26, which gives the
    // 53 checked below.
    std::set<int> unused_expected = {38,  66,  100, 108, 136, 144, 148, 154, 156, 164, 166, 171, 173, 235,
                                     255, 256, 259, 265, 280, 282, 287, 291, 295, 297, 366, 381, 382};
    for (int number = 189; number <= 214; ++number)
        unused_expected.insert(number);

    EXPECT_EQ(script.size(), 316u);
    EXPECT_EQ(script.size() + window.size(), 334u);
    EXPECT_EQ(window, (std::set<int>{9, 107, 146, 155, 157, 160, 216, 237, 258, 260, 261, 262, 263, 264, 266,
                                     296, 301, 305}));
    EXPECT_EQ(numbers_with(DeviceEntryUse::UNUSED), unused_expected);
    EXPECT_EQ(unused_expected.size(), 53u);
}

TEST(EntryTable, GenericNamesCarryTheirNumberAndLetters)
{
    for (const DeviceEntryRow& row : DEVICE_ENTRY_ROWS) {
        const std::string name = row.name;
        // The prefix is tested first, so name[8] is at worst the string's closing zero. The digit
        // test leaves out named entries that merely begin with an e.
        if (row.use != DeviceEntryUse::SCRIPT || name.rfind("device_e", 0) != 0 || !isdigit(name[8]))
            continue;
        SCOPED_TRACE(name);
        char expected[16];
        std::snprintf(expected, sizeof expected, "device_e%03d_", row.number);
        EXPECT_EQ(name.rfind(expected, 0), 0u);
        // For device_e012_ii_to_iiii the first 12 characters are the prefix, leaving "ii_to_iiii":
        // "_to_" is found at 2, so the inputs are "ii" and the outputs start at 6. Without "_to_"
        // the whole rest is inputs.
        const std::string letters = name.substr(12);
        const std::size_t to = letters.find("_to_");
        EXPECT_EQ(letters.substr(0, to), row.inputs);
        EXPECT_EQ(to == std::string::npos ? std::string() : letters.substr(to + 4), row.outputs);
    }
}
