#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/device_literals.h"
#include "device/device_records.h"

// What the settings dialog reads and writes besides the settings: the slot records, the row
// table, the colours, and the children that objects can link to.
constexpr int SIM_SLOT_COUNT = 32;
constexpr int SIM_TABLE_ROW_COUNT = 20;
// The slots a fresh device answers for: slot 7 does not, so windows meet a gap.
constexpr int SIM_DEMO_SLOTS[8] = {0, 1, 2, 3, 4, 5, 6, 8};
constexpr int SIM_COLOUR_COUNT = 8;

struct SimChild {
    uint32_t handle;
    uint32_t object;  // the owning object's handle
    std::string name;
    std::string label;
    int32_t group;    // not 0: the child belongs to the first of its object's two lists
};

struct SimTableRow {
    double values[5] = {};  // the five value columns, in column order
    int32_t flag = 0;
};

struct SimRecords {
    std::array<std::optional<DeviceSlotRecord>, SIM_SLOT_COUNT> slots;  // empty: the slot does not answer
    std::array<bool, 12> items_prepared{};                              // entry 3 needs entry 31 first
    std::array<SimTableRow, SIM_TABLE_ROW_COUNT> table;
    double table_value = 0;
    // Pairs of entries 364 and 363, then the four of entry 371: 364 a, 364 b, 363 a, 363 b, 371 a..d.
    std::array<uint32_t, SIM_COLOUR_COUNT> colours{};
    int32_t colour_flag = 0;
    std::vector<SimChild> children;
};

// The records of a fresh device: eight slots with real values, a filled row table, colours, and
// the item records inside the device's blocks.
SimRecords sim_demo_records();
constexpr int SIM_ITEM_BLOCK_WORDS = 32;
void sim_demo_item_blocks(std::array<std::array<int32_t, SIM_ITEM_BLOCK_WORDS>, 12>& blocks);

struct SimDevice;
// The records of an opened device live in a file of its configuration folder, so that they are
// the same after the device is opened again. Both expect the device's lock to be held.
constexpr const char* SIM_RECORDS_FILE_NAME = "device-records.txt";
void sim_save_records(SimDevice& device);
void sim_load_records(SimDevice& device);
