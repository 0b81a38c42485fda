#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include "ui/toolkit/shared_handlers.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"

namespace {

enum { ID_ACCEPT = 1001, ID_REJECT, ID_SKIPPED, ID_SKIPPED_AT_RUN_TIME };

class HandlerDialog : public wxDialog {
public:
    HandlerDialog() : wxDialog(g_test_frame, wxID_ANY, "handlers")
    {
        new wxButton(this, ID_ACCEPT, "accept");
        new wxButton(this, ID_REJECT, "reject");
    }
    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(HandlerDialog, wxDialog)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, ID_ACCEPT, dialog_end_modal_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, ID_REJECT, dialog_end_modal_cancel)
    EVT_SHARED_HANDLER(wxEVT_TEXT, ID_SKIPPED, skip_event)
    EVT_SHARED_HANDLER(wxEVT_INIT_DIALOG, wxID_ANY, consume_event)
wxEND_EVENT_TABLE()

}  // namespace

TEST(SharedHandlers, ButtonsEndTheDialogThatReceivesThem)
{
    for (const auto& [id, code] : {std::pair{ID_ACCEPT, wxID_OK}, std::pair{ID_REJECT, wxID_CANCEL}}) {
        SCOPED_TRACE(id);
        HandlerDialog* dialog = new HandlerDialog;
        show_aside(*dialog);
        // The button does not handle its click, so the command event travels up to the dialog and
        // its table. The dialog was shown without a modal loop, yet the handler must set the
        // return code and hide it.
        click(*dialog, id);
        EXPECT_EQ(dialog->GetReturnCode(), code);
        EXPECT_FALSE(dialog->IsShown());
        dialog->Destroy();
    }
}

TEST(SharedHandlers, SkipPassesTheEventOnAndConsumeStopsIt)
{
    HandlerDialog* dialog = new HandlerDialog;
    dialog->Bind(wxEVT_TEXT, skip_event, ID_SKIPPED_AT_RUN_TIME);
    for (const int id : {ID_SKIPPED, ID_SKIPPED_AT_RUN_TIME}) {  // from the static table and from Bind
        SCOPED_TRACE(id);
        wxCommandEvent text(wxEVT_TEXT, id);
        dialog->ProcessWindowEvent(text);
        EXPECT_TRUE(text.GetSkipped());  // an event nobody handles is not marked skipped
    }
    wxInitDialogEvent init(dialog->GetId());
    // The event counts as handled and is not marked skipped, so the search for further handlers
    // ends here.
    EXPECT_TRUE(dialog->ProcessWindowEvent(init));
    EXPECT_FALSE(init.GetSkipped());
    dialog->Destroy();
}
