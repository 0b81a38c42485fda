/*
 * Adapts the device's cursor-style calls to the shared enumerate_device loop. Each walk supplies
 * one function that steps to the next handle and one that reads its record, then passes handle,
 * status and record to the caller's visitor.
 */
#include "tool_windows/device_walks.h"

#include "device/device_entries.h"
#include "device/device_walk.h"

bool walk_device_entries(const std::function<void(uint32_t entry, DeviceStatus status, const DeviceEntryInfo& info)>& visit)
{
    // The enumeration's callback carries no handle, so the info step leaves it here for the
    // visitor. It is stored before the info call, so a failed element is still reported with its
    // own handle.
    uint32_t handle = 0;
    const DeviceEnumeration<DeviceEntryInfo> entries{
        [](uint32_t cursor, uint32_t& next) { return device_next_entry(0, cursor, &next); },
        [&handle](uint32_t entry, DeviceEntryInfo& info) {
            handle = entry;
            return device_get_entry_info(entry, &info);
        }};
    return enumerate_device(entries, [&](DeviceStatus status, const DeviceEntryInfo& info) { visit(handle, status, info); });
}

bool walk_device_objects(int32_t device, int32_t kind,
                         const std::function<void(uint32_t object, DeviceStatus status, const DeviceTextPairRecord& info)>& visit)
{
    uint32_t handle = 0;
    const DeviceEnumeration<DeviceTextPairRecord> objects{
        [device, kind](uint32_t cursor, uint32_t& next) { return device_next_object(device, kind, cursor, &next); },
        [&handle](uint32_t object, DeviceTextPairRecord& info) {
            handle = object;
            return device_get_object_info(object, &info);
        }};
    return enumerate_device(objects,
                            [&](DeviceStatus status, const DeviceTextPairRecord& info) { visit(handle, status, info); });
}
