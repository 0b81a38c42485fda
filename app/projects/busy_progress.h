#pragma once

#include <wx/string.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <memory>

#include "app/projects/work_progress.h"

class wxProgressDialog;
class wxWindow;

// While it lives: the busy cursor, and once the work has taken longer than a moment, a progress
// dialog that keeps the windows painted. Its progress() is handed to the work.
class BusyProgress {
public:
    BusyProgress(wxWindow* parent, const wxString& caption, const wxString& message);
    ~BusyProgress();
    BusyProgress(const BusyProgress&) = delete;
    BusyProgress& operator=(const BusyProgress&) = delete;

    WorkProgress progress();
    // A new stage of the work: the dialog, once shown, says message.
    void set_message(const wxString& text);

private:
    void advance(uint64_t done, uint64_t total);

    wxWindow* parent;
    wxString caption;
    wxString message;
    wxBusyCursor busy;
    wxStopWatch since_start;
    long last_update_ms = 0;
    std::unique_ptr<wxProgressDialog> dialog;
};
