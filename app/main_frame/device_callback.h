#pragma once

#include <wx/event.h>

#include <cstdint>

#include "device/device_status.h"

// The callback the device library calls, possibly from a thread of its own: it only takes
// device_callback_mutex and, when the main frame exists, adds the event to the frame's device
// event queue, waking the frame with one DEVICE_QUEUE_EVENT_TYPE event when the queue was empty;
// the frame delivers the queued events as DeviceEvents. Returns 0.
int32_t DEVICE_CALL on_device_callback(int32_t source, int32_t code, int32_t value, int32_t value2);

// Queues a DeviceEvent with the callback's values on target through the thread-safe pending-event
// queue; the GUI thread delivers it in the order of the calls.
wxDECLARE_EVENT(DEVICE_QUEUE_EVENT_TYPE, wxThreadEvent);

void post_device_event(wxEvtHandler& target, int32_t source, int32_t code, int32_t value, int32_t value2);
