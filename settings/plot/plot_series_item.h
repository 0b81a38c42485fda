#pragma once

#include <wx/dynarray.h>

#include "settings/plot/plot_points_item.h"

// A curve given as two arrays of equal length; its data bounds are those of the points, half a
// unit wider on every side.
class PlotSeriesItem : public PlotPointsItem {
public:
    explicit PlotSeriesItem(int label_corner = 0, const wxString& label = wxString());

    // Copies both arrays and sets the bounds; arrays of different lengths change nothing and
    // log an error.
    void set_data(const wxArrayDouble& xs, const wxArrayDouble& ys);

    bool has_data_range() const override { return true; }
    double min_x() const override { return range_min_x; }
    double max_x() const override { return range_max_x; }
    double min_y() const override { return range_min_y; }
    double max_y() const override { return range_max_y; }
    void rewind() override { cursor = 0; }
    bool next_point(double& x, double& y) override;

    wxArrayDouble x_values;
    wxArrayDouble y_values;
    unsigned cursor = 0;
    double range_min_x = -1.0, range_max_x = 1.0, range_min_y = -1.0, range_max_y = 1.0;

private:
    wxDECLARE_DYNAMIC_CLASS(PlotSeriesItem);
};
