/*
 * Draws a rectangle that can be dragged and that keeps its relative place when the canvas is
 * resized. drag_to places it from drag_origin, which end_drag resets to the current position, both
 * after a drag and after a rescale in draw.
 */
#include "settings/plot/plot_rect_item.h"

#include <cstdint>

#include "settings/plot/plot_canvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(PlotRectItem, PlotItem);

PlotRectItem::PlotRectItem() : fill_brush(*wxTRANSPARENT_BRUSH)
{
    kind = PLOT_KIND_ANNOTATION;
}

void PlotRectItem::on_hover(PlotCanvas&, wxMouseEvent&) {}

bool PlotRectItem::hit_test(const wxPoint& point) const
{
    return rect.Contains(point);
}

void PlotRectItem::drag_to(int dx, int dy)
{
    rect.x = drag_origin.x + dx;
    rect.y = drag_origin.y + dy;
}

void PlotRectItem::end_drag()
{
    drag_origin = rect.GetPosition();
}

void PlotRectItem::draw(wxDC& dc, PlotCanvas& canvas)
{
    if (!visible)
        return;
    const int width = canvas.client_width != 0 ? canvas.client_width : 1;
    const int height = canvas.client_height != 0 ? canvas.client_height : 1;
    // The first draw normally just records the size, because layout_size starts at 1 by 1. Later,
    // x = 20 in a client grown from 400 to 800 becomes 40.
    if (layout_size != wxSize(width, height)) {
        // In 64 bits: a far-dragged rectangle times a wide client would overflow an int.
        if (layout_size.x > 1)
            rect.x = static_cast<int>(int64_t{rect.x} * width / layout_size.x);
        if (layout_size.y > 1)
            rect.y = static_cast<int>(int64_t{rect.y} * height / layout_size.y);
        // The next drag starts from the new place, whichever coordinate moved.
        end_drag();
        layout_size = wxSize(width, height);
    }
    dc.SetPen(pen);
    dc.SetBrush(fill_brush);
    dc.DrawRectangle(rect);
}
