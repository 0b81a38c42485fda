#pragma once

#include <wx/event.h>

#include <cstdint>

// A value the operator entered in a ValueEntryControl. A plain event, not a command event: it
// stays on the control that sent it, so receivers bind their handler on that control.
class ValueEnteredEvent : public wxEvent {
public:
    ValueEnteredEvent(int id = 0, int32_t device_index = 0, double value = 0.0);
    wxEvent* Clone() const override;

    int32_t device_index;  // the device the receiver passes the value to
    double value;          // the entered value; always a finite number

private:
    wxDECLARE_DYNAMIC_CLASS(ValueEnteredEvent);
};

wxDECLARE_EVENT(VALUE_ENTERED_EVENT, ValueEnteredEvent);
