#pragma once

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/window.h>

#include "ui/toolkit/end_dialog.h"

// Event handlers shared by windows of every kind. Static event tables bind them with
// EVT_SHARED_HANDLER(event type, id, handler); the ones that only need the event can also be
// bound at run time with Bind.

// Marks the event skipped, so the library's own handling and other handlers still run.
void skip_event(wxEvent& event);
// Consumes the event: does nothing and does not skip it.
void consume_event(wxEvent& event);
// End the receiving dialog with OK (wxID_OK) or Cancel (wxID_CANCEL).
void dialog_end_modal_ok(wxWindow& receiver, wxEvent& event);
void dialog_end_modal_cancel(wxWindow& receiver, wxEvent& event);


// A static-table functor for handlers that act on the window receiving the event.
template <typename Event>
class SharedHandlerFunctor : public wxEventFunctor {
public:
    using Handler = void (*)(wxWindow& receiver, Event& event);
    explicit SharedHandlerFunctor(Handler handler) : handler(handler) {}

    void operator()(wxEvtHandler* receiver, wxEvent& event) override
    {
        wxWindow* window = dynamic_cast<wxWindow*>(receiver);
        Event* typed = dynamic_cast<Event*>(&event);
        wxCHECK_RET(window && typed, "shared handler bound to a non-window or to the wrong event type");
        handler(*window, *typed);
    }
    bool IsMatching(const wxEventFunctor& other) const override
    {
        const auto* same = dynamic_cast<const SharedHandlerFunctor*>(&other);
        return same && same->handler == handler;
    }

private:
    SharedHandlerFunctor() : handler(nullptr) {}  // for wx's type information
    Handler handler;
    using ThisClass = SharedHandlerFunctor<Event>;
    WX_DECLARE_TYPEINFO_INLINE(ThisClass)
};

template <typename Event>
wxEventFunctor* shared_handler_functor(void (*handler)(wxWindow&, Event&))
{
    return new SharedHandlerFunctor<Event>(handler);
}

inline wxEventFunctor* shared_handler_functor(void (*handler)(wxEvent&))
{
    return new wxEventFunctorFunction<wxEventTypeTag<wxEvent>, wxEvent>(handler);
}

#define EVT_SHARED_HANDLER(event_type, id, handler) \
    wxEventTableEntry(event_type, id, wxID_ANY, shared_handler_functor(&handler), nullptr),
