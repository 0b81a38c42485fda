#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "settings/plot/plot_clip.h"
#include "settings/plot/plot_polyline.h"
#include "settings/plot/plot_ticks.h"
#include "settings/plot/plot_view.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The tick walk of an axis: a step for the scale, then the multiples of it from below start
// while below end. Whatever the input, the walk ends after a bounded number of ticks.
struct TickCase {
    const char* name;
    double scale, start, end;
    bool has_step;
    double step;     // when has_step
    int count;       // -1: any count up to the cap
};
const TickCase TICK_CASES[] = {
    {"about 33 px per step gives 10", PLOT_TICK_SPACING / 33, 0, 100, true, 10, 10},
    {"about 0.33 px per step gives 0.1", PLOT_TICK_SPACING / 0.33, 0, 1, true, 0.1, 10},
    {"negative range", 10, -55, -5, true, 10, 6},
    {"start between ticks", 1, 150, 1000, true, 100, 9},
    {"tiny span", 1e12, 1e-10, 5e-10, true, 1e-10, 4},
    {"huge span", 1e-300, -1e302, 1e302, true, 1e302, 2},
    {"date offset around 1e9 at seconds", 50, 1e9, 1e9 + 20, true, 1, 20},
    {"date offset at deep zoom: step below the spacing of doubles", 1e9, 1e9, 1e9 + 1e-6, true, 1e-7, 0},
    {"zero-width view", 10, 20, 20, true, 10, 0},
    {"reversed view", 10, 5, -5, true, 10, 0},
    {"NaN start", 10, NaN, 5, true, 10, 0},
    {"infinite end", 10, 0, INF, true, 10, 0},
    {"more ticks than the cap", 10, 0, 1e6, true, 10, 0},
    {"zero scale", 0, 0, 10, false, 0, 0},
    {"negative scale", -5, 0, 10, false, 0, 0},
    {"NaN scale", NaN, 0, 10, false, 0, 0},
    {"infinite scale", INF, 0, 10, false, 0, 0},
    {"subnormal scale: step too large for a double", 1e-320, 0, 10, false, 0, 0},
};

TEST(PlotTicks, StepAndWalkAreBounded)
{
    for (const TickCase& c : TICK_CASES) {
        SCOPED_TRACE(c.name);
        double step = -7;
        int exponent = -7;
        ASSERT_EQ(plot_tick_step(c.scale, step, exponent), c.has_step);
        if (!c.has_step) {
            EXPECT_EQ(step, -7);
            continue;
        }
        EXPECT_DOUBLE_EQ(step, c.step);
        EXPECT_DOUBLE_EQ(std::pow(10.0, exponent), c.step);
        const std::vector<double> ticks = plot_ticks(plot_tick_start(c.start, step), c.end, step);
        EXPECT_LE(ticks.size(), static_cast<size_t>(PLOT_MAX_TICKS));
        if (c.count >= 0) {
            EXPECT_EQ(ticks.size(), static_cast<size_t>(c.count));
        }
        for (size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_LT(ticks[i], c.end);
            if (i > 0) {
                EXPECT_GT(ticks[i], ticks[i - 1]);
            }
        }
    }
}

TEST(PlotTicks, ValuesAreMultiplesWithoutDrift)
{
    const std::vector<double> ticks = plot_ticks(plot_tick_start(-0.35, 0.1), 0.95, 0.1);
    ASSERT_EQ(ticks.size(), 14u);
    EXPECT_DOUBLE_EQ(ticks.front(), -0.4);
    // Adding 0.1 thirteen times would give 0.8999999999999999.
    EXPECT_DOUBLE_EQ(ticks.back(), 0.9);
}

TEST(PlotTicks, LabelStepKeepsLabelsApart)
{
    // One tick step spans 10 pixels and the widest label is 40: every 11th tick is labelled.
    EXPECT_DOUBLE_EQ(plot_label_step(40, 1.0, 10.0), 110.0);
    EXPECT_DOUBLE_EQ(plot_label_step(0, 64.0, 1.0), 1.0);
}

TEST(PlotTicks, DurationParts)
{
    struct DurationCase {
        double v;
        PlotDuration hours, minutes;
    };
    const DurationCase cases[] = {
        {0, {0, 0, 0}, {0, 0, 0}},
        {-5400, {-1, 30, 0}, {0, -30, 0}},
        {3725.5, {1, 2, 5}, {0, 2, 5.5}},
        {59.25, {0, 0, 59}, {0, 0, 59.25}},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.v);
        const PlotDuration h = plot_hours_parts(c.v), m = plot_minutes_parts(c.v);
        EXPECT_EQ(h.hours, c.hours.hours);
        EXPECT_EQ(h.minutes, c.hours.minutes);
        EXPECT_EQ(h.seconds, c.hours.seconds);
        EXPECT_EQ(m.minutes, c.minutes.minutes);
        EXPECT_EQ(m.seconds, c.minutes.seconds);
    }
}

// Label patterns have as many decimal places as the tick step, so neighbouring ticks never read
// the same; the vertical axis falls back to significant digits where plain numbers are too wide.
TEST(PlotTicks, LabelPatternsFollowTheStep)
{
    struct PatternCase {
        int exponent;
        const char *fixed, *minutes, *hours;
    };
    const PatternCase cases[] = {
        {2, "%.0f", "%.0f:%02.0f", "%.0f:%02.0f:%02.0f"},
        {0, "%.0f", "%.0f:%02.0f", "%.0f:%02.0f:%02.0f"},
        {-1, "%1.1f", "%.0f:%04.1f", "%.0f:%02.0f:%04.1f"},
        {-3, "%1.3f", "%.0f:%06.3f", "%.0f:%02.0f:%06.3f"},
        {-40, "%1.9f", "%.0f:%012.9f", "%.0f:%02.0f:%012.9f"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.exponent);
        EXPECT_EQ(plot_fixed_pattern(c.exponent), c.fixed);
        EXPECT_EQ(plot_minutes_pattern(c.exponent), c.minutes);
        EXPECT_EQ(plot_hours_pattern(c.exponent), c.hours);
    }

    struct ValueCase {
        double magnitude;
        int exponent;
        std::vector<std::string> patterns;
    };
    const ValueCase values[] = {
        {2400.5, 2, {"%.0f", "%.2g"}},            // 2400 and not 2400.000
        {2400.5, 3, {"%.0f", "%.1g"}},
        {12.5, 0, {"%.0f", "%.2g"}},
        {0.5, -1, {"%1.1f", "%.1g"}},
        {0.0125, -4, {"%1.4f", "%.3g", "%.2g"}},
        {600000, 4, {"%.0f", "%.2g"}},
        {2.5e7, 6, {"%.2g"}},                     // too large for plain numbers
        {2e-5, -6, {"%.2g"}},                     // too small for them
        {0, 0, {"%.3g", "%.2g"}},
        {NaN, 0, {"%.3g", "%.2g"}},
    };
    for (const ValueCase& c : values) {
        SCOPED_TRACE(testing::Message() << c.magnitude << " " << c.exponent);
        std::vector<std::string> patterns;
        for (const wxString& pattern : plot_value_patterns(c.magnitude, c.exponent))
            patterns.push_back(pattern.ToStdString());
        EXPECT_EQ(patterns, c.patterns);
    }
}

// A curve's label stays inside the plot area: across the bottom or top it moves inside the curve's
// box, across a side it moves in.
TEST(PlotClip, LabelsStayInsideThePlotArea)
{
    const PlotLimits area{50, 400, 25, 250};
    const PlotLimits box{60, 390, 30, 240};
    struct LabelCase {
        const char* name;
        int corner;
        PlotLimits box;
        int x, y;
    };
    const LabelCase cases[] = {
        {"below right, room below", 0, {60, 390, 30, 200}, 390 - 20 - 8, 208},
        {"below right at the bottom: above the box's bottom", 0, box, 390 - 20 - 8, 240 - 10 - 8},
        {"below left at the bottom", 1, box, 68, 222},
        {"above left at the top: below the box's top", 2, box, 68, 38},
        {"above right, room above", 3, {60, 390, 100, 240}, 362, 82},
        {"beyond the right side", 1, {395, 399, 30, 100}, 380, 108},
        {"beyond the left side", 0, {0, 20, 30, 100}, 50, 108},
        {"only the two low bits count", 4, box, 362, 222},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotTextOrigin at = plot_label_origin(c.corner, c.box, 20, 10, 8, area);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
}

TEST(PlotTicks, DateTexts)
{
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(plot_date_text(1e9, false), "2001-09-09");
    EXPECT_EQ(plot_date_text(1e9 + 0.75, true), "2001-09-09 01:46:40");
    EXPECT_EQ(plot_date_text(-86400, false), "1969-12-31");
    // Values no calendar knows, or that do not fit a 64-bit time, write nothing.
    for (double v : {1e300, -1e300, NaN, INF})
        EXPECT_EQ(plot_date_text(v, true), "") << v;
}

TEST(PlotTicks, OnlyPatternsOfOneNumberAreUsed)
{
    struct PatternCase {
        const char* pattern;
        bool ok;
    };
    const PatternCase cases[] = {
        {"%.2f", true}, {"%g s", true}, {"%+08.3e", true}, {"100%% at %.0f", true}, {"%f%%", true},
        {"", false}, {"plain", false}, {"%s", false}, {"%d", false}, {"%.2f %.2f", false}, {"%", false},
        {"%n", false}, {"%.2", false}, {"%*f", false},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(plot_is_number_pattern(c.pattern), c.ok) << c.pattern;
}

// The view of a 400 x 300 client with margins top 0, right 0, bottom 50, left 50.
PlotView margined_view()
{
    PlotView view;
    view.margin_bottom = 50;
    view.margin_left = 50;
    view.set_view_range(0, 10, 0, 5, 400, 300);
    return view;
}

TEST(PlotView, SetViewRangeFillsThePlotArea)
{
    PlotView view = margined_view();
    EXPECT_DOUBLE_EQ(view.scale_x, 35);
    EXPECT_DOUBLE_EQ(view.scale_y, 50);
    EXPECT_DOUBLE_EQ(view.offset_x, 5 - 225.0 / 35);
    EXPECT_DOUBLE_EQ(view.offset_y, 5);
    int column = 0, row = 0;
    ASSERT_TRUE(view.column_of(0, column) && view.row_of(0, row));
    EXPECT_EQ(column, 50);   // the range's left end at the plot area's left edge
    EXPECT_EQ(row, 250);     // its bottom at the area's bottom edge

    view.equal_scale = true;
    view.set_view_range(0, 10, 0, 5, 400, 300);
    EXPECT_DOUBLE_EQ(view.scale_x, 35);
    EXPECT_DOUBLE_EQ(view.scale_y, 35);

    // A zero-width range gives the scale 1 on that axis.
    view.equal_scale = false;
    view.set_view_range(3, 3, 0, 5, 400, 300);
    EXPECT_DOUBLE_EQ(view.scale_x, 1);
    EXPECT_DOUBLE_EQ(view.scale_y, 50);
}

TEST(PlotView, MappingRoundTrips)
{
    const PlotView view = margined_view();
    for (double x : {0.0, 1.25, 7.5, -3.0, 100.0}) {
        int column = 0;
        ASSERT_TRUE(view.column_of(x, column));
        EXPECT_NEAR(view.x_at(column), x, 1 / view.scale_x) << x;
    }
    for (double y : {0.0, 2.5, 5.0, -1.0}) {
        int row = 0;
        ASSERT_TRUE(view.row_of(y, row));
        EXPECT_NEAR(view.y_at(row), y, 1 / view.scale_y) << y;
    }
    for (int px : {0, 50, 225, 399}) {
        int back = 0;
        ASSERT_TRUE(view.column_of(view.x_at(px + 0.5), back));
        EXPECT_EQ(back, px);
    }
}

TEST(PlotView, NoPixelForValuesOutsideTheIntRange)
{
    int pixel = 7;
    for (double v : {NaN, INF, -INF, 2147483648.0, -2147483650.0, 1e300}) {
        EXPECT_FALSE(plot_pixel(v, pixel)) << v;
        EXPECT_EQ(pixel, 7);
    }
    ASSERT_TRUE(plot_pixel(-2.9, pixel));
    EXPECT_EQ(pixel, -2);   // cut toward zero
    ASSERT_TRUE(plot_pixel(2147483647.5, pixel));
    EXPECT_EQ(pixel, 2147483647);
}

TEST(PlotView, ZoomInThenOutRestoresTheView)
{
    PlotView view = margined_view();
    const PlotView before = view;
    view.zoom_at(120, 80, 1.5);
    EXPECT_DOUBLE_EQ(view.scale_x, 35 * 1.5);
    // The data point under the pixel stays under it.
    EXPECT_NEAR(view.x_at(120), before.x_at(120), 1e-12);
    EXPECT_NEAR(view.y_at(80), before.y_at(80), 1e-12);
    view.zoom_at(120, 80, 1 / 1.5);
    EXPECT_NEAR(view.scale_x, before.scale_x, 1e-9);
    EXPECT_NEAR(view.scale_y, before.scale_y, 1e-9);
    EXPECT_NEAR(view.offset_x, before.offset_x, 1e-9);
    EXPECT_NEAR(view.offset_y, before.offset_y, 1e-9);
    // The stored range is what the plot area shows, so a later fit to it changes nothing.
    EXPECT_NEAR(view.view_min_x, 0, 1e-9);
    EXPECT_NEAR(view.view_max_x, 10, 1e-9);
    EXPECT_NEAR(view.view_min_y, 0, 1e-9);
    EXPECT_NEAR(view.view_max_y, 5, 1e-9);
}

TEST(PlotView, ZoomStaysWithinFiniteLimits)
{
    for (double centre : {0.0, 1e9, -1e300}) {
        SCOPED_TRACE(centre);
        PlotView view;
        view.set_view_range(centre - 1, centre + 1, -1, 1, 400, 300);
        for (int i = 0; i < 2000; ++i)
            view.zoom_at(200, 150, 1.5);
        EXPECT_TRUE(std::isfinite(view.scale_x) && std::isfinite(view.offset_x));
        // Neighbouring pixels still show different data values.
        EXPECT_GT(view.x_at(201), view.x_at(200));
        EXPECT_LE(view.scale_x, PlotView::max_scale(400, centre) * (1 + 1e-12));
        EXPECT_GE(PlotView::max_scale(400, centre), PlotView::min_scale(400));
        for (int i = 0; i < 4000; ++i)
            view.zoom_at(200, 150, 1 / 1.5);
        EXPECT_TRUE(std::isfinite(view.scale_x) && std::isfinite(view.offset_x) && std::isfinite(view.offset_y));
        EXPECT_GT(view.scale_x, 0);
        EXPECT_TRUE(std::isfinite(view.view_min_x) && std::isfinite(view.view_max_x));
    }
}

TEST(PlotView, RangesThatWouldNotMapStayFinite)
{
    PlotView view = margined_view();
    const PlotView before = view;
    // Bounds that are not finite keep the stored range.
    view.set_view_range(NaN, 1, 0, INF, 400, 300);
    EXPECT_EQ(view.view_min_x, before.view_min_x);
    EXPECT_EQ(view.scale_x, before.scale_x);
    // A span too large for a double is held to the largest span.
    view.set_view_range(-1.7e308, 1.7e308, -1e-320, 1e-320, 400, 300);
    EXPECT_TRUE(std::isfinite(view.scale_x) && view.scale_x > 0);
    EXPECT_TRUE(std::isfinite(view.offset_x) && std::isfinite(view.scale_y) && std::isfinite(view.offset_y));
    // A client no larger than its margins keeps the scales and divides by nothing.
    view = margined_view();
    view.set_view_range(0, 20, 0, 5, 50, 50);
    EXPECT_FALSE(view.has_plot_area());
    EXPECT_EQ(view.scale_x, before.scale_x);
    view.zoom_at(10, 10, 1.5);
    EXPECT_EQ(view.scale_x, before.scale_x);
}

TEST(PlotView, PanAndCentre)
{
    PlotView view = margined_view();
    const PlotView before = view;
    view.pan(35, -50);   // one unit right, one unit down
    EXPECT_DOUBLE_EQ(view.offset_x, before.offset_x + 1);
    EXPECT_DOUBLE_EQ(view.offset_y, before.offset_y - 1);
    EXPECT_DOUBLE_EQ(view.view_min_x, 1);
    EXPECT_DOUBLE_EQ(view.view_max_y, 4);
    // Centring brings the point to the middle of the plot area, margins included.
    view = margined_view();
    const double x = view.x_at(100), y = view.y_at(60);
    view.centre_on(100, 60);
    EXPECT_NEAR(view.x_at(view.plot_centre_x()), x, 1e-12);
    EXPECT_NEAR(view.y_at(view.plot_centre_y()), y, 1e-12);
    EXPECT_EQ(view.view_min_x, 0);   // the stored range stays
}

// Segments of a curve in the limits 50..350 x 10..250.
struct ClipCase {
    const char* name;
    PlotSegment in;
    bool drawn;
    PlotSegment out;
};
const PlotLimits LIMITS{50, 350, 10, 250};
const ClipCase CLIP_CASES[] = {
    {"inside", {60, 20, 300, 200}, true, {60, 20, 300, 200}},
    {"a single point", {60, 20, 60, 20}, true, {60, 20, 60, 20}},
    {"enters from the left", {0, 100, 100, 100}, true, {50, 100, 100, 100}},
    {"leaves to the right", {300, 100, 400, 200}, true, {300, 100, 350, 150}},
    {"crosses both sides", {0, 0, 400, 0 + 400}, true, {50, 50, 250, 250}},
    {"leaves through the top", {100, 110, 200, 0}, true, {100, 110, 190, 10}},
    {"re-enters through the top", {200, 0, 300, 110}, true, {209, 10, 300, 110}},
    {"leaves through the bottom", {100, 200, 200, 300}, true, {100, 200, 150, 250}},
    {"vertical through both", {100, -100, 100, 1000}, true, {100, 10, 100, 250}},
    {"wholly left", {0, 100, 40, 100}, false, {}},
    {"wholly right", {360, 100, 400, 100}, false, {}},
    {"wholly above", {100, 0, 200, 5}, false, {}},
    {"wholly below", {100, 300, 200, 260}, false, {}},
    {"passes a corner outside", {0, 100, 100, -100}, false, {}},
    {"far-off ends do not overflow", {-3000000000LL, 130, 3000000000LL, 130}, true, {50, 130, 350, 130}},
    {"far-off end, exact cut", {100, 100, 2000000100LL, 2000000100LL}, true, {100, 100, 250, 250}},
};

TEST(PlotClip, SegmentsAreCutToTheLimits)
{
    for (const ClipCase& c : CLIP_CASES) {
        SCOPED_TRACE(c.name);
        PlotSegment s = c.in;
        ASSERT_EQ(plot_clip_segment(s, LIMITS), c.drawn);
        if (!c.drawn)
            continue;
        EXPECT_EQ(s.x0, c.out.x0);
        EXPECT_EQ(s.y0, c.out.y0);
        EXPECT_EQ(s.x1, c.out.x1);
        EXPECT_EQ(s.y1, c.out.y1);
    }
}

}  // namespace

namespace {

std::vector<std::vector<wxPoint>> pieces_of(const PlotPolyline& line)
{
    std::vector<std::vector<wxPoint>> pieces;
    line.for_each_piece([&](int count, const wxPoint* points) { pieces.emplace_back(points, points + count); });
    return pieces;
}

TEST(PlotPolyline, ColumnsKeepTheirExtremesAndPiecesJoin)
{
    PlotPolyline line;
    // Up and down inside column 1, then on to column 2.
    const wxPoint path[] = {{0, 5}, {1, 5}, {1, 9}, {1, 2}, {1, 7}, {1, 6}, {2, 6}};
    for (size_t i = 1; i < std::size(path); ++i)
        line.add(path[i - 1], path[i]);
    // A separate polyline: its first segment does not start where the last one ended.
    line.add({10, 10}, {11, 11});
    line.finish();
    const auto pieces = pieces_of(line);
    ASSERT_EQ(pieces.size(), 2u);
    const std::vector<wxPoint> first{{0, 5}, {1, 5}, {1, 2}, {1, 9}, {1, 6}, {2, 6}};
    EXPECT_EQ(pieces[0], first);
    EXPECT_EQ(pieces[1], (std::vector<wxPoint>{{10, 10}, {11, 11}}));

    // A long line is cut into pieces that share their joints.
    PlotPolyline long_line;
    for (int x = 0; x < 100; ++x)
        long_line.add({x, x % 3}, {x + 1, (x + 1) % 3});
    long_line.finish();
    const auto parts = pieces_of(long_line);
    ASSERT_GT(parts.size(), 1u);
    std::vector<wxPoint> joined;
    for (const auto& part : parts) {
        EXPECT_LE(part.size(), PlotPolyline::PIECE_VERTICES + 1);
        if (!joined.empty()) {
            EXPECT_EQ(part.front(), joined.back());
            joined.pop_back();
        }
        joined.insert(joined.end(), part.begin(), part.end());
    }
    ASSERT_EQ(joined.size(), 101u);
    for (int x = 0; x <= 100; ++x)
        EXPECT_EQ(joined[x], wxPoint(x, x % 3));
}

}  // namespace
