// The main window's main script: its file, its tick, its print and error events and the outside
// editor. The runs themselves are ScriptRun's.
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/main_frame/loaded_files.h"
#include "app/main_frame/main_frame.h"
#include "app/services/main_script_texts.h"
#include "app/services/message_log_frame.h"
#include "app/startup/project_paths.h"
#include "ui/toolkit/message_box.h"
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
    return script_run.run_main_script(script_source);
}

void MainFrame::on_script_tick_timer(wxTimerEvent&)
{
    script_run.tick();
}

void MainFrame::on_script_message(ScriptEvent& event)
{
    script_run.on_message(event.GetEventType() == SCRIPT_ERROR_EVENT, event.text(), event.line());
}

void MainFrame::stop_all_axes()
{
    device_stop_all(0);
}

void MainFrame::show_script_box(const wxString& message, const wxString& caption)
{
    show_message_box(message, caption, wxOK | wxCENTRE, nullptr);
}

void MainFrame::start_script_tick(int interval_ms, bool repeating)
{
    if (script_tick_timer)
        script_tick_timer->Start(interval_ms, repeating ? wxTIMER_CONTINUOUS : wxTIMER_ONE_SHOT);
}

void MainFrame::stop_script_tick()
{
    if (script_tick_timer)
        script_tick_timer->Stop();
}

void MainFrame::show_editor_failure(const wxString& program, const wxString& path, int exit_status)
{
    const wxString text = exit_status < 0
                              ? wxString::Format(wxGetTranslation(EDITOR_MISSING_TEXT), program)
                              : wxString::Format(wxGetTranslation(EDITOR_FAILED_TEXT), program, path, exit_status);
    add_message_log_line(text);
    show_message_box(text, wxGetTranslation(EDITOR_FAILED_CAPTION), wxOK | wxCENTRE, this);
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
        show_editor_failure(program, path, -1);
        return false;
    }
    // No shell: the path reaches the editor as one argument, whatever it holds.
    const std::vector<wxString> arguments = editor_arguments(program, path);
    std::vector<const wchar_t*> argv;
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    argv.push_back(nullptr);
    const CloseSequence::Deferral deferral(close_sequence);
    const long status = wxExecute(argv.data(), wxEXEC_SYNC);  // events keep running, the frame's input is disabled
    if (status != 0 && !close_sequence.close_pending())
        show_editor_failure(program, path, static_cast<int>(status));
    return status != -1;
}

void MainFrame::on_edit_script(wxCommandEvent&)
{
    const CloseSequence::Deferral deferral(close_sequence);  // a close while the editor runs waits for the whole command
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
    if (close_sequence.close_pending())
        return;  // closed while the editor ran: closing stays set
    closing = false;
    if (load_and_run_script_file(path) && !close_sequence.close_pending())
        script_run.start_ticking(true);
}
