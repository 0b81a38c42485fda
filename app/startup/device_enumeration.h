#pragma once

#include "device/device_records.h"
#include "device/device_walk.h"

// device_next_entry (kind filter 16) and device_get_entry_info.
DeviceEnumeration<DeviceEntryInfo> device_entry_enumeration();
// device_next_object (kind 1) and device_get_object_info, with this device index.
DeviceEnumeration<DeviceTextPairRecord> device_object_enumeration(uint32_t device);
