#pragma once

#include <wx/event.h>

// A static event table entry for a handler that takes wxEvent&, so that one method serves
// events of more than one class (a close event and a button, Enter and a lost focus).
#define EVT_ANY_EVENT(event_type, id, func) wx__DECLARE_EVT1(event_type, id, wxEventHandler(func))
