#pragma once

#include <wx/grid.h>

// Draws a cell's text whole: a text wider than its cell is drawn in a smaller font, never cut
// (the library's renderer cuts a right-aligned number on its left).
class FittingTextRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool is_selected) override;
    wxGridCellRenderer* Clone() const override { return new FittingTextRenderer; }
};
