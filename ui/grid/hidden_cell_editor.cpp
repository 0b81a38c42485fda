#include "ui/grid/hidden_cell_editor.h"

#include <wx/grid.h>

namespace {

void release_hidden_editor(wxGrid& grid, int row, int column)
{
    if (row < 0 || row >= grid.GetNumberRows() || column < 0 || column >= grid.GetNumberCols())
        return;  // the table shrank meanwhile
    wxGridCellEditor* editor = grid.GetCellEditor(row, column);
    bool in_use = false;  // an edit that began meanwhile in a cell of the same editor keeps its control
    if (grid.IsCellEditControlShown()) {
        wxGridCellEditor* current = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol());
        in_use = current == editor;
        current->DecRef();
    }
    if (editor->IsCreated() && !in_use)
        editor->Destroy();
    editor->DecRef();
}

}  // namespace

void release_cell_editors_when_hidden(wxGrid& grid)
{
    grid.Bind(wxEVT_GRID_EDITOR_HIDDEN, [&grid](wxGridEvent& event) {
        event.Skip();
        const int row = event.GetRow();
        const int column = event.GetCol();
        // Not while the control still handles the key that ended the edit.
        grid.CallAfter([&grid, row, column] { release_hidden_editor(grid, row, column); });
    });
}
