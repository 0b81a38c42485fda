#pragma once

#include "settings/plot/plot_item.h"

// A curve of points in data units, given one by one by the derived class: joined by lines cut to
// the limits, or drawn as dots; its label goes next to one corner of the pixels drawn.
class PlotPolyline;

class PlotPointsItem : public PlotItem {
public:
    PlotPointsItem(int label_corner, const wxString& label);

    void draw(wxDC& dc, PlotCanvas& canvas) override;
    // Restarts the walk over the points.
    virtual void rewind() = 0;
    // The next point in data units; false when none is left.
    virtual bool next_point(double& x, double& y) = 0;

    // 0 below right, 1 below left, 2 above left, 3 above right of the pixels drawn (two low bits).
    int label_corner = 0;
    int drawn_right = 0, drawn_left = 0, drawn_bottom = 0, drawn_top = 0;

private:
    void draw_lines(wxDC& dc, const PlotCanvas& canvas, const PlotLimits& limits);
    void draw_polyline(wxDC& dc, const PlotPolyline& line, const PlotLimits& limits);
    void draw_dots(wxDC& dc, const PlotCanvas& canvas, const PlotLimits& limits);
    void draw_label(wxDC& dc, const PlotCanvas& canvas);
    void grow_drawn_box(int x, int y);

    bool drawn_any = false;

    wxDECLARE_ABSTRACT_CLASS(PlotPointsItem);
};
