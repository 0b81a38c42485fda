#pragma once

#include <wx/panel.h>
#include <wx/sizer.h>

#include "settings/plot/plot_canvas.h"
#include "settings/plot/plot_series_item.h"
#include "settings/plot/plot_x_axis_item.h"
#include "settings/plot/plot_y_axis_item.h"
#include "settings/slot_values.h"

// The settings dialog's plot of a slot's velocity profile: the canvas in the plot panel, its two
// axes, and at most one profile curve.
class SlotPlot {
public:
    // Makes the canvas a child of plot_panel, added to sizer, with its axes.
    void create(wxPanel* plot_panel, wxSizer* sizer);
    // Replaces the profile curve; empty points take it off and draw none. The curve is labelled
    // with the slot number.
    void show_profile(const ProfilePoints& points, int slot);
    bool has_profile() const { return profile_series_item != nullptr; }

    PlotCanvas* plot_canvas = nullptr;          // a child of the plot panel
    PlotXAxisItem* x_axis_item = nullptr;       // owned by the canvas
    PlotYAxisItem* y_axis_item = nullptr;       // owned by the canvas
    PlotSeriesItem* profile_series_item = nullptr;  // owned by the canvas while it is on it
};
