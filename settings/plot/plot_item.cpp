/*
 * Gives plot items their default font and pen, an empty drawing routine, and the pixel rectangle
 * that derived items clip to, computed afresh from the canvas's current size and margins.
 */
#include "settings/plot/plot_item.h"

#include "settings/plot/plot_canvas.h"

wxIMPLEMENT_ABSTRACT_CLASS(PlotItem, wxObject);

PlotItem::PlotItem() : font(*wxNORMAL_FONT), pen(*wxBLACK_PEN) {}

void PlotItem::draw(wxDC&, PlotCanvas&) {}

PlotLimits PlotItem::limits(const PlotCanvas& canvas) const
{
    if (ignore_margins)
        return {0, canvas.client_width, 0, canvas.client_height};
    return {canvas.margin_left, canvas.client_width - canvas.margin_right, canvas.margin_top,
            canvas.client_height - canvas.margin_bottom};
}
