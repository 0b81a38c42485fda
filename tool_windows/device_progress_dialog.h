#pragma once

#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/timer.h>

#include <memory>

class wxStaticText;

// Runs one long device operation: building the dialog starts it, a one-shot timer polls its
// percentage into the gauge and ends the dialog with OK at 100; Cancel or close cancels it.
class DeviceProgressDialog : public wxDialog {
public:
    DeviceProgressDialog();
    // The id, position and style are fixed by the dialog; the arguments are not used.
    DeviceProgressDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                         long style = 0);
    ~DeviceProgressDialog() override;

    bool device_progress_dialog_create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& position, const wxSize& size, long style);
    // True when the device refused to start the operation: the opener then does not show the dialog.
    bool start_failed() const { return progress_start_failed; }

private:
    void device_progress_dialog_create_controls();
    void on_progress_timer(wxTimerEvent& event);
    void on_progress_cancel(wxEvent& event);

    wxGauge* progress_gauge = nullptr;  // children: wx deletes them with us
    wxStaticText* progress_state = nullptr;
    std::unique_ptr<wxTimer> progress_timer;
    bool progress_finished = false;
    bool progress_start_failed = false;

    wxDECLARE_DYNAMIC_CLASS(DeviceProgressDialog);
    wxDECLARE_EVENT_TABLE();
};

// The gauge's value (range 0 to 100) for a reported percentage: a report of 0, or one that is
// not a number, keeps the current value; others are held to the range and truncated.
int progress_gauge_value(double percent, int current);
// What the text under the gauge says at the gauge's value.
wxString progress_state_text(int value);
