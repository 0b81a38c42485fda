/*
 * Holds a curve's points and hands them out one at a time through next_point, which moves cursor
 * on until the shorter array ends. A new pass over the points needs rewind first, since set_data
 * leaves cursor alone.
 */
#include "settings/plot/plot_series_item.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(PlotSeriesItem, PlotPointsItem);

PlotSeriesItem::PlotSeriesItem(int label_corner, const wxString& label) : PlotPointsItem(label_corner, label) {}

void PlotSeriesItem::set_data(const wxArrayDouble& xs, const wxArrayDouble& ys)
{
    if (xs.size() != ys.size()) {
        wxLogError(_("The curve was not changed: it has %zu x values but %zu y values."), xs.size(), ys.size());
        return;
    }
    x_values = xs;
    y_values = ys;
    // An empty array has no smallest element to dereference below.
    if (xs.empty()) {
        range_min_x = -1.0, range_max_x = 1.0, range_min_y = -1.0, range_max_y = 1.0;
        return;
    }
    const auto [min_x, max_x] = std::minmax_element(xs.begin(), xs.end());
    const auto [min_y, max_y] = std::minmax_element(ys.begin(), ys.end());
    // A single point at x = 3 gives 2.5 to 3.5, not an empty range.
    range_min_x = *min_x - 0.5, range_max_x = *max_x + 0.5;
    range_min_y = *min_y - 0.5, range_max_y = *max_y + 0.5;
}

bool PlotSeriesItem::next_point(double& x, double& y)
{
    // Both arrays are checked: a caller may have emptied one of them directly.
    if (cursor >= x_values.size() || cursor >= y_values.size())
        return false;
    x = x_values[cursor];
    y = y_values[cursor];
    ++cursor;
    return true;
}
