#pragma once

#include <cstddef>
#include <cstdint>

// What the entry table says of each of the library's 388 slots, for the loader, the script
// binding and the tests.
enum class DeviceEntryUse : std::uint8_t { INIT, SCRIPT, WINDOW, UNUSED };

struct DeviceEntryRow {
    int number;
    const char* name;     // the library's export name, also the script function's name
    DeviceEntryUse use;
    const char* inputs;   // script argument letters
    const char* outputs;  // script result letters before the status
};

constexpr std::size_t DEVICE_ENTRY_SLOT_COUNT = 388;
extern const DeviceEntryRow DEVICE_ENTRY_ROWS[DEVICE_ENTRY_SLOT_COUNT];
