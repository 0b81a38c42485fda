/*
 * Checks plot items in two ways: on their own, through bounds, hit tests, label texts and creation
 * by class name, and on a live canvas. The drawing tests put items on the fixture's canvas, set
 * margins and a view, call render() and read pixels of the returned image. Pixel positions come
 * from the canvas's own mapping or are worked out from the 400 x 300 client. Items given to the
 * canvas are not deleted by the tests, while objects made by name are. Margins, view and items
 * stay on the canvas between renders, so tests that loop delete the items first.
 */
#include <gtest/gtest.h>
#include <wx/log.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

#include "settings/plot/plot_label_item.h"
#include "settings/plot/plot_rect_item.h"
#include "settings/plot/plot_series_item.h"
#include "settings/plot/plot_ticks.h"
#include "settings/plot/plot_x_axis_item.h"
#include "settings/plot/plot_y_axis_item.h"
#include "tests/plot/plot_test_canvas.h"

namespace {

// Counts the errors logged while it lives.
class ErrorCounter : public wxLog {
public:
    // SetActiveTarget returns the target it replaces, and the destructor puts that one back.
    // Counters must therefore end in the reverse order of their creation, which block scope gives.
    ErrorCounter() : previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorCounter() override { wxLog::SetActiveTarget(previous); }
    int errors = 0;

protected:
    // Overriding the record step means nothing is passed on, so messages of every level are
    // swallowed while the counter lives. Warnings and other levels are not counted.
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            ++errors;
    }

private:
    wxLog* previous;
};

TEST(PlotItems, SeriesBoundsAndData)
{
    PlotSeriesItem series(0, "curve");
    EXPECT_EQ(series.kind, PLOT_KIND_POINTS);
    // A series without points still reports a range, the box -1..1 both ways, so a fit to it has
    // something to work with.
    EXPECT_TRUE(series.has_data_range());
    EXPECT_EQ(series.min_x(), -1.0);
    EXPECT_EQ(series.max_y(), 1.0);

    series.set_data(doubles({0, 1, 2}), doubles({0, 10, 0}));
    // The padding is a fixed 0.5 on each side, not a share of the span: x data 0..2 gives
    // -0.5..2.5 and y data 0..10 gives -0.5..10.5.
    EXPECT_EQ(series.min_x(), -0.5);
    EXPECT_EQ(series.max_x(), 2.5);
    EXPECT_EQ(series.min_y(), -0.5);
    EXPECT_EQ(series.max_y(), 10.5);
    double x = 0, y = 0;
    // next_point moves a cursor held in the series. The fourth call finds the three points used
    // up, and rewind() is needed before another walk.
    ASSERT_TRUE(series.next_point(x, y));
    ASSERT_TRUE(series.next_point(x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 10);
    ASSERT_TRUE(series.next_point(x, y));
    EXPECT_FALSE(series.next_point(x, y));
    series.rewind();
    ASSERT_TRUE(series.next_point(x, y));
    EXPECT_EQ(x, 0);

    {
        ErrorCounter log;
        // Arrays of unequal length are refused as a whole, with one error logged, and the old
        // points stay.
        series.set_data(doubles({1, 2, 3}), doubles({1, 2}));
        EXPECT_EQ(log.errors, 1);
    }
    EXPECT_EQ(series.x_values.size(), 3u);
    // The size above would be 3 for the new x array too; the old value 10, where the refused array
    // has 2, shows that nothing was replaced.
    EXPECT_EQ(series.y_values[1], 10);
    EXPECT_EQ(series.max_y(), 10.5);

    // Two empty arrays are valid input: they clear the points and bring back the default bounds.
    series.set_data(wxArrayDouble(), wxArrayDouble());
    EXPECT_EQ(series.min_x(), -1.0);
    EXPECT_EQ(series.max_x(), 1.0);
    series.rewind();
    EXPECT_FALSE(series.next_point(x, y));
}

TEST(PlotItems, LabelPercentagesFallBack)
{
    // A percentage above 100 is not clamped but replaced by that coordinate's default, 5 across
    // and 50 down. Both ends, 0 and 100, are valid.
    const PlotLabelItem fallback(150, 200, "text");
    EXPECT_EQ(fallback.x_percent, 5u);
    EXPECT_EQ(fallback.y_percent, 50u);
    const PlotLabelItem kept(100, 0, "text");
    EXPECT_EQ(kept.x_percent, 100u);
    EXPECT_EQ(kept.y_percent, 0u);
    EXPECT_EQ(kept.get_label(), "text");
    EXPECT_EQ(kept.kind, PLOT_KIND_ANNOTATION);
}

TEST(PlotItems, RectangleDragsFromWhereTheLastDragEnded)
{
    PlotRectItem item;
    item.rect = wxRect(30, 40, 20, 10);
    // end_drag() takes the current position as the origin for later moves. The origin here is (30,
    // 40), so an offset of (10, 5) gives (40, 45); adding up the moves would give (43, 48).
    item.end_drag();
    item.drag_to(3, 3);
    item.drag_to(10, 5);   // from the origin, not from the last move
    EXPECT_EQ(item.rect.GetPosition(), wxPoint(40, 45));
    item.end_drag();
    item.drag_to(10, 5);
    EXPECT_EQ(item.rect.GetPosition(), wxPoint(50, 50));
    // The 20 x 10 rectangle at (50, 50) covers columns 50 to 69 and rows 50 to 59; the edges at 70
    // and 60 are already outside.
    EXPECT_TRUE(item.hit_test(wxPoint(50, 50)));
    EXPECT_TRUE(item.hit_test(wxPoint(69, 59)));
    EXPECT_FALSE(item.hit_test(wxPoint(70, 59)));
    EXPECT_FALSE(item.hit_test(wxPoint(69, 60)));
}

TEST(PlotItems, RegistryCreatesTheConcreteClassesOnly)
{
    for (const char* name : {"PlotSeriesItem", "PlotLabelItem", "PlotRectItem", "PlotXAxisItem", "PlotYAxisItem"}) {
        wxObject* object = wxCreateDynamicObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(PlotItem))) << name;
        // The registry hands over a new object that the caller owns.
        delete object;
    }
    // These two are base classes that cannot be created by name, so the lookup yields null instead
    // of an object.
    for (const char* name : {"PlotItem", "PlotPointsItem"})
        EXPECT_EQ(wxCreateDynamicObject(name), nullptr) << name;
    // The canvas is checked through its class information alone, without creating a window.
    const wxClassInfo* canvas = wxClassInfo::FindClass("PlotCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsKindOf(wxCLASSINFO(wxWindow)));

    PlotLabelItem* label = wxDynamicCast(wxCreateDynamicObject("PlotLabelItem"), PlotLabelItem);
    ASSERT_NE(label, nullptr);
    // An item made by name goes through the default constructor, which must leave usable values:
    // the same 5 and 50 the percentages fall back to.
    EXPECT_EQ(label->x_percent, 5u);
    EXPECT_EQ(label->y_percent, 50u);
    delete label;
    PlotXAxisItem* axis = wxDynamicCast(wxCreateDynamicObject("PlotXAxisItem"), PlotXAxisItem);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->position, PLOT_X_AXIS_AT_ZERO);
    EXPECT_EQ(axis->label.length(), 1u);
    EXPECT_EQ(axis->kind, PLOT_KIND_AXIS);
    delete axis;
}

using PlotItemDrawing = PlotCanvasTest;

// Red drawn over the white background, antialiased edges included.
bool reddish(const wxImage& image, int x, int y)
{
    // White fails because its green is 255, black because its red is 0. An edge pixel half red and
    // half white, about (255, 127, 127), passes. Blue is not looked at.
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 200;
}

bool reddish_near(const wxImage& image, int x, int y)
{
    // Looks at the 3 x 3 block around the pixel, so rounding by one pixel does not matter. Callers
    // keep at least one pixel away from the image's border.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (reddish(image, x + dx, y + dy))
                return true;
    return false;
}

PlotSeriesItem* red_curve(std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    auto* series = new PlotSeriesItem(0, "");
    series->set_data(doubles(xs), doubles(ys));
    series->connect_points = true;
    // Three pixels wide, so that a sample on the line's computed centre hits solid colour.
    series->pen = wxPen(*wxRED, 3);
    return series;
}

// A curve that leaves the plot area through the top and comes back is drawn inside only, and
// the segment back starts from the real point above the area, not from where the line left.
TEST_F(PlotItemDrawing, CurveIsCutAtThePlotArea)
{
    // 10 px per unit both ways; the area's top edge (row 50) shows y = 25, row 0 y = 30.
    canvas->plot_canvas_set_margins(50, 0, 0, 0);
    canvas->plot_canvas_set_view_range(0, 40, 0, 25);
    PlotSeriesItem* series = red_curve({0, 10, 20, 30}, {10, 30, 10, 10});
    // With ignore_margins set, the margin would not limit the curve, and there would be no cut to
    // test.
    series->ignore_margins = false;
    canvas->plot_canvas_add_item(series);
    const wxImage image = render();
    // Counting stops at row 47, because a 3 px line cut at row 50 may still colour the rows just
    // above it.
    int drawn_in_margin = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < WIDTH; ++x)
            drawn_in_margin += reddish(image, x, y) ? 1 : 0;
    EXPECT_EQ(drawn_in_margin, 0);
    EXPECT_TRUE(reddish_near(image, 50, 100));    // rising: (0, 200) to (100, 0), cut at row 50
    EXPECT_TRUE(reddish_near(image, 175, 150));   // falling: (100, 0) to (200, 200), cut at row 50
    // From (75, 50) to (200, 200), column 175 is 100 of 125 columns along, which is 120 of 150
    // rows down: row 170. The true segment is at row 150 there, far enough away to tell them
    // apart.
    EXPECT_FALSE(reddish_near(image, 175, 170));  // where a line from the cut end (75, 50) would pass
    EXPECT_TRUE(reddish_near(image, 250, 200));   // the flat tail
}

// A point that has no pixel breaks the line next to it; the rest is drawn.
TEST_F(PlotItemDrawing, PointsWithoutPixelBreakTheLine)
{
    canvas->plot_canvas_set_view_range(0, 40, 0, 30);
    // Three ways to have no pixel: not a number, finite but far beyond the int range, and
    // infinite.
    for (double far : {std::numeric_limits<double>::quiet_NaN(), 1e300, -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(far);
        canvas->plot_canvas_delete_items();
        // The bad value belongs to x = 20, so the segments 15..20 and 20..25 go missing. The
        // samples are midpoints of segments, away from the pen's width at the neighbouring points.
        canvas->plot_canvas_add_item(red_curve({5, 10, 15, 20, 25, 30, 35}, {10, 10, 10, far, 10, 10, 10}));
        const wxImage image = render();
        int row = 0, column = 0;
        ASSERT_TRUE(canvas->row_of(10, row));
        for (double x : {7.5, 12.5, 27.5, 32.5}) {
            ASSERT_TRUE(canvas->column_of(x, column));
            EXPECT_TRUE(reddish(image, column, row)) << x;
        }
        for (double x : {17.5, 22.5}) {
            ASSERT_TRUE(canvas->column_of(x, column));
            EXPECT_FALSE(reddish_near(image, column, row)) << x;
        }
    }
}

TEST_F(PlotItemDrawing, DotsAndLabelCorner)
{
    canvas->plot_canvas_set_view_range(0, 40, 0, 30);
    auto* series = new PlotSeriesItem(1, "7");
    series->set_data(doubles({10, 30}), doubles({20, 10}));
    series->pen = wxPen(*wxRED, 5);
    canvas->plot_canvas_add_item(series);
    const wxImage image = render();
    int x = 0, y = 0;
    ASSERT_TRUE(canvas->column_of(10, x) && canvas->row_of(20, y));
    EXPECT_TRUE(reddish(image, x + 1, y + 1));   // a dot of the pen's width
    // The drawn box is kept in pixels, and rows grow downwards: the larger value, 20, gives the
    // top and 10 the bottom.
    EXPECT_EQ(series->drawn_left, x);
    EXPECT_EQ(series->drawn_top, y);
    ASSERT_TRUE(canvas->row_of(10, y));
    EXPECT_EQ(series->drawn_bottom, y);
    // Between the dots nothing is drawn.
    ASSERT_TRUE(canvas->column_of(20, x) && canvas->row_of(15, y));
    // (20, 15) is the midpoint of the two data points, so a connecting line would pass right
    // through it.
    EXPECT_FALSE(reddish_near(image, x, y));
}

TEST_F(PlotItemDrawing, RectangleFollowsTheCanvasSize)
{
    auto* item = new PlotRectItem;
    item->rect = wxRect(100, 60, 10, 10);
    item->fill_brush = *wxRED_BRUSH;
    canvas->plot_canvas_add_item(item);
    render();   // first layout: nothing to scale from
    EXPECT_EQ(item->rect, wxRect(100, 60, 10, 10));
    // Half the size both ways takes the position from (100, 60) to (50, 30).
    canvas->SetClientSize(200, 150);
    // The resize has to be handled before the next render, which is to show the new layout.
    handle_pending_events();
    const wxImage image = render();
    EXPECT_EQ(item->rect, wxRect(50, 30, 10, 10));   // the position scales, the size does not
    // The drag origin must scale along with the rectangle, or the next drag would start from the
    // old place.
    EXPECT_EQ(item->drag_origin, wxPoint(50, 30));
    EXPECT_TRUE(reddish(image, 55, 35));
}

// Axes at views where ticks cannot be told apart or would be millions: drawing stays bounded.
TEST_F(PlotItemDrawing, AxesDrawAtExtremeViews)
{
    canvas->plot_canvas_set_margins(0, 0, 50, 50);
    // Modes 0 to 4 have label texts; 5 is one past them and must draw without trouble as well.
    for (int mode = 0; mode <= 5; ++mode) {
        auto* x_axis = new PlotXAxisItem(2, false, mode, "t");
        x_axis->set_ignore_margins(false);
        canvas->plot_canvas_add_item(x_axis);
    }
    auto* y_axis = new PlotYAxisItem(2, false, "v");
    y_axis->set_ignore_margins(false);
    canvas->plot_canvas_add_item(y_axis);
    struct View {
        double x0, x1, y0, y1;
    };
    // Near 1e9 doubles lie about 1.2e-7 apart, so a span of 1e-6 holds only a handful of different
    // values. The others cover huge spans, a nearly empty one and one of zero width.
    const View views[] = {
        {0, 100, 0, 10},
        {1e9, 1e9 + 1e-6, 1e9, 1e9 + 1e-6},
        {-1e300, 1e300, -1e300, 1e300},
        {1e15, 2e15, -1e-300, 1e-300},
        {5, 5, 5, 5},
    };
    for (const View& v : views) {
        canvas->plot_canvas_set_view_range(v.x0, v.x1, v.y0, v.y1);
        render();
        EXPECT_TRUE(std::isfinite(canvas->scale_x) && std::isfinite(canvas->offset_y));
    }
    // Zooming goes on from the last view, the zero-width one. Nothing is asserted after the
    // render: the point is that it returns.
    for (int i = 0; i < 200; ++i)
        canvas->plot_canvas_zoom_in_at();
    render();
    // No room between the margins: nothing but the background.
    canvas->plot_canvas_set_margins(200, 200, 200, 200);
    canvas->plot_canvas_set_view_range(0, 1, 0, 1);
    const wxImage image = render();
    // The axes are still on the canvas, so a white pixel here means they drew nothing at this
    // place. The margins add up to 400, the full width and more than the height.
    EXPECT_EQ(pixel(image, 100, 100), *wxWHITE);
}

TEST_F(PlotItemDrawing, ColoursGoToTheItemsByKind)
{
    auto* axis = new PlotYAxisItem(2, true, "v");
    auto* label = new PlotLabelItem(10, 10, "note");
    auto* series = new PlotSeriesItem(0, "");
    series->pen = *wxBLUE_PEN;
    canvas->plot_canvas_add_item(axis);
    canvas->plot_canvas_add_item(label);
    canvas->plot_canvas_add_item(series);
    // The order is background, annotations, axes. Items that draw points keep their own pen, as
    // the blue series shows.
    canvas->plot_canvas_set_colours(*wxBLACK, *wxGREEN, *wxRED);
    EXPECT_EQ(axis->pen.GetColour(), *wxRED);
    EXPECT_EQ(label->pen.GetColour(), *wxGREEN);
    EXPECT_EQ(series->pen.GetColour(), *wxBLUE);
    EXPECT_EQ(canvas->GetBackgroundColour(), *wxBLACK);
    EXPECT_EQ(pixel(render(), 300, 200), *wxBLACK);
}

}  // namespace

namespace {

// Where each position puts the axis line, with margins 30, 20, 50, 50 (top, right, bottom, left)
// on the 400 x 300 client and data 0 at column 150, row 200.
struct AxisPlace {
    int position;
    bool ignore_margins;
    // A row for the horizontal axis, a column for the vertical one.
    int expected;
};

TEST_F(PlotItemDrawing, AxisLinesLieWhereTheirPositionSays)
{
    canvas->plot_canvas_set_margins(30, 20, 50, 50);
    // The mapping is set directly: column (0 + 150) * 1 = 150 and row (200 - 0) * 1 = 200 for data
    // 0.
    canvas->offset_x = -150, canvas->scale_x = 1;
    canvas->offset_y = 200, canvas->scale_y = 1;
    // When margins are ignored, positions 0 and 2 lie a fixed 40 rows from the edge; otherwise
    // they lie on the margins, 30 from the top and 300 - 50 = 250.
    const AxisPlace rows[] = {{0, true, 40},  {0, false, 30}, {1, true, 200}, {2, true, HEIGHT - 40},
                              {2, false, 250}, {3, true, 0},  {4, true, HEIGHT - 1}, {5, true, 1}};
    for (const AxisPlace& place : rows) {
        SCOPED_TRACE(testing::Message() << "x axis " << place.position << (place.ignore_margins ? "" : " margins"));
        canvas->plot_canvas_delete_items();
        auto* axis = new PlotXAxisItem(place.position, true, PLOT_LABELS_NUMBERS, "");
        axis->set_ignore_margins(place.ignore_margins);
        axis->pen = wxPen(*wxRED, 1);
        canvas->items.emplace_back(axis);
        const wxImage image = render();
        EXPECT_TRUE(reddish(image, WIDTH - 3, place.expected));
        // Three rows off the line must be free of red, which proves a thin line and not a filled
        // area. For rows 0 and 1 the sample goes below, since above would leave the image.
        EXPECT_FALSE(reddish(image, WIDTH - 3, place.expected < 3 ? place.expected + 3 : place.expected - 3));
    }
    // The numbers do not mean the same as for the horizontal axis: 4 is column 1 here but the last
    // row there. The fixed distance is 60 columns.
    const AxisPlace columns[] = {{0, true, WIDTH - 60}, {0, false, WIDTH - 20}, {1, true, 150}, {2, true, 60},
                                 {2, false, 50},        {3, true, 0},          {4, true, 1},   {5, true, WIDTH - 1}};
    for (const AxisPlace& place : columns) {
        SCOPED_TRACE(testing::Message() << "y axis " << place.position << (place.ignore_margins ? "" : " margins"));
        canvas->plot_canvas_delete_items();
        auto* axis = new PlotYAxisItem(place.position, true, "");
        axis->set_ignore_margins(place.ignore_margins);
        axis->pen = wxPen(*wxRED, 1);
        canvas->items.emplace_back(axis);
        const wxImage image = render();
        EXPECT_TRUE(reddish(image, place.expected, HEIGHT - 3));
        EXPECT_FALSE(reddish(image, place.expected == WIDTH - 1 ? WIDTH - 4 : place.expected + 3, HEIGHT - 3));
    }
}

TEST(PlotAxisLabels, PatternsAndTexts)
{
    // Date labels are written in local time, so the zone is pinned to UTC. The setting holds for
    // the whole process and is not put back.
    setenv("TZ", "UTC", 1);
    tzset();
    struct LabelCase {
        int mode;
        // The power of ten of the tick step; a negative one gives that many decimal places, so -3
        // writes 0.301.
        int exponent;
        // The view's right end decides whether durations show hours: 65 in a view up to 600 reads
        // 1:05, while 3605 in one up to 7200 reads 1:00:05.
        double x_right, v;
        const char* format;
        const char* text;
    };
    const LabelCase cases[] = {
        {PLOT_LABELS_NUMBERS, 1, 100, 30, "", "30"},
        {PLOT_LABELS_NUMBERS, -1, 100, 0.3, "", "0.3"},
        {PLOT_LABELS_NUMBERS, -3, 100, 0.301, "", "0.301"},
        {PLOT_LABELS_NUMBERS, 0, 100, 2.5, "%.1f mm", "2.5 mm"},
        {PLOT_LABELS_NUMBERS, 0, 100, 2.5, "%s", "2"},   // a pattern that takes no number is not used
        {PLOT_LABELS_DURATIONS, 0, 600, 65, "", "1:05"},
        {PLOT_LABELS_DURATIONS, -1, 600, 0, "", "0:00.0"},
        // Zoomed in: the seconds have the step's places, so neighbouring ticks differ.
        {PLOT_LABELS_DURATIONS, -2, 5, 0.71, "", "0:00.71"},
        {PLOT_LABELS_DURATIONS, -2, 5, 0.72, "", "0:00.72"},
        // Rounded before it is broken down: no "1:60.0".
        {PLOT_LABELS_DURATIONS, -1, 600, 119.99999999, "", "2:00.0"},
        {PLOT_LABELS_DURATIONS, 0, 7200, 3605, "", "1:00:05"},
        {PLOT_LABELS_DURATIONS, -1, 7200, 3605.5, "", "1:00:05.5"},
        {PLOT_LABELS_HOURS, 0, 600, -5400, "", "-1:30:00"},
        {PLOT_LABELS_HOURS, 0, 600, 0, "", "0:00:00"},
        {PLOT_LABELS_HOURS, 0, 600, 3599.9999999, "", "1:00:00"},
        {PLOT_LABELS_DATES, 0, 2e9, 1e9, "", "2001-09-09"},
        {PLOT_LABELS_DATE_TIMES, 0, 2e9, 1e9, "", "2001-09-09 01:46:40"},
        {5, 0, 100, 1, "", ""},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.v);
        PlotXAxisItem axis(2, true, c.mode, "t");
        axis.label_format = c.format;
        // The pattern is chosen once from step and view, then applied to the value. With "%s"
        // refused, the plain "%.0f" turns 2.5 into "2", as halves round to even.
        EXPECT_EQ(axis.tick_label(axis.label_pattern(c.exponent, c.x_right), c.v), c.text);
    }
    PlotYAxisItem y_axis(2, true, "v");
    EXPECT_EQ(y_axis.label_patterns(-2, 5, -1), plot_value_patterns(5, -1));  // the larger magnitude
    y_axis.label_format = "%.1f V";
    // A format of the axis's own replaces the whole list of candidates, whatever the magnitude.
    EXPECT_EQ(y_axis.label_patterns(0, 1e7, 6), std::vector<wxString>{"%.1f V"});
}

// Columns of the image that hold a light pixel between rows top and bottom.
std::vector<int> light_columns(const wxImage& image, int top, int bottom)
{
    std::vector<int> columns;
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = top; y < bottom; ++y)
            if (image.GetRed(x, y) > 128 && image.GetGreen(x, y) > 128) {
                columns.push_back(x);
                // One light pixel is enough, so each column is listed once and in rising order:
                // front() is the leftmost and back() the rightmost.
                break;
            }
    return columns;
}

// Tick labels are written whole: the vertical axis's numbers fit the 50 px margin, and a
// horizontal label that the window's edge would cut is left out.
TEST_F(PlotItemDrawing, TickLabelsAreNeverCut)
{
    wxFont font = *wxNORMAL_FONT;
    font.SetPointSize(10);
    // White on black, because light_columns looks for light pixels.
    canvas->plot_canvas_set_colours(*wxBLACK, *wxWHITE, *wxWHITE);
    canvas->plot_canvas_set_margins(25, 0, 50, 50);
    canvas->plot_canvas_set_view_range(-0.5, 20.5, -0.5, 2400.5);
    auto* y_axis = new PlotYAxisItem(2, true, "");
    y_axis->set_ignore_margins(false);
    y_axis->set_font(font);
    canvas->plot_canvas_add_item(y_axis);
    wxImage image = render();
    // Rows 25 to 239 leave out the top margin and the area near the lower end of the axis.
    const std::vector<int> y_labels = light_columns(image, 25, HEIGHT - 60);
    ASSERT_FALSE(y_labels.empty());
    EXPECT_GE(y_labels.front(), 2);    // not cut at the left edge ("2400.000" would be)
    // The axis line itself is light at column 50, so a first light column of 40 or less must come
    // from label text.
    EXPECT_LE(y_labels.front(), 40);   // and not empty: labels are there

    canvas->plot_canvas_delete_items();
    canvas->plot_canvas_set_margins(0, 0, 0, 0);
    canvas->plot_canvas_set_view_range(0, 10, 0, 5);  // a tick at the very left edge
    auto* x_axis = new PlotXAxisItem(2, true, 1, "");
    x_axis->set_font(font);
    canvas->plot_canvas_add_item(x_axis);
    image = render();
    // Starts five rows below the axis line at HEIGHT - 40. That line runs across the window and
    // would make every column light.
    const std::vector<int> x_labels = light_columns(image, HEIGHT - 40 + 5, HEIGHT);
    ASSERT_FALSE(x_labels.empty());
    EXPECT_GE(x_labels.front(), 2);
    EXPECT_LE(x_labels.back(), WIDTH - 3);
}

}  // namespace
