#pragma once

#include <wx/gdicmn.h>

#include <vector>

// The polylines of a curve, collected from its segments and kept cheap to draw: where the curve
// runs up and down inside one pixel column, only the column's first, lowest, highest and last
// vertex stay (their strokes cover the same pixels), and a polyline is cut into short pieces that
// join at a shared vertex (the drawing library strokes many short lines much faster than one long
// line that crosses itself).
class PlotPolyline {
public:
    static constexpr size_t PIECE_VERTICES = 16;

    // A segment; one that does not start where the last one ended starts a new polyline.
    void add(const wxPoint& from, const wxPoint& to);
    // Ends the polyline being collected.
    void finish();

    // The pieces: each of at least two vertices, in order.
    template <typename Draw>
    void for_each_piece(Draw draw) const
    {
        size_t begin = 0;
        for (size_t end : piece_ends) {
            draw(static_cast<int>(end - begin), vertices.data() + begin);
            begin = end;
        }
    }
    size_t vertex_count() const { return vertices.size(); }

private:
    void append(const wxPoint& point);

    std::vector<wxPoint> vertices;
    std::vector<size_t> piece_ends;
    // Where the piece being collected begins in vertices, where its last column begins, and that
    // column's extremes.
    size_t piece_begin = 0;
    size_t column_begin = 0;
    int column_low = 0, column_high = 0;
};
