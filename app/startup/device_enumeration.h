#pragma once

#include <cstdint>
#include <functional>

#include "device/device_records.h"
#include "device/device_status.h"

// A device enumeration: a next-element call (0 while another element follows) and the
// information call that fills the element's record. The program uses the forwarding functions;
// tests hand in a sequence of their own.
template <typename Record>
struct DeviceEnumeration {
    std::function<DeviceStatus(uint32_t cursor, uint32_t& next)> next;
    std::function<DeviceStatus(uint32_t element, Record& record)> info;
};

// Calls visit(status of the information call, record) for every element, from cursor 0.
template <typename Record, typename Visit>
void enumerate_device(const DeviceEnumeration<Record>& enumeration, Visit visit)
{
    uint32_t cursor = 0;
    uint32_t next = 0;
    while (enumeration.next(cursor, next) == DEVICE_OK) {
        Record record{};
        visit(enumeration.info(next, record), record);
        cursor = next;
    }
}

// device_next_entry (kind filter 16) and device_get_entry_info.
DeviceEnumeration<DeviceEntryInfo> device_entry_enumeration();
// device_next_object (kind 1) and device_get_object_info, with this device index.
DeviceEnumeration<DeviceTextPairRecord> device_object_enumeration(uint32_t device);
