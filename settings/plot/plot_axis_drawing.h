#pragma once

#include <wx/dc.h>
#include <wx/pen.h>

// What both axes share while drawing.

// Halving toward minus infinity, as the centred titles are placed.
inline int plot_floor_half(int value)
{
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

// Selects the item's pen for tick marks, or a dotted copy of it for grid lines, until destroyed.
class PlotTickPen {
public:
    PlotTickPen(wxDC& dc, const wxPen& pen, bool grid_lines) : dc(dc), pen(pen)
    {
        if (!grid_lines)
            return;
        wxPen dotted(pen);
        dotted.SetStyle(wxPENSTYLE_DOT);
        dc.SetPen(dotted);
    }
    ~PlotTickPen() { dc.SetPen(pen); }

private:
    wxDC& dc;
    const wxPen& pen;
};
