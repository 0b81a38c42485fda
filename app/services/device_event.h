#pragma once

#include <wx/event.h>

#include <cstdint>

// A device callback carried to the GUI thread: a plain event, so it does not travel to parents.
class DeviceEvent : public wxEvent {
public:
    DeviceEvent(int32_t code = 0, int32_t value = 0, int32_t value2 = 0, int32_t source = 0);
    wxEvent* Clone() const override;  // the pending-event queue posts a copy

    int32_t code;
    int32_t value;
    int32_t value2;
    int32_t source;  // the callback's first argument, kept for completeness
};

wxDECLARE_EVENT(DEVICE_EVENT_TYPE, DeviceEvent);

typedef void (wxEvtHandler::*DeviceEventFunction)(DeviceEvent&);
#define EVT_DEVICE_EVENT(func) wx__DECLARE_EVT0(DEVICE_EVENT_TYPE, wxEVENT_HANDLER_CAST(DeviceEventFunction, func))
