#pragma once

#include <wx/dialog.h>

// Ends a modal dialog's loop with code; a dialog that is not modal (shown modeless, as the
// window tests do) keeps code as its return code and is hidden, as wx's own OK handling does.
void end_dialog(wxDialog& dialog, int code);
