#pragma once

#include <wx/brush.h>
#include <wx/event.h>
#include <wx/gdicmn.h>

#include "settings/plot/plot_item.h"

// Where a new rectangle item lies, in pixels.
const wxRect PLOT_RECT_DEFAULT(20, 20, 80, 40);

// A rectangle in pixels that the operator can drag; its position follows the canvas's size.
class PlotRectItem : public PlotItem {
public:
    PlotRectItem();

    bool is_draggable() const override { return true; }
    void draw(wxDC& dc, PlotCanvas& canvas) override;
    virtual void on_hover(PlotCanvas& canvas, wxMouseEvent& event);
    virtual bool hit_test(const wxPoint& point) const;
    // Moves the rectangle by (dx, dy) from where the last drag ended.
    virtual void drag_to(int dx, int dy);
    virtual void end_drag();

    wxRect rect = PLOT_RECT_DEFAULT;
    wxPoint drag_origin{0, 0};
    wxBrush fill_brush;
    wxSize layout_size{1, 1};

private:
    wxDECLARE_DYNAMIC_CLASS(PlotRectItem);
};
