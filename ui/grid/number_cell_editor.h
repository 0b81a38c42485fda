#pragma once

#include <wx/grid.h>

#include "ui/controls/number_field.h"

// Edits a number cell as a number field: the typed text must read whole (ui/text parse_number
// or parse_int32, '.' or ','). An emptied cell is a change to the empty text, which the tables
// take as 0. A refused text changes nothing: the editor opens again on the cell with that text,
// marked (red, with a tooltip saying why), until the operator corrects it or leaves with Escape.
class NumberCellEditor : public wxGridCellTextEditor {
public:
    explicit NumberCellEditor(NumberKind kind = NumberKind::REAL);

    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& old_value, wxString* new_value) override;
    void ApplyEdit(int row, int col, wxGrid* grid) override;
    wxGridCellEditor* Clone() const override { return new NumberCellEditor(kind); }

private:
    void reopen_refused(int row, int col, const wxString& text);

    NumberKind kind;
    wxGrid* editing_grid = nullptr;  // the grid of the edit under way (set by BeginEdit)
    wxString accepted;               // the text EndEdit accepted, for ApplyEdit
};
