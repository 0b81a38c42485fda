#pragma once

#include <wx/bitmap.h>
#include <wx/grid.h>

#include <memory>

// Draws a boolean cell as a ticked or an empty box. Reference-counted like every grid renderer:
// the attributes that hold it release it, the last release deletes it.
class BitmapCellRenderer : public wxGridCellRenderer {
public:
    BitmapCellRenderer();

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool is_selected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

    bool current_is_true() const { return current_bitmap == true_bitmap.get(); }

protected:
    ~BitmapCellRenderer() override;

private:
    std::unique_ptr<wxBitmap> true_bitmap;
    std::unique_ptr<wxBitmap> false_bitmap;
    const wxBitmap* current_bitmap;
};
