/*
 * Shows plot items in a window and lets the user move and zoom the view by mouse, wheel,
 * scrollbars and popup menu. The canvas owns its items and is itself the view they draw through,
 * with an offset and a scale for each axis. Handlers change that view and then call
 * plot_canvas_refresh_view, which works out the data bounds again and asks for a repaint; the
 * paint handler draws all items anew, normally into a bitmap first. A left press, the moves after
 * it and the release share press_point, left_pressed and grabbed_item, so these have to be set and
 * cleared together.
 */
#include "settings/plot/plot_canvas.h"

#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/toolkit/message_box.h"
#include "settings/plot/plot_rect_item.h"

wxIMPLEMENT_DYNAMIC_CLASS(PlotCanvas, wxWindow);

wxBEGIN_EVENT_TABLE(PlotCanvas, wxWindow)
    EVT_PAINT(PlotCanvas::plot_canvas_on_paint)
    EVT_SIZE(PlotCanvas::plot_canvas_on_size)
    EVT_SCROLLWIN_THUMBTRACK(PlotCanvas::plot_canvas_on_scroll_thumb_track)
    EVT_SCROLLWIN_PAGEUP(PlotCanvas::plot_canvas_on_scroll_page_up)
    EVT_SCROLLWIN_PAGEDOWN(PlotCanvas::plot_canvas_on_scroll_page_down)
    EVT_SCROLLWIN_LINEUP(PlotCanvas::plot_canvas_on_scroll_line_up)
    EVT_SCROLLWIN_LINEDOWN(PlotCanvas::plot_canvas_on_scroll_line_down)
    EVT_SCROLLWIN_TOP(PlotCanvas::plot_canvas_on_scroll_top)
    EVT_SCROLLWIN_BOTTOM(PlotCanvas::plot_canvas_on_scroll_bottom)
    EVT_MIDDLE_UP(PlotCanvas::plot_canvas_on_button_up)
    EVT_RIGHT_DOWN(PlotCanvas::plot_canvas_on_right_down)
    EVT_RIGHT_UP(PlotCanvas::plot_canvas_on_button_up)
    EVT_MOUSEWHEEL(PlotCanvas::plot_canvas_on_mouse_wheel)
    EVT_MOTION(PlotCanvas::plot_canvas_on_motion)
    EVT_LEFT_DOWN(PlotCanvas::plot_canvas_on_left_down)
    EVT_LEFT_UP(PlotCanvas::plot_canvas_on_left_up)
    EVT_MENU(PLOT_MENU_CENTRE, PlotCanvas::plot_canvas_centre_on_point)
    EVT_MENU(PLOT_MENU_FIT, PlotCanvas::plot_canvas_on_menu_fit)
    EVT_MENU(PLOT_MENU_ZOOM_IN, PlotCanvas::plot_canvas_on_menu_zoom_in)
    EVT_MENU(PLOT_MENU_ZOOM_OUT, PlotCanvas::plot_canvas_on_menu_zoom_out)
    EVT_MENU(PLOT_MENU_EQUAL_SCALE, PlotCanvas::plot_canvas_on_menu_equal_scale)
    EVT_MENU(PLOT_MENU_INFO, PlotCanvas::plot_canvas_on_menu_info)
wxEND_EVENT_TABLE()

namespace {

const char* const CANVAS_NAME = "plotarea";
constexpr int MIN_SIZE = 128;
// In pixels, as are all scrollbar positions here.
constexpr int SCROLL_LINE = 10;
constexpr int MAX_WHEEL_STEPS = 8;

// A scrollbar value: cut toward zero and kept within what a scrollbar takes.
int scroll_value(double value)
{
    // Written as a negated test so that a NaN, which fails every comparison, also gives 0.
    // Examples: 12.9 gives 12, -3 gives 0 and 5e9 gives 2147483647. Casting a double too large for
    // int would be undefined.
    if (!(value > 0))
        return 0;
    return value < std::numeric_limits<int>::max() ? static_cast<int>(value) : std::numeric_limits<int>::max();
}

}  // namespace

// Needed by the dynamic class macro. It creates no window and fills no menu; the constructor with
// a parent does both.
PlotCanvas::PlotCanvas() = default;

PlotCanvas::PlotCanvas(wxWindow* parent)
{
    // The paint handler covers every pixel, so nothing is erased before it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, CANVAS_NAME);
    build_popup_menu();
    SetBackgroundColour(*wxWHITE);
    SetSizeHints(MIN_SIZE, MIN_SIZE);
    plot_canvas_refresh_view();
}

PlotCanvas::~PlotCanvas()
{
    plot_canvas_delete_items();
    // A bitmap must not be destroyed while a DC still has it selected, so it is taken out before
    // the members go.
    buffer_dc.SelectObject(wxNullBitmap);
}

void PlotCanvas::build_popup_menu()
{
    popup_menu.Append(PLOT_MENU_CENTRE, _("&Centre here"), _("Moves the view so that this point lies in the middle"));
    popup_menu.Append(PLOT_MENU_FIT, _("&Fit to data"), _("Shows all of the data"));
    popup_menu.Append(PLOT_MENU_ZOOM_IN, _("Zoom &in"), _("Enlarges the view around this point"));
    popup_menu.Append(PLOT_MENU_ZOOM_OUT, _("Zoom &out"), _("Shows more of the plot around its middle"));
    popup_menu.AppendCheckItem(PLOT_MENU_EQUAL_SCALE, _("&Equal scales"), _("Uses one scale for both axes"));
    popup_menu.Append(PLOT_MENU_INFO, _("&About the plot..."), _("How to move and zoom the plot"));
}

// Only stores the values. They show after the next repaint, so a caller that changes them on a
// visible plot has to refresh it.
void PlotCanvas::plot_canvas_set_margins(int top, int right, int bottom, int left)
{
    margin_top = top, margin_right = right, margin_bottom = bottom, margin_left = left;
}

void PlotCanvas::plot_canvas_set_colours(const wxColour& background, const wxColour& foreground, const wxColour& axis)
{
    SetBackgroundColour(background);
    SetForegroundColour(foreground);
    background_colour = background, foreground_colour = foreground, axis_colour = axis;
    // Recolours the items present now. Items added later keep the pen they come with, and kinds
    // other than axes and annotations are not touched.
    for (const auto& item : items) {
        if (item->kind == PLOT_KIND_AXIS)
            item->pen.SetColour(axis_colour);
        else if (item->kind == PLOT_KIND_ANNOTATION)
            item->pen.SetColour(foreground_colour);
    }
}

// On true the canvas owns the item and will delete it; on false the caller still does. A null is
// refused, and so is an item already held, since two owners would delete it twice.
bool PlotCanvas::plot_canvas_add_item(PlotItem* item)
{
    if (item == nullptr || find_item(item) != items.end())
        return false;
    items.emplace_back(item);
    plot_canvas_refresh_view();
    return true;
}

bool PlotCanvas::plot_canvas_remove_item(PlotItem* item)
{
    const auto found = find_item(item);
    if (found == items.end())
        return false;
    // Without the release, erasing the entry would delete the item the caller is about to get
    // back.
    found->release();  // the caller owns it again
    items.erase(found);
    // A drag in progress would otherwise go on using an item that the caller may delete.
    if (grabbed_item == item)
        grabbed_item = nullptr;
    plot_canvas_refresh_view();
    return true;
}

std::deque<std::unique_ptr<PlotItem>>::iterator PlotCanvas::find_item(const PlotItem* item)
{
    return std::find_if(items.begin(), items.end(), [item](const auto& owned) { return owned.get() == item; });
}

void PlotCanvas::plot_canvas_delete_items()
{
    // Cleared first, so that it never points at a deleted item. No repaint is requested here,
    // which lets the destructor use this method too.
    grabbed_item = nullptr;
    while (!items.empty())
        items.pop_front();
}

// Searches in the order of adding, so of two overlapping rectangles the one added first is
// returned. The pointer stays owned by the canvas.
PlotItem* PlotCanvas::plot_canvas_item_at(const wxPoint& point) const
{
    for (const auto& item : items) {
        // A checked cast: most items are not rectangles.
        const auto* rect_item = dynamic_cast<const PlotRectItem*>(item.get());
        if (item->is_draggable() && rect_item != nullptr && rect_item->hit_test(point))
            return item.get();
    }
    return nullptr;
}

// Without a size the range is fitted to the window and the plot repainted. With one, the scale is
// worked out for that size and the window is left as it is, so the caller decides when to draw.
void PlotCanvas::plot_canvas_set_view_range(double x0, double x1, double y0, double y1, const wxSize& size)
{
    const bool explicit_size = size != wxDefaultSize;
    const wxSize client = explicit_size ? size : GetClientSize();
    set_view_range(x0, x1, y0, y1, client.x, client.y);
    if (!explicit_size)
        plot_canvas_refresh_view();
}

void PlotCanvas::zoom_by(const wxPoint& point, double factor)
{
    wxPoint at = point;
    // The default position stands for the middle of the plot. The window size is read again first,
    // because the stored one may date from the last paint.
    if (point == wxDefaultPosition) {
        const wxSize client = GetClientSize();
        client_width = client.x, client_height = client.y;
        at = wxPoint(plot_centre_x(), plot_centre_y());
    }
    zoom_at(at.x, at.y, factor);
    plot_canvas_refresh_view();
}

void PlotCanvas::plot_canvas_zoom_in_at(const wxPoint& point)
{
    zoom_by(point, PLOT_ZOOM_FACTOR);
}

void PlotCanvas::plot_canvas_zoom_out_at(const wxPoint& point)
{
    // The reciprocal makes one step out cancel one step in, apart from rounding.
    zoom_by(point, 1.0 / PLOT_ZOOM_FACTOR);
}

void PlotCanvas::plot_canvas_zoom_to_rect(int x0, int y0, int x1, int y1)
{
    // All four corners are converted before the range is set, since setting it changes the scale
    // and offset these conversions use. Sorting them lets the user drag in any direction, and is
    // needed for y in any case because rows count downward while y grows upward.
    const double ax = x_at(x0), bx = x_at(x1), ay = y_at(y0), by = y_at(y1);
    plot_canvas_set_view_range(std::min(ax, bx), std::max(ax, bx), std::min(ay, by), std::max(ay, by));
}

// Expresses the view in pixels: the position is the distance from the low end to the visible edge,
// the thumb the plot area between the margins, the range the whole extent of view and data. With
// scale 2, a left edge at 10 and an extent from 0 to 100, the position is 20 and the range 200.
void PlotCanvas::update_scrollbars()
{
    const wxSize client = GetClientSize();
    const double left = offset_x + margin_left / scale_x;
    const double lo_x = std::min({view_min_x, data_min_x, left}), hi_x = std::max(view_max_x, data_max_x);
    SetScrollbar(wxHORIZONTAL, scroll_value((left - lo_x) * scale_x), client.x - margin_right - margin_left,
                 scroll_value((hi_x - lo_x) * scale_x), true);
    const double top = offset_y - margin_top / scale_y;
    // Vertical positions count from the top, where y is largest: with scale 2, hi_y 100 and top 80
    // the position is 40. Including top keeps the position from going below 0.
    const double hi_y = std::max({view_max_y, data_max_y, top}), lo_y = std::min(view_min_y, data_min_y);
    SetScrollbar(wxVERTICAL, scroll_value((hi_y - top) * scale_y), client.y - margin_bottom - margin_top,
                 scroll_value((hi_y - lo_y) * scale_y), true);
}

void PlotCanvas::plot_canvas_refresh_view()
{
    // Made without scrollbars (as the settings dialog makes it), the canvas has none to update.
    if (plot_canvas_compute_data_bounds() && scrollbars_enabled && HasScrollbar(wxHORIZONTAL) &&
        HasScrollbar(wxVERTICAL))
        update_scrollbars();
    Refresh(false);
}

// Returns false when no item has a data range, and then leaves the earlier bounds as they were.
bool PlotCanvas::plot_canvas_compute_data_bounds()
{
    bool found = false;
    for (const auto& item : items) {
        if (!item->has_data_range())
            continue;
        // The first range replaces the old bounds instead of widening them. Otherwise a plot that
        // once reached 0 to 100 could never shrink to data from 5 to 9.
        if (!found) {
            data_min_x = item->min_x(), data_max_x = item->max_x();
            data_min_y = item->min_y(), data_max_y = item->max_y();
            found = true;
            continue;
        }
        data_min_x = std::min(data_min_x, item->min_x());
        data_max_x = std::max(data_max_x, item->max_x());
        data_min_y = std::min(data_min_y, item->min_y());
        data_max_y = std::max(data_max_y, item->max_y());
    }
    return found;
}

// Fits the view to the data, whereas Fit of a wxWindow resizes the window to its contents. Without
// any data range the view stays as it is.
void PlotCanvas::Fit()
{
    if (plot_canvas_compute_data_bounds())
        plot_canvas_set_view_range(data_min_x, data_max_x, data_min_y, data_max_y);
}

void PlotCanvas::plot_canvas_draw(wxDC& dc)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.SetTextForeground(foreground_colour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Fills the whole window, margins included, because nothing else erases the previous picture.
    dc.DrawRectangle(0, 0, client_width, client_height);
    // With no room between the margins there is no plot to draw, and a scale would divide by 0.
    if (!has_plot_area())
        return;
    // Items added later are drawn over earlier ones.
    for (const auto& item : items)
        item->draw(dc, *this);
    if (zoom_rect_shown) {
        // In the text colour: it shows on the background, whatever colours the plot has.
        dc.SetPen(wxPen(foreground_colour, 1, wxPENSTYLE_DOT));
        // Keeps the plot visible inside the rectangle. Its width and height are negative when the
        // drag goes left or up.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(press_point.x, press_point.y, zoom_rect_end.x - press_point.x, zoom_rect_end.y - press_point.y);
    }
}

void PlotCanvas::plot_canvas_on_paint(wxPaintEvent&)
{
    // Has to be created even when drawing goes through the buffer: on Windows it is what marks the
    // area as painted, and without it paint events would keep coming.
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    client_width = client.x, client_height = client.y;
    // A bitmap without width or height is not valid, so an empty window takes the direct way.
    if (!double_buffered || client.x <= 0 || client.y <= 0) {
        plot_canvas_draw(dc);
        return;
    }
    if (buffer_bitmap == nullptr || buffer_width != client.x || buffer_height != client.y) {
        // The old bitmap is destroyed by the assignment below and must be out of the DC by then.
        // While the size stays the same, the bitmap is used again.
        buffer_dc.SelectObject(wxNullBitmap);
        buffer_bitmap = std::make_unique<wxBitmap>(client.x, client.y);
        buffer_dc.SelectObject(*buffer_bitmap);
        buffer_width = client.x, buffer_height = client.y;
    }
    plot_canvas_draw(buffer_dc);
    dc.Blit(0, 0, client.x, client.y, &buffer_dc, 0, 0, wxCOPY);
}

void PlotCanvas::plot_canvas_on_size(wxSizeEvent&)
{
    // Keeps the visible range and recomputes the scale for the new window size.
    plot_canvas_set_view_range(view_min_x, view_max_x, view_min_y, view_max_y);
}

// Turns a scrollbar position back into an offset, the reverse of update_scrollbars. With scale 2,
// a low end of 0, a left margin of 20 and p at 40, offset_x becomes 20 - 10 = 10, which puts 20 at
// the inner edge of the margin.
void PlotCanvas::scroll_to(int orientation, int p)
{
    if (orientation == wxVERTICAL)
        offset_y = std::max(view_max_y, data_max_y) - p / scale_y + margin_top / scale_y;
    else
        offset_x = p / scale_x + std::min(view_min_x, data_min_x) - margin_left / scale_x;
    plot_canvas_refresh_view();
}

void PlotCanvas::plot_canvas_on_scroll_thumb_track(wxScrollWinEvent& event)
{
    scroll_to(event.GetOrientation(), event.GetPosition());
}

void PlotCanvas::plot_canvas_on_scroll_page_up(wxScrollWinEvent& event)
{
    const int o = event.GetOrientation();
    scroll_to(o, std::max(0, GetScrollPos(o) - GetScrollThumb(o)));
}

void PlotCanvas::plot_canvas_on_scroll_page_down(wxScrollWinEvent& event)
{
    const int o = event.GetOrientation();
    // The position marks the start of the thumb, so the last one is range minus thumb. With range
    // 200, thumb 50 and position 120, a page down stops at 150 and not at 170.
    scroll_to(o, std::min(GetScrollRange(o) - GetScrollThumb(o), GetScrollPos(o) + GetScrollThumb(o)));
}

void PlotCanvas::plot_canvas_on_scroll_line_up(wxScrollWinEvent& event)
{
    const int o = event.GetOrientation();
    scroll_to(o, std::max(0, GetScrollPos(o) - SCROLL_LINE));
}

void PlotCanvas::plot_canvas_on_scroll_line_down(wxScrollWinEvent& event)
{
    const int o = event.GetOrientation();
    scroll_to(o, std::min(GetScrollRange(o) - GetScrollThumb(o), GetScrollPos(o) + SCROLL_LINE));
}

void PlotCanvas::plot_canvas_on_scroll_top(wxScrollWinEvent& event)
{
    scroll_to(event.GetOrientation(), 0);
}

void PlotCanvas::plot_canvas_on_scroll_bottom(wxScrollWinEvent& event)
{
    const int o = event.GetOrientation();
    scroll_to(o, GetScrollRange(o) - GetScrollThumb(o));
}

void PlotCanvas::plot_canvas_on_right_down(wxMouseEvent& event)
{
    // Starts a new gesture: if the mouse moves before the release it becomes a pan, if not the
    // release opens the menu.
    panned = false;
    last_mouse = event.GetPosition();
    if (interactive)
        SetCursor(*wxCROSS_CURSOR);
}

void PlotCanvas::plot_canvas_on_button_up(wxMouseEvent& event)
{
    if (interactive)
        SetCursor(*wxSTANDARD_CURSOR);
    // The release that ends a pan must not open the menu as well.
    if (panned)
        return;
    // Kept for the centre command, which arrives without a mouse position of its own.
    menu_point = event.GetPosition();
    PopupMenu(&popup_menu, menu_point);
}

void PlotCanvas::plot_canvas_on_left_down(wxMouseEvent& event)
{
    press_point = event.GetPosition();
    left_pressed = true;
    // Decides what the drag will do: with an item under the mouse it moves that item, with null it
    // draws a zoom rectangle.
    grabbed_item = plot_canvas_item_at(press_point);
    event.Skip();
}

void PlotCanvas::plot_canvas_on_left_up(wxMouseEvent& event)
{
    // Remembered before it is cleared: a release whose press did not reach this canvas has no
    // valid press_point and must not zoom.
    const bool was_pressed = left_pressed;
    left_pressed = false;
    if (zoom_rect_shown) {
        zoom_rect_shown = false;
        Refresh(false);
    }
    if (grabbed_item != nullptr) {
        if (auto* rect_item = dynamic_cast<PlotRectItem*>(grabbed_item))
            rect_item->end_drag();
        grabbed_item = nullptr;
    } else if (was_pressed && event.GetPosition() != press_point) {
        // Also when not interactive: only the rectangle is not drawn while dragging.
        const wxPoint end = event.GetPosition();
        plot_canvas_zoom_to_rect(press_point.x, press_point.y, end.x, end.y);
    }
    event.Skip();
}

void PlotCanvas::plot_canvas_on_motion(wxMouseEvent& event)
{
    event.Skip();
    if (!interactive)
        return;
    if (event.RightIsDown()) {
        const wxPoint at = event.GetPosition();
        // The steps are taken from the last position and not from the press, so each move pans
        // only by what is new. Going from (100, 100) to (110, 95) gives dx -10 and dy -5.
        const int dx = last_mouse.x - at.x, dy = at.y - last_mouse.y;
        panned = true;
        last_mouse = at;
        pan(dx, dy);
        plot_canvas_refresh_view();
    } else if (event.LeftIsDown()) {
        if (!left_pressed)
            return;
        const wxPoint at = event.GetPosition();
        if (grabbed_item != nullptr) {
            if (auto* rect_item = dynamic_cast<PlotRectItem*>(grabbed_item))
                rect_item->drag_to(at.x - press_point.x, at.y - press_point.y);
        } else {
            zoom_rect_shown = true;
            zoom_rect_end = at;
        }
        plot_canvas_refresh_view();
    } else {
        // With no button held, visible draggable rectangles get the event for their hover state,
        // and only their own area is repainted.
        for (const auto& item : items) {
            auto* rect_item = dynamic_cast<PlotRectItem*>(item.get());
            if (!item->is_draggable() || !item->visible || rect_item == nullptr)
                continue;
            rect_item->on_hover(*this, event);
            RefreshRect(rect_item->rect, true);
        }
    }
}

void PlotCanvas::plot_canvas_on_mouse_wheel(wxMouseEvent& event)
{
    if (!interactive) {
        event.Skip();
        return;
    }
    const int rotation = event.GetWheelRotation();
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
        // A tilted wheel or a sideways swipe scrolls sideways; it never zooms.
        if (!event.ControlDown()) {
            pan(rotation, 0);
            plot_canvas_refresh_view();
        }
        return;
    }
    if (event.ControlDown()) {
        // A smooth wheel sends parts of a step: one zoom step per whole wheel step, and a few
        // steps at most however far one event says the wheel turned.
        const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
        const long long limit = static_cast<long long>(MAX_WHEEL_STEPS) * delta;
        // Parts of a step add up across events: with a delta of 120, three turns of 40 zoom once,
        // and a turn of 200 zooms once and leaves 80. A turn of 5000 is cut to 960, eight steps.
        // The sum is made in long long so that it can't overflow.
        zoom_rotation = static_cast<int>(std::clamp(static_cast<long long>(zoom_rotation) + rotation, -limit, limit));
        while (zoom_rotation >= delta || zoom_rotation <= -delta) {
            const bool in = zoom_rotation > 0;
            zoom_rotation += in ? -delta : delta;
            if (in)
                plot_canvas_zoom_in_at(event.GetPosition());
            else
                plot_canvas_zoom_out_at(event.GetPosition());
        }
        return;
    }
    // Negated as a double, because the smallest int has no positive counterpart. A turn of 120
    // pans by 120 vertically, or by -120 horizontally with Shift.
    const double d = -static_cast<double>(rotation);
    if (event.ShiftDown())
        pan(d, 0);
    else
        pan(0, -d);
    plot_canvas_refresh_view();
}

void PlotCanvas::plot_canvas_centre_on_point(wxCommandEvent&)
{
    const wxSize client = GetClientSize();
    client_width = client.x, client_height = client.y;
    centre_on(menu_point.x, menu_point.y);
    plot_canvas_refresh_view();
}

void PlotCanvas::plot_canvas_on_menu_fit(wxCommandEvent&)
{
    Fit();
}

void PlotCanvas::plot_canvas_on_menu_zoom_in(wxCommandEvent&)
{
    // last_mouse is set by the right press and by panning, so moving the mouse to the menu entry
    // does not shift the point that is zoomed.
    plot_canvas_zoom_in_at(last_mouse);
}

void PlotCanvas::plot_canvas_on_menu_zoom_out(wxCommandEvent&)
{
    plot_canvas_zoom_out_at();
}

void PlotCanvas::plot_canvas_on_menu_equal_scale(wxCommandEvent&)
{
    // The flag leads and the check mark follows it. Setting the same range again then applies the
    // new choice to the scales.
    equal_scale = !equal_scale;
    popup_menu.Check(PLOT_MENU_EQUAL_SCALE, equal_scale);
    plot_canvas_set_view_range(view_min_x, view_max_x, view_min_y, view_max_y);
}

void PlotCanvas::plot_canvas_on_menu_info(wxCommandEvent&)
{
    show_message_box(plot_canvas_info_text(), _("Plot"), wxOK, this);
}

wxString PlotCanvas::plot_canvas_info_text() const
{
    // The two texts follow the handlers: panning and the wheel need interactive, while zooming to
    // a rectangle on release works either way.
    if (interactive)
        return _("Drag with the right mouse button to move the plot, drag with the left one to zoom to a "
                 "rectangle, and turn the wheel with Ctrl held to zoom.");
    return _("Drag with the left mouse button and release it to zoom to that rectangle. The right mouse "
             "button opens this menu: fit to data, zoom in or out, centre here or equal scales.");
}
