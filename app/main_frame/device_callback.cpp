#include "app/main_frame/device_callback.h"

#include "app/main_frame/main_frame.h"
#include "app/services/device_callback_mutex.h"
#include "app/services/device_event.h"

wxDEFINE_EVENT(DEVICE_QUEUE_EVENT_TYPE, wxThreadEvent);

void post_device_event(wxEvtHandler& target, int32_t source, int32_t code, int32_t value, int32_t value2)
{
    target.AddPendingEvent(DeviceEvent(code, value, value2, source));  // queues a clone
}

int32_t DEVICE_CALL on_device_callback(int32_t source, int32_t code, int32_t value, int32_t value2)
{
    // A failed lock does not keep the event from being posted: the queue itself is thread-safe.
    const wxMutexError locked = device_callback_mutex.Lock();
    if (main_frame_instance != nullptr && main_frame_instance->device_event_queue.push({source, code, value, value2}))
        wxQueueEvent(main_frame_instance, new wxThreadEvent(DEVICE_QUEUE_EVENT_TYPE));
    if (locked == wxMUTEX_NO_ERROR)
        device_callback_mutex.Unlock();
    return 0;
}
