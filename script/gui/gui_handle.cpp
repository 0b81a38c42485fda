#include "script/gui/gui_handle.h"

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <vector>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"
#include "script/script_event.h"
#include "script/script_state.h"

namespace {

// Registry keys: each class's metatable is stored under its GuiClass's address, the session
// under SESSION_KEY.
const char SESSION_KEY = 0;

// A script can put a class's metatable on any userdata (debug.setmetatable), so a handle is known
// by its block: its size and a tag that only this file writes, cleared when the handle is collected.
const char HANDLE_TAG = 0;

struct HandleBlock {
    const void* tag;
    alignas(GuiHandle) unsigned char handle[sizeof(GuiHandle)];
};

HandleBlock* handle_block_at(lua_State* state, int index)
{
    if (lua_type(state, index) != LUA_TUSERDATA || lua_rawlen(state, index) != sizeof(HandleBlock))
        return nullptr;
    auto* block = static_cast<HandleBlock*>(lua_touserdata(state, index));
    return block->tag == &HANDLE_TAG ? block : nullptr;
}

GuiHandle* handle_of(HandleBlock* block)
{
    return block ? std::launder(reinterpret_cast<GuiHandle*>(block->handle)) : nullptr;
}

int collect_handle(lua_State* state)
{
    HandleBlock* block = handle_block_at(state, 1);
    if (!block)
        return 0;  // not a handle, or one collected already (the collector called by hand)
    handle_of(block)->~GuiHandle();
    block->tag = nullptr;
    return 0;
}

int handle_to_text(lua_State* state)
{
    const GuiHandle* handle = handle_of(handle_block_at(state, 1));
    if (!handle)
        lua_pushfstring(state, "userdata: %p", lua_topointer(state, 1));  // push the text of a forged or collected one
    else
        lua_pushfstring(state, handle->live_object() ? "%s: %p" : "%s: destroyed", handle->type().name,
                        lua_topointer(state, 1));  // push the text
    return 1;
}

// delete(): what the handle owns (a value, a timer, a sizer or menu that nothing took over) goes
// now instead of when it is collected; what the program or the window tree owns stays.
int handle_delete(lua_State* state)
{
    GuiHandle* handle = handle_of(handle_block_at(state, 1));
    if (handle && handle->owns_object())
        handle->end_object();
    return 0;
}

// Pushes the methods table of the class: its own methods, and its base's through __index.
void push_methods(lua_State* state, const GuiClass& type)
{
    lua_createtable(state, 0, static_cast<int>(type.method_count));  // push the methods
    for (std::size_t i = 0; i < type.method_count; ++i) {
        if (!type.methods[i].function)
            continue;  // the placeholder of a class without methods of its own
        lua_pushcfunction(state, type.methods[i].function);  // push a method
        lua_setfield(state, -2, type.methods[i].name);       // pop it into the methods
    }
    if (!type.base) {
        lua_pushcfunction(state, handle_delete);  // push delete, which every class has
        lua_setfield(state, -2, "delete");        // pop it into the methods
    } else {
        lua_rawgetp(state, LUA_REGISTRYINDEX, type.base);  // push the base's metatable
        lua_createtable(state, 0, 1);                      // push the methods' metatable
        lua_getfield(state, -2, "__index");                // push the base's methods
        lua_setfield(state, -2, "__index");                // pop them: inherited methods
        lua_setmetatable(state, -3);                       // pop it onto the methods
        lua_pop(state, 1);                                 // pop the base's metatable
    }
}

GuiHandle* push_handle(lua_State* state, const GuiClass& type, wxObject* object, wxTrackable* tracked,
                       wxWindow* window, bool owned)
{
    auto* block = static_cast<HandleBlock*>(lua_newuserdata(state, sizeof(HandleBlock)));  // push the userdata
    auto* handle = new (block->handle) GuiHandle(type, object, tracked, window, owned);
    block->tag = &HANDLE_TAG;
    lua_rawgetp(state, LUA_REGISTRYINDEX, &type);  // push the class's metatable
    wxASSERT_MSG(lua_istable(state, -1), "the wx module is not installed in this state");
    lua_setmetatable(state, -2);                   // pop it onto the userdata
    return handle;
}

bool scheduled_for_destruction(wxWindow* window)
{
    for (int depth = 0; window && depth < 1000; ++depth, window = window->GetParent()) {
        if (window->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(window)))
            return true;
        if (window->IsTopLevel())
            break;
    }
    return false;
}

// At the next idle time, as a script's own Destroy does: the window may be handling an event.
void destroy_later(wxWindow* window)
{
    if (window->IsTopLevel()) {
        window->Destroy();
        return;
    }
    window->Hide();
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(window);
}

// At the end of a run: a failed run's windows are destroyed and its timers stopped, a good end
// lets its windows be (and tells the blocking ones); the records of gone windows and timers, and
// those of a run that ended well, are dropped on the way.
void end_of_run(lua_State* state, std::uint64_t run, bool failed)
{
    std::vector<GuiRunWindow> ending;
    std::vector<wxWeakRef<wxTimer>> stopping;
    const std::shared_ptr<GuiSessionLink> link = gui_session(state);
    {
        std::vector<GuiRunWindow>& windows = link->run_windows;
        for (auto each = windows.begin(); each != windows.end();) {
            if (each->window && each->run != run) {
                ++each;
                continue;
            }
            if (each->window)
                ending.push_back(*each);
            if (each->window && !failed && each->until_state_closes) {
                each->run = 0;  // no run has that number: it stays for the state's close
                ++each;
                continue;
            }
            each = windows.erase(each);
        }
        std::vector<GuiRunTimer>& timers = link->run_timers;
        for (auto each = timers.begin(); each != timers.end();) {
            if (each->timer && each->run != run) {
                ++each;
                continue;
            }
            if (each->timer && failed)
                stopping.push_back(each->timer);
            each = timers.erase(each);
        }
    }
    // The lists are settled: a run inside what follows may add to them.
    for (wxWeakRef<wxTimer>& timer : stopping)
        if (timer)
            timer->Stop();
    if (failed)
        gui_disconnect_failed_run(*link, run);
    for (GuiRunWindow& each : ending) {
        if (!each.window)
            continue;
        if (failed)
            destroy_later(each.window);
        else if (each.at_run_end)
            each.at_run_end(each.window);
    }
}

int collect_session(lua_State* state)
{
    auto* link = static_cast<std::shared_ptr<GuiSessionLink>*>(lua_touserdata(state, 1));
    (*link)->state = nullptr;  // callbacks that outlive the state do nothing
    std::vector<GuiRunWindow> ending = std::move((*link)->run_windows);
    link->~shared_ptr();
    for (GuiRunWindow& each : ending)  // nothing can update or close them any more
        if (each.window && each.until_state_closes)
            destroy_later(each.window);
    return 0;
}

void add_run_window(lua_State* state, const GuiRunWindow& record)
{
    const std::shared_ptr<GuiSessionLink> link = gui_session(state);
    std::vector<GuiRunWindow>& windows = link->run_windows;
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](const GuiRunWindow& each) { return !each.window; }),
                  windows.end());
    for (const GuiRunWindow& each : windows)
        if (each.window == record.window)
            return;  // known already: the first record holds
    windows.push_back(record);
}

}  // namespace

GuiHandle::GuiHandle(const GuiClass& type, wxObject* o, wxTrackable* t, wxWindow* w, bool own)
    : cls(&type), object(o), tracked(t), window(w), owned(own)
{
    if (tracked)
        tracked->AddNode(this);
}

GuiHandle::~GuiHandle()
{
    end_object();
}

void GuiHandle::end_object()
{
    if (tracked)
        tracked->RemoveNode(this);
    tracked = nullptr;  // the node is out of the list: the deletion need not tell us
    window = nullptr;
    wxObject* const gone = object;
    object = nullptr;
    if (owned && gone) {
        owned = false;
        if (cls->delete_object)
            cls->delete_object(gone);
        else
            delete gone;
    }
}

void GuiHandle::OnObjectDestroy()
{
    object = nullptr;
    tracked = nullptr;
    window = nullptr;
}

wxObject* GuiHandle::live_object() const
{
    if (window && scheduled_for_destruction(window))
        return nullptr;
    return object;
}

const char* GuiHandle::kind() const
{
    for (const GuiClass* type = cls; type; type = type->base) {
        if (type == &GUI_WINDOW_CLASS)
            return "window";
        if (type == &GUI_SIZER_CLASS)
            return "sizer";
        if (type == &GUI_EVENT_CLASS)
            return "event";
    }
    return "object";
}

void GuiHandle::invalidate()
{
    if (tracked)
        tracked->RemoveNode(this);
    tracked = nullptr;
    window = nullptr;
    object = nullptr;
}

void gui_install_classes(lua_State* state)
{
    for (const GuiClass* each : gui_class_list()) {
        const GuiClass& type = *each;
        lua_createtable(state, 0, 5);                 // push the metatable
        push_methods(state, type);                    // push the methods
        lua_setfield(state, -2, "__index");           // pop them: metatable.__index
        lua_pushcfunction(state, collect_handle);     // push the collector
        lua_setfield(state, -2, "__gc");              // pop it: metatable.__gc
        lua_pushcfunction(state, handle_to_text);     // push the text maker
        lua_setfield(state, -2, "__tostring");        // pop it: metatable.__tostring
        lua_pushstring(state, type.name);             // push the class name
        lua_setfield(state, -2, "__metatable");       // pop it: scripts cannot change the metatable
        lua_rawsetp(state, LUA_REGISTRYINDEX, &type); // pop the metatable into the registry
    }
}

const GuiClass& gui_class_of(wxObject* object, const GuiClass& fallback)
{
    const std::vector<const GuiClass*>& classes = gui_class_list();
    for (auto type = classes.rbegin(); type != classes.rend(); ++type)  // derived classes stand after their bases
        if ((*type)->is_instance(object))
            return **type;
    return fallback;
}

GuiHandle* gui_push_window(lua_State* state, const GuiClass& type, wxWindow* window)
{
    return push_handle(state, type, window, window, window, false);
}

GuiHandle* gui_push_tracked(lua_State* state, const GuiClass& type, wxObject* object, wxTrackable* tracked, bool owned)
{
    return push_handle(state, type, object, tracked, nullptr, owned);
}

GuiHandle* gui_push_untracked(lua_State* state, const GuiClass& type, wxObject* object, bool owned)
{
    return push_handle(state, type, object, nullptr, nullptr, owned);
}

GuiHandle* gui_handle_at(lua_State* state, int index)
{
    return handle_of(handle_block_at(state, index));
}

void script_argument_error_of_class(lua_State* state, int index, const GuiClass& expected)
{
    const GuiHandle* handle = gui_handle_at(state, index);
    if (!handle)
        script_argument_error(state, index, expected.name);
    script_argument_problem(state, index, std::string(expected.name) + " expected, got " + handle->type().name);
}

wxObject* gui_object_at(lua_State* state, int index, const GuiClass& expected)
{
    const GuiHandle* handle = gui_handle_at(state, index);
    if (!handle)
        script_argument_error(state, index, expected.name);
    wxObject* object = handle->live_object();
    if (object)
        return object;
    const std::string problem = std::string(handle->kind()) + " has been destroyed";
    lua_Debug info{};
    if (index == 1 && lua_getstack(state, 0, &info) && lua_getinfo(state, "n", &info) && info.namewhat &&
        std::string(info.namewhat) == "method")
        throw ScriptArgumentError(problem);  // a method called on the dead object itself
    script_argument_problem(state, index, problem);
}

double gui_steady_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

GuiModalScope::GuiModalScope(lua_State* state)
{
    if (!script_allow_modal_dialog(state))
        throw ScriptArgumentError(script_modal_limit_text());
    link = gui_session(state);
    opened = gui_steady_seconds();
}

GuiModalScope::~GuiModalScope()
{
    link->modal_seconds += gui_steady_seconds() - opened;
}

bool gui_is_null(lua_State* state, int index)
{
    return lua_isnoneornil(state, index) ||
           (lua_type(state, index) == LUA_TLIGHTUSERDATA && lua_touserdata(state, index) == nullptr);
}

// Only an argument left out takes the default: a nil given for a number is most often a constant
// the module does not have (wx.wxID_ADDD), and a default would hide the misspelling.
int gui_opt_integer(lua_State* state, int index, int fallback)
{
    return lua_isnone(state, index) ? fallback : script_get_enum(state, index);
}

long gui_opt_style(lua_State* state, int index, long fallback)
{
    return lua_isnone(state, index) ? fallback : static_cast<long>(script_get_unsigned(state, index));
}

bool gui_opt_boolean(lua_State* state, int index, bool fallback)
{
    return lua_isnoneornil(state, index) ? fallback : script_get_boolean(state, index);
}

wxString gui_get_text(lua_State* state, int index)
{
    std::size_t length = 0;
    script_get_text(state, index);
    const char* text = lua_tolstring(state, index, &length);
    return script_text_to_wx(std::string_view(text, length));
}

wxString gui_opt_text(lua_State* state, int index, const wxString& fallback)
{
    return lua_isnoneornil(state, index) ? fallback : gui_get_text(state, index);
}

wxPoint gui_opt_point(lua_State* state, int index)
{
    return gui_is_null(state, index) ? wxDefaultPosition
                                     : gui_get<GuiValue<wxPoint>>(state, index, GUI_POINT_CLASS)->value;
}

wxSize gui_opt_size(lua_State* state, int index)
{
    return gui_is_null(state, index) ? wxDefaultSize : gui_get<GuiValue<wxSize>>(state, index, GUI_SIZE_CLASS)->value;
}

int gui_push_text(lua_State* state, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    lua_pushlstring(state, utf8.data(), utf8.length());  // push the text
    return 1;
}

int gui_push_integer(lua_State* state, int value)
{
    lua_pushinteger(state, value);  // push the number
    return 1;
}

int gui_push_boolean(lua_State* state, bool value)
{
    lua_pushboolean(state, value);  // push the flag
    return 1;
}

void gui_install_session(lua_State* state)
{
    lua_rawgeti(state, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);  // push the main thread
    lua_State* main_thread = lua_tothread(state, -1);
    lua_pop(state, 1);                                           // pop it
    void* memory = lua_newuserdata(state, sizeof(std::shared_ptr<GuiSessionLink>));  // push the session
    new (memory) std::shared_ptr<GuiSessionLink>(std::make_shared<GuiSessionLink>(GuiSessionLink{main_thread}));
    lua_createtable(state, 0, 1);                  // push its metatable
    lua_pushcfunction(state, collect_session);     // push the collector
    lua_setfield(state, -2, "__gc");               // pop it: metatable.__gc
    lua_setmetatable(state, -2);                   // pop the metatable onto the session
    lua_rawsetp(state, LUA_REGISTRYINDEX, &SESSION_KEY);  // pop the session into the registry
    script_on_run_end(state, end_of_run);
}

void gui_end_with_failed_run(lua_State* state, wxWindow* window)
{
    add_run_window(state, {window, script_current_run(state), false, nullptr});
}

void gui_end_with_state(lua_State* state, wxWindow* window, void (*at_run_end)(wxWindow*))
{
    add_run_window(state, {window, script_current_run(state), true, at_run_end});
}

void gui_stop_with_failed_run(lua_State* state, wxTimer* timer)
{
    const std::shared_ptr<GuiSessionLink> link = gui_session(state);
    std::vector<GuiRunTimer>& timers = link->run_timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](const GuiRunTimer& each) { return !each.timer; }),
                 timers.end());
    timers.push_back({timer, script_current_run(state)});
}

std::shared_ptr<GuiSessionLink> gui_session(lua_State* state)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, &SESSION_KEY);  // push the session
    auto* link = static_cast<std::shared_ptr<GuiSessionLink>*>(lua_touserdata(state, -1));
    lua_pop(state, 1);                                    // pop it
    wxASSERT_MSG(link, "the wx module is not installed in this state");
    return link ? *link : std::make_shared<GuiSessionLink>(GuiSessionLink{nullptr});
}
