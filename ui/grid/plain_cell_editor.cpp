/*
 * Flips or sets a boolean cell with a single click or key. BeginEdit loads the cell into
 * start_value and current_value, StartingClick or StartingKey then changes current_value, and
 * EndEdit writes to the table only when the two differ. BeginEdit also posts a lost focus to the
 * control, which makes the grid end the edit once the opening click or key has been handled. The
 * control only displays the value; the two members hold it.
 */
#include "ui/grid/plain_cell_editor.h"

#include <wx/log.h>

#include "ui/controls/two_bitmap_control.h"
#include "ui/grid/bool_cell_texts.h"
#include "ui/grid/cell_placement.h"

namespace {

bool table_holds_bools(const wxGrid* grid, int row, int col)
{
    return grid->GetTable()->CanGetValueAs(row, col, wxGRID_VALUE_BOOL);
}

}  // namespace

TwoBitmapControl* PlainCellEditor::control() const
{
    return static_cast<TwoBitmapControl*>(m_control);
}

void PlainCellEditor::Create(wxWindow* parent, wxWindowID, wxEvtHandler* event_handler)
{
    auto* picture = new TwoBitmapControl();
    picture->two_bitmap_control_create(parent);
    // The base Create pushes event_handler onto m_control, so the control has to be stored before
    // that call.
    m_control = picture;
    wxGridCellEditor::Create(parent, wxID_ANY, event_handler);
}

void PlainCellEditor::SetSize(const wxRect& rect)
{
    wxCHECK_RET(m_control, "the editor has no control yet");
    bool resize = false;
    wxSize size = editor_control_size(m_control->GetSize(), m_control->GetBestSize(), rect, resize);
    if (resize)
        m_control->SetSize(size);
    size.x += 1;
    size.y -= 2;
    // Centred unless the cell's attribute says otherwise; only the horizontal alignment goes on to
    // the placement.
    int horizontal = wxALIGN_CENTRE_HORIZONTAL, vertical = wxALIGN_CENTRE_VERTICAL;
    if (GetCellAttr() != nullptr)
        GetCellAttr()->GetAlignment(&horizontal, &vertical);
    m_control->Move(cell_item_position(rect, size, horizontal, 5));
}

void PlainCellEditor::Show(bool show, wxGridCellAttr*)
{
    wxCHECK_RET(m_control, "the editor has no control yet");
    m_control->Show(show);
}

void PlainCellEditor::BeginEdit(int row, int col, wxGrid* grid)
{
    wxCHECK_RET(m_control, "the editor has no control yet");
    // A table that offers real booleans is read as such. Any other cell is compared with the same
    // two texts that GetValue later writes back.
    if (table_holds_bools(grid, row, col)) {
        start_value = grid->GetTable()->GetValueAsBool(row, col);
    } else {
        const wxString text = grid->GetCellValue(row, col);
        if (text == bool_false_text()) {
            start_value = false;
        } else if (text == bool_true_text()) {
            start_value = true;
        } else {
            wxFAIL_MSG("a boolean cell holds neither the true nor the false text: " + text);
            start_value = false;
        }
    }
    current_value = start_value;
    show_current_value();
    // The grid closes the editor on a lost focus once pending events are processed, so the edit
    // lasts only as long as the click or key that opened it.
    wxFocusEvent lost_focus(wxEVT_KILL_FOCUS, 0);
    // Posted, not processed on the spot: StartingClick or StartingKey runs after BeginEdit and has
    // to change current_value before the edit ends.
    wxPostEvent(m_control->GetEventHandler(), lost_focus);
}

bool PlainCellEditor::EndEdit(int row, int col, const wxGrid* grid, const wxString&, wxString*)
{
    if (current_value == start_value)
        return false;
    // The value goes back in the form BeginEdit read it, as a boolean or as one of the two texts.
    if (table_holds_bools(grid, row, col))
        grid->GetTable()->SetValueAsBool(row, col, current_value);
    else
        grid->GetTable()->SetValue(row, col, GetValue());
    return true;
}

void PlainCellEditor::ApplyEdit(int, int, wxGrid*)
{
    // EndEdit has written the value already.
}

void PlainCellEditor::Reset()
{
    // With both values equal again, EndEdit reports no change and leaves the table alone.
    current_value = start_value;
}

bool PlainCellEditor::IsAcceptedKey(wxKeyEvent& event)
{
    // The base class turns down keys held with Ctrl or Alt alone, so shortcuts do not open the
    // editor.
    if (!wxGridCellEditor::IsAcceptedKey(event))
        return false;
    const int key = event.GetKeyCode();
    return key == WXK_SPACE || key == '+' || key == '-';
}

void PlainCellEditor::StartingKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        current_value = !current_value;
        break;
    case '+':
        // On a cell that is already true this leaves both values equal, so EndEdit writes nothing.
        current_value = true;
        break;
    case '-':
        current_value = false;
        break;
    default:
        break;
    }
}

void PlainCellEditor::StartingClick()
{
    current_value = !current_value;
    show_current_value();
}

wxGridCellEditor* PlainCellEditor::Clone() const
{
    return new PlainCellEditor();
}

wxString PlainCellEditor::GetValue() const
{
    return current_value ? bool_true_text() : bool_false_text();
}

void PlainCellEditor::show_current_value()
{
    TwoBitmapControl* picture = control();
    picture->state = current_value;
    picture->SetBitmap(current_value ? picture->get_first_bitmap() : picture->get_second_bitmap());
    picture->Refresh(true);
}
