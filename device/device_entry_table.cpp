/*
 * Expands entries.def into rows; the loader takes a row's position as its slot.
 */
#include "device/device_entry_table.h"

const DeviceEntryRow DEVICE_ENTRY_ROWS[DEVICE_ENTRY_SLOT_COUNT] = {
#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) \
    {number, #name, DeviceEntryUse::use, inputs, outputs},
#include "device/entries.def"
};
