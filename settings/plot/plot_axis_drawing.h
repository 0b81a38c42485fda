#pragma once

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <vector>

#include "settings/plot/plot_clip.h"
#include "settings/plot/plot_view.h"

// What both axes share while drawing.

// Halving toward minus infinity, as the centred titles are placed.
inline int plot_floor_half(int value)
{
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

// Selects the item's pen for tick marks, or a dotted copy of it for grid lines, until destroyed.
// The lines run along the pixel grid, so they are drawn without antialiasing: they look the same,
// and dotted lines draw several times faster.
class PlotTickPen {
public:
    PlotTickPen(wxDC& dc, const wxPen& pen, bool grid_lines) : dc(dc), pen(pen), context(dc.GetGraphicsContext())
    {
        if (context != nullptr) {
            antialias = context->GetAntialiasMode();
            context->SetAntialiasMode(wxANTIALIAS_NONE);
        }
        if (!grid_lines)
            return;
        wxPen dotted(pen);
        dotted.SetStyle(wxPENSTYLE_DOT);
        dc.SetPen(dotted);
    }
    ~PlotTickPen()
    {
        dc.SetPen(pen);
        if (context != nullptr)
            context->SetAntialiasMode(antialias);
    }
    PlotTickPen(const PlotTickPen&) = delete;
    PlotTickPen& operator=(const PlotTickPen&) = delete;

private:
    wxDC& dc;
    const wxPen& pen;
    wxGraphicsContext* context;
    wxAntialiasMode antialias = wxANTIALIAS_DEFAULT;
};

// Which way an axis runs: a horizontal axis places its ticks by column, a vertical one by row.
enum class PlotAxisDirection { HORIZONTAL, VERTICAL };

// The pixel along the axis where the tick value v lies; false when it lies outside area.
inline bool plot_tick_place(const PlotView& view, PlotAxisDirection direction, const PlotLimits& area, double v,
                            int& along)
{
    if (direction == PlotAxisDirection::HORIZONTAL)
        return view.column_of(v, along) && along >= area.left && along <= area.right;
    return view.row_of(v, along) && along >= area.top && along <= area.bottom;
}

// The pixels across the axis a tick mark or grid line runs between.
struct PlotTickSpan {
    int from, to;
};

// The line of an axis at across, and a tick mark (or, with grid_lines, a dotted grid line) over span
// at every one of ticks that area shows; each_tick(v, along) follows each of them with the tick pen
// still selected.
template <typename EachTick>
void plot_draw_axis_lines(wxDC& dc, const PlotView& view, PlotAxisDirection direction, int across,
                          const wxPen& pen, bool grid_lines, const PlotLimits& area,
                          const std::vector<double>& ticks, PlotTickSpan span, EachTick each_tick)
{
    const bool horizontal = direction == PlotAxisDirection::HORIZONTAL;
    if (horizontal)
        dc.DrawLine(0, across, view.client_width, across);
    else
        dc.DrawLine(across, 0, across, view.client_height);
    if (ticks.empty())
        return;
    const PlotTickPen tick_pen(dc, pen, grid_lines);
    for (double v : ticks) {
        int along = 0;
        if (!plot_tick_place(view, direction, area, v, along))
            continue;
        if (horizontal)
            dc.DrawLine(along, span.from, along, span.to);
        else
            dc.DrawLine(span.from, along, span.to, along);
        each_tick(v, along);
    }
}
