#include "ui/grid/grid_label_fit.h"

#include <wx/dcclient.h>
#include <wx/grid.h>

#include <algorithm>

namespace {

// The grid's own label drawing leaves this much around the text.
constexpr int LABEL_MARGIN = 12;
// A device's name can be of any length: beyond this it is cut rather than crowding out the cells.
constexpr int MAX_FITTED_WIDTH = 300;

int label_width(wxDC& dc, const wxString& label)
{
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(label, &width, &height);
    return std::min(width + LABEL_MARGIN, MAX_FITTED_WIDTH);
}

}  // namespace

void fit_grid_labels(wxGrid& grid)
{
    wxClientDC dc(&grid);
    dc.SetFont(grid.GetLabelFont());
    if (grid.GetRowLabelSize() > 0) {
        int widest = grid.GetRowLabelSize();
        for (int row = 0; row < grid.GetNumberRows(); ++row)
            widest = std::max(widest, label_width(dc, grid.GetRowLabelValue(row)));
        if (widest != grid.GetRowLabelSize())
            grid.SetRowLabelSize(widest);
    }
    if (grid.GetColLabelSize() > 0) {
        for (int column = 0; column < grid.GetNumberCols(); ++column) {
            const int needed = label_width(dc, grid.GetColLabelValue(column));
            if (needed > grid.GetColSize(column))
                grid.SetColSize(column, needed);
        }
    }
}
