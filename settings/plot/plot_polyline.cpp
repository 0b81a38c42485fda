/*
 * Collects vertices in one array, with piece_ends marking where each finished piece stops.
 * Segments go in through add, and finish must follow the last one, or the piece still open is
 * never handed out for drawing.
 */
#include "settings/plot/plot_polyline.h"

#include <algorithm>

void PlotPolyline::add(const wxPoint& from, const wxPoint& to)
{
    if (vertices.size() == piece_begin || vertices.back() != from) {
        finish();
        append(from);
    }
    append(to);
}

void PlotPolyline::append(const wxPoint& point)
{
    if (vertices.size() > piece_begin && point.x == vertices.back().x) {
        // Still in the column: its first, lowest, highest and last vertex.
        const wxPoint first = vertices[column_begin];
        column_low = std::min(column_low, point.y);
        column_high = std::max(column_high, point.y);
        // Rebuilds the column from its first vertex, so it never holds more than four: rows 5, 9,
        // 2, 6 become 5, 2, 9, 6.
        vertices.resize(column_begin + 1);
        if (column_low != first.y)
            vertices.emplace_back(point.x, column_low);
        if (column_high != first.y && column_high != column_low)
            vertices.emplace_back(point.x, column_high);
        if (point != vertices.back())
            vertices.push_back(point);
        return;
    }
    if (vertices.size() - piece_begin >= PIECE_VERTICES) {
        // The next piece starts at the vertex where this one ends.
        const wxPoint joint = vertices.back();
        finish();
        // The joint is stored twice because pieces are adjacent ranges that cannot share an
        // element.
        vertices.push_back(joint);
    }
    column_begin = vertices.size();
    column_low = column_high = point.y;
    vertices.push_back(point);
}

void PlotPolyline::finish()
{
    // A lone vertex, as from a zero-length segment, makes no line and is dropped.
    if (vertices.size() - piece_begin >= 2)
        piece_ends.push_back(vertices.size());
    else
        vertices.resize(piece_begin);
    piece_begin = vertices.size();
}
