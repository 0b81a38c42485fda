#include "device/device_api_constants.h"

#include <cctype>
#include <cstdio>
#include <deque>
#include <string>

#include "device/device_entry_table.h"
#include "device/device_status.h"

int device_parameter_number(int row, int axis)
{
    // Row 0 starts at 5201 and row 1 at 5110.
    if (row == 0)
        return 5201 + axis;
    if (row == 1)
        return 5110 + axis;  // below row 0, off the step of 20
    // Rows 2 to 7 run from 5221 to 5326; row 8 jumps to 6841 + 160 = 7001, and row 127 ends at
    // 9386. Arguments are not range-checked.
    return (row < 8 ? 5181 : 6841) + 20 * row + axis;
}

namespace {

struct Named {
    const char* name;
    double value;
};

const Named NAMED_CONSTANTS[] = {
    {"DEVICE_OK", DEVICE_OK},
    {"DEVICE_API_ENTRY_MISSING", DEVICE_API_ENTRY_MISSING},
    {"DEVICE_ITEM_NOT_PREPARED", DEVICE_ITEM_NOT_PREPARED},
    {"DEVICE_API_NOT_LOADED", DEVICE_API_NOT_LOADED},
    {"SCRIPT_DEVICE_ALLOCATION_FAILED", SCRIPT_DEVICE_ALLOCATION_FAILED},
    {"SCRIPT_DEVICE_TEXT_TOO_LONG", SCRIPT_DEVICE_TEXT_TOO_LONG},
    {"SCRIPT_DEVICE_MOTION_HELD", SCRIPT_DEVICE_MOTION_HELD},
    {"DEVICE_UNIT_VALUE", 200},
    {"DEVICE_UNIT_DISPLAY", 210},
    {"DEVICE_FEATURE_MODEL_A", 0x40000},
    {"DEVICE_FEATURE_MODEL_B", 0x80000},
    {"DEVICE_FEATURE_MODEL_C", 0x100000},
    {"DEVICE_FEATURE_MODEL_D", 0x200000},
    {"DEVICE_OBJECT_ID_1125", 1125},
    {"DEVICE_OBJECT_ID_1126", 1126},
    {"DEVICE_OBJECT_ID_1144", 1144},
    {"DEVICE_OBJECT_KIND_1", 1},
    {"DEVICE_OBJECT_KIND_2", 2},
    {"DEVICE_OBJECT_KIND_ANY", -1},
    {"DEVICE_ENTRY_KIND_MENU", 16},
    {"DEVICE_ENTRY_FLAG_SHOW_NUMBER", 0x8},
};

// Bits of the flag words of entries and objects.
const int ENTRY_FLAG_BITS[] = {0x1, 0x2, 0x4, 0x10, 0x20};
const int OBJECT_FLAG_BITS[] = {0x1, 0x2, 0x20, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000};
// The keys of device signals (event 1018), as ranges from first to last.
const int SIGNAL_KEY_RANGES[][2] = {{1, 4}, {161, 168}, {1000, 1023}, {1050, 1055}, {1115, 1117},
                                    {1129, 1132}, {1135, 1135}, {1141, 1145}};

std::string upper(const char* text)
{
    // The cast to unsigned char matters: toupper is undefined for negative char values.
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string hex(int value)
{
    // The longest text, 0X with eight digits and the closing zero, takes 11 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "0X%X", static_cast<unsigned>(value));
    return text;
}

std::vector<ScriptConstant> build_constants(std::deque<std::string>& names)
{
    std::vector<ScriptConstant> constants;
    // A vector of names could move short strings as it grows and leave earlier pointers dangling.
    const auto add = [&](std::string name, double value) {
        names.push_back(std::move(name));  // a deque keeps earlier names where they are
        constants.push_back({names.back().c_str(), value});
    };
    for (const Named& named : NAMED_CONSTANTS)
        add(named.name, named.value);
    // The row device_jog_start, number 186, becomes ENTRY_DEVICE_JOG_START.
    for (const DeviceEntryRow& row : DEVICE_ENTRY_ROWS)
        add("ENTRY_" + upper(row.name), row.number);
    for (int code = 1000; code <= 1029; ++code)
        add("DEVICE_EVENT_" + std::to_string(code), code);
    // Both ends count, so {1135, 1135} adds one key.
    for (const auto& range : SIGNAL_KEY_RANGES)
        for (int key = range[0]; key <= range[1]; ++key)
            add("DEVICE_SIGNAL_" + std::to_string(key), key);
    // 0x20 gives DEVICE_ENTRY_FLAG_0X20; 0x8 is already named in the table above.
    for (int bit : ENTRY_FLAG_BITS)
        add("DEVICE_ENTRY_FLAG_" + hex(bit), bit);
    for (int bit : OBJECT_FLAG_BITS)
        add("DEVICE_OBJECT_FLAG_" + hex(bit), bit);
    for (int row = 0; row < 128; ++row)
        for (int axis = 0; axis < 6; ++axis)
            add("DEVICE_PARAMETER_" + std::to_string(row) + "_" + std::to_string(axis), device_parameter_number(row, axis));
    return constants;
}

}  // namespace

const std::vector<ScriptConstant>& device_api_constants()
{
    // Must be static like the constants, which point into it.
    static std::deque<std::string> names;
    static const std::vector<ScriptConstant> constants = build_constants(names);
    return constants;
}
