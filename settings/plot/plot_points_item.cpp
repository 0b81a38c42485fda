#include "settings/plot/plot_points_item.h"

#include <algorithm>

#include <wx/graphics.h>

#include "settings/plot/plot_canvas.h"
#include "settings/plot/plot_polyline.h"

wxIMPLEMENT_ABSTRACT_CLASS(PlotPointsItem, PlotItem);

namespace {

constexpr int LABEL_GAP = 8;

// The pixel of a data point; false when it lies outside the int range or is not finite.
bool pixel_of(const PlotView& view, double x, double y, int& px, int& py)
{
    return view.column_of(x, px) && view.row_of(y, py);
}

}  // namespace

PlotPointsItem::PlotPointsItem(int label_corner, const wxString& label) : label_corner(label_corner)
{
    this->label = label;
    kind = PLOT_KIND_POINTS;
}

void PlotPointsItem::grow_drawn_box(int x, int y)
{
    drawn_right = std::max(drawn_right, x);
    drawn_left = std::min(drawn_left, x);
    drawn_bottom = std::max(drawn_bottom, y);
    drawn_top = std::min(drawn_top, y);
}

void PlotPointsItem::draw(wxDC& dc, PlotCanvas& canvas)
{
    if (!visible)
        return;
    dc.SetPen(pen);
    drawn_any = false;
    rewind();
    double x = 0, y = 0;
    int px = 0, py = 0;
    if (next_point(x, y) && pixel_of(canvas, x, y, px, py)) {
        drawn_right = drawn_left = px;
        drawn_bottom = drawn_top = py;
        drawn_any = true;
    }
    rewind();
    const PlotLimits area = limits(canvas);
    if (connect_points)
        draw_lines(dc, canvas, area);
    else
        draw_dots(dc, canvas, area);
    if (!label.empty() && show_label && drawn_any)
        draw_label(dc, canvas);
}

void PlotPointsItem::draw_lines(wxDC& dc, const PlotCanvas& canvas, const PlotLimits& area)
{
    PlotPolyline line;
    bool have_previous = false;
    int x0 = 0, y0 = 0;
    double x = 0, y = 0;
    while (next_point(x, y)) {
        int x1 = 0, y1 = 0;
        // A point that has no pixel breaks the line: neither segment next to it is drawn.
        if (!pixel_of(canvas, x, y, x1, y1)) {
            have_previous = false;
            continue;
        }
        if (!have_previous)
            x0 = x1, y0 = y1;
        PlotSegment segment{x0, y0, x1, y1};
        if (plot_clip_segment(segment, area)) {
            const wxPoint to(static_cast<int>(segment.x1), static_cast<int>(segment.y1));
            line.add(wxPoint(static_cast<int>(segment.x0), static_cast<int>(segment.y0)), to);
            grow_drawn_box(to.x, to.y);
            drawn_any = true;
        }
        // The next segment starts at this point itself, not at its clipped end.
        x0 = x1, y0 = y1;
        have_previous = true;
    }
    line.finish();
    draw_polyline(dc, line, area);
}

void PlotPointsItem::draw_polyline(wxDC& dc, const PlotPolyline& line, const PlotLimits& area)
{
    // More vertices than columns: the curve is a dense band where smoothed edges and round joins
    // and caps cannot be seen, but would cost most of the drawing time. Square caps close the
    // joints between the pieces.
    wxGraphicsContext* context = dc.GetGraphicsContext();
    const bool dense = line.vertex_count() > static_cast<size_t>(std::max(area.right - area.left, 1));
    const wxAntialiasMode antialias = context != nullptr ? context->GetAntialiasMode() : wxANTIALIAS_DEFAULT;
    if (dense) {
        wxPen plain(pen);
        plain.SetJoin(wxJOIN_BEVEL);
        plain.SetCap(wxCAP_PROJECTING);
        dc.SetPen(plain);
        if (context != nullptr)
            context->SetAntialiasMode(wxANTIALIAS_NONE);
    }
    line.for_each_piece([&dc](int count, const wxPoint* points) { dc.DrawLines(count, points); });
    if (dense) {
        dc.SetPen(pen);
        if (context != nullptr)
            context->SetAntialiasMode(antialias);
    }
}

void PlotPointsItem::draw_dots(wxDC& dc, const PlotCanvas& canvas, const PlotLimits& area)
{
    const int width = pen.IsOk() ? pen.GetWidth() : 1;
    // Points outside the client area are invisible anyway, and far-off pixels are more than the
    // drawing library's fixed-point coordinates can take; a wide dot at the edge still shows.
    const PlotLimits shown = ignore_margins ? PlotLimits{-width, canvas.client_width + width, -width,
                                                         canvas.client_height + width}
                                            : area;
    double x = 0, y = 0;
    while (next_point(x, y)) {
        int px = 0, py = 0;
        if (!pixel_of(canvas, x, y, px, py) || px < shown.left || px > shown.right || py < shown.top ||
            py > shown.bottom)
            continue;
        if (width > 1)
            dc.DrawLine(px, py, px, py);
        else
            dc.DrawPoint(px, py);
        grow_drawn_box(px, py);
        drawn_any = true;
    }
}

void PlotPointsItem::draw_label(wxDC& dc, const PlotCanvas& canvas)
{
    dc.SetFont(font);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(label, &w, &h);
    // The plot area, whatever the item's own limits: the axes write their labels in the margins.
    const PlotLimits area{canvas.margin_left, canvas.client_width - canvas.margin_right, canvas.margin_top,
                          canvas.client_height - canvas.margin_bottom};
    const PlotTextOrigin at = plot_label_origin(label_corner, {drawn_left, drawn_right, drawn_top, drawn_bottom},
                                                static_cast<int>(w), static_cast<int>(h), LABEL_GAP, area);
    dc.DrawText(label, at.x, at.y);
}
