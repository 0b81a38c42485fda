#pragma once

#include <vector>

#include "settings/plot/plot_item.h"

// Where a vertical axis lies.
enum PlotYAxisPosition {
    PLOT_Y_AXIS_RIGHT = 0,
    PLOT_Y_AXIS_AT_ZERO = 1,
    PLOT_Y_AXIS_LEFT = 2,
    PLOT_Y_AXIS_LEFT_EDGE = 3,
    PLOT_Y_AXIS_RIGHT_OF_LEFT_EDGE = 4,
    PLOT_Y_AXIS_RIGHT_EDGE = 5,
};

// A vertical axis: its line, tick marks or dotted grid lines, numbers that keep 32 pixels apart,
// and its title (in label).
class PlotYAxisItem : public PlotItem {
public:
    PlotYAxisItem(int position, bool ticks_only, const wxString& title);
    PlotYAxisItem();

    void set_ticks_only(bool value) { ticks_only = value; }
    void draw(wxDC& dc, PlotCanvas& canvas) override;

    // The patterns draw tries, best first, for a view from view_min to view_max with ticks of
    // step 10^exponent: it takes the first whose labels fit between the line and the window edge.
    std::vector<wxString> label_patterns(double view_min, double view_max, int exponent) const;

    int position = PLOT_Y_AXIS_AT_ZERO;
    bool ticks_only = true;
    // A number pattern; used when it takes exactly one number.
    wxString label_format;

private:
    wxDECLARE_DYNAMIC_CLASS(PlotYAxisItem);
};
