#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "device/device_literals.h"

// The content of the simulated device: what a fresh device folder starts with and the fixed
// items and objects of the device itself.

constexpr uint64_t SIM_FEATURE_FLAGS = 0x40000 | 0x1;
constexpr int SIM_PICTURE_WIDTH = 96;
constexpr int SIM_PICTURE_HEIGHT = 60;

std::vector<std::string> sim_demo_items();
std::string sim_demo_picture_text();  // the whole picture item, tag included
std::string sim_demo_information_text();

struct SimObject {
    uint32_t handle;
    int32_t kind;     // 1: devices to choose from; 2: switches of the device
    int32_t id;       // what device_find_object_by_id looks for; 0 when none
    std::string name;
    std::string label;
    int32_t flags;    // the record's flag bits
    int32_t flag;     // the switch state of device_object_get_flag/set_flag
    uint32_t child = 0;     // the linked child (SimRecords::children), 0 when none
    int32_t secondary = 0;  // the second flag of the linked record
};
std::vector<SimObject> sim_demo_objects();

struct SimDeviceEntry {
    uint32_t handle;
    std::string path;
    std::string name;
    std::string description;
    std::string label;
    int32_t flags;  // 16: listed in the device-entry menu; 8: offers an action
    int32_t number;
    int32_t visible;
    int32_t kind;
};
constexpr int32_t SIM_ENTRY_MENU_FLAG = 16;
constexpr int32_t SIM_ENTRY_ACTION_FLAG = 8;
std::vector<SimDeviceEntry> sim_demo_entries(const std::string& folder);
// The sub-items of an entry: text and state.
std::vector<std::pair<std::string, int32_t>> sim_entry_items(const SimDeviceEntry& entry);

// The settings of a fresh device folder.
std::map<std::pair<std::string, std::string>, std::string> sim_demo_settings();

// The program file written into a fresh device folder and loaded at open.
constexpr const char* SIM_DEMO_PROGRAM_NAME = "demo-program.txt";
std::string sim_demo_program();
