#pragma once

#include "settings/plot/plot_item.h"

// Where a horizontal axis lies.
enum PlotXAxisPosition {
    PLOT_X_AXIS_TOP = 0,
    PLOT_X_AXIS_AT_ZERO = 1,
    PLOT_X_AXIS_BOTTOM = 2,
    PLOT_X_AXIS_TOP_EDGE = 3,
    PLOT_X_AXIS_BOTTOM_EDGE = 4,
    PLOT_X_AXIS_BELOW_TOP_EDGE = 5,
};

// How a horizontal axis writes its tick values.
enum PlotLabelMode {
    PLOT_LABELS_NUMBERS = 0,
    PLOT_LABELS_DURATIONS = 1,       // minutes and seconds, or hours when the view is long
    PLOT_LABELS_HOURS = 2,           // hours, minutes and seconds
    PLOT_LABELS_DATES = 3,
    PLOT_LABELS_DATE_TIMES = 4,
};

// How a horizontal axis writes its tick values: the pattern, whether a duration takes hours,
// and the decimal places the values are rounded to first (so that 119.99999 s reads 2:00).
struct PlotTickPattern {
    wxString format;
    bool hours = false;
    int precision = 0;
};

// A horizontal axis: its line, tick marks or dotted grid lines at every power-of-ten step the
// scale allows, labels spaced so that they do not collide, and its title (in label).
class PlotXAxisItem : public PlotItem {
public:
    PlotXAxisItem(int position, bool ticks_only, int label_mode, const wxString& title);
    PlotXAxisItem();

    void set_ticks_only(bool value) { ticks_only = value; }
    void draw(wxDC& dc, PlotCanvas& canvas) override;

    // The text of a tick value in the current label mode with pattern (as draw chooses it).
    wxString tick_label(const PlotTickPattern& pattern, double v) const;
    // The pattern draw uses for a tick exponent and the data value at the right edge.
    PlotTickPattern label_pattern(int exponent, double x_right) const;

    int position = PLOT_X_AXIS_AT_ZERO;
    bool ticks_only = true;
    int label_mode = PLOT_LABELS_NUMBERS;
    // A number pattern for label mode 0; used when it takes exactly one number.
    wxString label_format;

private:
    wxDECLARE_DYNAMIC_CLASS(PlotXAxisItem);
};
