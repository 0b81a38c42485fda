/*
 * Gives the device event its type and a copying Clone, so that all four values survive queueing.
 */
#include "app/services/device_event.h"

wxDEFINE_EVENT(DEVICE_EVENT_TYPE, DeviceEvent);

DeviceEvent::DeviceEvent(int32_t code, int32_t value, int32_t value2, int32_t source)
    : wxEvent(wxID_ANY, DEVICE_EVENT_TYPE), code(code), value(value), value2(value2), source(source)
{
}

wxEvent* DeviceEvent::Clone() const
{
    return new DeviceEvent(*this);
}
