/*
 * Maps data values to pixels and moves that mapping by fitting, zooming, panning and centring.
 * Scales and offsets do the mapping, while the stored view range remembers what to show so that it
 * can be fitted again at another size. Fitting and zooming pass their scales through limited,
 * which keeps them positive and finite for the divisions that follow.
 */
#include "settings/plot/plot_view.h"

#include <algorithm>
#include <cmath>

bool plot_pixel(double value, int& pixel)
{
    // Also false for NaN: every comparison with it fails.
    if (!(value > -PLOT_PIXEL_LIMIT - 1.0 && value < PLOT_PIXEL_LIMIT + 1.0))
        return false;
    // The bounds reach one further than the limit because the cast drops the fraction:
    // 2147483647.5 still becomes 2147483647.
    pixel = static_cast<int>(value);
    return true;
}

namespace {

double limited(double scale, int pixels, double magnitude)
{
    return std::clamp(scale, PlotView::min_scale(pixels), PlotView::max_scale(pixels, magnitude));
}

bool finite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

double PlotView::max_scale(int pixels, double magnitude)
{
    // The relative span stays below the largest one for every double (at most 1.8e298).
    const double span = std::max(PLOT_MIN_SPAN, std::fabs(magnitude) * PLOT_MIN_RELATIVE_SPAN);
    // Capping the span keeps this at or above min_scale, as std::clamp in limited requires. 800
    // pixels around 1e6 give the span 1e-4 and the scale 8e6.
    return std::max(pixels, 1) / (span < PLOT_MAX_SPAN ? span : PLOT_MAX_SPAN);
}

double PlotView::min_scale(int pixels)
{
    return std::max(pixels, 1) / PLOT_MAX_SPAN;
}

void PlotView::set_view_range(double x0, double x1, double y0, double y1, int width, int height)
{
    if (!finite(x0, x1, y0, y1)) {
        x0 = view_min_x, x1 = view_max_x, y0 = view_min_y, y1 = view_max_y;
    }
    view_min_x = x0, view_max_x = x1, view_min_y = y0, view_max_y = y1;
    client_width = width, client_height = height;
    if (!has_plot_area())
        return;
    const double centre_x = (x0 + x1) * 0.5, centre_y = (y0 + y1) * 0.5;
    // A span too large for a double (1e308 - -1e308) gives the scale 0: the limits mend it.
    scale_x = limited(x1 == x0 ? 1.0 : plot_width() / (x1 - x0), plot_width(), centre_x);
    scale_y = limited(y1 == y0 ? 1.0 : plot_height() / (y1 - y0), plot_height(), centre_y);
    if (equal_scale) {
        // The smaller scale lets both ranges fit: 10 by 10 units in 800 by 400 pixels give 80 and
        // 40, so both become 40.
        const double scale = std::min(scale_x, scale_y);
        scale_x = limited(scale, plot_width(), centre_x);
        scale_y = limited(scale, plot_height(), centre_y);
    }
    offset_x = centre_x - plot_centre_x() / scale_x;
    offset_y = plot_centre_y() / scale_y + centre_y;
}

void PlotView::zoom_at(int px, int py, double factor)
{
    if (!has_plot_area() || !(factor > 0))
        return;
    // Read before the scales change, since the new offsets must map this same point back to the
    // pixel. At scale 1, offset 0 and pixel 100, factor 2 gives offset 50, and (100 - 50) * 2 is
    // 100 again.
    const double ax = x_at(px), ay = y_at(py);
    scale_x = limited(scale_x * factor, plot_width(), ax);
    scale_y = limited(scale_y * factor, plot_height(), ay);
    offset_x = ax - px / scale_x;
    offset_y = py / scale_y + ay;
    // The stored range is what the plot area shows, so a later resize keeps this view.
    view_min_x = x_at(margin_left);
    view_max_x = x_at(client_width - margin_right);
    view_max_y = y_at(margin_top);
    view_min_y = y_at(client_height - margin_bottom);
}

void PlotView::pan(double dx, double dy)
{
    const double step_x = dx / scale_x, step_y = dy / scale_y;
    // Every sum is checked before one is stored, so the offsets and the range never move apart.
    if (!finite(offset_x + step_x, offset_y + step_y, view_min_x + step_x, view_max_x + step_x) ||
        !std::isfinite(view_min_y + step_y) || !std::isfinite(view_max_y + step_y))
        return;
    offset_x += step_x;
    offset_y += step_y;
    view_min_x += step_x;
    view_max_x += step_x;
    view_min_y += step_y;
    view_max_y += step_y;
}

void PlotView::centre_on(int px, int py)
{
    const double x = offset_x + (px - plot_centre_x()) / scale_x;
    const double y = offset_y - (py - plot_centre_y()) / scale_y;
    if (std::isfinite(x) && std::isfinite(y))
        offset_x = x, offset_y = y;
}
