/*
 * Drives a plot canvas in a real window and checks how menu commands, mouse, wheel and scroll
 * events change its view and items. PlotCanvasEvents hands made-up events straight to the canvas's
 * handler, while PlotCanvasInput moves the real pointer and presses real buttons, so its tests
 * must pump events before they look at results. Many tests copy the canvas's PlotView state first,
 * apply the expected zoom to the copy and compare the two. The canvas owns the items added to it,
 * so tests create them with new and do not delete them unless they are taken off again.
 */
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cmath>
#include <limits>
#include <memory>

#include "settings/plot/plot_label_item.h"
#include "settings/plot/plot_rect_item.h"
#include "settings/plot/plot_series_item.h"
#include "settings/plot/plot_x_axis_item.h"
#include "settings/plot/plot_y_axis_item.h"
#include "tests/plot/plot_test_canvas.h"

namespace {

// The eight numbers that make up a view, kept as a plain snapshot so that a later change of the
// canvas does not alter it.
struct ViewState {
    double scale_x, scale_y, offset_x, offset_y, view_min_x, view_max_x, view_min_y, view_max_y;
};

// The values fill ViewState by position. All are doubles, so a swapped pair would still compile;
// keep this order equal to the order of the fields.
ViewState state_of(const PlotView& view)
{
    return {view.scale_x,    view.scale_y,    view.offset_x,   view.offset_y,
            view.view_min_x, view.view_max_x, view.view_min_y, view.view_max_y};
}

// Compares within 1e-9, since zooming there and back leaves rounding errors. The checks do not
// stop the test, and a failure is reported at a line in here, not at the caller's.
void expect_same(const ViewState& a, const ViewState& b)
{
    EXPECT_NEAR(a.scale_x, b.scale_x, 1e-9);
    EXPECT_NEAR(a.scale_y, b.scale_y, 1e-9);
    EXPECT_NEAR(a.offset_x, b.offset_x, 1e-9);
    EXPECT_NEAR(a.offset_y, b.offset_y, 1e-9);
    EXPECT_NEAR(a.view_min_x, b.view_min_x, 1e-9);
    EXPECT_NEAR(a.view_max_x, b.view_max_x, 1e-9);
    EXPECT_NEAR(a.view_min_y, b.view_min_y, 1e-9);
    EXPECT_NEAR(a.view_max_y, b.view_max_y, 1e-9);
}

// Sends events synchronously, so a test can check the canvas right after each call without
// waiting.
class PlotCanvasEvents : public PlotCanvasTest {
protected:
    void SetUp() override
    {
        // The base has to run first, as the next lines already use canvas.
        PlotCanvasTest::SetUp();
        // This leaves a plot area 350 px wide from x = 50 and 250 px high from y = 0. The range
        // below then gives 350 / 10 = 35 px per unit in x and 250 / 5 = 50 in y. Pixel (100, 60)
        // is therefore x = (100 - 50) / 35 = 1.43 and y = (250 - 60) / 50 = 3.8. The pixel
        // positions and expected values of the tests below rest on these numbers.
        canvas->plot_canvas_set_margins(0, 0, 50, 50);
        canvas->plot_canvas_set_view_range(0, 10, 0, 5);
    }

    // The button flags say what is held during the event. A motion that is part of a drag needs
    // left set to true, otherwise it is mere hovering.
    void mouse(wxEventType type, const wxPoint& at, bool left = false, bool right = false)
    {
        wxMouseEvent event(type);
        event.SetEventObject(canvas);
        event.SetPosition(at);
        event.m_leftDown = left;
        event.m_rightDown = right;
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    // With a delta of 120, a rotation of 120 is one full step and 40 is a third of one. Positive
    // values turn away from the user.
    void wheel(int rotation, bool control = false, bool shift = false,
               wxMouseWheelAxis axis = wxMOUSE_WHEEL_VERTICAL, const wxPoint& at = wxPoint(100, 80))
    {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.SetEventObject(canvas);
        event.SetPosition(at);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_wheelAxis = axis;
        event.m_controlDown = control;
        event.m_shiftDown = shift;
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    // Runs a menu entry without opening the popup, so a test whose command depends on menu_point
    // or last_mouse has to set it beforehand.
    void menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    // The view after the same steps on a bare view of the canvas's state.
    PlotView copy() const { return static_cast<const PlotView&>(*canvas); }
};

TEST_F(PlotCanvasTest, ConstructionAndPopupMenu)
{
    EXPECT_EQ(canvas->GetMinSize(), wxSize(128, 128));
    // With this style wxWidgets does not erase the background before a paint event, so the paint
    // code has to fill the whole window.
    EXPECT_EQ(canvas->GetBackgroundStyle(), wxBG_STYLE_PAINT);
    EXPECT_EQ(canvas->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(canvas->GetName().length(), 8u);
    // The order matters: the loop compares each entry with its position in the menu, so a new or
    // moved entry needs a change here and in the count.
    const int ids[] = {PLOT_MENU_CENTRE, PLOT_MENU_FIT, PLOT_MENU_ZOOM_IN, PLOT_MENU_ZOOM_OUT, PLOT_MENU_EQUAL_SCALE,
                       PLOT_MENU_INFO};
    ASSERT_EQ(canvas->popup_menu.GetMenuItemCount(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const wxMenuItem* item = canvas->popup_menu.FindItemByPosition(i);
        EXPECT_EQ(item->GetId(), ids[i]);
        EXPECT_FALSE(item->GetItemLabelText().empty());
        EXPECT_FALSE(item->GetHelp().empty());
    }
    EXPECT_TRUE(canvas->popup_menu.FindItem(PLOT_MENU_EQUAL_SCALE)->IsCheckable());
    EXPECT_FALSE(canvas->popup_menu.IsChecked(PLOT_MENU_EQUAL_SCALE));
    EXPECT_TRUE(canvas->interactive);
    EXPECT_FALSE(canvas->double_buffered);
}

TEST_F(PlotCanvasTest, ItemList)
{
    EXPECT_FALSE(canvas->plot_canvas_add_item(nullptr));
    EXPECT_TRUE(canvas->items.empty());
    // Raw pointers on purpose: once an add succeeds the canvas owns the item, and the test keeps
    // the pointer just to compare and to remove.
    auto* first = new PlotRectItem;
    auto* second = new PlotRectItem;
    // The rectangles overlap from 30 to 60 in both directions, so (40, 40) lies in both and (15,
    // 15) in first alone. Despite its name, second is added first and so comes earlier in the
    // list.
    first->rect = wxRect(10, 10, 50, 50);
    second->rect = wxRect(30, 30, 50, 50);
    first->visible = false;   // hidden items can still be grabbed
    ASSERT_TRUE(canvas->plot_canvas_add_item(second));
    ASSERT_TRUE(canvas->plot_canvas_add_item(first));
    EXPECT_EQ(canvas->plot_canvas_item_at(wxPoint(40, 40)), second);   // the earlier item wins
    EXPECT_EQ(canvas->plot_canvas_item_at(wxPoint(15, 15)), first);
    EXPECT_EQ(canvas->plot_canvas_item_at(wxPoint(300, 200)), nullptr);
    // Taken off, the item lives on and is the caller's again.
    ASSERT_TRUE(canvas->plot_canvas_remove_item(second));
    ASSERT_EQ(canvas->items.size(), 1u);
    EXPECT_EQ(canvas->items[0].get(), first);
    // A second removal finds nothing and reports false. The item must still exist here, so the
    // unique_ptr takes it over below.
    EXPECT_FALSE(canvas->plot_canvas_remove_item(second));
    const std::unique_ptr<PlotRectItem> removed(second);
    EXPECT_EQ(removed->rect, wxRect(30, 30, 50, 50));
    // Lives on the stack and was never added. Removing it must fail and leave the list alone, as
    // the next hit test on first shows.
    PlotRectItem outside;
    EXPECT_FALSE(canvas->plot_canvas_remove_item(&outside));
    EXPECT_EQ(canvas->plot_canvas_item_at(wxPoint(40, 40)), first);
    canvas->plot_canvas_delete_items();
    EXPECT_TRUE(canvas->items.empty());
}

// Counts its deletions, so a second owner shows as a second deletion.
struct CountedItem : PlotItem {
    // Keeps a reference to the test's counter, so the counter must outlive the item.
    explicit CountedItem(int& deletions) : deletions(deletions) {}
    ~CountedItem() override { ++deletions; }
    int& deletions;
};

TEST_F(PlotCanvasTest, AnItemIsOnTheCanvasOnceAndDeletedOnce)
{
    int deletions = 0;
    auto* item = new CountedItem(deletions);
    auto* other = new CountedItem(deletions);
    ASSERT_TRUE(canvas->plot_canvas_add_item(item));
    ASSERT_TRUE(canvas->plot_canvas_add_item(other));
    // A repeated add is refused and must neither delete the item nor change the order. Two entries
    // for one pointer would delete it twice.
    EXPECT_FALSE(canvas->plot_canvas_add_item(item));
    ASSERT_EQ(canvas->items.size(), 2u);
    EXPECT_EQ(canvas->items[0].get(), item);
    EXPECT_EQ(canvas->items[1].get(), other);
    // Destroying a wxWidgets window destroys its children. The count has to be read after this,
    // while deletions is still in scope.
    delete panel;   // the canvas with it
    // Cleared so that no pointer to the destroyed panel stays behind.
    panel = nullptr;
    EXPECT_EQ(deletions, 2);
}

TEST_F(PlotCanvasEvents, FitShowsTheDataBounds)
{
    const ViewState before = state_of(*canvas);
    // With no item to give bounds, Fit must keep the old view instead of computing a scale from an
    // empty range.
    canvas->Fit();   // nothing reports a range yet
    expect_same(state_of(*canvas), before);
    auto* series = new PlotSeriesItem(0, "");
    series->set_data(doubles({0, 1, 2}), doubles({0, 10, 0}));
    canvas->plot_canvas_add_item(series);
    canvas->plot_canvas_add_item(new PlotXAxisItem(2, true, 0, "x"));
    menu(PLOT_MENU_FIT);
    // The data spans 0 to 2 in x and 0 to 10 in y, and Fit adds 0.5 on each side. That makes x 3
    // units wide, hence the scale of 350 / 3 below. The axis item adds nothing to the bounds.
    EXPECT_EQ(canvas->view_min_x, -0.5);
    EXPECT_EQ(canvas->view_max_x, 2.5);
    EXPECT_EQ(canvas->view_min_y, -0.5);
    EXPECT_EQ(canvas->view_max_y, 10.5);
    EXPECT_DOUBLE_EQ(canvas->scale_x, 350 / 3.0);
}

TEST_F(PlotCanvasEvents, ZoomCommands)
{
    // At the default position the zoom keeps the middle of the plot area in place.
    PlotView expected = copy();
    // The middle of the plot area, not of the window: 50 + 350 / 2 = 225 and 250 / 2 = 125.
    expected.zoom_at(225, 125, PLOT_ZOOM_FACTOR);
    canvas->plot_canvas_zoom_in_at();
    expect_same(state_of(*canvas), state_of(expected));

    const ViewState before = state_of(*canvas);
    canvas->last_mouse = wxPoint(120, 40);
    menu(PLOT_MENU_ZOOM_IN);
    // The menu checks compare the scale alone. One zoom in multiplies it by the factor and one
    // zoom out must bring back the starting value.
    EXPECT_DOUBLE_EQ(canvas->scale_x, before.scale_x * PLOT_ZOOM_FACTOR);
    menu(PLOT_MENU_ZOOM_OUT);
    EXPECT_DOUBLE_EQ(canvas->scale_x, before.scale_x);

    // The menu works the same on a canvas that is not interactive, and its About text no longer
    // offers the mouse actions that stopped.
    const wxString interactive_text = canvas->plot_canvas_info_text();
    canvas->interactive = false;
    menu(PLOT_MENU_ZOOM_IN);
    EXPECT_DOUBLE_EQ(canvas->scale_x, before.scale_x * PLOT_ZOOM_FACTOR);
    menu(PLOT_MENU_ZOOM_OUT);
    EXPECT_DOUBLE_EQ(canvas->scale_x, before.scale_x);
    EXPECT_NE(canvas->plot_canvas_info_text(), interactive_text);
    EXPECT_EQ(canvas->plot_canvas_info_text().Find("wheel"), wxNOT_FOUND);
}

// Centring moves the data under menu_point to the middle of the plot area at (225, 125). Using the
// window's middle instead would be off by half the margins.
TEST_F(PlotCanvasEvents, CentreHereCountsTheMargins)
{
    canvas->menu_point = wxPoint(100, 60);
    // Read before the command, because the same pixel shows other data afterwards.
    const double x = canvas->x_at(100), y = canvas->y_at(60);
    menu(PLOT_MENU_CENTRE);
    EXPECT_NEAR(canvas->x_at(225), x, 1e-9);
    EXPECT_NEAR(canvas->y_at(125), y, 1e-9);
    // Centring shifts the offsets but leaves the stored view range as it was, unlike panning,
    // which moves both.
    EXPECT_EQ(canvas->view_min_x, 0);
}

TEST_F(PlotCanvasEvents, EqualScaleToggles)
{
    menu(PLOT_MENU_EQUAL_SCALE);
    EXPECT_TRUE(canvas->equal_scale);
    EXPECT_TRUE(canvas->popup_menu.IsChecked(PLOT_MENU_EQUAL_SCALE));
    // The smaller of the two scales, 35 and 50, is used for both axes, so the whole range still
    // fits. Switching off brings the y scale back to 50.
    EXPECT_DOUBLE_EQ(canvas->scale_x, 35);
    EXPECT_DOUBLE_EQ(canvas->scale_y, 35);
    menu(PLOT_MENU_EQUAL_SCALE);
    EXPECT_FALSE(canvas->popup_menu.IsChecked(PLOT_MENU_EQUAL_SCALE));
    EXPECT_DOUBLE_EQ(canvas->scale_y, 50);
}

TEST_F(PlotCanvasEvents, DoubleBufferedPaintAndScrollPositions)
{
    canvas->double_buffered = true;
    canvas->Refresh();
    canvas->Update();
    // The buffer is created while painting, so the test waits for a paint before it looks at the
    // size and the bitmap.
    ASSERT_TRUE(wait_for([&] { return canvas->buffer_width == WIDTH; }));
    EXPECT_EQ(canvas->buffer_height, HEIGHT);
    ASSERT_NE(canvas->buffer_bitmap, nullptr);
    EXPECT_TRUE(canvas->buffer_bitmap->IsOk());

    // A scroll position p puts the data value p pixels right of the lowest one at the plot area's
    // left edge.
    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 70, wxHORIZONTAL);
    canvas->GetEventHandler()->ProcessEvent(thumb);
    // 70 px at 35 px per unit is 2 units, and the lowest value is 0, so the left edge at pixel 50
    // shows 2.
    EXPECT_NEAR(canvas->x_at(50), 2, 1e-9);
    wxScrollWinEvent top(wxEVT_SCROLLWIN_TOP, 0, wxVERTICAL);
    canvas->GetEventHandler()->ProcessEvent(top);
    // Scrolling to the top puts the highest value of the range, 5, at the upper edge.
    EXPECT_NEAR(canvas->y_at(0), 5, 1e-9);
}

TEST_F(PlotCanvasEvents, InfoCommandShowsAMessage)
{
    // wxTEST_DIALOG answers the modal dialog with OK, so the test does not block, and it fails if
    // no message dialog appears.
    wxTEST_DIALOG(menu(PLOT_MENU_INFO), wxExpectModal<wxMessageDialog>(wxID_OK));
}

TEST_F(PlotCanvasEvents, Wheel)
{
    PlotView expected = copy();
    wheel(120);
    // A plain wheel moves the view by its rotation in pixels: 120 / 50 = 2.4 units, so the visible
    // y range goes from 0..5 to 2.4..7.4.
    EXPECT_DOUBLE_EQ(canvas->offset_y, expected.offset_y + 120 / expected.scale_y);
    EXPECT_DOUBLE_EQ(canvas->view_min_y, expected.view_min_y + 120 / expected.scale_y);
    EXPECT_DOUBLE_EQ(canvas->view_max_y, expected.view_max_y + 120 / expected.scale_y);
    EXPECT_EQ(canvas->offset_x, expected.offset_x);

    expected = copy();
    wheel(120, false, true);   // Shift: sideways
    // Sideways the sign is reversed: turning the wheel up lowers the x offset by 120 / 35, about
    // 3.43 units.
    EXPECT_DOUBLE_EQ(canvas->offset_x, expected.offset_x - 120 / expected.scale_x);
    EXPECT_EQ(canvas->offset_y, expected.offset_y);

    expected = copy();
    expected.zoom_at(100, 80, PLOT_ZOOM_FACTOR);
    wheel(120, true);
    expect_same(state_of(*canvas), state_of(expected));
    // Zooming by the reciprocal at the same point undoes the step, so the view returns to where it
    // was before Control was held.
    expected.zoom_at(100, 80, 1 / PLOT_ZOOM_FACTOR);
    wheel(-120, true);
    expect_same(state_of(*canvas), state_of(expected));

    // A smooth wheel's parts add up to one step; a sideways wheel never zooms.
    expected = copy();
    // 3 x 40 = 120 is exactly one step. The canvas has to carry the remainder from event to event,
    // or three small turns would zoom by nothing.
    for (int i = 0; i < 3; ++i)
        wheel(40, true);
    expected.zoom_at(100, 80, PLOT_ZOOM_FACTOR);
    expect_same(state_of(*canvas), state_of(expected));
    const double scale = canvas->scale_x;
    wheel(120, true, false, wxMOUSE_WHEEL_HORIZONTAL);
    EXPECT_EQ(canvas->scale_x, scale);
    // However far one event says the wheel turned, it zooms a few steps at most.
    wheel(std::numeric_limits<int>::max(), true);
    // Allows eight steps for a single event; the tiny extra factor covers rounding in pow.
    EXPECT_LE(canvas->scale_x, scale * std::pow(PLOT_ZOOM_FACTOR, 8) * (1 + 1e-12));
    // The smallest int has no positive counterpart, so taking its absolute value as an int would
    // overflow. The offset must stay finite after both the zoom and the plain scroll.
    wheel(std::numeric_limits<int>::min(), true);
    wheel(std::numeric_limits<int>::min());
    EXPECT_TRUE(std::isfinite(canvas->offset_y));

    canvas->interactive = false;
    const ViewState fixed = state_of(*canvas);
    wheel(120);
    wheel(120, true);
    expect_same(state_of(*canvas), fixed);
}

TEST_F(PlotCanvasEvents, LeftButton)
{
    const ViewState before = state_of(*canvas);
    // A press and release at one place, and a release without a press, change nothing.
    mouse(wxEVT_LEFT_DOWN, wxPoint(100, 100));
    mouse(wxEVT_LEFT_UP, wxPoint(100, 100));
    mouse(wxEVT_LEFT_UP, wxPoint(300, 200));
    expect_same(state_of(*canvas), before);

    // A drag zooms to its rectangle.
    const double x0 = canvas->x_at(100), x1 = canvas->x_at(300), y0 = canvas->y_at(200), y1 = canvas->y_at(50);
    // Pressing at the upper left and releasing at the lower right gives x from 50 / 35 = 1.43 to
    // 250 / 35 = 7.14 and y from 1 to 4. Pixel y grows downwards, so the release point supplies
    // the lower y limit.
    mouse(wxEVT_LEFT_DOWN, wxPoint(100, 50));
    mouse(wxEVT_MOTION, wxPoint(200, 100), true);
    mouse(wxEVT_LEFT_UP, wxPoint(300, 200));
    EXPECT_DOUBLE_EQ(canvas->view_min_x, x0);
    EXPECT_DOUBLE_EQ(canvas->view_max_x, x1);
    EXPECT_DOUBLE_EQ(canvas->view_min_y, y0);
    EXPECT_DOUBLE_EQ(canvas->view_max_y, y1);

    // A drag that starts on a draggable item moves the item instead.
    auto* item = new PlotRectItem;
    item->rect = wxRect(60, 60, 40, 40);
    // Called once rect is in place, so that a drag counts from (60, 60).
    item->end_drag();
    canvas->plot_canvas_add_item(item);
    const ViewState zoomed = state_of(*canvas);
    mouse(wxEVT_LEFT_DOWN, wxPoint(70, 70));
    mouse(wxEVT_MOTION, wxPoint(80, 75), true);
    mouse(wxEVT_MOTION, wxPoint(90, 85), true);
    mouse(wxEVT_LEFT_UP, wxPoint(90, 85));
    // The pointer went from (70, 70) to (90, 85), so the item moves by (20, 15) from (60, 60). Two
    // motions are sent to show that the first shift of (10, 5) is not added a second time.
    EXPECT_EQ(item->rect.GetPosition(), wxPoint(80, 75));
    EXPECT_EQ(item->drag_origin, wxPoint(80, 75));
    EXPECT_EQ(canvas->grabbed_item, nullptr);
    expect_same(state_of(*canvas), zoomed);

    // Not interactive: an item is not moved, but a drag elsewhere still zooms on release.
    canvas->interactive = false;
    // This press lies on the item at its new place. The item stays put, and the drag must not turn
    // into a zoom either.
    mouse(wxEVT_LEFT_DOWN, wxPoint(90, 85));
    mouse(wxEVT_MOTION, wxPoint(120, 110), true);
    mouse(wxEVT_LEFT_UP, wxPoint(120, 110));
    EXPECT_EQ(item->rect.GetPosition(), wxPoint(80, 75));
    expect_same(state_of(*canvas), zoomed);
    // Taken from the current, already zoomed view, since the earlier limits no longer match these
    // pixels.
    const double x2 = canvas->x_at(200), x3 = canvas->x_at(250);
    mouse(wxEVT_LEFT_DOWN, wxPoint(200, 200));
    mouse(wxEVT_MOTION, wxPoint(250, 220), true);
    mouse(wxEVT_LEFT_UP, wxPoint(250, 220));
    EXPECT_DOUBLE_EQ(canvas->view_min_x, x2);
    EXPECT_DOUBLE_EQ(canvas->view_max_x, x3);
}

// Hovering over, pressing on and dragging from every kind of item, in both modes: a rectangle is
// the only item that can be grabbed, and nothing else is taken for one.
TEST_F(PlotCanvasEvents, MouseOverAndPressesOnEveryKindOfItem)
{
    auto* series = new PlotSeriesItem(0, "1");
    series->set_data(doubles({0, 5, 10}), doubles({0, 4, 0}));
    series->connect_points = true;
    auto* rect = new PlotRectItem;
    rect->rect = wxRect(300, 20, 40, 30);
    rect->end_drag();
    for (PlotItem* item : std::initializer_list<PlotItem*>{new PlotXAxisItem(2, false, 1, "t"),
                                                           new PlotYAxisItem(2, false, "v"), series,
                                                           new PlotLabelItem(50, 50, "label"), rect})
        canvas->plot_canvas_add_item(item);
    // Includes the middle and edges of the plot area and the corner outside it. Of these, (310,
    // 30) alone falls inside rect, which covers 300 to 340 by 20 to 50.
    const wxPoint places[] = {{200, 250}, {50, 100}, {225, 125}, {175, 125}, {310, 30}, {5, 295}};
    for (bool interactive : {true, false}) {
        SCOPED_TRACE(interactive);
        canvas->interactive = interactive;
        for (const wxPoint& at : places) {
            SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
            mouse(wxEVT_MOTION, at);
            mouse(wxEVT_LEFT_DOWN, at);
            // The same result is expected in both modes: a press grabs the rectangle even when the
            // canvas is not interactive, and just the later move is held back.
            EXPECT_EQ(canvas->grabbed_item, at == wxPoint(310, 30) ? rect : nullptr);
            mouse(wxEVT_MOTION, at + wxPoint(3, 2), true);
            mouse(wxEVT_LEFT_UP, at + wxPoint(3, 2));
            EXPECT_EQ(canvas->grabbed_item, nullptr);
            // The small drag may have zoomed, so the range is put back; otherwise the next place
            // would show different data.
            canvas->plot_canvas_set_view_range(0, 10, 0, 5);
            render();
        }
    }
    // One drag shifts it by (3, 2) from (300, 20). In the second round (310, 30) still hits the
    // moved rectangle, so that press tests the other mode as intended.
    EXPECT_EQ(rect->rect.GetPosition(), wxPoint(303, 22));  // moved once, while interactive
}

// The zoom rectangle is drawn in the text colour, so it shows on a black plot too.
TEST_F(PlotCanvasEvents, ZoomRectangleShowsOnTheBackground)
{
    canvas->plot_canvas_set_colours(*wxBLACK, *wxWHITE, *wxWHITE);
    mouse(wxEVT_LEFT_DOWN, wxPoint(100, 50));
    mouse(wxEVT_MOTION, wxPoint(300, 200), true);
    // Rendered with the button still down, as the rectangle belongs to the drag in progress.
    const wxImage image = render();
    int shown = 0;
    // Walks along the rectangle's upper edge at y = 50. More than 50 of its 200 pixels must differ
    // from the background, which leaves room for a broken line.
    for (int x = 100; x < 300; ++x)
        shown += pixel(image, x, 50) != *wxBLACK ? 1 : 0;
    EXPECT_GT(shown, 50);
    mouse(wxEVT_LEFT_UP, wxPoint(300, 200));
}

// The canvas as the operator works it: real pointer and keys through the X server.
class PlotCanvasInput : public PlotCanvasEvents {
protected:
    // The simulator works in screen coordinates, while the tests think in canvas pixels.
    wxPoint screen(int x, int y) const { return canvas->ClientToScreen(wxPoint(x, y)); }
    void move_to(int x, int y)
    {
        // Events are pumped after each move, so the canvas has handled the motion before the next
        // input is sent.
        EXPECT_TRUE(move_pointer(sim, screen(x, y)));
        handle_pending_events();
    }
    wxUIActionSimulator sim;
};

TEST_F(PlotCanvasInput, RightDragPansWithoutMenu)
{
    int menus = 0;
    canvas->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        ++menus;
        // Without Skip the event would stop here and other handlers would not see the menu open.
        event.Skip();
    });
    const PlotView before = copy();
    move_to(200, 100);
    sim.MouseDown(wxMOUSE_BTN_RIGHT);
    handle_pending_events();
    // Five steps of (-14, 10) add up to (-70, 50), so the canvas sees a real drag and not one
    // jump.
    for (int step = 1; step <= 5; ++step)
        move_to(200 - 14 * step, 100 + 10 * step);
    sim.MouseUp(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(handle_pending_events());
    EXPECT_TRUE(canvas->panned);
    EXPECT_EQ(menus, 0);
    // The picture followed the pointer: 70 px left and 50 px down.
    EXPECT_NEAR(canvas->offset_x, before.offset_x + 70 / before.scale_x, 1e-9);
    EXPECT_NEAR(canvas->offset_y, before.offset_y + 50 / before.scale_y, 1e-9);
    // 70 / 35 = 2 units sideways takes the left limit from 0 to 2, and 50 / 50 = 1 unit takes the
    // upper limit from 5 to 6.
    EXPECT_NEAR(canvas->view_min_x, 2, 1e-9);
    EXPECT_NEAR(canvas->view_max_y, 6, 1e-9);
}

TEST_F(PlotCanvasInput, LeftDragZoomsToTheRectangle)
{
    const double x0 = canvas->x_at(100), x1 = canvas->x_at(250), y0 = canvas->y_at(200), y1 = canvas->y_at(60);
    move_to(100, 60);
    sim.MouseDown();
    handle_pending_events();
    move_to(180, 120);
    move_to(250, 200);
    EXPECT_FALSE(save_screenshot(canvas, "plot_canvas_zoom_rectangle").empty());
    sim.MouseUp();
    // The left limit starts at 0 and becomes 50 / 35 = 1.43, so a value other than 0 shows that
    // the release has arrived.
    ASSERT_TRUE(wait_for([&] { return canvas->view_min_x != 0; }));
    EXPECT_NEAR(canvas->view_min_x, x0, 1e-9);
    EXPECT_NEAR(canvas->view_max_x, x1, 1e-9);
    EXPECT_NEAR(canvas->view_min_y, y0, 1e-9);
    EXPECT_NEAR(canvas->view_max_y, y1, 1e-9);
}

TEST_F(PlotCanvasInput, ControlWheelZoomsAtThePointer)
{
    PlotView expected = copy();
    expected.zoom_at(150, 90, PLOT_ZOOM_FACTOR);
    move_to(150, 90);
    // wxUIActionSimulator has no wheel: the X server's wheel button comes from xdotool. The
    // windows stay enabled while it runs, or the wheel would land on a disabled window.
    const char* const argv[] = {"xdotool", "keydown", "ctrl", "click", "4", "keyup", "ctrl", nullptr};
    ASSERT_EQ(wxExecute(argv, wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
    // Dividing the expected scale by the factor gives the scale before the zoom, so this waits
    // until the wheel event has taken effect.
    ASSERT_TRUE(wait_for([&] { return canvas->scale_x != expected.scale_x / PLOT_ZOOM_FACTOR; }));
    handle_pending_events();
    EXPECT_NEAR(canvas->scale_x, expected.scale_x, 1e-9);
    EXPECT_NEAR(canvas->offset_x, expected.offset_x, 1e-9);
    EXPECT_NEAR(canvas->offset_y, expected.offset_y, 1e-9);
}

// Presses keys once the popup menu is open, from inside its loop.
class MenuKeys : public wxTimer {
public:
    explicit MenuKeys(std::vector<int> keys) : keys(std::move(keys)) {}
    // An open popup menu runs its own event loop and holds up the test, but timers still fire in
    // that loop, so the keys can be sent from here.
    void Notify() override
    {
        wxUIActionSimulator sim;
        for (int key : keys)
            sim.Char(key);
    }

private:
    std::vector<int> keys;
};

TEST_F(PlotCanvasInput, RightClickOpensTheMenuAtThePointer)
{
    // Declared before the handler that captures it by reference, and alive until the menu has
    // closed.
    MenuKeys keys({WXK_DOWN, WXK_RETURN});   // the first entry: centre here
    int menus = 0;
    canvas->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        // Starts the timer for the first opening alone, so a further menu event does not send the
        // keys again.
        if (++menus == 1)
            keys.StartOnce(300);
        event.Skip();
    });
    move_to(120, 70);
    const double x = canvas->x_at(120), y = canvas->y_at(70);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    // Waits for the menu to open and for its command to finish: x = 70 / 35 = 2 must arrive at the
    // middle, pixel 225.
    ASSERT_TRUE(wait_for([&] { return menus > 0 && std::fabs(canvas->x_at(225) - x) < 1e-9; }));
    EXPECT_EQ(canvas->menu_point, wxPoint(120, 70));
    EXPECT_NEAR(canvas->y_at(125), y, 1e-9);
    EXPECT_FALSE(canvas->panned);
}

// The canvas as the settings dialog sets it up: two axes with grid lines and a profile curve.
TEST_F(PlotCanvasTest, ScreenshotOfAProfile)
{
    wxFont font = *wxNORMAL_FONT;
    font.SetPointSize(10);
    canvas->plot_canvas_set_margins(0, 0, 50, 50);
    canvas->plot_canvas_set_colours(*wxBLACK, *wxWHITE, *wxWHITE);
    auto* x_axis = new PlotXAxisItem(2, true, 1, "Time");
    auto* y_axis = new PlotYAxisItem(2, true, "Velocity");
    for (PlotItem* axis : std::initializer_list<PlotItem*>{x_axis, y_axis}) {
        axis->set_ignore_margins(false);
        axis->set_font(font);
    }
    x_axis->set_ticks_only(false);
    y_axis->set_ticks_only(false);
    canvas->plot_canvas_add_item(x_axis);
    canvas->plot_canvas_add_item(y_axis);
    // Set again now that the axes are on the canvas; the first call came before there were any
    // items.
    canvas->plot_canvas_set_colours(*wxBLACK, *wxWHITE, *wxWHITE);
    auto* series = new PlotSeriesItem(0, "3");
    // A speed profile: up to 120 by 0.8, level until 4.2 and back to 0 at 5.
    series->set_data(doubles({0, 0.8, 4.2, 5}), doubles({0, 120, 120, 0}));
    series->connect_points = true;
    series->pen = wxPen(*wxBLUE, 3, wxPENSTYLE_SOLID);
    wxFont large = *wxNORMAL_FONT;
    large.SetPointSize(12);
    series->set_font(large);
    // Puts the series into the list directly, which hands over ownership just as an add does. The
    // view is refreshed by hand afterwards.
    canvas->items.emplace_back(series);
    canvas->plot_canvas_refresh_view();
    // Set before Fit, so that the scale is worked out with the strip of 25 px already left free at
    // the top.
    canvas->margin_top = 25;
    canvas->Fit();
    canvas->interactive = false;
    canvas->SetClientSize(600, 360);
    g_test_frame->Raise();
    ASSERT_TRUE(handle_pending_events());
    EXPECT_FALSE(save_screenshot(canvas, "plot_canvas_profile").empty());

    const wxImage image = render();
    // Lies within the top margin, where nothing but the background is drawn.
    EXPECT_EQ(pixel(image, 5, 5), *wxBLACK);
    int blue = 0, white = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const wxColour c = pixel(image, x, y);
            // Limits instead of exact colours allow for smoothed edges. A pixel cannot count as
            // both, since blue needs red below 60 and white needs it above 200.
            blue += c.Blue() > 200 && c.Red() < 60 ? 1 : 0;
            white += c.Red() > 200 && c.Green() > 200 && c.Blue() > 200 ? 1 : 0;
        }
    EXPECT_GT(blue, 500);    // the curve
    EXPECT_GT(white, 500);   // axes, grid lines and labels
}

}  // namespace
