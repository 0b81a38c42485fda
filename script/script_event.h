#pragma once

#include <wx/event.h>

#include <string_view>

// What a script state tells its owner: a text the script printed, or an error with the line it
// happened on. Delivered synchronously, so an error reaches the owner before the run returns.
class ScriptEvent : public wxCommandEvent {
public:
    ScriptEvent(wxEventType type, int id, const wxString& text, int line);

    wxString text() const { return GetString(); }
    int line() const { return GetInt(); }  // 0 when the message names no line
    wxEvent* Clone() const override { return new ScriptEvent(*this); }
};

wxDECLARE_EVENT(SCRIPT_PRINT_EVENT, ScriptEvent);
wxDECLARE_EVENT(SCRIPT_ERROR_EVENT, ScriptEvent);
// A line the script logged for the owner's message log (wxLogMessage, wxLogError).
wxDECLARE_EVENT(SCRIPT_LOG_MESSAGE_EVENT, ScriptEvent);
wxDECLARE_EVENT(SCRIPT_LOG_ERROR_EVENT, ScriptEvent);

typedef void (wxEvtHandler::*ScriptEventFunction)(ScriptEvent&);
#define ScriptEventHandler(func) wxEVENT_HANDLER_CAST(ScriptEventFunction, func)
#define EVT_SCRIPT_PRINT(id, func) wx__DECLARE_EVT1(SCRIPT_PRINT_EVENT, id, ScriptEventHandler(func))
#define EVT_SCRIPT_ERROR(id, func) wx__DECLARE_EVT1(SCRIPT_ERROR_EVENT, id, ScriptEventHandler(func))
#define EVT_SCRIPT_LOG_MESSAGE(id, func) wx__DECLARE_EVT1(SCRIPT_LOG_MESSAGE_EVENT, id, ScriptEventHandler(func))
#define EVT_SCRIPT_LOG_ERROR(id, func) wx__DECLARE_EVT1(SCRIPT_LOG_ERROR_EVENT, id, ScriptEventHandler(func))

// Script texts are UTF-8 by convention but may hold any bytes: a byte that is not valid UTF-8
// becomes U+FFFD instead of blanking the whole text.
wxString script_text_to_wx(std::string_view text);
