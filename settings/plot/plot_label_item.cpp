/*
 * Draws a fixed text whose position is recomputed from the canvas size on each draw, so it follows
 * a resize.
 */
#include "settings/plot/plot_label_item.h"

#include <wx/intl.h>

#include "settings/plot/plot_canvas.h"

wxIMPLEMENT_DYNAMIC_CLASS(PlotLabelItem, PlotItem);

// The initialisers test the parameters, not the members of the same name; 101 for x becomes 5
// rather than being clamped to 100.
PlotLabelItem::PlotLabelItem(unsigned x_percent, unsigned y_percent, const wxString& text)
    : x_percent(x_percent <= 100 ? x_percent : 5), y_percent(y_percent <= 100 ? y_percent : 50)
{
    label = text;
    kind = PLOT_KIND_ANNOTATION;
}

PlotLabelItem::PlotLabelItem() : PlotLabelItem(5, 50, _("Label")) {}

void PlotLabelItem::draw(wxDC& dc, PlotCanvas& canvas)
{
    if (!visible)
        return;
    dc.SetPen(pen);
    dc.SetFont(font);
    // In 64 bits: a wide client times 100 stays far from overflow either way.
    const int64_t width = canvas.client_width - canvas.margin_right - canvas.margin_left;
    const int64_t height = canvas.client_height - canvas.margin_bottom - canvas.margin_top;
    // Multiplying before dividing keeps the fraction: 5 percent of 400 pixels is 2000 / 100 = 20.
    dc.DrawText(label, static_cast<int>(width * x_percent / 100), static_cast<int>(height * y_percent / 100));
}
