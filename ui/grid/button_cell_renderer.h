#pragma once

#include <wx/grid.h>

// Draws a cell as a push button with a fixed caption, whatever the cell's text. The button's size
// is measured once per renderer on a real button.
class ButtonCellRenderer : public wxGridCellRenderer {
public:
    ButtonCellRenderer() = default;

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool is_selected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

private:
    int best_width = -1;
    int best_height = -1;
};
