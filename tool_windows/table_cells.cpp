#include "tool_windows/table_cells.h"

#include <wx/grid.h>

#include <cctype>
#include <string>

#include "app/text/number_text.h"

namespace {

constexpr int CELL_DECIMALS = 4;  // as the cells' editors show them

}  // namespace

wxString cell_value_text(double value)
{
    return wxString::FromUTF8(format_fixed(value, CELL_DECIMALS));
}

CellNumber read_cell_number(const wxString& text, double& value)
{
    const std::string bytes = text.utf8_string();
    std::size_t start = 0;
    while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start])))
        ++start;
    if (start == bytes.size())
        return CellNumber::EMPTY;
    if (parse_leading_number(bytes, value))
        return CellNumber::NUMBER;
    // No number read: either none is there (counts as 0) or one that is not finite.
    std::size_t first = start;
    if (bytes[first] == '+' || bytes[first] == '-')
        ++first;
    const bool digit = first < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[first])) ||
                                                 (bytes[first] == '.' && first + 1 < bytes.size() &&
                                                  std::isdigit(static_cast<unsigned char>(bytes[first + 1]))));
    std::string word = bytes.substr(first, 3);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (digit || word == "inf" || word == "nan")
        return CellNumber::NOT_FINITE;
    value = 0;
    return CellNumber::NUMBER;
}

bool set_cell_text_if_changed(wxGrid& grid, int row, int column, const wxString& text)
{
    if (grid.GetCellValue(row, column) == text)
        return false;
    grid.SetCellValue(row, column, text);
    return true;
}

void highlight_selected_cell(wxGrid& grid, int& selected_row, int& selected_column, int row, int column)
{
    if (selected_row != -1 && selected_column != -1)
        grid.SetCellBackgroundColour(selected_row, selected_column, wxNullColour);
    selected_row = row;
    selected_column = column;
    grid.SetCellBackgroundColour(row, column, wxColour(0, 255, 0));
    grid.Refresh(true);
}
