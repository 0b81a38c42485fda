/*
 * Draws a boolean cell by choosing between two pictures built with the renderer. Draw paints the
 * background, places the picture by the size GetBestSize reports, then reads the cell's value and
 * points current_bitmap at the matching picture. The measured size is shared by all renderers,
 * while each one owns its pictures.
 */
#include "ui/grid/bitmap_cell_renderer.h"

#include <wx/dc.h>
#include <wx/generic/grideditors.h>

#include "ui/controls/control_pictures.h"
#include "ui/grid/cell_placement.h"

namespace {

// All renderers draw pictures of one size, so one measurement serves them all; a picture without
// data measures 0 wide and is measured again next time.
wxSize& cached_best_size()
{
    static wxSize size(0, 0);
    return size;
}

}  // namespace

// Members initialise in declaration order, so false_bitmap exists before current_bitmap borrows
// its pointer; a new renderer starts as false.
BitmapCellRenderer::BitmapCellRenderer()
    : true_bitmap(std::make_unique<wxBitmap>(check_picture(true))),
      false_bitmap(std::make_unique<wxBitmap>(check_picture(false))),
      current_bitmap(false_bitmap.get())
{
}

BitmapCellRenderer::~BitmapCellRenderer()
{
    current_bitmap = nullptr;
}

wxSize BitmapCellRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int)
{
    wxSize& cached = cached_best_size();
    if (cached.x == 0)
        cached = current_bitmap->IsOk() ? current_bitmap->GetSize() : wxSize(0, 0);
    return cached;
}

void BitmapCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                              bool is_selected)
{
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, is_selected);
    const wxSize size = renderer_placement_size(GetBestSize(grid, attr, dc, row, col), rect);
    int horizontal = wxALIGN_LEFT, vertical = wxALIGN_CENTRE_VERTICAL;
    attr.GetAlignment(&horizontal, &vertical);
    const wxPoint position = cell_item_position(rect, size, horizontal, 4);

    wxGridTableBase* table = grid.GetTable();
    // A table that cannot give a bool is read as text, and the library's boolean editor decides
    // which text counts as true.
    const bool value = table->CanGetValueAs(row, col, wxGRID_VALUE_BOOL)
                           ? table->GetValueAsBool(row, col)
                           : wxGridCellBoolEditor::IsTrueValue(grid.GetCellValue(row, col));
    current_bitmap = value ? true_bitmap.get() : false_bitmap.get();
    dc.SetFont(attr.GetFont());
    dc.DrawBitmap(*current_bitmap, position.x, position.y, false);
}

wxGridCellRenderer* BitmapCellRenderer::Clone() const
{
    return new BitmapCellRenderer();
}
