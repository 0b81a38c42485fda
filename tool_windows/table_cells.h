#pragma once

#include <wx/string.h>

class wxGrid;
class wxGridCellEditor;
class wxTextCtrl;

// What the parameter and record table frames share: one number format for their cells, one way
// to read a typed number, and the highlight of the selected cell.

// A cell's value as the tables show it, in the C locale whatever the interface language: four
// decimals, zero as 0.0000, and a value too wide for them in the shortest form that reads back.
wxString cell_value_text(double value);

// A cell's or the operand field's text as a number, read whole with '.' or ',': an empty text
// counts as 0. False (value untouched) for a text that is refused: nothing is sent for it.
bool read_cell_number(const wxString& text, double& value);

// What the tables' Set, Add and set-from-position buttons write into the selected cell: the
// operand, the shown value plus the operand, or the position less the operand.
enum class TableOperation { SET, ADD, FROM_POSITION };

// The value operation writes; false (result untouched) when it is no finite number, which no
// cell is given.
bool table_operation_result(TableOperation operation, double operand, double shown, double position,
                            double& result);

// The operand field's number as read_cell_number reads it; a refused text marks the field.
bool read_operand_field(wxTextCtrl& field, double& value);

// The editor of the tables' number cells.
wxGridCellEditor* new_number_cell_editor();

// Writes text into the cell only when it differs from the cell's text: an unchanged table is not
// redrawn. True when it wrote.
bool set_cell_text_if_changed(wxGrid& grid, int row, int column, const wxString& text);

// The selected cell turns green and the one selected before returns to the grid's colour.
void highlight_selected_cell(wxGrid& grid, int& selected_row, int& selected_column, int row, int column);
