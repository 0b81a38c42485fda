/*
 * Pairs each of the device's "next" calls with its matching information call, so that one generic
 * walk can serve both entries and objects.
 */
#include "app/startup/device_enumeration.h"

#include "app/startup/startup_texts.h"
#include "device/device_entries.h"

DeviceEnumeration<DeviceEntryInfo> device_entry_enumeration()
{
    return {[](uint32_t cursor, uint32_t& next) { return device_next_entry(DEVICE_ENTRY_KIND_FILTER, cursor, &next); },
            [](uint32_t entry, DeviceEntryInfo& record) { return device_get_entry_info(entry, &record); }};
}

DeviceEnumeration<DeviceTextPairRecord> device_object_enumeration(uint32_t device)
{
    // The index is captured by value because the returned functions outlive this call.
    return {[device](uint32_t cursor, uint32_t& next) {
                return device_next_object(static_cast<int32_t>(device), 1, cursor, &next);
            },
            [](uint32_t object, DeviceTextPairRecord& record) { return device_get_object_info(object, &record); }};
}
