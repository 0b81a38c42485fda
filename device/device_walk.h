#pragma once

#include <cstdint>
#include <functional>

#include "device/device_status.h"

// A device enumeration: a next-element call (0 while another element follows) and the
// information call that fills the element's record. The program uses the forwarding functions;
// tests hand in a sequence of their own.
template <typename Record>
struct DeviceEnumeration {
    std::function<DeviceStatus(uint32_t cursor, uint32_t& next)> next;
    std::function<DeviceStatus(uint32_t element, Record& record)> info;
};

// A generous bound on the elements of one walk: a device that never ends a list must not hold
// the GUI thread nor fill the memory.
constexpr uint32_t MAX_DEVICE_WALK_ELEMENTS = 100000;

// Calls visit(status of the information call, record) for every element, from cursor 0. False
// when the walk was cut short: the device handed back the cursor it was given (it would repeat
// that element for ever) or the element bound was reached.
template <typename Record, typename Visit>
bool enumerate_device(const DeviceEnumeration<Record>& enumeration, Visit visit)
{
    uint32_t cursor = 0;
    for (uint32_t count = 0;; ++count) {
        uint32_t next = cursor;
        if (enumeration.next(cursor, next) != DEVICE_OK)
            return true;
        if (count == MAX_DEVICE_WALK_ELEMENTS)
            return false;
        Record record{};
        visit(enumeration.info(next, record), record);
        if (next == cursor)
            return false;
        cursor = next;
    }
}
