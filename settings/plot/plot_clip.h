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
