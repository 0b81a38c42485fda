#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "device/device_literals.h"
#include "script/script_state.h"

class CloseSequence;
class ScriptMotion;

// What the script runtime asks of the main window.
class ScriptRunHost {
public:
    virtual ~ScriptRunHost() = default;
    virtual void stop_all_axes() = 0;
    // A modal message box; events go on while it is up, a script's timers among them.
    virtual void show_script_box(const wxString& message, const wxString& caption) = 0;
    virtual void add_message_log_line(const wxString& line) = 0;
    virtual void start_script_tick(int interval_ms, bool repeating) = 0;
    virtual void stop_script_tick() = 0;
    virtual bool window_closing() const = 0;  // no tick is re-armed then
};

// The main window's one interpreter and every run in it: the main script, its tick, the chosen
// scripts, and the print and error events of all of them (a script's windows and timers too).
class ScriptRun {
public:
    ScriptRun(ScriptRunHost& host, CloseSequence& close_sequence) : host(host), close_sequence(close_sequence) {}

    // Every run goes through here: the run flag global is 0 when the script starts, idle is false
    // while it runs, a close asked for meanwhile waits for it, and a tick is bounded by the
    // shorter time limit. FAILED without a state.
    enum class Kind { RUN, TICK };
    using Body = std::function<ScriptCallResult(ScriptState&)>;
    ScriptCallResult run(const Body& body, Kind kind = Kind::RUN);
    bool run_main_script(const wxString& source);  // true when it ran without error
    // A chosen script; the settings' placeholder means none was chosen, and the operator hears so.
    void run_chosen_script(const wxString& path);
    // Arms the tick after the main script ran: once at start-up, repeating after an edit. An
    // interval of 0 means no ticking at all.
    void start_ticking(bool repeating);
    void tick();  // the tick timer's event
    // The interpreter's print and error events. An error stops all axes: the window cannot know
    // which ones a script set moving. Its box is shown unless a script box is up already; then
    // the message log has it, so errors that come in a stream do not stack boxes. An error of the
    // tick is said once, in the box that also says the ticking stopped.
    void on_message(bool error, const wxString& text, int32_t line);
    // The operator's Stop all holds against every script of the interpreter: its motion calls are
    // refused until the operator's Start or Cycle start (release_motion) or a script run again (the
    // runs above).
    void hold_motion();
    void release_motion();

    std::shared_ptr<ScriptState> state;  // empty when no interpreter could be made
    wxString last_message;
    int32_t last_line = 0;
    int32_t tick_interval = 0;  // milliseconds
    double script_time_limit = DEVICE_DEFAULT_SCRIPT_TIME_LIMIT;  // seconds; 0: none
    double tick_time_limit = DEVICE_DEFAULT_TICK_TIME_LIMIT;
    bool idle = true;

private:
    void show_box(const wxString& message, const wxString& caption);
    ScriptMotion* motion() const;  // the interpreter's motion record, null without one

    ScriptRunHost& host;
    CloseSequence& close_sequence;
    bool box_shown = false;
    bool holding_errors = false;  // while a tick runs
    wxString held_error;
};
