// The main window's main script: its print and error events and the outside editor.
#include "app/main_frame/main_frame.h"
#include "script/script_event.h"

void MainFrame::on_script_message(ScriptEvent&) {}
void MainFrame::on_edit_script(wxCommandEvent&) {}

// The main script runtime is not built yet: no script runs, so the tick timer stays stopped.
bool MainFrame::load_and_run_script_file(const wxString&)
{
    return false;
}

void MainFrame::on_script_tick_timer(wxTimerEvent&) {}
