#pragma once

// The dialog's grids and boolean cells. Until the program's own grid window is in place, the
// library's grid and boolean cells stand in, behind the same names.
#include <wx/grid.h>

using DataGrid = wxGrid;

inline wxGridCellRenderer* new_bool_renderer() { return new wxGridCellBoolRenderer; }
inline wxGridCellEditor* new_bool_editor() { return new wxGridCellBoolEditor; }
// Both boolean cells read and write these texts.
inline void bool_cells_set_texts(const wxString& true_text, const wxString& false_text)
{
    wxGridCellBoolEditor::UseStringValues(true_text, false_text);
}
