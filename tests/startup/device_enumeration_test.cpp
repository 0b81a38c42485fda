/*
 * Checks how device enumerations become menu entries and object rows, and how the ticked rows
 * become the names to store. A walk asks for the next cursor, reads the record found there and
 * goes on until the next-element call fails or a bound is reached. Most tests supply records and
 * read statuses through a fake enumeration; one goes through the simulated device to see the real
 * arguments. The last test uses lists without an end, where the result has to be marked
 * incomplete.
 */
#include <gtest/gtest.h>

#include "app/startup/device_choice.h"
#include "app/startup/device_entry_menu.h"
#include "device/device_literals.h"
#include "startup_fakes.h"

namespace {

DeviceEntryInfo entry(int32_t number, const std::string& label, int32_t visible)
{
    // Zeroed first, so that fields not set below have a known value.
    DeviceEntryInfo info{};
    info.entry_number = number;
    info.visible = visible;
    set_field(info.label, label);
    return info;
}

// As long as the label field itself, which leaves no room for a zero byte.
const std::string FULL_80(80, 'L');

TEST(DeviceEntryMenu, VisibleEntriesWithTheirIdsAndLabels)
{
    // Only 12, 15 and 16 reach the menu. 13 is not visible, 14 has the third read status, -5, and
    // the numbers -32001 and 2147483647 are refused. Entry 15 shows that a visible value other
    // than 1, here 7, counts as visible.
    const std::vector<DeviceEntryInfo> entries = {
        entry(12, "Home all", 1), entry(13, "Hidden", 0), entry(14, "Failed info", 1),
        entry(15, FULL_80, 7),    entry(-32001, "Bad number", 1), entry(2147483647, "Too large", 1),
        entry(16, "Sp\xE4ter", 1)};
    const DeviceEntryMenu menu = read_device_entry_menu(fake_enumeration(entries, {0, 0, -5}));
    EXPECT_TRUE(menu.any_entry_read);
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].id, DEVICE_MENU_ID_BASE + 12);
    EXPECT_EQ(menu.items[0].label, "Home all");
    EXPECT_EQ(menu.items[1].id, DEVICE_MENU_ID_BASE + 15);
    EXPECT_EQ(menu.items[1].label, FULL_80);  // a full field, read within its 80 bytes
    // E4 followed by "t" is not valid UTF-8, so that one byte turns into U+FFFD, which takes three
    // bytes.
    EXPECT_EQ(menu.items[2].label, "Sp\xEF\xBF\xBDter");
}

TEST(DeviceEntryMenu, AllHiddenStillCountsAsReadNoneReadDoesNot)
{
    // any_entry_read separates a list whose entries are all hidden from one where nothing could be
    // read. A failed record read (-1) and an empty list both leave it false.
    const DeviceEntryMenu hidden = read_device_entry_menu(fake_enumeration(std::vector{entry(1, "a", 0)}));
    EXPECT_TRUE(hidden.any_entry_read);
    EXPECT_TRUE(hidden.items.empty());
    const DeviceEntryMenu failed = read_device_entry_menu(fake_enumeration(std::vector{entry(1, "a", 1)}, {-1}));
    EXPECT_FALSE(failed.any_entry_read);
    EXPECT_FALSE(read_device_entry_menu(fake_enumeration(std::vector<DeviceEntryInfo>{})).any_entry_read);
}

using EntriesThroughDevice = SimulatedDevice;

TEST_F(EntriesThroughDevice, KindFilterSixteenAndTheCursorTheDeviceGave)
{
    sim_preset_status(ENTRY_device_next_entry, 1);  // the enumeration is empty
    EXPECT_FALSE(read_device_entry_menu().any_entry_read);
    const std::vector<SimCall> calls = sim_calls();
    // One call in all: after the failed next-element call no record is asked for.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].number, ENTRY_device_next_entry);
    EXPECT_EQ(int_input(calls[0], 0), 16);
    EXPECT_EQ(int_input(calls[0], 1), 0);
}

DeviceTextPairRecord object(const std::string& name, const std::string& label)
{
    DeviceTextPairRecord record{};
    set_field(record.name, name);
    set_field(record.display_text, label);
    return record;
}

TEST(DeviceObjects, NamesAndLabelsInOrderLastMatchingRowChecked)
{
    const std::string full_name(80, 'N');
    // "mill" stands in rows 0 and 2, so a search that stopped at the first match would give 0 and
    // not 2. The 80-byte name has to match without a zero byte at its end.
    const std::vector<DeviceTextPairRecord> objects = {object("mill", "Mill"), object(full_name, "Long"),
                                                       object("mill", "Mill again"), object("lathe", "Lathe")};
    DeviceObjectRows rows = read_device_objects(fake_enumeration(objects), "mill");
    EXPECT_EQ(rows.object_names, (std::vector<std::string>{"mill", full_name, "mill", "lathe"}));
    EXPECT_EQ(rows.object_labels, (std::vector<std::string>{"Mill", "Long", "Mill again", "Lathe"}));
    EXPECT_EQ(rows.checked_index, 2);
    EXPECT_EQ(read_device_objects(fake_enumeration(objects), full_name).checked_index, 1);
    EXPECT_EQ(read_device_objects(fake_enumeration(objects), "<none>").checked_index, -1);
}

TEST(DeviceChoiceTexts, CheckedNamesOrTheDefault)
{
    const std::vector<std::string> names = {"a", "b", "c"};
    // Ticks belong to names by position, and the result keeps the order of the names.
    EXPECT_EQ(device_choice_texts(names, {false, true, false}), std::vector<std::string>{"b"});
    EXPECT_EQ(device_choice_texts(names, {true, false, true}), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(device_choice_texts(names, {false, false, false}), std::vector<std::string>{"<none>"});
    EXPECT_EQ(device_choice_texts({}, {}), std::vector<std::string>{"<none>"});
    // A highlighted row counts only when nothing is ticked, and only when it is a row.
    EXPECT_EQ(device_choice_texts(names, {false, false, false}, 2), std::vector<std::string>{"c"});
    // The tick on row 0 wins over the highlighted row 2.
    EXPECT_EQ(device_choice_texts(names, {true, false, false}, 2), std::vector<std::string>{"a"});
    EXPECT_EQ(device_choice_texts(names, {false, false, false}, 3), std::vector<std::string>{"<none>"});
    EXPECT_EQ(device_choice_texts(names, {false, false, false}, -1), std::vector<std::string>{"<none>"});
}

}  // namespace

// A device whose next-element call never ends: it always answers 0, with the cursor it was given
// (stuck) or with a new one every time (endless).
DeviceEnumeration<DeviceEntryInfo> endless_entries(bool advance, uint32_t& calls)
{
    // The counter is captured by reference, so the caller's variable must outlive the returned
    // enumeration and its copies.
    return {[advance, &calls](uint32_t cursor, uint32_t& next) {
                ++calls;
                next = advance ? cursor + 1 : cursor;
                return 0;
            },
            [](uint32_t element, DeviceEntryInfo& info) {
                // The remainder keeps the entry number small however far the cursor runs, so that
                // no entry is dropped for its number: cursor 1500 gives 500.
                info = entry(static_cast<int32_t>(element % 1000), "e", 1);
                return 0;
            }};
}

TEST(DeviceWalks, ANeverEndingListIsCutAtItsBound)
{
    // With a stuck cursor the walk ends after a single item; with an advancing one it fills up to
    // the bound.
    for (const bool advance : {false, true}) {
        SCOPED_TRACE(advance);
        uint32_t calls = 0;
        const DeviceEntryMenu menu = read_device_entry_menu(endless_entries(advance, calls));
        EXPECT_FALSE(menu.complete);
        // One call more than the bound is allowed, enough to find that the list goes on.
        EXPECT_LE(calls, MAX_DEVICE_WALK_ELEMENTS + 1);
        EXPECT_EQ(menu.items.size(), advance ? MAX_DEVICE_WALK_ELEMENTS : 1u);
    }
    EXPECT_TRUE(read_device_entry_menu(fake_enumeration(std::vector{entry(1, "a", 1)})).complete);
    uint32_t calls = 0;
    const DeviceEnumeration<DeviceEntryInfo> stuck = endless_entries(false, calls);
    // The next function deals in cursors alone, so the one made for entries also serves object
    // records. It still counts into calls above.
    const DeviceEnumeration<DeviceTextPairRecord> objects = {
        stuck.next, [](uint32_t, DeviceTextPairRecord& record) { return record = object("a", "A"), 0; }};
    EXPECT_FALSE(read_device_objects(objects, "a").complete);
}
