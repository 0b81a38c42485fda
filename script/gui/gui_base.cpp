// Base functions of the wx module: ids, the message log, stop watches and the local time.
#include <wx/stopwatch.h>
#include <wx/time.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"
#include "script/script_event.h"
#include "script/script_state.h"

#define METHOD(name, body) {name, script_boundary<body>}

namespace {

int new_id(lua_State* state)
{
    return gui_push_integer(state, wxNewId());
}

// wxLogMessage(text, ...): with more arguments the text is a string.format pattern. The line goes
// to the state's owner (the main window's message log), never to a message box of its own.
void send_log(lua_State* state, wxEventType type)
{
    const int count = lua_gettop(state);
    if (count > 100)
        script_argument_problem(state, 101, "more than 100 arguments");
    script_get_text(state, 1);
    if (count > 1) {
        lua_getglobal(state, "string");           // push the string library
        if (!lua_istable(state, -1))
            throw ScriptArgumentError("the string library is missing");
        lua_getfield(state, -1, "format");        // push string.format
        lua_remove(state, -2);                    // pop the library
        lua_insert(state, 1);                     // move format below the arguments
        lua_call(state, count, 1);                // pop them, push the text (a Lua error raises before C++ objects live)
    }
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    if (!text)
        script_argument_error(state, 1, "string");
    script_send_to_owner(state, type, std::string_view(text, length));
}

int log_message(lua_State* state)
{
    send_log(state, SCRIPT_LOG_MESSAGE_EVENT);
    return 0;
}

int log_error(lua_State* state)
{
    send_log(state, SCRIPT_LOG_ERROR_EVENT);
    return 0;
}

// Seconds since 1970 in local time, as wx counts them.
int get_local_time(lua_State* state)
{
    lua_pushnumber(state, static_cast<lua_Number>(wxGetLocalTime()));  // push the seconds
    return 1;
}

int get_cwd(lua_State* state)
{
    return gui_push_text(state, wxGetCwd());
}

using GuiStopWatch = GuiValue<wxStopWatch>;

GuiStopWatch* self_watch(lua_State* state)
{
    return gui_get<GuiStopWatch>(state, 1, GUI_STOP_WATCH_CLASS);
}

int new_stop_watch(lua_State* state)
{
    gui_push_untracked(state, GUI_STOP_WATCH_CLASS, new GuiStopWatch(wxStopWatch()), true);  // push the watch
    return 1;
}

int watch_start(lua_State* state)
{
    GuiStopWatch* watch = self_watch(state);
    const int milliseconds = gui_opt_integer(state, 2, 0);
    if (milliseconds < 0)
        script_argument_problem(state, 2, "milliseconds from 0 expected");
    watch->value.Start(milliseconds);
    return 0;
}

int watch_pause(lua_State* state)
{
    self_watch(state)->value.Pause();
    return 0;
}

int watch_resume(lua_State* state)
{
    self_watch(state)->value.Resume();
    return 0;
}

int watch_time(lua_State* state)
{
    lua_pushnumber(state, static_cast<lua_Number>(self_watch(state)->value.Time()));  // push the milliseconds
    return 1;
}

const ScriptFunction STOP_WATCH_METHODS[] = {METHOD("Start", watch_start), METHOD("Pause", watch_pause),
                                             METHOD("Resume", watch_resume), METHOD("Time", watch_time)};

}  // namespace

GUI_CLASS(GUI_STOP_WATCH_CLASS, "wxStopWatch", nullptr, STOP_WATCH_METHODS, GuiValue<wxStopWatch>, nullptr);

const std::vector<ScriptFunction>& gui_base_functions()
{
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxNewId", new_id),       METHOD("wxLogMessage", log_message), METHOD("wxLogError", log_error),
        METHOD("wxStopWatch", new_stop_watch), METHOD("wxGetLocalTime", get_local_time),
        METHOD("wxGetCwd", get_cwd)};
    return functions;
}
