// The records the settings dialog reads and writes: slot records, item records, links of objects
// to children, the row table and the colours. Everything is kept in the device's memory.
#include <cstdio>
#include <cstring>

#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"
#include "simulator/sim_files.h"
#include "simulator/sim_generic.h"

namespace {

// Reads and changes the device's settings in memory and mirrors them to a text file with one
// record per line. Item settings are stored as raw integer blocks and edited as DeviceItemRecord
// through change_item, while slots, table rows, colours and children are held in the device's
// records. An edit that has to last runs under the device lock, checks its index, changes memory
// and ends with sim_save_records, which writes the whole file anew. sim_load_records reads that
// file back over the values already in memory.
constexpr int32_t SIM_FIRST_ACTIVE_ITEM = 6;

bool valid_item(int32_t item) { return item >= 0 && item < SIM_BLOCK_COUNT; }
bool valid_row(int32_t row) { return row >= 0 && row < SIM_TABLE_ROW_COUNT; }

// Changes item's record through change(DeviceItemRecord&); the device lock must be held.
template <typename Change>
DeviceStatus change_item(SimDevice& device, int32_t item, Change change)
{
    // The index is checked before a block is touched, so callers can pass an item number straight
    // from the interface.
    if (!valid_item(item))
        return SIM_INVALID_ARGUMENT;
    DeviceItemRecord record;
    // The record is a view of a whole block, so the sizes must agree or the copies below would run
    // past one of them. Copying avoids reading an integer array through a pointer to another type.
    static_assert(sizeof record == sizeof device.blocks[0]);
    std::memcpy(&record, device.blocks[item].data(), sizeof record);
    change(record);
    // The block must be written back before the save, because the save encodes the blocks and
    // doesn't see the local record.
    std::memcpy(device.blocks[item].data(), &record, sizeof record);
    sim_save_records(device);
    return DEVICE_OK;
}

// For callers that don't hold the lock. Entries that check or change something else in the same
// step take the lock themselves and use the overload above.
template <typename Change>
DeviceStatus change_item(int32_t item, Change change)
{
    SimDeviceLock locked;
    return change_item(*locked, item, change);
}

// The column isn't checked and must be 0 to 4; the entries below pass it as a constant. A null
// value leaves only the check of the row.
DeviceStatus read_table(int32_t row, int column, double* value)
{
    SimDeviceLock locked;
    if (!valid_row(row))
        return SIM_INVALID_ARGUMENT;
    if (value)
        *value = locked->records.table[row].values[column];
    return DEVICE_OK;
}

DeviceStatus write_table(int32_t row, int column, double value)
{
    SimDeviceLock locked;
    if (!valid_row(row))
        return SIM_INVALID_ARGUMENT;
    locked->records.table[row].values[column] = value;
    // The whole file is written for each single value. The status reports the change in memory, as
    // the save returns nothing.
    sim_save_records(*locked);
    return DEVICE_OK;
}

// Each pair names a colour place and where to put it. Null outputs are skipped, so a caller can
// ask for just one colour of a group.
DeviceStatus read_colours(std::initializer_list<std::pair<int, uint32_t*>> outputs)
{
    SimDeviceLock locked;
    for (const auto& [index, output] : outputs)
        if (output)
            *output = locked->records.colours[index];
    return DEVICE_OK;
}

DeviceStatus write_colours(std::initializer_list<std::pair<int, uint32_t>> inputs)
{
    SimDeviceLock locked;
    // Only the low 24 bits are kept: 0xFF112233 is stored as 0x112233. The save comes after the
    // loop, so the file gets the group as a whole.
    for (const auto& [index, value] : inputs)
        locked->records.colours[index] = value & 0xFFFFFF;
    sim_save_records(*locked);
    return DEVICE_OK;
}

// Colour places: entry 364's pair, entry 363's pair, then entry 371's four.
enum { COLOUR_364 = 0, COLOUR_363 = 2, COLOUR_371 = 4 };

// Lets entry 308 refuse a link to a child that doesn't exist.
bool known_child(const SimDevice& device, uint32_t handle)
{
    for (const SimChild& child : device.records.children)
        if (child.handle == handle)
            return true;
    return false;
}

// Writes two lowercase digits per byte, high half first, in memory order. A 32-bit 1000 becomes
// "e8030000" on a little-endian machine, so the file carries the byte order of the machine that
// wrote it.
std::string hex_of(const void* data, std::size_t size)
{
    static const char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<const uint8_t*>(data)[i];
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

bool bytes_of(const std::string& text, void* data, std::size_t size)
{
    // The length must match exactly, so a record saved with another layout size is refused before
    // a byte is written.
    if (text.size() != 2 * size)
        return false;
    // Only lowercase letters count, as hex_of writes them; any other character gives -1.
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    for (std::size_t i = 0; i < size; ++i) {
        const int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // "a7" becomes 10 * 16 + 7 = 167. Bytes before a bad digit are already written when the
        // function fails, which is why slot lines are decoded into a local record first.
        static_cast<uint8_t*>(data)[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

}  // namespace

void sim_save_records(SimDevice& device)
{
    // With the device closed or no configuration folder there is nowhere to write, so the change
    // stays in memory and no error is raised.
    if (!device.opened || device.configuration_folder.empty())
        return;
    std::string text;
    // An empty slot gets no line, and its absence is what tells the loader that the slot doesn't
    // answer. The 80 must equal the size of DeviceSlotRecord, because loading accepts exactly
    // twice that many digits.
    for (int slot = 0; slot < SIM_SLOT_COUNT; ++slot)
        if (device.records.slots[slot])
            text += sim_join_fields({"slot", std::to_string(slot), hex_of(&*device.records.slots[slot], 80)}) + "\n";
    for (int item = 0; item < SIM_BLOCK_COUNT; ++item)
        text += sim_join_fields({"block", std::to_string(item), hex_of(device.blocks[item].data(), 128)}) + "\n";
    // A row line has eight fields: the tag, the row number, five values and the flag. The loader
    // tests for that count, so a new field has to be added on both sides.
    for (int row = 0; row < SIM_TABLE_ROW_COUNT; ++row) {
        std::vector<std::string> fields = {"row", std::to_string(row)};
        for (double value : device.records.table[row].values)
            fields.push_back(sim_format_double(value));
        fields.push_back(std::to_string(device.records.table[row].flag));
        text += sim_join_fields(fields) + "\n";
    }
    text += sim_join_fields({"colours", hex_of(device.records.colours.data(), sizeof device.records.colours),
                             std::to_string(device.records.colour_flag)}) + "\n";
    // Only the parts of an object that can be changed are saved, under its handle in decimal:
    // 0x201 is written as 513. Names, labels and kinds come from elsewhere.
    for (const SimObject& object : device.objects)
        text += sim_join_fields({"object", std::to_string(object.handle), std::to_string(object.child),
                                 std::to_string(object.secondary), std::to_string(object.flag)}) + "\n";
    // The file is replaced only once the full text has been built.
    sim_replace_file(device.configuration_folder + "/" + SIM_RECORDS_FILE_NAME, text);
}

void sim_load_records(SimDevice& device)
{
    std::vector<std::string> lines;
    if (!sim_read_lines(device.configuration_folder + "/" + SIM_RECORDS_FILE_NAME, lines))
        return;
    // This must follow the successful read: with no file the function has already returned and the
    // present slots stay. Other records aren't cleared, so a value without a line in the file
    // keeps what it had.
    device.records.slots = {};  // the file lists the slots that answer
    constexpr std::size_t MAX_LINES = 1000;
    // Lines after the first 1000 are ignored, which bounds the work on an overlong file.
    for (std::size_t n = 0; n < lines.size() && n < MAX_LINES; ++n) {
        const std::vector<std::string> fields = sim_split_fields(lines[n]);
        int32_t index = 0;
        // Each branch tests the field count before it looks at a field, and the index before it is
        // used. A line that fits no branch is skipped, so one damaged line doesn't stop the rest
        // from loading.
        if (fields.size() == 3 && fields[0] == "slot" && sim_parse_int(fields[1], index) && index >= 0
            && index < SIM_SLOT_COUNT) {
            DeviceSlotRecord record{};
            // The slot is filled only if the whole record decodes; otherwise it stays empty and
            // doesn't answer.
            if (bytes_of(fields[2], &record, sizeof record))
                device.records.slots[index] = record;
        } else if (fields.size() == 3 && fields[0] == "block" && sim_parse_int(fields[1], index) && index >= 0
                   && index < SIM_BLOCK_COUNT) {
            bytes_of(fields[2], device.blocks[index].data(), 128);
        } else if (fields.size() == 8 && fields[0] == "row" && sim_parse_int(fields[1], index) && index >= 0
                   && index < SIM_TABLE_ROW_COUNT) {
            // The five values are in fields 2 to 6 and the flag in field 7, in the order in which
            // sim_save_records writes them.
            SimTableRow& row = device.records.table[index];
            for (int column = 0; column < 5; ++column)
                sim_parse_double(fields[2 + column], row.values[column]);
            sim_parse_int(fields[7], row.flag);
        } else if (fields.size() == 3 && fields[0] == "colours") {
            bytes_of(fields[1], device.records.colours.data(), sizeof device.records.colours);
            sim_parse_int(fields[2], device.records.colour_flag);
        } else if (fields.size() == 5 && fields[0] == "object") {
            int32_t handle = 0, child = 0, secondary = 0, flag = 0;
            // All four numbers must parse before one is applied, so a half-readable line changes
            // nothing. A handle that matches no object is skipped too.
            if (sim_parse_int(fields[1], handle) && sim_parse_int(fields[2], child) && sim_parse_int(fields[3], secondary)
                && sim_parse_int(fields[4], flag))
                if (SimObject* object = device.object(static_cast<uint32_t>(handle))) {
                    object->child = static_cast<uint32_t>(child);
                    object->secondary = secondary;
                    object->flag = flag;
                }
        }
    }
}

SimRecords sim_demo_records()
{
    SimRecords records;
    // Only the slots listed in SIM_DEMO_SLOTS get a record; the others stay empty, and reading or
    // writing them is refused. The values follow from the slot number so that slots can be told
    // apart: a slot 3 has velocity 20000, acceleration 80000, value_4 750 and integer 30.
    for (int slot : SIM_DEMO_SLOTS) {
        DeviceSlotRecord record{};
        record.scale = 1000;  // steps per unit
        record.velocity = 5000.0 * (slot + 1);
        record.acceleration = 20000.0 * (slot + 1);
        record.flag = slot % 2;
        record.value_4 = 250.0 * slot;
        // Slots 0 to 5 are enabled and higher ones are not, so both states occur if the list
        // reaches that far.
        record.enabled = slot < 6 ? 1 : 0;
        record.integer = 10 * slot;
        records.slots[slot] = record;
    }
    for (int row = 0; row < SIM_TABLE_ROW_COUNT; ++row) {
        // Each column grows at its own rate, so a mix-up of columns shows. Row 3 holds 4.5, 0.75,
        // 103, -6 and 0.375, with flag 1 because 3 divides by 3.
        records.table[row] = SimTableRow{{row * 1.5, row * 0.25, 100.0 + row, -row * 2.0, row * 0.125}, row % 3 == 0};
    }
    records.table_value = 12.5;
    // The order follows the colour places: the first two belong to entry 364, the next two to
    // entry 363 and the last four to entry 371.
    records.colours = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x808080, 0x00FFFF, 0xFF00FF, 0x202020};
    records.colour_flag = 1;
    // Each line gives the child's handle, its object's handle, name, label and group. The handles
    // must ascend, because the child enumeration uses them as cursors.
    records.children = {
        {0x301, 0x201, "button-1", "Jog button 1", 1},
        {0x302, 0x201, "button-2", "Jog button 2", 0},
        {0x303, 0x202, "pedal", "Foot pedal", 0},
        {0x304, 0x203, "relay-1", "Relay 1", 1},
        {0x305, 0x203, "relay-2", "Relay 2", 0},
        {0x306, 0x203, "relay-3", "Relay 3", 0},
    };
    return records;
}

void sim_demo_item_blocks(std::array<std::array<int32_t, SIM_BLOCK_WORDS>, SIM_BLOCK_COUNT>& blocks)
{
    for (int item = 0; item < SIM_BLOCK_COUNT; ++item) {
        DeviceItemRecord record;
        // The block's present content is read first, so bytes that aren't set below keep their
        // values.
        std::memcpy(&record, blocks[item].data(), sizeof record);
        // Every third item runs backwards: 2, 5, 8 and so on.
        record.direction = item % 3 == 2 ? -1 : 1;
        record.integer = item * 10;
        record.value_1 = item * 0.5;
        record.value_2 = item * 0.25;
        record.value_3 = 1.0 + item;
        record.value_4 = 2.0 * item;
        record.flag_a = item % 2;
        record.flag_b = item % 4 == 0;
        // Only item 8 starts active, which agrees with the rule of entry 46 that one item at most
        // is active and none below 6.
        record.active = item == 8;
        // A -1 marks a free place. All places are freed first, then items 0 to 7 get one demo slot
        // each and later items keep an empty list, so SIM_DEMO_SLOTS needs at least eight
        // elements.
        for (int place = 0; place < DEVICE_ITEM_SLOT_COUNT; ++place)
            record.slots[place] = -1;
        if (item < 8)
            record.slots[0] = SIM_DEMO_SLOTS[item];
        std::memcpy(blocks[item].data(), &record, sizeof record);
    }
}

DeviceStatus SimBehaviour<ENTRY_device_read_slot_record>::run(int32_t, int32_t slot, DeviceSlotRecord* record)
{
    SimDeviceLock locked;
    // The range is tested before the slot is looked up. An empty slot is answered with the same
    // status as a number out of range.
    if (slot < 0 || slot >= SIM_SLOT_COUNT || !locked->records.slots[slot] || record == nullptr)
        return SIM_INVALID_ARGUMENT;
    *record = *locked->records.slots[slot];
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_write_slot_record>::run(int32_t, int32_t slot, const DeviceSlotRecord* record)
{
    SimDeviceLock locked;
    // A write replaces a record that is already there; it can't bring an empty slot to life. Only
    // loading and sim_set_slot do that.
    if (slot < 0 || slot >= SIM_SLOT_COUNT || !locked->records.slots[slot] || record == nullptr)
        return SIM_INVALID_ARGUMENT;
    locked->records.slots[slot] = *record;
    sim_save_records(*locked);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_set_item_flag>::run(int32_t, int32_t item, int32_t flag)
{
    SimDeviceLock locked;
    // An item must go through device_prepare_item before its flag can be set. An invalid number
    // skips this test and gets SIM_INVALID_ARGUMENT from change_item, so the two errors stay
    // distinct.
    if (valid_item(item) && !locked->records.items_prepared[item])
        return DEVICE_ITEM_NOT_PREPARED;
    return change_item(*locked, item, [flag](DeviceItemRecord& record) { record.flag = flag; });
}

DeviceStatus SimBehaviour<ENTRY_device_prepare_item>::run(int32_t, int32_t item)
{
    SimDeviceLock locked;
    if (!valid_item(item))
        return SIM_INVALID_ARGUMENT;
    // The mark isn't part of the saved text, so there is nothing to save here. Setting the flag
    // doesn't use it up, and one preparation serves for several calls.
    locked->records.items_prepared[item] = true;
    return DEVICE_OK;
}

// Entry 49 empties an item's slot list; entry 30 then appends one slot number per call.
DeviceStatus SimBehaviour<ENTRY_device_e049_ii>::run(int32_t, int32_t item)
{
    return change_item(item, [](DeviceItemRecord& record) {
        for (int32_t& slot : record.slots)
            slot = -1;
    });
}

DeviceStatus SimBehaviour<ENTRY_device_e030_iii>::run(int32_t, int32_t item, int32_t slot)
{
    SimDeviceLock locked;
    bool stored = false;
    const DeviceStatus status = change_item(*locked, item, [&](DeviceItemRecord& record) {
        // The slot goes into the first free place: 3, -1, -1 becomes 3, 5, -1 when 5 is added. The
        // return leaves only the lambda, which ends the search so that the slot isn't put into
        // every free place.
        for (int32_t& place : record.slots)
            if (place == -1) {
                place = slot;
                stored = true;
                return;
            }
    });
    // A full list changes nothing and is reported as an invalid argument. An error from
    // change_item, such as a bad item number, passes through unchanged.
    return status == DEVICE_OK && !stored ? SIM_INVALID_ARGUMENT : status;
}

DeviceStatus SimBehaviour<ENTRY_device_e033_iii>::run(int32_t, int32_t item, int32_t direction)
{
    // The direction is stored as given; the demo data uses 1 and -1.
    return change_item(item, [direction](DeviceItemRecord& record) { record.direction = direction; });
}
DeviceStatus SimBehaviour<ENTRY_device_e034_iib>::run(int32_t, int32_t item, int32_t flag)
{
    return change_item(item, [flag](DeviceItemRecord& record) { record.flag_a = flag; });
}
DeviceStatus SimBehaviour<ENTRY_device_e035_iid>::run(int32_t, int32_t item, double value)
{
    return change_item(item, [value](DeviceItemRecord& record) { record.value_1 = value; });
}
DeviceStatus SimBehaviour<ENTRY_device_e036_iii>::run(int32_t, int32_t item, int32_t value)
{
    return change_item(item, [value](DeviceItemRecord& record) { record.integer = value; });
}
DeviceStatus SimBehaviour<ENTRY_device_e037_iid>::run(int32_t, int32_t item, double value)
{
    return change_item(item, [value](DeviceItemRecord& record) { record.value_2 = value; });
}
DeviceStatus SimBehaviour<ENTRY_device_e043_iib>::run(int32_t, int32_t item, int32_t flag)
{
    return change_item(item, [flag](DeviceItemRecord& record) { record.flag_b = flag; });
}
DeviceStatus SimBehaviour<ENTRY_device_e044_iid>::run(int32_t, int32_t item, double value)
{
    return change_item(item, [value](DeviceItemRecord& record) { record.value_3 = value; });
}
DeviceStatus SimBehaviour<ENTRY_device_e045_iid>::run(int32_t, int32_t item, double value)
{
    return change_item(item, [value](DeviceItemRecord& record) { record.value_4 = value; });
}

// Only items 6 to 11 can be the active one, and only one at a time: a new one ends the previous.
DeviceStatus SimBehaviour<ENTRY_device_e046_iii>::run(int32_t, int32_t item, int32_t active)
{
    // Items below 6 are refused before the lock is taken, so a refused call has no effect on the
    // active item.
    if (item < SIM_FIRST_ACTIVE_ITEM || !valid_item(item))
        return SIM_INVALID_ARGUMENT;
    SimDeviceLock locked;
    // The others are switched off first, under the same lock as the change below, so no other
    // caller sees two active items. Switching an item off leaves the others as they are.
    if (active != 0)
        for (int32_t other = SIM_FIRST_ACTIVE_ITEM; other < SIM_BLOCK_COUNT; ++other)
            if (other != item)
                change_item(*locked, other, [](DeviceItemRecord& record) { record.active = 0; });
    return change_item(*locked, item, [active](DeviceItemRecord& record) { record.active = active; });
}

// "object/child": the handle of the object's child of that name.
DeviceStatus SimBehaviour<ENTRY_device_e158_is_to_u>::run(int32_t, const char* path, uint32_t* handle)
{
    SimDeviceLock locked;
    const std::string wanted = path ? path : "";
    // The full path is built for each child and compared as a whole, so the wanted text never has
    // to be split. Children whose object isn't found are passed over.
    for (const SimChild& child : locked->records.children)
        if (const SimObject* object = locked->object(child.object))
            if (object->name + DEVICE_CHILD_PATH_SEPARATOR + child.name == wanted) {
                if (handle)
                    *handle = child.handle;
                return DEVICE_OK;
            }
    return SIM_INVALID_ARGUMENT;
}

DeviceStatus SimBehaviour<ENTRY_device_e302_hi>::run(uint32_t handle, int32_t flag)
{
    SimDeviceLock locked;
    SimObject* object = locked->object(handle);
    if (object == nullptr)
        return SIM_INVALID_ARGUMENT;
    // Stores the same 0 or 1 as device_object_set_flag, but saves it and posts no signal event.
    object->flag = flag != 0 ? 1 : 0;
    sim_save_records(*locked);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e309_hi>::run(uint32_t handle, int32_t flag)
{
    SimDeviceLock locked;
    SimObject* object = locked->object(handle);
    if (object == nullptr)
        return SIM_INVALID_ARGUMENT;
    // The value is reduced to 0 or 1 here, although loading can put another number into secondary.
    object->secondary = flag != 0 ? 1 : 0;
    sim_save_records(*locked);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e311_h>::run(uint32_t handle)
{
    SimDeviceLock locked;
    SimObject* object = locked->object(handle);
    if (object == nullptr)
        return SIM_INVALID_ARGUMENT;
    // A child of 0 means no link; entry 308 with child 0 has the same effect.
    object->child = 0;
    sim_save_records(*locked);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e308_hh>::run(uint32_t handle, uint32_t child)
{
    SimDeviceLock locked;
    SimObject* object = locked->object(handle);
    // Zero is let through without a lookup because it removes the link. Any other handle must
    // belong to a known child, and a refused call leaves the old link in place.
    if (object == nullptr || (child != 0 && !known_child(*locked, child)))
        return SIM_INVALID_ARGUMENT;
    object->child = child;
    sim_save_records(*locked);
    return DEVICE_OK;
}

// The row table: reads 324, 323, 317, 320, 322 and writes 341, 340, 334, 336, 339 serve its five
// value columns in this order; 329 and 346 its flag.
DeviceStatus SimBehaviour<ENTRY_device_e324_ii_to_d>::run(int32_t, int32_t row, double* value) { return read_table(row,
    0, value); }
DeviceStatus SimBehaviour<ENTRY_device_e323_ii_to_d>::run(int32_t, int32_t row, double* value) { return read_table(row,
    1, value); }
DeviceStatus SimBehaviour<ENTRY_device_e317_ii_to_d>::run(int32_t, int32_t row, double* value) { return read_table(row,
    2, value); }
DeviceStatus SimBehaviour<ENTRY_device_e320_ii_to_d>::run(int32_t, int32_t row, double* value) { return read_table(row,
    3, value); }
DeviceStatus SimBehaviour<ENTRY_device_e322_ii_to_d>::run(int32_t, int32_t row, double* value) { return read_table(row,
    4, value); }
// Each write sets one column and saves, so filling a row takes five calls and five saves, plus one
// more for its flag.
DeviceStatus SimBehaviour<ENTRY_device_e341_iid>::run(int32_t, int32_t row, double value) { return write_table(row, 0,
    value); }
DeviceStatus SimBehaviour<ENTRY_device_e340_iid>::run(int32_t, int32_t row, double value) { return write_table(row, 1,
    value); }
DeviceStatus SimBehaviour<ENTRY_device_e334_iid>::run(int32_t, int32_t row, double value) { return write_table(row, 2,
    value); }
DeviceStatus SimBehaviour<ENTRY_device_e336_iid>::run(int32_t, int32_t row, double value) { return write_table(row, 3,
    value); }
DeviceStatus SimBehaviour<ENTRY_device_e339_iid>::run(int32_t, int32_t row, double value) { return write_table(row, 4,
    value); }

DeviceStatus SimBehaviour<ENTRY_device_e329_ii_to_i>::run(int32_t, int32_t row, int32_t* flag)
{
    SimDeviceLock locked;
    if (!valid_row(row))
        return SIM_INVALID_ARGUMENT;
    if (flag)
        *flag = locked->records.table[row].flag;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e346_iib>::run(int32_t, int32_t row, int32_t flag)
{
    SimDeviceLock locked;
    if (!valid_row(row))
        return SIM_INVALID_ARGUMENT;
    // Non-zero becomes 1, so the saved flag is 0 or 1.
    locked->records.table[row].flag = flag != 0 ? 1 : 0;
    sim_save_records(*locked);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e326_i_to_d>::run(int32_t, double* value)
{
    SimDeviceLock locked;
    // This single value belongs to the table as a whole. It isn't written to the records file.
    if (value)
        *value = locked->records.table_value;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e364_i_to_uu>::run(int32_t, uint32_t* a, uint32_t* b)
{
    return read_colours({{COLOUR_364, a}, {COLOUR_364 + 1, b}});
}
DeviceStatus SimBehaviour<ENTRY_device_e363_i_to_uu>::run(int32_t, uint32_t* a, uint32_t* b)
{
    return read_colours({{COLOUR_363, a}, {COLOUR_363 + 1, b}});
}
DeviceStatus SimBehaviour<ENTRY_device_e371_i_to_uuuu>::run(int32_t, uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d)
{
    return read_colours({{COLOUR_371, a}, {COLOUR_371 + 1, b}, {COLOUR_371 + 2, c}, {COLOUR_371 + 3, d}});
}
DeviceStatus SimBehaviour<ENTRY_device_e376_iuu>::run(int32_t, uint32_t a, uint32_t b)
{
    // Writes the two places that entry 364 reads.
    return write_colours({{COLOUR_364, a}, {COLOUR_364 + 1, b}});
}
DeviceStatus SimBehaviour<ENTRY_device_e375_iuu>::run(int32_t, uint32_t a, uint32_t b)
{
    // Writes the two places that entry 363 reads.
    return write_colours({{COLOUR_363, a}, {COLOUR_363 + 1, b}});
}
DeviceStatus SimBehaviour<ENTRY_device_e379_iuuuu>::run(int32_t, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // Writes the four places that entry 371 reads.
    return write_colours({{COLOUR_371, a}, {COLOUR_371 + 1, b}, {COLOUR_371 + 2, c}, {COLOUR_371 + 3, d}});
}

DeviceStatus SimBehaviour<ENTRY_device_e365_i_to_i>::run(int32_t, int32_t* flag)
{
    SimDeviceLock locked;
    if (flag)
        *flag = locked->records.colour_flag;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e377_ib>::run(int32_t, int32_t flag)
{
    SimDeviceLock locked;
    locked->records.colour_flag = flag != 0 ? 1 : 0;
    sim_save_records(*locked);
    locked->output(flag != 0 ? "Flag A on" : "Flag A off");  // as the device's panel says it
    return DEVICE_OK;
}

// Test control: the slots that answer and what they hold.
#define SIM_EXPORT __attribute__((visibility("default")))
SIM_EXPORT
void sim_set_slot(int slot, const DeviceSlotRecord* record)
{
    SimDeviceLock locked;
    if (slot < 0 || slot >= SIM_SLOT_COUNT)
        return;
    if (record)
        locked->records.slots[slot] = *record;
    else
        locked->records.slots[slot].reset();
}

// Gives the test a copy of the slot's record, taken under the lock. On false the caller's record
// is left as it was.
SIM_EXPORT bool sim_slot(int slot, DeviceSlotRecord& record)
{
    SimDeviceLock locked;
    if (slot < 0 || slot >= SIM_SLOT_COUNT || !locked->records.slots[slot])
        return false;
    record = *locked->records.slots[slot];
    return true;
}
