#include "tool_windows/timed_dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(TimedDialog, wxDialog);

wxBEGIN_EVENT_TABLE(TimedDialog, wxDialog)
wxEND_EVENT_TABLE()

int TimedDialog::ShowModal()
{
    if (timed_dialog_timer == nullptr) {
        // Nothing handed a timer in: arm one of the dialog's own rather than none.
        own_timer = std::make_unique<wxTimer>(this);
        timed_dialog_timer = own_timer.get();
    }
    timed_dialog_timer->Start(TIMED_DIALOG_INTERVAL_MS, wxTIMER_ONE_SHOT);
    CentreOnScreen(wxBOTH);
    return wxDialog::ShowModal();
}
