/*
 * Chooses by IsModal, because EndModal is valid only while ShowModal runs.
 */
#include "ui/toolkit/end_dialog.h"

void end_dialog(wxDialog& dialog, int code)
{
    if (dialog.IsModal()) {
        dialog.EndModal(code);
        return;
    }
    dialog.SetReturnCode(code);
    dialog.Hide();
}
