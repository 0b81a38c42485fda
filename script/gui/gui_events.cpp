// Events of the wx module: Connect and Disconnect, the event objects a connected function receives, and timers.
// Every call into Lua from an event is a protected call: a script error becomes the state's error
// event and never unwinds through wx.
#include <wx/app.h>
#include <wx/event.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"
#include "script/script_state.h"

#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// A Lua function kept in the state's registry for as long as a window or timer may call it;
// released with the entry that holds it (the window's destruction, or Disconnect).
class GuiFunctionRef {
public:
    GuiFunctionRef(std::shared_ptr<GuiSessionLink> session_link, int function_ref)
        : link(std::move(session_link)), ref(function_ref)
    {
    }
    ~GuiFunctionRef()
    {
        if (link->state)
            luaL_unref(link->state, LUA_REGISTRYINDEX, ref);
    }
    GuiFunctionRef(const GuiFunctionRef&) = delete;
    GuiFunctionRef& operator=(const GuiFunctionRef&) = delete;

    lua_State* state() const { return link->state; }
    int function() const { return ref; }
    const std::shared_ptr<GuiSessionLink>& session() const { return link; }

private:
    std::shared_ptr<GuiSessionLink> link;
    int ref;
};

struct Dispatch {
    const GuiFunctionRef* function;
    wxEvent* event;
    GuiDispatchFrame* frame;
    const char* refusal = nullptr;  // the stop to raise instead of calling the function
    GuiHandle* handle = nullptr;
    int anchor = LUA_NOREF;
};

// Runs in protected mode. Argument 1: the Dispatch.
int dispatch_body(lua_State* state)
{
    auto* dispatch = static_cast<Dispatch*>(lua_touserdata(state, 1));
    dispatch->frame->run = script_current_run(state);
    if (dispatch->refusal)
        return luaL_error(state, "%s", dispatch->refusal);
    lua_rawgeti(state, LUA_REGISTRYINDEX, dispatch->function->function());  // push the function
    dispatch->handle = gui_push_untracked(state, gui_class_of(dispatch->event, GUI_EVENT_CLASS), dispatch->event,
                                          false);                        // push the event
    lua_pushvalue(state, -1);                                            // push it again
    dispatch->anchor = luaL_ref(state, LUA_REGISTRYINDEX);               // pop it into the registry
    lua_call(state, 1, 0);                                               // pop both, call
    return 0;
}

const char* const LOAD_STOP_TEXT =
    "script stopped: its timer and event functions took more than half of the program's time";

// The user data of a connected entry: the function it calls. The window's entry owns it, so it
// goes when the window goes or when Disconnect unbinds the entry.
class GuiConnectionData : public wxObject {
public:
    GuiConnectionData(std::shared_ptr<GuiFunctionRef> f, wxEvtHandler* h) : function(std::move(f)), handler(h) {}
    std::shared_ptr<GuiFunctionRef> function;
    wxEvtHandler* handler;  // the window or timer whose entry owns this
    bool refused = false;   // its next call raises the stop of a script that holds the event loop
};

// The function's calls, timers and handlers of every kind, took more than their share of the
// event loop: its next call raises the stop instead (as a run, so its error is the script's), if
// it is still connected.
void refuse_next_call(GuiSessionLink& link, wxObject* entry_data)
{
    for (const GuiConnectionRecord& record : link.connections)
        if (record.entry_data == entry_data && record.handler)
            static_cast<GuiConnectionData*>(entry_data)->refused = true;
}

// Calls the function with the event; its status. The event is skipped (its default handling goes
// on) when the function raised, and when the state is gone. When the handler's window or the
// event's object died during the call (the function closed its frame, and the error box's modal
// loop deleted it), the event goes nowhere after it: wx would hand it on through freed windows.
int dispatch(const GuiFunctionRef& function, wxEvent& event, wxEvtHandler* handler, GuiConnectionData* data)
{
    lua_State* state = function.state();
    if (!state || !lua_checkstack(state, 4)) {
        event.Skip();
        return LUA_OK;
    }
    const wxWeakRef<wxEvtHandler> handler_alive(handler);
    wxEvtHandler* const object = dynamic_cast<wxEvtHandler*>(event.GetEventObject());
    const wxWeakRef<wxEvtHandler> object_alive(object);
    const int top = lua_gettop(state);
    GuiDispatchFrame frame;
    frame.entry_data = data;
    auto* timer_event = dynamic_cast<wxTimerEvent*>(&event);
    frame.timer = timer_event != nullptr ? &timer_event->GetTimer() : nullptr;
    Dispatch call{&function, &event, &frame};
    if (std::exchange(data->refused, false))
        call.refusal = LOAD_STOP_TEXT;
    const std::shared_ptr<GuiSessionLink> link = function.session();
    const bool outermost = link->dispatching.empty();
    const double started = gui_steady_seconds();
    const double modal_before = link->modal_seconds;
    link->dispatching.push_back(&frame);
    const GuiHandlerScope scope(event);
    lua_pushcfunction(state, dispatch_body);  // push the body
    lua_pushlightuserdata(state, &call);      // push its argument
    const int status = script_protected_call(state, 1, 0);
    link->dispatching.erase(std::find(link->dispatching.begin(), link->dispatching.end(), &frame));
    if (outermost && status == LUA_OK) {
        const double ended = gui_steady_seconds();
        if (link->load.add(ended - started - (link->modal_seconds - modal_before), ended))
            refuse_next_call(*link, data);
    }
    if (call.handle)
        call.handle->invalidate();  // the event ends with its handler; a kept handle is dead
    luaL_unref(state, LUA_REGISTRYINDEX, call.anchor);
    lua_settop(state, top);
    if (!handler_alive || (object && !object_alive)) {
        event.Skip(false);
        event.StopPropagation();
        return status;
    }
    if (status != LUA_OK)
        event.Skip();
    return status;
}


// The last argument of a Connect or a timer's notification: a Lua function, kept in the registry.
std::shared_ptr<GuiFunctionRef> function_argument(lua_State* state, int index)
{
    if (lua_type(state, index) != LUA_TFUNCTION)
        script_argument_error(state, index, "function");
    std::shared_ptr<GuiSessionLink> link = gui_session(state);
    if (!link->state)
        throw ScriptArgumentError("the wx module is not installed in this state");
    lua_pushvalue(state, index);                          // push the function
    const int ref = luaL_ref(state, LUA_REGISTRYINDEX);   // pop it into the registry (shared by all threads)
    return std::make_shared<GuiFunctionRef>(link, ref);
}

// Every connected entry calls this one function (Unbind matches it and the entry's data). A
// function that raised is disconnected by its run's end (an error on every paint or tick helps
// nobody, and its box would come back without end).
void on_connected_event(wxEvent& event)
{
    auto* data = dynamic_cast<GuiConnectionData*>(event.GetEventUserData());
    if (!data) {
        event.Skip();
        return;
    }
    const std::shared_ptr<GuiFunctionRef> function = data->function;  // the function may disconnect itself
    dispatch(*function, event, data->handler, data);
}

// Unbinds the connections the test picks, records and entries both.
template <typename Test>
bool unbind_connections(GuiSessionLink& link, Test picked)
{
    std::vector<GuiConnectionRecord> ending;
    std::vector<GuiConnectionRecord>& records = link.connections;
    for (auto record = records.begin(); record != records.end();) {
        if (picked(*record)) {
            ending.push_back(*record);
            record = records.erase(record);
        } else {
            ++record;
        }
    }
    bool removed = false;
    for (GuiConnectionRecord& record : ending)
        if (record.handler)
            removed = record.handler->Unbind(wxEventTypeTag<wxEvent>(record.type), on_connected_event, record.id,
                                             wxID_ANY, record.entry_data) ||
                      removed;
    return removed;
}

// The id and event type of Connect and Disconnect: (id, event type, ...) or (event type, ...),
// any id.
struct EventKey {
    int id;
    int type;
    int next;  // the index after them
};

EventKey event_key_arguments(lua_State* state, bool with_id)
{
    const int id = with_id ? script_get_enum(state, 2) : wxID_ANY;
    const int type_index = with_id ? 3 : 2;
    const int type = script_get_enum(state, type_index);
    if (type <= 0)
        script_argument_problem(state, type_index, "event type expected");
    return {id, type, type_index + 1};
}

// Drops the records of windows that are gone once the list has grown to twice its last size.
void prune_connections(GuiSessionLink& link)
{
    std::vector<GuiConnectionRecord>& records = link.connections;
    if (records.size() < link.prune_connections_at)
        return;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const GuiConnectionRecord& record) { return !record.handler; }),
                  records.end());
    link.prune_connections_at = std::max<std::size_t>(64, records.size() * 2);
}

// Connect(id, event type, function) or Connect(event type, function): any id.
int evt_handler_connect(lua_State* state)
{
    wxEvtHandler* handler = gui_get<wxEvtHandler>(state, 1, GUI_EVT_HANDLER_CLASS);
    const EventKey key = event_key_arguments(state, lua_gettop(state) >= 4);
    std::shared_ptr<GuiFunctionRef> function = function_argument(state, key.next);
    const std::shared_ptr<GuiSessionLink> link = gui_session(state);
    prune_connections(*link);
    auto* data = new GuiConnectionData(std::move(function), handler);
    link->connections.push_back({handler, key.type, key.id, data, script_current_run(state)});
    handler->Bind(wxEventTypeTag<wxEvent>(key.type), on_connected_event, key.id, wxID_ANY, data);
    return 0;
}

// Disconnect(id, event type) or Disconnect(event type): the functions this script connected to
// the window for that event type and id are called no more. True when there was one.
int evt_handler_disconnect(lua_State* state)
{
    wxEvtHandler* handler = gui_get<wxEvtHandler>(state, 1, GUI_EVT_HANDLER_CLASS);
    const EventKey key = event_key_arguments(state, lua_gettop(state) >= 3);
    const std::shared_ptr<GuiSessionLink> link = gui_session(state);  // kept while entries release their functions
    const bool removed = unbind_connections(*link, [&](const GuiConnectionRecord& record) {
        return record.handler.get() == handler && record.type == key.type && record.id == key.id;
    });
    return gui_push_boolean(state, removed);
}

const ScriptFunction EVT_HANDLER_METHODS[] = {METHOD("Connect", evt_handler_connect),
                                              METHOD("Disconnect", evt_handler_disconnect)};

// The event objects.
wxEvent* self_event(lua_State* state)
{
    return gui_get<wxEvent>(state, 1, GUI_EVENT_CLASS);
}

wxCommandEvent* self_command(lua_State* state)
{
    return gui_get<wxCommandEvent>(state, 1, GUI_COMMAND_EVENT_CLASS);
}

int event_get_id(lua_State* state) { return gui_push_integer(state, self_event(state)->GetId()); }

int event_get_event_type(lua_State* state) { return gui_push_integer(state, self_event(state)->GetEventType()); }

int event_skip(lua_State* state)
{
    wxEvent* event = self_event(state);
    event->Skip(gui_opt_boolean(state, 2, true));
    return 0;
}

int command_get_string(lua_State* state)
{
    return gui_push_text(state, self_command(state)->GetString());
}

int command_get_int(lua_State* state) { return gui_push_integer(state, self_command(state)->GetInt()); }

int command_get_selection(lua_State* state) { return gui_push_integer(state, self_command(state)->GetSelection()); }

int command_is_checked(lua_State* state) { return gui_push_boolean(state, self_command(state)->IsChecked()); }

const ScriptFunction EVENT_METHODS[] = {METHOD("GetId", event_get_id), METHOD("GetEventType", event_get_event_type),
                                        METHOD("Skip", event_skip)};
const ScriptFunction COMMAND_EVENT_METHODS[] = {
    METHOD("GetString", command_get_string), METHOD("GetInt", command_get_int),
    METHOD("GetSelection", command_get_selection), METHOD("IsChecked", command_is_checked)};

// A timer a script made: its notifications go to its owner window when it has one (while that
// window lives), else to the timer itself, where Connect binds a function to wxEVT_TIMER.
// Underneath, every start is one shot: a repeating timer is armed again only once the event loop
// has handled what waits (the operator's input, the windows' paint), so that a function slower
// than its interval never holds the loop.
class GuiTimer : public wxTimer {
public:
    GuiTimer(wxEvtHandler* owner_window, int id) : wxTimer(nullptr, id), owner(owner_window), has_owner(owner_window)
    {
    }
    bool Start(int milliseconds, bool one_shot) override
    {
        ++starts;
        repeating = !one_shot;
        rearm_waiting = false;
        return wxTimer::Start(milliseconds, true);
    }
    void Stop() override
    {
        ++starts;
        repeating = false;
        rearm_waiting = false;
        wxTimer::Stop();
    }
    bool running() const { return IsRunning() || rearm_waiting; }
    void Notify() override
    {
        if (has_owner && !owner) {  // its window is gone: nothing is left to tell
            Stop();
            return;
        }
        const unsigned started = starts;
        wxTimerEvent event(*this);
        (has_owner ? owner.get() : static_cast<wxEvtHandler*>(this))->SafelyProcessEvent(event);
        if (repeating && starts == started && !rearm_waiting) {  // its function neither stopped nor restarted it
            rearm_waiting = true;
            CallAfter(&GuiTimer::rearm);  // pending calls are handled when the loop is idle
        }
    }

private:
    void rearm()
    {
        if (std::exchange(rearm_waiting, false))
            wxTimer::Start(-1, true);
    }

    wxWeakRef<wxEvtHandler> owner;
    bool has_owner;
    bool repeating = false;
    bool rearm_waiting = false;
    unsigned starts = 0;  // every Start and Stop: tells whether the function restarted it
};

// A collected timer stops at once and is deleted at the next idle time, never inside its own
// notification.
void delete_timer(wxObject* object)
{
    auto* timer = static_cast<GuiTimer*>(object);
    timer->Stop();
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(timer);
    else
        delete timer;
}

GuiTimer* self_timer(lua_State* state)
{
    return gui_get<GuiTimer>(state, 1, GUI_TIMER_CLASS);
}

// A script timer never runs faster than this: at 0 ms its notifications alone would hold the
// event loop, and the window would no longer answer.
constexpr int SHORTEST_TIMER_INTERVAL = 10;

// Start(milliseconds, one shot): true when the timer runs.
int timer_start(lua_State* state)
{
    GuiTimer* timer = self_timer(state);
    // Checked before it becomes an int: 1e10 would wrap to an interval nobody asked for.
    const double requested = lua_isnoneornil(state, 2) ? -1 : script_get_number(state, 2);
    const bool one_shot = gui_opt_boolean(state, 3, false);
    if (!(requested >= -1 && requested <= std::numeric_limits<int>::max()))
        script_argument_problem(state, 2, "interval from 0 to 2147483647 milliseconds expected");
    const int interval = static_cast<int>(requested);
    if (interval == -1 && timer->GetInterval() <= 0)
        script_argument_problem(state, 2, "interval in milliseconds expected");
    const int bounded = interval == -1 ? -1 : std::max(interval, SHORTEST_TIMER_INTERVAL);
    return gui_push_boolean(state, timer->Start(bounded, one_shot));
}

int timer_stop(lua_State* state)
{
    self_timer(state)->Stop();
    return 0;
}

int timer_is_running(lua_State* state) { return gui_push_boolean(state, self_timer(state)->running()); }

int timer_get_interval(lua_State* state) { return gui_push_integer(state, self_timer(state)->GetInterval()); }

const ScriptFunction TIMER_METHODS[] = {METHOD("Start", timer_start), METHOD("Stop", timer_stop),
                                        METHOD("IsRunning", timer_is_running),
                                        METHOD("GetInterval", timer_get_interval)};

// wxTimer(owner window, id): the script's handle owns the timer; keep it while it should run.
int new_timer(lua_State* state)
{
    wxEvtHandler* owner = gui_is_null(state, 1) ? nullptr : gui_get<wxWindow>(state, 1, GUI_WINDOW_CLASS);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    auto* timer = new GuiTimer(owner, id);
    gui_stop_with_failed_run(state, timer);  // before the push, which may raise
    gui_push_tracked(state, GUI_TIMER_CLASS, timer, timer, true);  // push the handle
    return 1;
}

}  // namespace

void gui_disconnect_failed_run(GuiSessionLink& link, std::uint64_t run)
{
    std::vector<wxObject*> failed_calls;
    for (GuiDispatchFrame* frame : link.dispatching) {
        if (frame->run != run)
            continue;
        failed_calls.push_back(frame->entry_data);
        if (frame->timer)
            frame->timer->Stop();
    }
    unbind_connections(link, [&](const GuiConnectionRecord& record) {
        return record.run == run ||
               std::find(failed_calls.begin(), failed_calls.end(), record.entry_data) != failed_calls.end();
    });
}

GUI_CLASS(GUI_EVT_HANDLER_CLASS, "wxEvtHandler", nullptr, EVT_HANDLER_METHODS, wxEvtHandler, nullptr);
GUI_CLASS(GUI_EVENT_CLASS, "wxEvent", nullptr, EVENT_METHODS, wxEvent, nullptr);
GUI_CLASS(GUI_COMMAND_EVENT_CLASS, "wxCommandEvent", &GUI_EVENT_CLASS, COMMAND_EVENT_METHODS, wxCommandEvent, nullptr);
GUI_CLASS(GUI_TIMER_CLASS, "wxTimer", &GUI_EVT_HANDLER_CLASS, TIMER_METHODS, GuiTimer, delete_timer);

const std::vector<ScriptFunction>& gui_event_functions()
{
    static const std::vector<ScriptFunction> functions = {METHOD("wxTimer", new_timer)};
    return functions;
}
