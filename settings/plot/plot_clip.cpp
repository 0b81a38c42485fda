/*
 * Keeps curves and labels within pixel limits, working on plain integers without a device context.
 * Segment cutting moves the ends in place, one side after another, so each cut works on what the
 * previous ones left. Label placement first picks a side of the drawn box, then shifts the text
 * into the area.
 */
#include "settings/plot/plot_clip.h"

#include <cmath>

namespace {

// trunc(d / across * along), in double: single precision would put far-off ends pixels wrong.
int64_t cut(int64_t d, int64_t across, int64_t along)
{
    return static_cast<int64_t>(std::trunc(static_cast<double>(d) / static_cast<double>(across) *
                                           static_cast<double>(along)));
}

bool inside(int64_t x, int64_t y, const PlotLimits& limits)
{
    return x >= limits.left && x <= limits.right && y >= limits.top && y <= limits.bottom;
}

}  // namespace

bool plot_clip_segment(PlotSegment& s, const PlotLimits& limits)
{
    const int64_t l = limits.left, r = limits.right, t = limits.top, b = limits.bottom;
    if (s.x1 < l || s.x0 > r || (s.y0 < t && s.y1 < t) || (s.y0 > b && s.y1 > b))
        return false;
    // A horizontal segment skips these cuts, which divide by the height. With top 0, (0,-10) to
    // (20,10) moves its start by 10/20*20 = 10 columns, to (10,0).
    if (s.y1 != s.y0) {
        if (s.y0 < t) {
            s.x0 += cut(t - s.y0, s.y1 - s.y0, s.x1 - s.x0);
            s.y0 = t;
        }
        if (s.y0 > b) {
            s.x0 += cut(b - s.y0, s.y1 - s.y0, s.x1 - s.x0);
            s.y0 = b;
        }
        if (s.y1 < t) {
            s.x1 = s.x0 + cut(t - s.y0, s.y1 - s.y0, s.x1 - s.x0);
            s.y1 = t;
        }
        if (s.y1 > b) {
            s.x1 = s.x0 + cut(b - s.y0, s.y1 - s.y0, s.x1 - s.x0);
            s.y1 = b;
        }
    }
    if (s.x1 != s.x0) {
        if (s.x0 < l) {
            s.y0 += cut(l - s.x0, s.x1 - s.x0, s.y1 - s.y0);
            s.x0 = l;
        }
        if (s.x1 > r && s.x1 != s.x0) {
            s.y1 = s.y0 + cut(r - s.x0, s.x1 - s.x0, s.y1 - s.y0);
            s.x1 = r;
        }
    }
    // With limits 0 to 10 both ways, (-6,4) to (4,-6) is cut to (0,-2) and (-2,0), so it is
    // rejected here.
    return inside(s.x0, s.y0, limits) && inside(s.x1, s.y1, limits);
}

PlotTextOrigin plot_label_origin(int corner, const PlotLimits& box, int width, int height, int gap,
                                 const PlotLimits& area)
{
    const bool right = (corner & 3) == 0 || (corner & 3) == 3;
    const bool below = (corner & 3) < 2;
    int x = right ? box.right - width - gap : box.left + gap;
    int y = below ? box.bottom + gap : box.top - height - gap;
    if (below && y + height > area.bottom)
        y = box.bottom - height - gap;
    else if (!below && y < area.top)
        y = box.top + gap;
    if (x + width > area.right)
        x = area.right - width;
    // Tested last, so a text wider than the area keeps its beginning visible and runs over the
    // right side.
    if (x < area.left)
        x = area.left;
    return {x, y};
}
