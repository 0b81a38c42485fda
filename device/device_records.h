/*
 * Gives names to the bytes the device writes, so that a caller can pass a zeroed struct to an
 * entry and read the answer as fields. What ties a field to its meaning is its offset alone, so
 * the order, width and padding of the members are part of the contract. Text fields are read
 * through device_field_text, numbers directly. The assertions after the structs stop the build
 * when an edit moves a checked field or changes a record's size; the structs and their assertions
 * must therefore change together.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The fixed-layout records that device entries fill in storage of the caller. They cross the
// binary interface of the device library, so every offset and size is checked below. Fields the
// layout calls pointers are 32-bit values; opaque parts are byte arrays nothing here interprets.
// Where the library leaves a record's full size open, it is fixed here and the simulated device
// uses the same header.

using DeviceFlag = int32_t;     // 0 false, anything else true
using DevicePointer = uint32_t; // a 32-bit pointer value of the library's

// Both widths are part of the layout: with 80, the second text of a pair starts at offset 80 and
// the first number at 160, so another value shifts everything behind it.
constexpr std::size_t DEVICE_TEXT_SHORT = 80;
constexpr std::size_t DEVICE_TEXT_LONG = 256;

// A fixed text field: up to its first zero byte, never past its width (a full field has none).
std::string_view device_field_text(const char* field, std::size_t width);

// Takes the width from the array type, so name in DeviceEntryInfo is read with 80 and path with
// 256. It accepts real arrays only; for a plain pointer the width must be passed. The view points
// into the record and must not outlive it, so copy the text if the record is a local or is about
// to be refilled.
template <std::size_t Width>
std::string_view device_field_text(const char (&field)[Width])
{
    return device_field_text(field, Width);
}

// The texts take 256 + 3 * 80 = 496 bytes and three 32-bit values follow, giving 508. Nothing here
// needs 8-byte alignment, so the size is not rounded up.
struct DeviceEntryInfo {
    char path[DEVICE_TEXT_LONG];
    char name[DEVICE_TEXT_SHORT];
    char description[DEVICE_TEXT_SHORT];
    char label[DEVICE_TEXT_SHORT];
    int32_t flags;         // bit 8: the entry list shows the entry number
    // An entry_number of 5 belongs to menu command 32005.
    int32_t entry_number;  // the device-entry menu's command is 32000 plus this
    DeviceFlag visible;
};

struct DeviceTextPairRecord {
    char name[DEVICE_TEXT_SHORT];
    char display_text[DEVICE_TEXT_SHORT];
    int32_t flags;
    int32_t value;
};

// Shares its first 160 bytes with DeviceTextPairRecord but ends in four values instead of two, so
// the two cannot stand in for each other in a device call.
struct DeviceTextPairRecordB {
    char name[DEVICE_TEXT_SHORT];
    char display_text[DEVICE_TEXT_SHORT];
    int32_t value_a;
    int32_t value_b;
    uint32_t value_c;
    int32_t value_d;
};

// The same 176 bytes as DeviceTextPairRecordB with other meanings: offset 168 holds a child handle
// here and a plain number there. A size check alone would not notice a mix-up.
struct DeviceTextPairRecordC {
    char name[DEVICE_TEXT_SHORT];
    char display_text[DEVICE_TEXT_SHORT];
    int32_t kind;
    uint32_t option;
    DevicePointer child;  // a child handle for device_get_child_info, 0 when none
    int32_t value;
};

struct DeviceTextPairRecordD {
    char name[DEVICE_TEXT_SHORT];
    char second_text[DEVICE_TEXT_SHORT];
    int32_t value;
    uint32_t object;  // an object handle for device_get_object_info
    // Twelve 4-byte values fill offsets 168 to 215, which puts pointer at 216.
    uint32_t values[12];
    // Must stay a 32-bit integer. A native pointer in a 64-bit build would take 8 bytes and push
    // group from 220 to 224.
    DevicePointer pointer;
    int32_t group;  // 0 or not: which of two lists the child belongs to
};

struct DeviceValueRecordA {
    double value_a;
    double value_b;
    double value_c;
    DeviceFlag flag_a;
    // Padding is spelled out in these records rather than left to the compiler. flag_a ends at 28
    // and value_d has to start at 32; an ABI that aligns doubles in structs to 4 bytes would
    // otherwise place it at 28.
    uint8_t padding_a[4];
    double value_d;
    double value_e;
    int32_t int_a;
    DeviceFlag flag_b;
    int32_t int_b;
    int32_t int_c;
    DeviceFlag flag_c;
    DeviceFlag flag_d;
    int32_t int_d;
    int32_t int_e;
};

struct DeviceValueRecordB {
    DeviceFlag flag_a;
    int32_t int_a;
    double value_a;
    int32_t int_b;
    // Each lone 32-bit value before a double needs such a filler: int_b ends at 20 and value_b
    // starts at 24. The same step recurs at 36 and 52.
    uint8_t padding_a[4];
    double value_b;
    int32_t int_c;
    uint8_t padding_b[4];
    double value_c;
    int32_t int_d;
    uint8_t padding_c[4];
    double value_d;
    int32_t int_e;
    int32_t int_f;
    DeviceFlag flag_b;
    DeviceFlag flag_c;
};

struct DeviceValueRecordC {
    int32_t int_a;
    int32_t int_b;
    double value_a;
    double value_b;
    double value_c;
    int32_t int_c;
    int32_t int_d;
    int32_t int_e;
    // Three 32-bit values from offset 32 end at 44, so four bytes are needed to reach value_d at
    // 48.
    uint8_t padding_a[4];
    double value_d;
    double value_e;
    double value_f;
    double value_g;
    double value_h;
    double value_i;
};

// Needs no padding members, because the 32-bit fields come in even numbers before each double:
// eight fill offsets 0 to 31, and each later pair fills 8 bytes. Adding or removing a single one
// breaks this.
struct DeviceValueRecordD {
    DeviceFlag flag_a;
    DeviceFlag flag_b;
    DeviceFlag flag_c;
    DeviceFlag flag_d;
    int32_t int_a;
    DeviceFlag flag_e;
    DeviceFlag flag_f;
    DeviceFlag flag_g;
    double value_a;
    double value_b;
    DeviceFlag flag_h;
    DeviceFlag flag_i;
    double value_c;
    double value_d;
    int32_t int_b;
    int32_t int_c;
    double value_e;
    double value_f;
    DeviceFlag flag_j;
    DeviceFlag flag_k;
    // Fills the record from offset 104 up to its full 256 bytes, so the device has room for all it
    // writes.
    uint8_t opaque[152];
};

struct DeviceValueRecordE {
    uint8_t opaque[200];
    double value_a;
    double value_b;
    int32_t int_a;
    DeviceFlag flag_a;
    DeviceFlag flag_b;
    int32_t int_b;
    int32_t int_c;
    int32_t int_d;
};

struct DeviceLargeRecordA {
    uint8_t opaque_a[1024];
    uint8_t opaque_b[1024];
    uint8_t opaque_c[264];
    uint8_t opaque_d[264];
    double value_a;
    int32_t int_a;
    uint32_t unsigned_a;
    int32_t int_b;
    // Tail filler: int_b ends at 2596, and the size must be a multiple of 8 for the doubles of the
    // next record in an array to stay aligned.
    uint8_t padding_a[4];
};

struct DeviceLargeRecordB {
    uint8_t opaque_a[1304];
    uint8_t opaque_b[1304];
    double value_a;
};

// Laid out exactly like DeviceLargeRecordB, yet a separate type, so the compiler rejects a pointer
// to one where the other is expected.
struct DeviceLargeRecordC {
    uint8_t opaque_a[1304];
    uint8_t opaque_b[1304];
    double value_a;
};

// The largest record here, at 5384 bytes. The script functions size their storage for entry 246
// from it, so a bigger record added later must take its place there too.
struct DeviceLargeRecordD {
    uint8_t opaque_a[2048];
    uint8_t opaque_b[2048];
    uint8_t opaque_c[1120];
    double value_a;
    double value_b;
    uint8_t opaque_d[64];
    uint8_t opaque_e[64];
    int32_t int_a;
    uint8_t padding_a[4];
    double value_c;
    double value_d;
};

// One of the device's 32 slots: 80 bytes, enabled when the int at offset 68 is not 0. The bytes
// nothing here names travel back to the device unchanged.
struct DeviceSlotRecord {
    double scale;
    double velocity;
    double acceleration;
    DeviceFlag flag;
    uint8_t padding_a[4];
    double value_4;  // per scale, like velocity and acceleration
    // These 28 bytes run from offset 40 to 67 and put enabled at 68.
    uint8_t opaque_a[28];
    DeviceFlag enabled;
    int32_t integer;
    uint8_t opaque_b[4];
};

// One of the device's 12 items (entry 9): 128 bytes, read as 32 words.
struct DeviceItemRecord {
    uint8_t opaque_a[20];
    // Offset 20 is word 5 when the item is read as 32 words; slots takes up the last six, words 26
    // to 31.
    DeviceFlag active;  // items 6 to 11: the one active item of the second group
    DeviceFlag flag;
    uint8_t padding_a[4];
    double value_3;
    double value_4;
    uint8_t opaque_b[24];
    int32_t integer;
    int32_t direction;  // 1 or -1
    double value_1;
    double value_2;
    DeviceFlag flag_b;
    DeviceFlag flag_a;
    int32_t slots[6];  // slot numbers, -1 for none
};
constexpr int DEVICE_ITEM_COUNT = 12;
// Must equal the length of slots in DeviceItemRecord, which is written there as a plain 6.
constexpr int DEVICE_ITEM_SLOT_COUNT = 6;
constexpr int DEVICE_SLOT_COUNT = 32;

// The message joins the two names, so a moved field is reported as, for example,
// "DeviceEntryInfo.name".
#define DEVICE_LAYOUT(record, field, offset) static_assert(offsetof(record, field) == (offset), #record "." #field)

static_assert(sizeof(DeviceEntryInfo) == 508);
DEVICE_LAYOUT(DeviceEntryInfo, name, 256);
DEVICE_LAYOUT(DeviceEntryInfo, description, 336);
DEVICE_LAYOUT(DeviceEntryInfo, label, 416);
DEVICE_LAYOUT(DeviceEntryInfo, flags, 496);
DEVICE_LAYOUT(DeviceEntryInfo, entry_number, 500);
DEVICE_LAYOUT(DeviceEntryInfo, visible, 504);

static_assert(sizeof(DeviceTextPairRecord) == 168);
DEVICE_LAYOUT(DeviceTextPairRecord, display_text, 80);
DEVICE_LAYOUT(DeviceTextPairRecord, flags, 160);
DEVICE_LAYOUT(DeviceTextPairRecord, value, 164);

static_assert(sizeof(DeviceTextPairRecordB) == 176);
DEVICE_LAYOUT(DeviceTextPairRecordB, value_a, 160);
DEVICE_LAYOUT(DeviceTextPairRecordB, value_b, 164);
DEVICE_LAYOUT(DeviceTextPairRecordB, value_c, 168);
DEVICE_LAYOUT(DeviceTextPairRecordB, value_d, 172);

static_assert(sizeof(DeviceTextPairRecordC) == 176);
DEVICE_LAYOUT(DeviceTextPairRecordC, kind, 160);
DEVICE_LAYOUT(DeviceTextPairRecordC, option, 164);
DEVICE_LAYOUT(DeviceTextPairRecordC, child, 168);
DEVICE_LAYOUT(DeviceTextPairRecordC, value, 172);

static_assert(sizeof(DeviceTextPairRecordD) == 224);
DEVICE_LAYOUT(DeviceTextPairRecordD, value, 160);
DEVICE_LAYOUT(DeviceTextPairRecordD, object, 164);
DEVICE_LAYOUT(DeviceTextPairRecordD, values, 168);
DEVICE_LAYOUT(DeviceTextPairRecordD, pointer, 216);
DEVICE_LAYOUT(DeviceTextPairRecordD, group, 220);

static_assert(sizeof(DeviceValueRecordA) == 80);
DEVICE_LAYOUT(DeviceValueRecordA, flag_a, 24);
DEVICE_LAYOUT(DeviceValueRecordA, padding_a, 28);
DEVICE_LAYOUT(DeviceValueRecordA, value_d, 32);
DEVICE_LAYOUT(DeviceValueRecordA, value_e, 40);
DEVICE_LAYOUT(DeviceValueRecordA, int_a, 48);
DEVICE_LAYOUT(DeviceValueRecordA, flag_b, 52);
DEVICE_LAYOUT(DeviceValueRecordA, int_b, 56);
DEVICE_LAYOUT(DeviceValueRecordA, int_c, 60);
DEVICE_LAYOUT(DeviceValueRecordA, flag_c, 64);
DEVICE_LAYOUT(DeviceValueRecordA, flag_d, 68);
DEVICE_LAYOUT(DeviceValueRecordA, int_d, 72);
DEVICE_LAYOUT(DeviceValueRecordA, int_e, 76);

static_assert(sizeof(DeviceValueRecordB) == 80);
DEVICE_LAYOUT(DeviceValueRecordB, int_a, 4);
DEVICE_LAYOUT(DeviceValueRecordB, value_a, 8);
DEVICE_LAYOUT(DeviceValueRecordB, int_b, 16);
DEVICE_LAYOUT(DeviceValueRecordB, padding_a, 20);
DEVICE_LAYOUT(DeviceValueRecordB, value_b, 24);
DEVICE_LAYOUT(DeviceValueRecordB, int_c, 32);
DEVICE_LAYOUT(DeviceValueRecordB, padding_b, 36);
DEVICE_LAYOUT(DeviceValueRecordB, value_c, 40);
DEVICE_LAYOUT(DeviceValueRecordB, int_d, 48);
DEVICE_LAYOUT(DeviceValueRecordB, padding_c, 52);
DEVICE_LAYOUT(DeviceValueRecordB, value_d, 56);
DEVICE_LAYOUT(DeviceValueRecordB, int_e, 64);
DEVICE_LAYOUT(DeviceValueRecordB, int_f, 68);
DEVICE_LAYOUT(DeviceValueRecordB, flag_b, 72);
DEVICE_LAYOUT(DeviceValueRecordB, flag_c, 76);

static_assert(sizeof(DeviceValueRecordC) == 96);
DEVICE_LAYOUT(DeviceValueRecordC, int_b, 4);
DEVICE_LAYOUT(DeviceValueRecordC, value_a, 8);
DEVICE_LAYOUT(DeviceValueRecordC, value_b, 16);
DEVICE_LAYOUT(DeviceValueRecordC, value_c, 24);
DEVICE_LAYOUT(DeviceValueRecordC, int_c, 32);
DEVICE_LAYOUT(DeviceValueRecordC, int_d, 36);
DEVICE_LAYOUT(DeviceValueRecordC, int_e, 40);
DEVICE_LAYOUT(DeviceValueRecordC, padding_a, 44);
// value_d and value_i are checked at 48 and 88, which leaves room for exactly five doubles from
// value_d to value_h. The order of the unchecked ones in between rests on the struct itself.
DEVICE_LAYOUT(DeviceValueRecordC, value_d, 48);
DEVICE_LAYOUT(DeviceValueRecordC, value_i, 88);

static_assert(sizeof(DeviceValueRecordD) == 256);
DEVICE_LAYOUT(DeviceValueRecordD, int_a, 16);
DEVICE_LAYOUT(DeviceValueRecordD, flag_g, 28);
DEVICE_LAYOUT(DeviceValueRecordD, value_a, 32);
DEVICE_LAYOUT(DeviceValueRecordD, value_b, 40);
DEVICE_LAYOUT(DeviceValueRecordD, flag_h, 48);
DEVICE_LAYOUT(DeviceValueRecordD, flag_i, 52);
DEVICE_LAYOUT(DeviceValueRecordD, value_c, 56);
DEVICE_LAYOUT(DeviceValueRecordD, value_d, 64);
DEVICE_LAYOUT(DeviceValueRecordD, int_b, 72);
DEVICE_LAYOUT(DeviceValueRecordD, int_c, 76);
DEVICE_LAYOUT(DeviceValueRecordD, value_e, 80);
DEVICE_LAYOUT(DeviceValueRecordD, value_f, 88);
DEVICE_LAYOUT(DeviceValueRecordD, flag_j, 96);
DEVICE_LAYOUT(DeviceValueRecordD, flag_k, 100);
DEVICE_LAYOUT(DeviceValueRecordD, opaque, 104);

static_assert(sizeof(DeviceValueRecordE) == 240);
DEVICE_LAYOUT(DeviceValueRecordE, value_a, 200);
DEVICE_LAYOUT(DeviceValueRecordE, value_b, 208);
DEVICE_LAYOUT(DeviceValueRecordE, int_a, 216);
DEVICE_LAYOUT(DeviceValueRecordE, flag_a, 220);
DEVICE_LAYOUT(DeviceValueRecordE, flag_b, 224);
DEVICE_LAYOUT(DeviceValueRecordE, int_b, 228);
DEVICE_LAYOUT(DeviceValueRecordE, int_c, 232);
DEVICE_LAYOUT(DeviceValueRecordE, int_d, 236);

static_assert(sizeof(DeviceLargeRecordA) == 2600);
DEVICE_LAYOUT(DeviceLargeRecordA, value_a, 2576);
DEVICE_LAYOUT(DeviceLargeRecordA, int_a, 2584);
DEVICE_LAYOUT(DeviceLargeRecordA, unsigned_a, 2588);
DEVICE_LAYOUT(DeviceLargeRecordA, int_b, 2592);

static_assert(sizeof(DeviceLargeRecordB) == 2616);
DEVICE_LAYOUT(DeviceLargeRecordB, value_a, 2608);
static_assert(sizeof(DeviceLargeRecordC) == 2616);
DEVICE_LAYOUT(DeviceLargeRecordC, value_a, 2608);

// 2048 + 2048 + 1120 puts value_a at 5216; two doubles and two 64-byte blocks later int_a follows
// at 5360.
static_assert(sizeof(DeviceLargeRecordD) == 5384);
DEVICE_LAYOUT(DeviceLargeRecordD, value_a, 5216);
DEVICE_LAYOUT(DeviceLargeRecordD, value_b, 5224);
DEVICE_LAYOUT(DeviceLargeRecordD, opaque_d, 5232);
DEVICE_LAYOUT(DeviceLargeRecordD, int_a, 5360);
DEVICE_LAYOUT(DeviceLargeRecordD, padding_a, 5364);
DEVICE_LAYOUT(DeviceLargeRecordD, value_c, 5368);
DEVICE_LAYOUT(DeviceLargeRecordD, value_d, 5376);

static_assert(sizeof(DeviceSlotRecord) == 80);
DEVICE_LAYOUT(DeviceSlotRecord, velocity, 8);
DEVICE_LAYOUT(DeviceSlotRecord, acceleration, 16);
DEVICE_LAYOUT(DeviceSlotRecord, flag, 24);
DEVICE_LAYOUT(DeviceSlotRecord, value_4, 32);
DEVICE_LAYOUT(DeviceSlotRecord, enabled, 68);
DEVICE_LAYOUT(DeviceSlotRecord, integer, 72);

// The size is also the distance between neighbouring items in an array, so twelve of them span 12
// * 128 = 1536 bytes.
static_assert(sizeof(DeviceItemRecord) == 128);
DEVICE_LAYOUT(DeviceItemRecord, active, 20);
DEVICE_LAYOUT(DeviceItemRecord, flag, 24);
DEVICE_LAYOUT(DeviceItemRecord, value_3, 32);
DEVICE_LAYOUT(DeviceItemRecord, value_4, 40);
DEVICE_LAYOUT(DeviceItemRecord, integer, 72);
DEVICE_LAYOUT(DeviceItemRecord, direction, 76);
DEVICE_LAYOUT(DeviceItemRecord, value_1, 80);
DEVICE_LAYOUT(DeviceItemRecord, value_2, 88);
DEVICE_LAYOUT(DeviceItemRecord, flag_b, 96);
DEVICE_LAYOUT(DeviceItemRecord, flag_a, 100);
DEVICE_LAYOUT(DeviceItemRecord, slots, 104);

#undef DEVICE_LAYOUT
