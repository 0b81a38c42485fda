#include "tool_windows/device_progress_dialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/shared_handlers.h"
#include "device/device_entries.h"

namespace {

enum {
    ID_DEVICE_PROGRESS_DIALOG = 20089,
    ID_PROGRESS_GAUGE = 20090,
    ID_PROGRESS_STATE = 20091,
    ID_PROGRESS_CANCEL = 10091,
};

constexpr int FIRST_POLL_MS = 100;
constexpr int NEXT_POLL_MS = 1;

}  // namespace

// With the gauge at 40, a report of 0 gives 40, 57.9 gives 57, -3 gives 0 and 130 gives 100.
int progress_gauge_value(double percent, int current)
{
    // NaN must be caught here: clamp would pass it through, and converting it to int is undefined.
    if (percent == 0 || std::isnan(percent))
        return current;
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

wxString progress_state_text(int value)
{
    // A device reports 0 while it runs nothing: the gauge alone would look stuck.
    return value > 0 ? wxString::Format(_("%d %% done"), value) : _("No operation is running.");
}

wxIMPLEMENT_DYNAMIC_CLASS(DeviceProgressDialog, wxDialog);

wxBEGIN_EVENT_TABLE(DeviceProgressDialog, wxDialog)
    wx__DECLARE_EVT1(wxEVT_CLOSE_WINDOW, wxID_ANY, wxEventHandler(DeviceProgressDialog::on_progress_cancel))
    wx__DECLARE_EVT1(wxEVT_BUTTON, ID_PROGRESS_CANCEL, wxEventHandler(DeviceProgressDialog::on_progress_cancel))
wxEND_EVENT_TABLE()

DeviceProgressDialog::DeviceProgressDialog() = default;

DeviceProgressDialog::DeviceProgressDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& position, const wxSize& size, long style)
{
    device_progress_dialog_create(parent, id, caption, position, size, style);
}

DeviceProgressDialog::~DeviceProgressDialog() = default;  // the timer goes before the window

bool DeviceProgressDialog::device_progress_dialog_create(wxWindow* parent, wxWindowID, const wxString& caption,
                                                         const wxPoint&, const wxSize& size, long)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_DEVICE_PROGRESS_DIALOG, caption, wxDefaultPosition, size,
                     TOOL_DIALOG_STYLE);
    device_progress_dialog_create_controls();
    // Fits the window to its controls and makes that its minimum size, replacing the size given to
    // Create; centring follows because it needs the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void DeviceProgressDialog::device_progress_dialog_create_controls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* row1 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row1, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    row1->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    progress_gauge = new wxGauge(this, ID_PROGRESS_GAUGE, 100, wxDefaultPosition, wxSize(300, -1), wxGA_HORIZONTAL);
    progress_gauge->SetValue(0);
    progress_gauge->SetName("percent");
    row1->Add(progress_gauge, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row1->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    progress_state = new wxStaticText(this, ID_PROGRESS_STATE, progress_state_text(0), wxDefaultPosition,
                                      wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    top->Add(progress_state, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    wxBoxSizer* row2 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row2, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    wxButton* cancel = new wxButton(this, ID_PROGRESS_CANCEL, _("Cancel"));
    cancel->SetDefault();
    row2->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    const int timer_id = wxWindow::NewControlId();
    progress_timer = std::make_unique<wxTimer>(this, timer_id);
    Bind(wxEVT_TIMER, &DeviceProgressDialog::on_progress_timer, this, timer_id);

    progress_start_failed = device_e358_i(0) != DEVICE_OK;
    // The polling starts when the dialog is shown, so an end is never reported to a dialog that
    // is not up yet.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown() && !progress_start_failed && !progress_finished)
            progress_timer->StartOnce(FIRST_POLL_MS);
        event.Skip();
    });
}

void DeviceProgressDialog::on_progress_timer(wxTimerEvent&)
{
    progress_timer->Stop();
    double percent = 0.0;
    device_e360_i_to_d(0, &percent);
    const int value = progress_gauge_value(percent, progress_gauge->GetValue());
    if (value != progress_gauge->GetValue()) {
        progress_gauge->SetValue(value);
        progress_state->SetLabel(progress_state_text(value));
    }
    if (percent >= 100) {  // an overshoot ends it too
        if (!progress_finished) {
            progress_finished = true;
            end_dialog(*this, wxID_OK);
        }
        return;
    }
    progress_timer->StartOnce(NEXT_POLL_MS);
}

void DeviceProgressDialog::on_progress_cancel(wxEvent&)
{
    // Stopped first, so no further tick is scheduled while the operation is being cancelled.
    progress_timer->Stop();
    device_e359_i(0);
    end_dialog(*this, wxID_CANCEL);
}
