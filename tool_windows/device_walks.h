#pragma once

#include <cstdint>
#include <functional>

#include "device/device_records.h"
#include "device/device_status.h"

// The device's entries and objects as the tool windows walk them: each element with its handle
// and the status of its information call (a non-zero status: the record is not filled). The walks
// are bounded like every device walk; false when one was cut short.

// device_next_entry with the filter 0, and device_get_entry_info.
bool walk_device_entries(const std::function<void(uint32_t entry, DeviceStatus status, const DeviceEntryInfo& info)>& visit);

// device_next_object with this device index and kind (-1: all), and device_get_object_info.
bool walk_device_objects(int32_t device, int32_t kind,
                         const std::function<void(uint32_t object, DeviceStatus status, const DeviceTextPairRecord& info)>& visit);
