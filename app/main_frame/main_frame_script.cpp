// The main window's main script: its file, its tick, its print and error events and the outside
// editor. Every script run of the frame goes through run_frame_script.
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/main_frame/loaded_files.h"
#include "app/main_frame/main_frame.h"
#include "app/main_script_texts.h"
#include "app/message_box.h"
#include "app/message_log_frame.h"
#include "app/startup/project_paths.h"
#include "device/device_entries.h"
#include "device/device_script_globals.h"
#include "script/script_event.h"
#include "script/script_state.h"

namespace {

// Creates an empty file at path (or one holding text) unless one is there; 0666 before the umask.
void create_missing_file(const wxString& path, const wxString& text)
{
    if (wxFileName::FileExists(path))
        return;
    wxFile file;
    if (!file.Create(path, false, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH))
        return;
    if (!text.empty())
        file.Write(text, wxConvUTF8);
}

}  // namespace

ScriptCallResult MainFrame::run_frame_script(const std::function<ScriptCallResult(ScriptState&)>& run,
                                             ScriptRunKind kind)
{
    if (!script_state)
        return ScriptCallResult::FAILED;
    ScriptState& state = *script_state;  // a close during the run keeps the state: the frame lives on
    const CloseDeferral deferral(*this);
    const bool was_idle = script_idle;
    script_idle = false;
    if (was_idle)  // a run inside another keeps the outer run's bound
        state.set_run_time_limit(kind == ScriptRunKind::TICK ? tick_time_limit : script_time_limit);
    state.set_global_integer(DEVICE_SCRIPT_RUN_FLAG_GLOBAL, 0);
    const ScriptCallResult result = run(state);
    script_idle = was_idle;
    if (was_idle && state.last_run_hit_limit())
        device_stop_all(0);  // a jog the stopped script started must not run on
    return result;
}

wxString MainFrame::main_script_file_path() const
{
    return wxString::FromUTF8(main_script_path(device_folder.utf8_string(), start_folder.utf8_string()));
}

void MainFrame::add_message_log_line(const wxString& line)
{
    if (log_window != nullptr && log_window->message_list != nullptr)
        log_window->append_line(line);
}

bool MainFrame::load_and_run_script_file(const wxString& path)
{
    wxString text;
    {
        const wxLogNull quiet;  // the library's own error box would stop the start-up; the log says it
        if (!wxFileName::FileExists(path)) {
            script_source.clear();
            create_missing_file(path, MAIN_SCRIPT_DEFAULT_TEXT);
        }
        wxFFile file(path, "r");
        if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto())) {
            add_message_log_line(wxString::Format(wxGetTranslation(SCRIPT_UNREADABLE_TEXT), path));
            return false;
        }
    }
    script_source = MAIN_SCRIPT_PREFIX + text + MAIN_SCRIPT_SUFFIX;
    const std::string code = script_source.utf8_string();
    return run_frame_script([&code](ScriptState& state) {
               return state.run_string(code, "") == 0 ? ScriptCallResult::RAN : ScriptCallResult::FAILED;
           }) == ScriptCallResult::RAN;
}

void MainFrame::on_script_tick_timer(wxTimerEvent&)
{
    if (close_pending)
        return;  // the frame is on its way out
    const CloseDeferral deferral(*this);  // the error box below may run events too
    const ScriptCallResult result =
        run_frame_script([](ScriptState& state) { return state.call_global_function(MAIN_SCRIPT_TICK_FUNCTION); },
                         ScriptRunKind::TICK);
    if (result == ScriptCallResult::MISSING) {
        script_tick_timer->Stop();  // ticking ends quietly, the repeating timer of an edit too
        return;
    }
    if (result == ScriptCallResult::FAILED) {
        script_tick_timer->Stop();
        show_message_box(last_script_message + wxGetTranslation(SCRIPT_TICK_STOPPED_TEXT),
                         wxGetTranslation(SCRIPT_TICK_CAPTION), wxOK | wxCENTRE, nullptr);
        return;
    }
    if (!closing)
        script_tick_timer->StartOnce(script_tick_interval);
}

void MainFrame::on_script_message(ScriptEvent& event)
{
    last_script_message = event.text();
    last_script_line = event.line();
    if (event.GetEventType() != SCRIPT_ERROR_EVENT)
        return;
    show_message_box(wxGetTranslation(SCRIPT_ERROR_LINE_PREFIX) + wxString::Format("%d", last_script_line) +
                         SCRIPT_ERROR_SEPARATOR + last_script_message,
                     wxGetTranslation(SCRIPT_ERROR_CAPTION), wxOK | wxCENTRE, nullptr);
}

void MainFrame::on_script_log(ScriptEvent& event)
{
    add_message_log_line(event.GetEventType() == SCRIPT_LOG_ERROR_EVENT
                             ? wxGetTranslation(SCRIPT_LOG_ERROR_PREFIX) + event.text()
                             : event.text());
}

bool MainFrame::run_outside_editor(const wxString& program, const wxString& path)
{
    if (!wxFileName::IsFileExecutable(program)) {
        add_message_log_line(wxString::Format(wxGetTranslation(EDITOR_MISSING_TEXT), program));
        return false;
    }
    // No shell: the path reaches the editor as one argument, whatever it holds.
    const std::vector<wxString> arguments = editor_arguments(program, path);
    std::vector<const wchar_t*> argv;
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    const CloseDeferral deferral(*this);
    wxExecute(argv.data(), wxEXEC_SYNC);  // events keep running, the frame's input is disabled
    return true;
}

void MainFrame::on_edit_script(wxCommandEvent&)
{
    const CloseDeferral deferral(*this);  // a close while the editor runs waits for the whole command
    closing = true;
    const wxString path = main_script_file_path();
    {
        const wxLogNull quiet;  // a file that cannot be made is reported by the read below
        create_missing_file(path, wxString());
    }
    wxString program = device_folder;
    if (!program.empty() && !program.EndsWith("/"))
        program += "/";
    run_outside_editor(program + EDITOR_PROGRAM_NAME, path);
    if (close_pending)
        return;  // closed while the editor ran: closing stays set
    closing = false;
    if (load_and_run_script_file(path) && !close_pending && script_tick_timer)
        script_tick_timer->Start(script_tick_interval, wxTIMER_CONTINUOUS);
}
