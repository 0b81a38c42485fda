#include "ui/grid/button_cell_renderer.h"

#include <wx/button.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/renderer.h>

namespace {

const char* const BUTTON_CELL_CAPTION = wxTRANSLATE("Run");
const char* const BUTTON_MEASURING_LABEL = "Execute";

}  // namespace

void ButtonCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int, int, bool)
{
    // The background of exactly the cell: a selected button cell looks like any other. One filled
    // rectangle, since lines drawn along pixel rows cover only half of each row with cairo.
    const wxPen saved_pen = dc.GetPen();
    const wxBrush saved_brush = dc.GetBrush();
    dc.SetPen(wxPen(attr.GetBackgroundColour(), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(attr.GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rect);
    dc.SetBrush(saved_brush);
    dc.SetPen(saved_pen);

    wxRendererNative::Get().DrawPushButton(&grid, dc, wxRect(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4), 0);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(attr.GetFont());
    dc.SetTextForeground(attr.GetTextColour());
    // Looked up at every drawing, so a change of language shows at the next repaint.
    dc.DrawLabel(_(BUTTON_CELL_CAPTION), wxNullBitmap, rect, wxALIGN_CENTRE, -1);
}

wxSize ButtonCellRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr&, wxDC&, int, int)
{
    if (best_width == -1 && best_height == -1) {
        auto* button = new wxButton(&grid, wxID_ANY, BUTTON_MEASURING_LABEL, wxDefaultPosition, wxDefaultSize, 0);
        const wxSize size = button->GetBestSize();
        best_width = size.x;
        best_height = size.y;
        delete button;
    }
    return wxSize(best_width, best_height);
}

wxGridCellRenderer* ButtonCellRenderer::Clone() const
{
    return new ButtonCellRenderer();
}
