#include "ui/grid/data_grid.h"

#include "ui/grid/hidden_cell_editor.h"

wxIMPLEMENT_DYNAMIC_CLASS(DataGrid, wxGrid);

wxBEGIN_EVENT_TABLE(DataGrid, wxGrid)
    EVT_GRID_CELL_LEFT_CLICK(DataGrid::data_grid_on_cell_left_click)
    EVT_CHAR_HOOK(DataGrid::data_grid_on_char_hook)
wxEND_EVENT_TABLE()

DataGrid::DataGrid(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize& size, long style)
{
    wxGrid::Create(parent, id, wxDefaultPosition, size, style, wxGridNameStr);
    release_cell_editors_when_hidden(*this);
}

void DataGrid::data_grid_on_cell_left_click(wxGridEvent& event)
{
    // The release on the cell opens its editor once the cell is current: make it current now.
    m_waitForSlowClick = true;
    SetGridCursor(event.GetRow(), event.GetCol());
    wxGridCellEditor* editor = GetCellEditor(event.GetRow(), event.GetCol());
    if (editor != nullptr) {
        if (auto* position = static_cast<GridClickPosition*>(editor->GetClientData())) {
            const wxPoint screen = ClientToScreen(event.GetPosition());
            position->x = screen.x;
            position->y = screen.y;
        }
        editor->DecRef();
    }
    event.Skip();  // the grid's own click handling follows
}

void DataGrid::data_grid_on_char_hook(wxKeyEvent& event)
{
    // The hook reaches the dialog around the grid, whose Escape is its Cancel, before the editor
    // sees the key: the edit is cancelled here (the editor gets its old text back and ends).
    if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers() || !IsCellEditControlShown()) {
        event.Skip();
        return;
    }
    if (wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol())) {
        editor->Reset();
        editor->DecRef();
    }
    DisableCellEditControl();
}
