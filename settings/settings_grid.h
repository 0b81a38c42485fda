#pragma once

// The dialog's grids and the cells of their boolean columns.
#include "ui/grid/bitmap_cell_renderer.h"
#include "ui/grid/bool_cell_texts.h"
#include "ui/grid/data_grid.h"
#include "ui/grid/plain_cell_editor.h"

inline wxGridCellRenderer* new_bool_renderer() { return new BitmapCellRenderer; }
inline wxGridCellEditor* new_bool_editor() { return new PlainCellEditor; }
inline void bool_cells_set_texts(const wxString& true_text, const wxString& false_text)
{
    bool_cell_editor_set_strings(true_text, false_text);
}
