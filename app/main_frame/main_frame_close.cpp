// Closing the main window: its close box and the exit command.
#include "app/main_frame/main_frame.h"

void MainFrame::on_close(wxEvent&)
{
    closing = true;  // device events still queued until the frame is deleted do nothing
    Destroy();
}
