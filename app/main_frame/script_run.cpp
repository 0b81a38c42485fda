#include "app/main_frame/script_run.h"

#include <wx/intl.h>

#include <string>

#include "app/main_frame/close_sequence.h"
#include "app/services/main_script_texts.h"
#include "device/device_script_globals.h"
#include "script/script_motion.h"

ScriptCallResult ScriptRun::run(const Body& body, Kind kind)
{
    if (!state)
        return ScriptCallResult::FAILED;
    const std::shared_ptr<ScriptState> kept = state;  // a close during the run keeps the state
    const CloseSequence::Deferral deferral(close_sequence);
    const bool was_idle = idle;
    idle = false;
    if (was_idle)  // a run inside another keeps the outer run's bound
        kept->set_run_time_limit(kind == Kind::TICK ? tick_time_limit : script_time_limit);
    if (was_idle && kind == Kind::RUN)  // the operator starts a script: its dialogs count anew
        kept->restart_modal_count();
    kept->set_global_integer(DEVICE_SCRIPT_RUN_FLAG_GLOBAL, 0);
    const ScriptCallResult result = body(*kept);
    idle = was_idle;
    return result;
}

bool ScriptRun::run_main_script(const wxString& source)
{
    release_motion();  // the operator's own act: the script was edited
    const std::string code = source.utf8_string();
    return run([&code](ScriptState& script) {
               return script.run_string(code, "") == 0 ? ScriptCallResult::RAN : ScriptCallResult::FAILED;
           }) == ScriptCallResult::RAN;
}

void ScriptRun::run_chosen_script(const wxString& path)
{
    if (path.empty() || path == DEVICE_DEFAULT_TEXT) {
        show_box(wxGetTranslation(NO_SCRIPT_CHOSEN_TEXT), wxGetTranslation(NO_SCRIPT_CHOSEN_CAPTION));
        return;
    }
    release_motion();
    const std::string file = path.utf8_string();
    run([&file](ScriptState& script) {
        return script.run_file(file) == 0 ? ScriptCallResult::RAN : ScriptCallResult::FAILED;
    });
}

void ScriptRun::start_ticking(bool repeating)
{
    if (tick_interval > 0)
        host.start_script_tick(tick_interval, repeating);
    else
        host.stop_script_tick();  // a timer at 0 ms would take the whole processor
}

void ScriptRun::tick()
{
    if (close_sequence.close_pending())
        return;  // the window is on its way out
    const CloseSequence::Deferral deferral(close_sequence);  // the box below runs events too
    const bool outer_tick = !holding_errors;
    holding_errors = true;
    const ScriptCallResult result =
        run([](ScriptState& script) { return script.call_global_function(MAIN_SCRIPT_TICK_FUNCTION); }, Kind::TICK);
    holding_errors = !outer_tick;  // a tick inside a tick's modal window leaves the outer one holding
    wxString error;
    error.swap(held_error);
    if (result == ScriptCallResult::MISSING) {
        host.stop_script_tick();  // ticking ends quietly, the repeating timer of an edit too
        return;
    }
    if (result == ScriptCallResult::FAILED) {
        host.stop_script_tick();
        show_box((error.empty() ? last_message : error) + wxGetTranslation(SCRIPT_TICK_STOPPED_TEXT),
                 wxGetTranslation(SCRIPT_TICK_CAPTION));
        return;
    }
    if (!error.empty())  // a script's own window failed while the tick ran
        show_box(error, wxGetTranslation(SCRIPT_ERROR_CAPTION));
    if (!host.window_closing() && tick_interval > 0)
        host.start_script_tick(tick_interval, false);
}

void ScriptRun::on_message(bool error, const wxString& text, int32_t line)
{
    last_message = text;
    last_line = line;
    if (!error)
        return;
    host.stop_all_axes();  // first: the box may stay up for long
    if (ScriptMotion* record = motion())
        record->all_stopped();  // the jogs its scripts started are over
    // A stop that no line caused (the memory limit) names none: there is no line 0.
    const wxString where =
        line > 0 ? wxGetTranslation(SCRIPT_ERROR_LINE_PREFIX) + wxString::Format("%d", line) + SCRIPT_ERROR_SEPARATOR
                 : wxString();
    if (holding_errors) {
        if (!held_error.empty())  // only the last one waits for the tick's box
            host.add_message_log_line(wxGetTranslation(SCRIPT_ERROR_CAPTION) + ": " + held_error);
        held_error = where + text;
        return;
    }
    show_box(where + text, wxGetTranslation(SCRIPT_ERROR_CAPTION));
}

ScriptMotion* ScriptRun::motion() const
{
    return state ? script_motion(state->lua()) : nullptr;
}

void ScriptRun::hold_motion()
{
    if (ScriptMotion* record = motion())
        record->hold();
}

void ScriptRun::release_motion()
{
    if (ScriptMotion* record = motion())
        record->release();
}

void ScriptRun::show_box(const wxString& message, const wxString& caption)
{
    if (box_shown) {
        host.add_message_log_line(caption + ": " + message);
        return;
    }
    // Set before the call, because a second message can arrive before the box returns.
    box_shown = true;
    host.show_script_box(message, caption);
    box_shown = false;
}
