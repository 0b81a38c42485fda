#include "ui/toolkit/shared_handlers.h"

void skip_event(wxEvent& event)
{
    event.Skip();
}

void consume_event(wxEvent&) {}

namespace {

void end_receiving_dialog(wxWindow& receiver, int code)
{
    wxDialog* dialog = dynamic_cast<wxDialog*>(&receiver);
    wxCHECK_RET(dialog, "a dialog handler is bound to a window that is not a dialog");
    end_dialog(*dialog, code);
}

}  // namespace

void dialog_end_modal_ok(wxWindow& receiver, wxEvent&)
{
    end_receiving_dialog(receiver, wxID_OK);
}

void dialog_end_modal_cancel(wxWindow& receiver, wxEvent&)
{
    end_receiving_dialog(receiver, wxID_CANCEL);
}
