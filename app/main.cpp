#include <wx/app.h>

#include "app/application.h"
#include "app/one_shot_mode.h"

wxIMPLEMENT_APP_NO_MAIN(Application);

int main(int argc, char** argv)
{
    return program_exit_status(wxEntry(argc, argv));
}
