#pragma once

#include <cstdint>

// The pixel rectangle an item draws into: columns left to right, rows top to bottom.
struct PlotLimits {
    int left, right, top, bottom;
};

// A line between two pixel points, wide enough that the clipping never overflows.
struct PlotSegment {
    int64_t x0, y0, x1, y1;
};

// Cuts a segment of a curve that runs from left to right to the limits: first where it leaves the
// top or bottom, then where it leaves the left or right side. False when nothing of it lies
// inside: it lies wholly outside one side, or what is left after cutting still lies outside (a
// segment that passes a corner outside the limits, or one that runs from right to left out of
// them).
bool plot_clip_segment(PlotSegment& segment, const PlotLimits& limits);

// Where a text of width by height goes next to a corner of box, gap pixels off it: corner 0 below
// right, 1 below left, 2 above left, 3 above right (two low bits). A text that would cross the
// bottom or top of area goes inside that edge of the box instead, and one that would cross a side
// is moved in, so that it is never drawn over what lies outside the area (the axes' labels).
struct PlotTextOrigin {
    int x, y;
};
PlotTextOrigin plot_label_origin(int corner, const PlotLimits& box, int width, int height, int gap,
                                 const PlotLimits& area);
