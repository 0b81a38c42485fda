// The main window's main script: its print and error events and the outside editor.
#include "app/main_frame.h"
#include "script/script_event.h"

void MainFrame::on_script_message(ScriptEvent&) {}
void MainFrame::on_edit_script(wxCommandEvent&) {}
