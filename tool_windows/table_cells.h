#pragma once

#include <wx/string.h>

class wxGrid;

// What the parameter and record table frames share: one number format for their cells, one way
// to read a typed number, and the highlight of the selected cell.

// A cell's value as the tables show it, in the C locale whatever the interface language.
wxString cell_value_text(double value);

// A cell's or the operand field's text as a number. A text that starts with no number counts as
// 0 (NUMBER); an empty text (EMPTY) or one whose number is not finite or out of range
// (NOT_FINITE) gives no value to send.
enum class CellNumber { NUMBER, EMPTY, NOT_FINITE };
CellNumber read_cell_number(const wxString& text, double& value);

// Writes text into the cell only when it differs from the cell's text: an unchanged table is not
// redrawn. True when it wrote.
bool set_cell_text_if_changed(wxGrid& grid, int row, int column, const wxString& text);

// The selected cell turns green and the one selected before returns to the grid's colour.
void highlight_selected_cell(wxGrid& grid, int& selected_row, int& selected_column, int row, int column);
