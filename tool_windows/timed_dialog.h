#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <memory>

// A bare modal dialog whose modal run arms a one-shot timer of five seconds and centres it on the
// screen. Its creator makes the window and may hand it a timer; without one it arms its own.
class TimedDialog : public wxDialog {
public:
    TimedDialog() = default;

    int ShowModal() override;

    wxTimer* timed_dialog_timer = nullptr;  // not owned, unless it is own_timer

private:
    std::unique_ptr<wxTimer> own_timer;

    wxDECLARE_DYNAMIC_CLASS(TimedDialog);
    wxDECLARE_EVENT_TABLE();
};

constexpr int TIMED_DIALOG_INTERVAL_MS = 5000;
