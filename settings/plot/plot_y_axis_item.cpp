/*
 * Draws a vertical axis with its line, tick marks or grid lines, labels and title. draw finds the
 * column from position and settles the number pattern before any label is drawn, taking the first
 * candidate that fits between the axis and the window's edge. Labels are then drawn in the same
 * pass as the tick lines, leaving out those too close to the last one drawn. That pass also
 * gathers the widest label in maxw, which places the title, so the title has to come last.
 */
#include "settings/plot/plot_y_axis_item.h"

#include <algorithm>
#include <cmath>

#include "settings/plot/plot_axis_drawing.h"
#include "settings/plot/plot_canvas.h"
#include "settings/plot/plot_ticks.h"

wxIMPLEMENT_DYNAMIC_CLASS(PlotYAxisItem, PlotItem);

namespace {

constexpr int EDGE_DISTANCE = 60;
constexpr int TICK_LENGTH = 4;
// A label is drawn only when its top lies more than this many pixels above the last one's.
constexpr int LABEL_GAP = 32;
// Starts so far down that the first label passes the gap test on any ordinary window height.
constexpr int NO_LABEL_YET = 65536;

// The first of patterns whose labels of the shown ticks are at most room pixels wide; the last
// one when none fits.
template <typename Shown>
wxString fitting_pattern(wxDC& dc, const std::vector<wxString>& patterns, int room, Shown shown,
                         const std::vector<double>& ticks)
{
    // The order of patterns is the order of preference. Only ticks that shown accepts count, so a
    // wide label outside the plot area does not rule a pattern out; with no shown ticks the first
    // pattern wins.
    for (const wxString& pattern : patterns) {
        bool fits = true;
        for (double v : ticks) {
            if (!shown(v))
                continue;
            wxCoord tw = 0, th = 0;
            dc.GetTextExtent(plot_number_text(pattern, v), &tw, &th);
            if (tw > room) {
                fits = false;
                break;
            }
        }
        if (fits)
            return pattern;
    }
    return patterns.empty() ? wxString() : patterns.back();
}

}  // namespace

PlotYAxisItem::PlotYAxisItem(int position, bool ticks_only, const wxString& title)
    : position(position), ticks_only(ticks_only)
{
    font = *wxSMALL_FONT;
    pen = *wxGREY_PEN;
    label = title;
    kind = PLOT_KIND_AXIS;
}

PlotYAxisItem::PlotYAxisItem() : PlotYAxisItem(PLOT_Y_AXIS_AT_ZERO, true, "y") {}

std::vector<wxString> PlotYAxisItem::label_patterns(double view_min, double view_max, int exponent) const
{
    // A caller's pattern is the sole candidate, so fitting_pattern returns it even when its labels
    // are too wide.
    if (!label_format.empty() && plot_is_number_pattern(label_format))
        return {label_format};
    // The bound further from zero needs the most digits: a view from -5000 to 20 has the magnitude
    // 5000.
    return plot_value_patterns(std::max(std::fabs(view_max), std::fabs(view_min)), exponent);
}

void PlotYAxisItem::draw(wxDC& dc, PlotCanvas& canvas)
{
    if (!visible)
        return;
    dc.SetPen(pen);
    dc.SetFont(font);
    const int w = canvas.client_width, h = canvas.client_height;
    const PlotLimits area = limits(canvas);
    int x = 0;
    switch (position) {
    case PLOT_Y_AXIS_RIGHT:
        x = ignore_margins ? w - EDGE_DISTANCE : w - canvas.margin_right;
        break;
    case PLOT_Y_AXIS_AT_ZERO:
        // No column exists for a zero far outside the view, so nothing is drawn, not even the
        // title.
        if (!canvas.column_of(0.0, x))
            return;
        break;
    case PLOT_Y_AXIS_LEFT:
        x = ignore_margins ? EDGE_DISTANCE : canvas.margin_left;
        break;
    case PLOT_Y_AXIS_LEFT_EDGE:
        x = 0;
        break;
    case PLOT_Y_AXIS_RIGHT_OF_LEFT_EDGE:
        x = 1;
        break;
    default:
        // Any other position means the last column inside the window.
        x = w - 1;
        break;
    }
    int maxw = 0;
    double step = 0;
    int exponent = 0;
    std::vector<double> ticks;
    wxString pattern;
    wxCoord h0 = 0;
    const bool right_of_line = position == PLOT_Y_AXIS_RIGHT || position == PLOT_Y_AXIS_RIGHT_OF_LEFT_EDGE;
    if (plot_tick_step(canvas.scale_y, step, exponent)) {
        // offset_y is the value at the top row, so the bottom edge lies h / scale_y below it: 10 -
        // 400 / 40 = 0. The ticks run upward from there.
        const double first = plot_tick_start(canvas.offset_y - h / canvas.scale_y, step);
        ticks = plot_ticks(first, canvas.offset_y, step);
        // An axis at column 50 with its labels on the left leaves them 46 pixels.
        const int room = (right_of_line ? w - x : x) - TICK_LENGTH;
        pattern =
            fitting_pattern(dc, label_patterns(canvas.view_min_y, canvas.view_max_y, exponent), room, [&](double v) {
                int py = 0;
                return plot_tick_place(canvas, PlotAxisDirection::VERTICAL, area, v, py);
            }, ticks);
        wxCoord w0 = 0;
        // One label's height stands for all of them in the gap test below.
        dc.GetTextExtent(plot_number_text(pattern, first), &w0, &h0);
    }
    PlotTickSpan span{0, w};
    // Marks point left, except one column from the left edge, where there is no room for them.
    if (ticks_only)
        span = position == PLOT_Y_AXIS_RIGHT_OF_LEFT_EDGE ? PlotTickSpan{x, x + TICK_LENGTH}
                                                          : PlotTickSpan{x - TICK_LENGTH, x};
    else if (position == PLOT_Y_AXIS_LEFT && !ignore_margins)
        span = {x - TICK_LENGTH, area.right};
    else if (position == PLOT_Y_AXIS_RIGHT && !ignore_margins)
        span = {area.left, x + TICK_LENGTH};
    int last_top = NO_LABEL_YET;
    plot_draw_axis_lines(dc, canvas, PlotAxisDirection::VERTICAL, x, pen, !ticks_only, area, ticks, span,
                         [&](double v, int py) {
                             const wxString text = plot_number_text(pattern, v);
                             wxCoord tw = 0, th = 0;
                             dc.GetTextExtent(text, &tw, &th);
                             // Labels left out below still count here, so the title may stand
                             // further off than the drawn ones need.
                             maxw = std::max(maxw, static_cast<int>(tw));
                             // Relies on ticks coming from the bottom up. With h0 = 12 and a label
                             // at row 300, last_top is 294; row 270 gives 30 and is skipped, row
                             // 260 gives 40 and is drawn.
                             if (h0 / 2 - py + last_top > LABEL_GAP) {
                                 dc.DrawText(text, right_of_line ? x + TICK_LENGTH : x - tw - TICK_LENGTH,
                                             py - th / 2);
                                 last_top = py - h0 / 2;
                             }
                         });

    wxCoord tw = 0, th = 0;
    dc.GetTextExtent(label, &tw, &th);
    const bool margins = !ignore_margins;
    // Text rotated by 90 degrees runs upward from its starting point, which is why the title's
    // width is added here, not subtracted.
    const int middle = plot_floor_half(tw - area.top + area.bottom);
    switch (position) {
    case PLOT_Y_AXIS_RIGHT:
        if (margins && canvas.margin_right > maxw + 8 + th)
            dc.DrawRotatedText(label, x + maxw + 6, middle, 90);
        else
            dc.DrawText(label, x - tw - 4, 4);
        break;
    case PLOT_Y_AXIS_AT_ZERO:
        dc.DrawText(label, x + 4, 4);
        break;
    case PLOT_Y_AXIS_LEFT:
        // Once rotated, the title takes its height th across the margin: labels 30 wide and th =
        // 12 need a margin above 50 pixels. Otherwise it lies flat at the top, beside the axis.
        if (margins && canvas.margin_left > maxw + 8 + th)
            dc.DrawRotatedText(label, x - th - maxw - 6, middle, 90);
        else
            dc.DrawText(label, x + 4, 4);
        break;
    case PLOT_Y_AXIS_LEFT_EDGE:
        break;
    case PLOT_Y_AXIS_RIGHT_OF_LEFT_EDGE:
        dc.DrawText(label, maxw + 8, 4);
        break;
    default:
        // The labels lie left of the line here, so the title moves left past the widest one.
        dc.DrawText(label, x - tw - maxw - 6, 4);
        break;
    }
}
