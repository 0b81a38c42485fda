#pragma once

#include <lua.hpp>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/tracker.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "script/gui/gui_load_meter.h"
#include "script/script_binding.h"


// A class of the wx script module: scripts see its methods and those of its bases. is_instance
// tells whether an object's dynamic type is of the class, so that a pushed object gets the most
// derived class the module knows.
struct GuiClass {
    const char* name;
    const GuiClass* base;
    const ScriptFunction* methods;
    std::size_t method_count;
    bool (*is_instance)(wxObject* object);
    void (*delete_object)(wxObject* object);  // how a handle that owns an object frees it; null: delete
};

// One class of the module: its methods are the array methods_array of ScriptFunction.
#define GUI_CLASS(variable, script_name, base, methods_array, cpp_class, deleter) \
    const GuiClass variable = {script_name, base, methods_array, sizeof(methods_array) / sizeof(methods_array[0]), \
                               gui_is_instance<cpp_class>, deleter}

template <typename T>
bool gui_is_instance(wxObject* object)
{
    return dynamic_cast<T*>(object) != nullptr;
}

// What a script holds: a handle, never the object's address. A tracked handle learns of its
// object's destruction from the object itself (wxTrackable), so a call on it raises a Lua error
// instead of touching freed memory; an owned handle deletes its object when it is collected.
class GuiHandle : public wxTrackerNode {
public:
    GuiHandle(const GuiClass& type, wxObject* object, wxTrackable* tracked, wxWindow* window, bool owned);
    ~GuiHandle() override;
    GuiHandle(const GuiHandle&) = delete;
    GuiHandle& operator=(const GuiHandle&) = delete;

    void OnObjectDestroy() override;
    // The object, or null when it is gone: destroyed, being destroyed or waiting for deletion.
    wxObject* live_object() const;
    // What the script is told it was: "window", "sizer", "event"...
    const char* kind() const;
    const GuiClass& type() const { return *cls; }
    // The object ends now for the script (an event after its handler returned).
    void invalidate();
    bool owns_object() const { return owned; }
    // The object ends for the script now: an owned one is deleted.
    void end_object();
    // Something else (the window tree) owns the object from now on.
    void release_object() { owned = false; }

private:
    const GuiClass* cls;
    wxObject* object;
    wxTrackable* tracked;  // null when the handle does not follow the object's lifetime
    wxWindow* window;      // the object as a window, or null
    bool owned;
};

// Makes the metatable of every class of the module in the state; the module's install step runs
// it once per state.
void gui_install_classes(lua_State* state);
// The most derived class of the module that object is an instance of, or the fallback.
const GuiClass& gui_class_of(wxObject* object, const GuiClass& fallback);

// Pushes a handle. A window or another trackable object is tracked; owned objects are deleted by
// the collector (values such as colours, timers, sizers that nothing took over).
GuiHandle* gui_push_window(lua_State* state, const GuiClass& type, wxWindow* window);
GuiHandle* gui_push_tracked(lua_State* state, const GuiClass& type, wxObject* object, wxTrackable* tracked, bool owned);
GuiHandle* gui_push_untracked(lua_State* state, const GuiClass& type, wxObject* object, bool owned);

// The handle at index, or null when the value is not one.
GuiHandle* gui_handle_at(lua_State* state, int index);

// The object at index as T (a C++ class of the module's class expected): the argument error when
// the value is no handle of it, "<kind> has been destroyed" when its object is gone.
wxObject* gui_object_at(lua_State* state, int index, const GuiClass& expected);
[[noreturn]] void script_argument_error_of_class(lua_State* state, int index, const GuiClass& expected);
template <typename T>
T* gui_get(lua_State* state, int index, const GuiClass& expected)
{
    T* object = dynamic_cast<T*>(gui_object_at(state, index, expected));
    if (!object)
        script_argument_error_of_class(state, index, expected);
    return object;
}
// Lives while a script's modal dialog is up: made before the dialog opens, it throws the stop once
// the state has opened its most of them; the time the dialog is up is the operator's, never the
// script's share of the event loop. No Lua error may be raised while it lives.
class GuiModalScope {
public:
    explicit GuiModalScope(lua_State* state);
    ~GuiModalScope();
    GuiModalScope(const GuiModalScope&) = delete;
    GuiModalScope& operator=(const GuiModalScope&) = delete;

private:
    std::shared_ptr<struct GuiSessionLink> link;
    double opened;
};
// Seconds of a steady clock, for the share of the event loop.
double gui_steady_seconds();

// nil, no value or wx.NULL
bool gui_is_null(lua_State* state, int index);

// Optional arguments as wx expects them: the default when the argument is missing (for numbers
// only then: an explicit nil is the argument error; texts and booleans take nil as missing).
int gui_opt_integer(lua_State* state, int index, int fallback);
long gui_opt_style(lua_State* state, int index, long fallback);
bool gui_opt_boolean(lua_State* state, int index, bool fallback);
wxString gui_get_text(lua_State* state, int index);
wxString gui_opt_text(lua_State* state, int index, const wxString& fallback);
wxPoint gui_opt_point(lua_State* state, int index);
wxSize gui_opt_size(lua_State* state, int index);
// Push one result and give the result count, for the last line of a script function.
int gui_push_text(lua_State* state, const wxString& text);
int gui_push_integer(lua_State* state, int value);
int gui_push_boolean(lua_State* state, bool value);

// A value class's object: a copy owned by its handle.
template <typename Value>
class GuiValue : public wxObject {
public:
    explicit GuiValue(const Value& v) : value(v) {}
    Value value;
};

// A function a script connected, in the state's own list: Disconnect looks here, since a
// window's table of handlers cannot be searched for the entries of one state.
struct GuiConnectionRecord {
    wxWeakRef<wxEvtHandler> handler;  // null once the window or timer is gone
    int type;
    int id;
    wxObject* entry_data;  // the entry's user data, which Unbind matches; the entry owns it
    std::uint64_t run;     // the run that connected it
};

// A top-level window that must not outlive a failed run: the run that made it.
struct GuiRunWindow {
    wxWeakRef<wxWindow> window;
    std::uint64_t run;
    bool until_state_closes;         // a window that blocks the others: it goes with the state too
    void (*at_run_end)(wxWindow*);   // what its run's good end does to it; may be null
};

// A timer of a run: a failed run stops it.
struct GuiRunTimer {
    wxWeakRef<wxTimer> timer;
    std::uint64_t run;
};

// A connected function being called: the run of the call, so that a failure disconnects it
// before its error is shown.
struct GuiDispatchFrame {
    std::uint64_t run = 0;
    wxObject* entry_data = nullptr;
    wxWeakRef<wxTimer> timer;  // the timer whose event it handles, if any
};

// The state's link for callbacks from windows and timers: holds the main Lua thread while the
// state lives, null after it closed. Installed once per state by the module.
struct GuiSessionLink {
    lua_State* state;
    std::vector<GuiConnectionRecord> connections{};
    std::size_t prune_connections_at = 64;  // when the list next drops the records of gone windows
    std::vector<GuiRunWindow> run_windows{};
    std::vector<GuiRunTimer> run_timers{};
    std::vector<GuiDispatchFrame*> dispatching{};  // innermost last
    double modal_seconds = 0;  // how long the state's modal dialogs were up, in all
    GuiLoadMeter load{};       // the share of the event loop its connected functions take
};
void gui_install_session(lua_State* state);
std::shared_ptr<GuiSessionLink> gui_session(lua_State* state);
// A top-level window the running script made: destroyed when the run that is making it now ends
// with an error (no script is left to close it then).
void gui_end_with_failed_run(lua_State* state, wxWindow* window);
// A window that blocks the others while it is open: destroyed with a failed run and when the
// state closes; at_run_end, when not null, is called when its run ends well.
void gui_end_with_state(lua_State* state, wxWindow* window, void (*at_run_end)(wxWindow*) = nullptr);
// A timer the running script made: stopped when the run ends with an error.
void gui_stop_with_failed_run(lua_State* state, wxTimer* timer);
// Disconnects, in the gui's events, the functions the run connected and the one whose call
// failed in that run (and stops its timer): called before the run's error is shown.
void gui_disconnect_failed_run(GuiSessionLink& link, std::uint64_t run);
