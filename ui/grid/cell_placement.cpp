/*
 * Sizes a boolean cell's picture or editor and finds its corner, from rectangles alone. A size
 * that reaches the cell's smaller side is replaced by a square.
 */
#include "ui/grid/cell_placement.h"

#include <wx/defs.h>

#include <algorithm>

wxSize renderer_placement_size(const wxSize& picture, const wxRect& cell)
{
    const int side = std::min(cell.width, cell.height);
    wxSize size = picture;
    // Equality counts as not fitting: a 20 x 16 picture in an 80 x 16 cell becomes 16 x 16, then
    // 17 x 16.
    if (size.x >= side || size.y >= side)
        size = wxSize(side, side);
    size.x += 1;
    return size;
}

wxSize editor_control_size(const wxSize& current, const wxSize& best, const wxRect& cell, bool& resize)
{
    resize = false;
    wxSize size = current;
    if (size != best) {
        size = best;
        resize = true;
    }
    const int side = std::min(cell.width, cell.height);
    if (size.x >= side || size.y >= side) {
        size = wxSize(side - 2, side - 2);
        resize = true;
    }
    return size;
}

wxPoint cell_item_position(const wxRect& cell, const wxSize& size, int horizontal, int left_margin)
{
    int x = 0;
    switch (horizontal) {
    case wxALIGN_LEFT:
        x = cell.x + left_margin;
        break;
    case wxALIGN_RIGHT:
        x = cell.x + cell.width - size.x - 2;
        break;
    case wxALIGN_CENTRE_HORIZONTAL:
        x = cell.x + cell.width / 2 - size.x / 2;
        break;
    default:
        return wxPoint(0, 0);
    }
    // Each half is rounded down by itself: height 20 with an item of 15 gives 10 - 7 = 3.
    return wxPoint(x, cell.y + cell.height / 2 - size.y / 2);
}
