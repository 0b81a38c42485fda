/*
 * Draws the history buttons' arrows as blue triangles and defines the names their pictures go by.
 */
#include "app/main_frame/layout_pictures.h"

#include "tool_windows/tool_pictures.h"

#include <functional>

const char* const HISTORY_PREVIOUS_BITMAP_NAME = "history_previous";
const char* const HISTORY_NEXT_BITMAP_NAME = "history_next";

namespace {

constexpr int PICTURE_SIZE = 16;

wxBitmap draw_masked(const std::function<void(wxDC&)>& draw)
{
    return draw_masked_picture(PICTURE_SIZE, PICTURE_SIZE, draw);
}

}  // namespace

wxBitmap history_arrow_picture(bool previous)
{
    return draw_masked([previous](wxDC& dc) {
        // Corners are fixed pixels between 2 and 14, leaving a margin in the 16-pixel square; they
        // do not scale with PICTURE_SIZE.
        const wxPoint up[3] = {{8, 2}, {14, 12}, {2, 12}};
        const wxPoint down[3] = {{2, 4}, {14, 4}, {8, 14}};
        dc.SetPen(wxPen(wxColour(20, 60, 140)));
        dc.SetBrush(wxBrush(wxColour(60, 120, 220)));
        dc.DrawPolygon(3, previous ? up : down);
    });
}
