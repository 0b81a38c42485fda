/*
 * Builds the OK and Cancel row for dialogs; the dialog owns the buttons and top owns their sizer.
 */
#include "app/toolkit/dialog_parts.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>

wxButton* add_ok_cancel_buttons(wxDialog& dialog, wxSizer& top, int flags)
{
    auto* buttons = new wxStdDialogButtonSizer;
    top.Add(buttons, 0, flags, 5);
    auto* ok = new wxButton(&dialog, wxID_OK, _("&OK"));
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(&dialog, wxID_CANCEL, _("&Cancel")));
    // Arranges the buttons in platform order, so both must be added before.
    buttons->Realize();
    return ok;
}
