#pragma once

#include <wx/panel.h>
#include <wx/sizer.h>

#include "settings/slot_values.h"

// The settings dialog's plot of a slot's velocity profile: the canvas in the plot panel, its two
// axes, and at most one profile curve.
class SlotPlot {
public:
    // Makes the canvas a child of plot_panel, added to sizer, with its axes.
    void create(wxPanel* plot_panel, wxSizer* sizer);
    // Replaces the profile curve; empty points take it off and draw none. row labels the curve.
    void show_profile(const ProfilePoints& points, int row);
    bool has_profile() const { return profile_shown; }

    wxWindow* plot_canvas = nullptr;

private:
    bool profile_shown = false;
};
