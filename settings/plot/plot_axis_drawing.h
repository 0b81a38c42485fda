#pragma once

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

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
