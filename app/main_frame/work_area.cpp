#include "app/main_frame/work_area.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int ACTIVATION_POLL_MS = 10;

}  // namespace

wxRect work_area_of(const wxWindow& window)
{
    const int index = wxDisplay::GetFromWindow(&window);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned int>(index)).GetClientArea();
}

wxRect fitted_in(const wxSize& wanted, const wxRect& area)
{
    const wxSize size(std::min(wanted.x, area.width), std::min(wanted.y, area.height));
    return wxRect(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y);
}

void fit_to_work_area(wxTopLevelWindow& window, const wxSize& wanted_minimum)
{
    const wxRect area = work_area_of(window);
    // A place that fits (the one kept from the last close) stays; anything else is centred.
    const wxRect placed = area.Contains(window.GetRect()) ? window.GetRect() : fitted_in(window.GetSize(), area);
    window.SetMinSize(fitted_in(wanted_minimum, area).GetSize());
    window.SetSize(placed);
    // Many window managers ignore a requested position of 0,0 (the one a window as large as the
    // work area gets) and place the window themselves, partly off screen. Once it is mapped (at
    // its first activation) it is moved back; its size may not be known yet.
    auto moved = std::make_shared<bool>(false);
    window.Bind(wxEVT_ACTIVATE, [&window, moved, placed](wxActivateEvent& event) {
        event.Skip();
        if (*moved || !event.GetActive())
            return;
        *moved = true;
        if (window.GetPosition() != placed.GetPosition() && !window.IsMaximized())
            window.SetSize(placed);
    });
}

bool wait_until_active(wxTopLevelWindow& window, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!window.IsActive() && std::chrono::steady_clock::now() < deadline) {
        wxYield();
        wxMilliSleep(ACTIVATION_POLL_MS);
    }
    return window.IsActive();
}
