/*
 * Defines the event type and the Clone that wx calls to queue a copy, which outlives the sender's
 * local event.
 */
#include "ui/controls/value_entered_event.h"

wxDEFINE_EVENT(VALUE_ENTERED_EVENT, ValueEnteredEvent);

wxIMPLEMENT_DYNAMIC_CLASS(ValueEnteredEvent, wxEvent);

ValueEnteredEvent::ValueEnteredEvent(int id, int32_t device_index, double value)
    : wxEvent(id, VALUE_ENTERED_EVENT), device_index(device_index), value(value)
{
}

wxEvent* ValueEnteredEvent::Clone() const
{
    return new ValueEnteredEvent(*this);
}
