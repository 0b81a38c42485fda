/*
 * Runs the application through wxEntry and turns its result into the exit status.
 */
#include <wx/app.h>

#include "app/application.h"
#include "app/command_line.h"
#include "app/one_shot_mode.h"

wxIMPLEMENT_APP_NO_MAIN(Application);

int main(int argc, char** argv)
{
    // Must live until wxEntry returns, which works on its array.
    Utf8Arguments arguments(argc, argv);
    return program_exit_status(wxEntry(arguments.count(), arguments.values()));
}
