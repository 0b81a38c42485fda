/*
 * Paints the background, then the cell's text, in a smaller font when it is wider than the cell's
 * inner width. fitting_font_height chooses the height and calls back into Draw's lambda for each
 * width it needs.
 */
#include "ui/grid/fitting_text_renderer.h"

#include <wx/dc.h>

#include "ui/controls/value_entry_layout.h"

namespace {

constexpr int CELL_TEXT_MARGIN = 2;  // pixels kept free on each side, as the library's renderer does

}  // namespace

void FittingTextRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                               bool is_selected)
{
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, is_selected);  // the background
    SetTextColoursAndFont(grid, attr, dc, is_selected);
    const wxString text = grid.GetCellValue(row, col);
    wxRect inner = rect;
    inner.Deflate(CELL_TEXT_MARGIN, 0);
    wxFont font = dc.GetFont();
    const int full_height = font.GetPixelSize().y;
    if (full_height > 0 && dc.GetTextExtent(text).x > inner.width) {
        const int height = fitting_font_height(full_height, inner.width, [&](int pixels) {
            // The trial font is passed to the measurement and never selected into dc, so font and
            // dc stay unchanged while heights are tried.
            wxFont trial = font;
            trial.SetPixelSize(wxSize(0, pixels));
            int width = 0;
            dc.GetTextExtent(text, &width, nullptr, nullptr, nullptr, &trial);
            return width;
        });
        font.SetPixelSize(wxSize(0, height));
        // The smaller font does not carry over to this renderer's next cell: SetTextColoursAndFont
        // sets the attribute's font again first.
        dc.SetFont(font);
    }
    int horizontal = wxALIGN_LEFT, vertical = wxALIGN_CENTRE;
    attr.GetAlignment(&horizontal, &vertical);
    grid.DrawTextRectangle(dc, text, inner, horizontal, vertical);
}
