#pragma once

#include <wx/event.h>

#include <functional>
#include <string>
#include <vector>

#include "script/script_event.h"

// A plain event handler that keeps every script event it receives.
class ScriptTestOwner : public wxEvtHandler {
public:
    struct Received {
        wxEventType type;
        std::string text;
        int line;
        int id;
    };
    ScriptTestOwner()
    {
        Bind(SCRIPT_PRINT_EVENT, &ScriptTestOwner::keep, this);
        Bind(SCRIPT_ERROR_EVENT, &ScriptTestOwner::keep, this);
        Bind(SCRIPT_LOG_MESSAGE_EVENT, &ScriptTestOwner::keep, this);
        Bind(SCRIPT_LOG_ERROR_EVENT, &ScriptTestOwner::keep, this);
    }
    std::vector<Received> events;
    std::function<void()> after_event;  // what the owner does then, as the program's error box would

private:
    void keep(ScriptEvent& event)
    {
        events.push_back({event.GetEventType(), event.text().utf8_string(), event.line(), event.GetId()});
        if (after_event)
            after_event();
    }
};
