#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <deque>
#include <memory>

#include "settings/plot/plot_item.h"
#include "settings/plot/plot_view.h"

// Ids of the canvas's popup menu.
enum {
    PLOT_MENU_FIT = 2000,
    PLOT_MENU_ZOOM_IN = 2001,
    PLOT_MENU_ZOOM_OUT = 2002,
    PLOT_MENU_CENTRE = 2003,
    PLOT_MENU_EQUAL_SCALE = 2004,
    PLOT_MENU_INFO = 2005,
};

// Each zoom step multiplies or divides both scales by this.
constexpr double PLOT_ZOOM_FACTOR = 1.5;

// A window that draws plot items over a view of data coordinates (PlotView) and lets the
// operator move that view: drag with the right button to pan, drag with the left one to zoom to
// a rectangle or to move a draggable item, the wheel to scroll (with Ctrl: to zoom), and a popup
// menu on the right button. Everything is drawn in the paint handler.
class PlotCanvas : public wxWindow, public PlotView {
public:
    // Only for the class registry: creates no window.
    PlotCanvas();
    explicit PlotCanvas(wxWindow* parent);
    ~PlotCanvas() override;

    void plot_canvas_set_margins(int top, int right, int bottom, int left);
    void plot_canvas_set_colours(const wxColour& background, const wxColour& foreground, const wxColour& axis);
    // Takes ownership; false (nothing changes) for a null item or one already on the canvas,
    // which would then have two owners.
    bool plot_canvas_add_item(PlotItem* item);
    // Takes the item off the list without deleting it: the caller owns it again. False when it
    // is not there.
    bool plot_canvas_remove_item(PlotItem* item);
    void plot_canvas_delete_items();
    // The first draggable item, visible or not, that contains the point; null when none does.
    PlotItem* plot_canvas_item_at(const wxPoint& point) const;
    // Without an explicit size the client size is taken and the canvas repaints.
    void plot_canvas_set_view_range(double x0, double x1, double y0, double y1, const wxSize& size = wxDefaultSize);
    // The default position stands for the middle of the plot area.
    void plot_canvas_zoom_in_at(const wxPoint& point = wxDefaultPosition);
    void plot_canvas_zoom_out_at(const wxPoint& point = wxDefaultPosition);
    void plot_canvas_zoom_to_rect(int x0, int y0, int x1, int y1);
    void plot_canvas_refresh_view();
    // The bounds over the items that report a data range; false (bounds kept) when none does.
    virtual bool plot_canvas_compute_data_bounds();
    // Fits the view to the data bounds.
    void Fit() override;

    // What the About entry tells the operator: the mouse actions the canvas takes now.
    wxString plot_canvas_info_text() const;

    // Paints the background and every item into dc at the canvas's client size: what the paint
    // handler shows.
    void plot_canvas_draw(wxDC& dc);

    std::deque<std::unique_ptr<PlotItem>> items;
    wxMenu popup_menu;
    wxColour background_colour = *wxWHITE;
    wxColour foreground_colour = *wxBLACK;
    wxColour axis_colour;
    wxPoint menu_point;
    int buffer_width = 0, buffer_height = 0;
    wxMemoryDC buffer_dc;
    std::unique_ptr<wxBitmap> buffer_bitmap;
    bool double_buffered = false;
    bool interactive = true;
    bool panned = false;
    wxPoint last_mouse;
    wxPoint press_point;
    bool scrollbars_enabled = false;
    PlotItem* grabbed_item = nullptr;

private:
    void plot_canvas_on_paint(wxPaintEvent& event);
    void plot_canvas_on_size(wxSizeEvent& event);
    void plot_canvas_on_scroll_thumb_track(wxScrollWinEvent& event);
    void plot_canvas_on_scroll_page_up(wxScrollWinEvent& event);
    void plot_canvas_on_scroll_page_down(wxScrollWinEvent& event);
    void plot_canvas_on_scroll_line_up(wxScrollWinEvent& event);
    void plot_canvas_on_scroll_line_down(wxScrollWinEvent& event);
    void plot_canvas_on_scroll_top(wxScrollWinEvent& event);
    void plot_canvas_on_scroll_bottom(wxScrollWinEvent& event);
    void plot_canvas_on_button_up(wxMouseEvent& event);
    void plot_canvas_on_right_down(wxMouseEvent& event);
    void plot_canvas_on_mouse_wheel(wxMouseEvent& event);
    void plot_canvas_on_motion(wxMouseEvent& event);
    void plot_canvas_on_left_down(wxMouseEvent& event);
    void plot_canvas_on_left_up(wxMouseEvent& event);
    void plot_canvas_centre_on_point(wxCommandEvent& event);
    void plot_canvas_on_menu_fit(wxCommandEvent& event);
    void plot_canvas_on_menu_zoom_in(wxCommandEvent& event);
    void plot_canvas_on_menu_zoom_out(wxCommandEvent& event);
    void plot_canvas_on_menu_equal_scale(wxCommandEvent& event);
    void plot_canvas_on_menu_info(wxCommandEvent& event);

    void build_popup_menu();
    std::deque<std::unique_ptr<PlotItem>>::iterator find_item(const PlotItem* item);
    void zoom_by(const wxPoint& point, double factor);
    // Sets the offset of the scrollbar's orientation from the scroll position p.
    void scroll_to(int orientation, int p);
    void update_scrollbars();

    // The left button went down on this canvas and has not come up: only then does a release zoom.
    bool left_pressed = false;
    // The far corner of the zoom rectangle while the left button drags over no item.
    bool zoom_rect_shown = false;
    wxPoint zoom_rect_end;
    // Wheel rotation not yet used for a zoom step (smooth wheels send parts of a step).
    int zoom_rotation = 0;

    wxDECLARE_DYNAMIC_CLASS(PlotCanvas);
    wxDECLARE_EVENT_TABLE();
};
