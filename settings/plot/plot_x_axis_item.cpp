/*
 * Draws a horizontal axis with its line, tick marks or grid lines, labels and title. draw finds
 * the row from position and takes the tick step and label pattern from the horizontal scale. It
 * then handles the ticks twice: first to draw the lines and measure the labels, then to draw
 * labels spaced by the widest one. The title comes last because its place depends on the label
 * height. tick_label needs a pattern that label_pattern made under the same label_mode, since the
 * mode decides how many numbers the format receives.
 */
#include "settings/plot/plot_x_axis_item.h"

#include <algorithm>
#include <cmath>

#include "settings/plot/plot_axis_drawing.h"
#include "settings/plot/plot_canvas.h"
#include "settings/plot/plot_ticks.h"

wxIMPLEMENT_DYNAMIC_CLASS(PlotXAxisItem, PlotItem);

namespace {

// Rows between the window's edge and a top or bottom axis when the margins are ignored.
constexpr int EDGE_DISTANCE = 40;
constexpr int TICK_LENGTH = 4;

}  // namespace

PlotXAxisItem::PlotXAxisItem(int position, bool ticks_only, int label_mode, const wxString& title)
    : position(position), ticks_only(ticks_only), label_mode(label_mode)
{
    font = *wxSMALL_FONT;
    pen = *wxGREY_PEN;
    label = title;
    kind = PLOT_KIND_AXIS;
}

// The wxWidgets dynamic class macro creates objects through a constructor without arguments.
PlotXAxisItem::PlotXAxisItem() : PlotXAxisItem(PLOT_X_AXIS_AT_ZERO, true, PLOT_LABELS_NUMBERS, "x") {}

PlotTickPattern PlotXAxisItem::label_pattern(int exponent, double x_right) const
{
    const int precision = plot_label_precision(exponent);
    switch (label_mode) {
    case PLOT_LABELS_NUMBERS:
        if (!label_format.empty() && plot_is_number_pattern(label_format))
            return {label_format};
        return {plot_fixed_pattern(exponent)};
    case PLOT_LABELS_DURATIONS:
        // The right edge decides for the whole axis, so its labels share one form: 1800 s reads as
        // minutes and seconds, 3600 s already as hours.
        if (x_right / 60.0 < PLOT_MINUTES_LIMIT)
            return {plot_minutes_pattern(exponent), false, precision};
        return {plot_hours_pattern(exponent), true, precision};
    case PLOT_LABELS_HOURS:
        return {plot_hours_pattern(exponent), true, precision};
    case PLOT_LABELS_DATES:
        return {PLOT_DATE_PATTERN};
    case PLOT_LABELS_DATE_TIMES:
        return {PLOT_DATE_TIME_PATTERN};
    default:
        // An unknown mode gets an empty pattern, and tick_label returns empty text for it, so the
        // axis has no tick labels.
        return {};
    }
}

wxString PlotXAxisItem::tick_label(const PlotTickPattern& pattern, double v) const
{
    switch (label_mode) {
    case PLOT_LABELS_NUMBERS:
        return plot_number_text(pattern.format, v);
    case PLOT_LABELS_DURATIONS:
    case PLOT_LABELS_HOURS: {
        // Rounded to the shown places first, so that no part rounds up to 60 on its own.
        const double unit = std::pow(10.0, pattern.precision);
        // With one decimal place, 59.96 becomes 60.0 and reads 1:00.0, not 0:60.0. A value whose
        // product is too large for a double stays unrounded.
        const double rounded = std::isfinite(v * unit) ? std::round(v * unit) / unit : v;
        if (pattern.hours) {
            PlotDuration d = plot_hours_parts(rounded);
            // plot_hours_parts cuts the seconds to whole ones, so the fraction has to come from
            // the minutes form; the hours, minutes and sign stay.
            if (pattern.precision > 0)
                d.seconds = plot_minutes_parts(rounded).seconds;  // with their fraction
            return wxString::Format(pattern.format, d.hours, d.minutes, d.seconds);
        }
        const PlotDuration d = plot_minutes_parts(rounded);
        return wxString::Format(pattern.format, d.minutes, d.seconds);
    }
    case PLOT_LABELS_DATES:
    case PLOT_LABELS_DATE_TIMES:
        return plot_date_text(v, label_mode == PLOT_LABELS_DATE_TIMES);
    default:
        return wxString();
    }
}

void PlotXAxisItem::draw(wxDC& dc, PlotCanvas& canvas)
{
    if (!visible)
        return;
    dc.SetPen(pen);
    dc.SetFont(font);
    const int w = canvas.client_width, h = canvas.client_height;
    const PlotLimits area = limits(canvas);
    int y = 0;
    switch (position) {
    case PLOT_X_AXIS_TOP:
        y = ignore_margins ? EDGE_DISTANCE : canvas.margin_top;
        break;
    case PLOT_X_AXIS_AT_ZERO:
        // Zero far outside the view has no row: there is no axis to draw.
        if (!canvas.row_of(0.0, y))
            return;
        break;
    case PLOT_X_AXIS_BOTTOM:
        y = ignore_margins ? h - EDGE_DISTANCE : h - canvas.margin_bottom;
        break;
    case PLOT_X_AXIS_TOP_EDGE:
        y = 0;
        break;
    case PLOT_X_AXIS_BOTTOM_EDGE:
        // The last row inside the window; row h would already lie outside it.
        y = h - 1;
        break;
    default:
        // Takes in PLOT_X_AXIS_BELOW_TOP_EDGE and any unknown position.
        y = 1;
        break;
    }
    int maxw = 0, maxh = 0;
    double step = 0;
    int exponent = 0;
    const bool has_ticks = plot_tick_step(canvas.scale_x, step, exponent);
    const double x_right = w / canvas.scale_x + canvas.offset_x;
    const PlotTickPattern pattern = has_ticks ? label_pattern(exponent, x_right) : PlotTickPattern();
    // Starting at or below the left edge ensures that the first tick in view is not missed.
    const double first = has_ticks ? plot_tick_start(canvas.offset_x, step) : 0.0;
    // The rows a tick line covers. Grid lines run the full height, or, from an axis placed at a
    // margin, across the plot area and TICK_LENGTH pixels beyond the axis.
    PlotTickSpan span{0, h};
    // Marks point down, except at the bottom edge, where they would leave the window.
    if (ticks_only)
        span = {y, position == PLOT_X_AXIS_BOTTOM_EDGE ? y - TICK_LENGTH : y + TICK_LENGTH};
    else if (position == PLOT_X_AXIS_BOTTOM && !ignore_margins)
        span = {y + TICK_LENGTH, area.top};
    else if (position == PLOT_X_AXIS_TOP && !ignore_margins)
        span = {y - TICK_LENGTH, area.bottom};
    // The callback measures labels without drawing them: their spacing needs the final maxw.
    plot_draw_axis_lines(dc, canvas, PlotAxisDirection::HORIZONTAL, y, pen, !ticks_only, area,
                         has_ticks ? plot_ticks(first, x_right, step) : std::vector<double>(), span,
                         [&](double v, int) {
                             wxCoord tw = 0, th = 0;
                             dc.GetTextExtent(tick_label(pattern, v), &tw, &th);
                             maxw = std::max(maxw, static_cast<int>(tw));
                             maxh = std::max(maxh, static_cast<int>(th));
                         });
    if (has_ticks) {
        // The labels start at the same first tick as the marks and skip whole steps, so they stay
        // on marks. With first 10, step 10 and a label step of 40 they stand at 10, 50 and 90.
        const double label_step = plot_label_step(maxw, canvas.scale_x, step);
        const bool above = position == PLOT_X_AXIS_TOP || position == PLOT_X_AXIS_BOTTOM_EDGE;
        for (double v : plot_ticks(first, x_right, label_step)) {
            int px = 0;
            if (!plot_tick_place(canvas, PlotAxisDirection::HORIZONTAL, area, v, px))
                continue;
            const wxString text = tick_label(pattern, v);
            wxCoord tw = 0, th = 0;
            dc.GetTextExtent(text, &tw, &th);
            // A label cut by the window's edge reads as another value: it is left out.
            const int left = px - tw / 2;
            if (left < 0 || left + tw > w)
                continue;
            dc.DrawText(text, left, above ? y - th - TICK_LENGTH : y + TICK_LENGTH);
        }
    }

    wxCoord tw = 0, th = 0;
    dc.GetTextExtent(label, &tw, &th);
    const bool margins = !ignore_margins;
    switch (position) {
    case PLOT_X_AXIS_TOP:
        // The title goes into the margin only if it fits beyond the labels: with both heights 12,
        // the margin must exceed 32 pixels. Otherwise it moves inside the plot, near the right
        // edge.
        if (margins && canvas.margin_top > maxh + 8 + th)
            dc.DrawText(label, plot_floor_half(area.right - tw - area.left), y - th - maxh - 6);
        else
            dc.DrawText(label, w - tw - 4, y + 4);
        break;
    case PLOT_X_AXIS_AT_ZERO:
        dc.DrawText(label, w - tw - 4, y - th - 4);
        break;
    case PLOT_X_AXIS_BOTTOM:
        if (margins && canvas.margin_bottom > maxh + 8 + th)
            dc.DrawText(label, plot_floor_half(area.right - tw - area.left), y + maxh + 6);
        else
            dc.DrawText(label, w - tw - 4, y - th - 4);
        break;
    case PLOT_X_AXIS_TOP_EDGE:
        break;
    case PLOT_X_AXIS_BOTTOM_EDGE:
        // Labels stand above the line here, so the title must clear their height as well.
        dc.DrawText(label, w - tw - 4, y - th - maxh - 8);
        break;
    default:
        dc.DrawText(label, w - tw - 4, y + maxh + 6);
        break;
    }
}
