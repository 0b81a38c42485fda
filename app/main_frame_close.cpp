// Closing the main window: its close box and the exit command.
#include "app/main_frame.h"

void MainFrame::on_close(wxEvent&)
{
    Destroy();
}
