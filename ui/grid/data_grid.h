#pragma once

#include <wx/grid.h>

#include <cstdint>

// What a cell editor may carry as client data: it receives the screen position of the click that
// opens it.
struct GridClickPosition {
    int32_t x;
    int32_t y;
};

// The program's grid: one click on a cell opens its editor, where the library's grid needs a click
// on a cell that is already current. Escape in an open cell editor cancels that edit only: a
// dialog around the grid does not take it for its Cancel.
class DataGrid : public wxGrid {
public:
    DataGrid() = default;  // for the class factory: not yet created
    DataGrid(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

private:
    void data_grid_on_cell_left_click(wxGridEvent& event);
    void data_grid_on_char_hook(wxKeyEvent& event);

    wxDECLARE_DYNAMIC_CLASS(DataGrid);
    wxDECLARE_EVENT_TABLE();
};
