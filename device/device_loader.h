#pragma once

#include "device/device_entry_table.h"
#include "device/device_status.h"
#include "device/dll_module.h"

// The loaded device control library and its entry table, filled at the first device call.
extern DllModule device_library;
extern void* device_api_entries[DEVICE_ENTRY_SLOT_COUNT];  // slot 0: the initialisation entry
extern bool device_api_loaded;                             // set last, never cleared

// Loads the library from the working directory, else from its lib folder, and fills every slot;
// false when neither loads. The working directory is the same afterwards.
bool load_device_api();

const char* device_library_base_name();
