#pragma once

#include <lua.hpp>
#include <wx/event.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct ScriptContext;

enum class ScriptCallResult { MISSING, RAN, FAILED };

// One Lua interpreter with the full standard library and every registered binding module. Its
// print and error events go to the owner (ScriptEvent, SCRIPT_PRINT_EVENT / SCRIPT_ERROR_EVENT,
// with the state's id); an error event arrives before the call that failed returns.
class ScriptState {
public:
    ScriptState();  // empty: is_ok() is false and every run fails
    ScriptState(wxEvtHandler* owner, wxWindowID id);
    ~ScriptState();
    ScriptState(ScriptState&& other) noexcept;
    ScriptState& operator=(ScriptState&& other) noexcept;

    bool is_ok() const { return state != nullptr; }
    // Compiles and runs code; 0 when it ran, else the Lua status (the error event was sent).
    // An empty chunk name names the chunk by its code, as Lua does for strings.
    int run_string(const std::string& code, const std::string& chunk_name);
    int run_file(const std::string& path);
    bool set_global_integer(const std::string& name, lua_Integer value);
    // Calls the global with no arguments and no results in protected mode: MISSING when it is
    // nil, FAILED (error event sent) when the look-up or the call raised.
    ScriptCallResult call_global_function(const std::string& name);
    void close();

    // Bounds of the runs: the processor time of one run (a run started inside another counts
    // with it; time spent waiting, in a modal dialog, does not), and the memory of the state.
    // Past either the run stops with a Lua error that names the limit, sent as any error is.
    // 0 turns a bound off; both are off at first.
    void set_run_time_limit(double seconds);
    void set_memory_limit(std::size_t bytes);
    // True when the last run that ended was stopped by one of the bounds.
    bool last_run_hit_limit() const;
    // The operator starts a script: the count of modal dialogs begins anew.
    void restart_modal_count();

    lua_State* lua() const { return state; }

private:
    int run_loaded(int load_status);
    int protected_call(int arguments, int results);
    void send_error(int line);

    std::unique_ptr<ScriptContext> context;
    lua_State* state = nullptr;
};

// Calls the function below its arguments on top in protected mode, as a run does: on failure
// the state's error event is sent (the owner hears it before this returns) and the error popped.
// For calls into a state from outside a run: events of windows and timers a script made.
int script_protected_call(lua_State* state, int arguments, int results);

// Raises the time limit's Lua error when the running script is past its time: for C functions that
// may run long without reaching the hook (the pattern matcher). Nothing for a state that is not a
// ScriptState's.
void script_check_run_time(lua_State* state);

// A chain of modal dialogs (each closed one opens the next, from the script, its timers or its
// connected functions) keeps the program in modal loops, where the script's processor time stands
// still and the main window cannot be reached. A state opens at most this many between two starts
// by the operator (a chosen script, the main script): far more than a script asks its operator.
constexpr int MAX_MODAL_DIALOGS_PER_START = 100;
// Counts a modal dialog the state is about to open: false once it has opened its most, and then
// until the count restarts (the caller raises instead of opening it). True for a state that is
// not a ScriptState's.
bool script_allow_modal_dialog(lua_State* state);
// The text of that stop.
const char* script_modal_limit_text();

// Runs are numbered: every protected call of a state, a run inside another too, gets the next
// number. The number of the innermost one in progress, 0 outside any (or for a state not ours).
std::uint64_t script_current_run(lua_State* state);
// A hook of a module, called when a run of the state ends, with its number and whether it failed,
// before the error event: for what the module made in that run and must not leave behind (the
// windows, timers and connected functions of a failed run). It must not raise.
using ScriptRunEndHook = void (*)(lua_State* state, std::uint64_t run, bool failed);
void script_on_run_end(lua_State* state, ScriptRunEndHook hook);

// Sends text to the owner of the state as an event of the type (a log line of the script), with
// the script's current line; nothing for a state that is not one of ours.
void script_send_to_owner(lua_State* state, wxEventType type, std::string_view text);

// The line number in a Lua error message ("chunk:12: text"), 0 when it names none.
int script_error_line(const std::string& message);
