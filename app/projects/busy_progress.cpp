/*
 * Shows a modal progress dialog for long work, fed by the callback that progress() hands out:
 * advance() creates the dialog at the first report that comes late enough and then limits how
 * often it is updated.
 */
#include "app/projects/busy_progress.h"

#include <wx/progdlg.h>

namespace {

constexpr long SHOW_AFTER_MS = 400;    // shorter work shows the busy cursor only
constexpr long UPDATE_EVERY_MS = 100;  // the dialog's repaints cost little beside the work
constexpr int RANGE = 1000;

}  // namespace

BusyProgress::BusyProgress(wxWindow* parent, const wxString& caption, const wxString& message)
    : parent(parent), caption(caption), message(message)
{
}

BusyProgress::~BusyProgress() = default;

WorkProgress BusyProgress::progress()
{
    // The callback holds this, so it must not be called once the BusyProgress is gone.
    return [this](uint64_t done, uint64_t total) { advance(done, total); };
}

void BusyProgress::set_message(const wxString& text)
{
    message = text;
    if (dialog)
        dialog->Update(0, message);
}

void BusyProgress::advance(uint64_t done, uint64_t total)
{
    const long now = since_start.Time();
    if (now < SHOW_AFTER_MS || now - last_update_ms < UPDATE_EVERY_MS)
        return;
    last_update_ms = now;
    // done is capped at total, and a total of 0 gives 0; 500 of 2000 becomes 250 of RANGE.
    const int value = total == 0 ? 0 : static_cast<int>(std::min<uint64_t>(done, total) * RANGE / total);
    if (!dialog)
        dialog = std::make_unique<wxProgressDialog>(caption, message, RANGE, parent, wxPD_APP_MODAL | wxPD_SMOOTH);
    dialog->Update(std::min(value, RANGE - 1), message);  // RANGE would end the dialog
}
