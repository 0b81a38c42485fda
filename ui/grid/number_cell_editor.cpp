/*
 * Checks the typed text when the grid ends an edit, so that only a number or an emptied text
 * reaches the table. BeginEdit notes the grid, EndEdit judges the text and keeps it in accepted,
 * and ApplyEdit writes that member, so EndEdit has to run first. A refused text goes another way:
 * a call queued on the grid opens the editor again with it.
 */
#include "ui/grid/number_cell_editor.h"

#include <wx/textctrl.h>

#include <string>

#include "ui/text/number_text.h"

NumberCellEditor::NumberCellEditor(NumberKind kind) : kind(kind)
{
    SetValidator(NumberValidator(kind, NumberInput::MARK_AS_TYPED));
}

void NumberCellEditor::BeginEdit(int row, int col, wxGrid* grid)
{
    // EndEdit is given a const grid, which cannot be told to open an editor, so the writable
    // pointer is kept here.
    editing_grid = grid;
    clear_refused(*Text());
    wxGridCellTextEditor::BeginEdit(row, col, grid);
}

bool NumberCellEditor::EndEdit(int row, int col, const wxGrid*, const wxString& old_value, wxString* new_value)
{
    const wxString text = Text()->GetValue();
    if (text == old_value)
        return false;
    const std::string bytes = text.utf8_string();
    bool reads = bytes.find_first_not_of(" \t\n\v\f\r") == std::string::npos;  // emptied: the tables' 0
    if (!reads) {
        double real = 0;
        int32_t whole = 0;
        reads = kind == NumberKind::INTEGER ? parse_int32(bytes, whole) : parse_number(bytes, real);
    }
    if (!reads) {
        reopen_refused(row, col, text);
        return false;
    }
    accepted = text;
    if (new_value != nullptr)
        *new_value = text;
    return true;
}

void NumberCellEditor::ApplyEdit(int row, int col, wxGrid* grid)
{
    grid->GetTable()->SetValue(row, col, accepted);
}

void NumberCellEditor::reopen_refused(int row, int col, const wxString& text)
{
    wxGrid* grid = editing_grid;
    if (grid == nullptr)
        return;
    // After the grid has closed this edit: the cell keeps its value, the editor shows the refused
    // text again, marked. A grid destroyed before then drops the call with its queue.
    grid->CallAfter([grid, row, col, text] {
        // By now another cell may be in edit or rows may be gone, so the stored position is
        // checked before use.
        if (grid->IsCellEditControlEnabled() || row >= grid->GetNumberRows() || col >= grid->GetNumberCols())
            return;
        grid->SetGridCursor(row, col);
        grid->EnableCellEditControl();
        // GetCellEditor hands over a counted reference, which the DecRef below gives back.
        wxGridCellEditor* editor = grid->GetCellEditor(row, col);
        auto* field = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
        if (field != nullptr && grid->IsCellEditControlEnabled()) {
            // ChangeValue, unlike SetValue, sends no text event for the restored text.
            field->ChangeValue(text);
            field->SetInsertionPointEnd();
            mark_refused(*field, number_kind_of(*field));
        }
        editor->DecRef();
    });
}
