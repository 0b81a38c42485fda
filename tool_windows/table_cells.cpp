#include "tool_windows/table_cells.h"

#include <wx/grid.h>
#include <wx/textctrl.h>

#include <cmath>
#include <string>

#include "ui/controls/number_field.h"
#include "ui/grid/number_cell_editor.h"
#include "ui/text/number_text.h"

namespace {

constexpr int CELL_DECIMALS = 4;  // as the cells' editors show them
// The longest fixed text a default cell shows whole ("-1234567.1234"); a longer one would be cut.
constexpr std::size_t CELL_FIXED_TEXT_MAX = 13;

}  // namespace

wxString cell_value_text(double value)
{
    // -0 is zero to the operator; a value too wide for four decimals is shown whole in the
    // shortest form that reads back the same (an exponent far out), never cut.
    const std::string fixed = format_fixed(value == 0 ? 0.0 : value, CELL_DECIMALS);
    return wxString::FromUTF8(fixed.size() <= CELL_FIXED_TEXT_MAX ? fixed : format_number(value));
}

bool read_cell_number(const wxString& text, double& value)
{
    const std::string bytes = text.utf8_string();
    // Blanks alone, such as two spaces, count as empty and give 0 without reaching the parser.
    if (bytes.find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
        value = 0;
        return true;
    }
    return parse_number(bytes, value);
}

bool read_operand_field(wxTextCtrl& field, double& value)
{
    // An accepted text also takes away the mark left by an earlier refusal.
    if (read_cell_number(field.GetValue(), value)) {
        clear_refused(field);
        return true;
    }
    mark_refused(field, NumberKind::REAL);
    return false;
}

wxGridCellEditor* new_number_cell_editor()
{
    return new NumberCellEditor(NumberKind::REAL);
}

bool set_cell_text_if_changed(wxGrid& grid, int row, int column, const wxString& text)
{
    // Texts are compared, not numbers: a change too small to show in the text writes nothing.
    if (grid.GetCellValue(row, column) == text)
        return false;
    grid.SetCellValue(row, column, text);
    return true;
}

void highlight_selected_cell(wxGrid& grid, int& selected_row, int& selected_column, int row, int column)
{
    // A -1 means no cell was selected before. The old cell is reset before the new one is
    // coloured, so selecting the same cell again leaves it green.
    if (selected_row != -1 && selected_column != -1)
        grid.SetCellBackgroundColour(selected_row, selected_column, wxNullColour);
    selected_row = row;
    selected_column = column;
    grid.SetCellBackgroundColour(row, column, wxColour(0, 255, 0));
    grid.Refresh(true);
}

bool table_operation_result(TableOperation operation, double operand, double shown, double position,
                            double& result)
{
    // SET keeps this value. With operand 0.5, ADD on a shown 2.5 gives 3, and FROM_POSITION at 10
    // gives 9.5.
    double value = operand;
    if (operation == TableOperation::ADD)
        value = shown + operand;
    else if (operation == TableOperation::FROM_POSITION)
        value = position - operand;
    // The result is checked, not the inputs, since two finite numbers can overflow to infinity.
    if (!std::isfinite(value))
        return false;
    result = value;
    return true;
}
