/*
 * Appends a row with translated OK and Cancel buttons to a dialog's sizer.
 */
#include "tool_windows/dialog_parts.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>

void add_ok_cancel_buttons(wxDialog& dialog, wxSizer& top, int flags)
{
    auto* buttons = new wxStdDialogButtonSizer;
    top.Add(buttons, 0, flags, 5);
    buttons->AddButton(new wxButton(&dialog, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(&dialog, wxID_CANCEL, _("&Cancel")));
    // Must follow both AddButton calls: it arranges the buttons in platform order.
    buttons->Realize();
}
