/*
 * Shows the device's records as grid rows and writes edits back, in one of two column layouts
 * chosen by a device query while the controls are made. A column table drives both directions: a
 * refresh multiplies a field's value by the column's factor and a write divides by it, so cells,
 * value field and buttons work in shown units. Edited numbers and the value buttons meet in one
 * write method, while the record's text has its own. Grid rows count from 0 and records from 1, so
 * the device is given row + 1.
 */
#include "tool_windows/record_table_frame.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <iterator>

#include "ui/controls/number_field.h"
#include "ui/grid/fitting_text_renderer.h"
#include "ui/grid/hidden_cell_editor.h"
#include "ui/text/number_text.h"
#include "ui/text/utf8_text.h"
#include "ui/toolkit/shared_handlers.h"
#include "device/device_entries.h"
#include "tool_windows/table_cells.h"
#include "tool_windows/tool_pictures.h"

namespace {

enum {
    ID_RECORD_TABLE_FRAME = 30345,
    ID_RECORD_PANEL = 30346,
    ID_RECORD_GRID = 30347,
    ID_RECORD_VALUE = 30348,
    ID_RECORD_SET = 30349,
    ID_RECORD_ADD = 30350,
    ID_RECORD_SET_FROM_POSITION = 30351,
    ID_RECORD_TOOL_BAR = 30352,
    ID_RECORD_STAY_ON_TOP = 30353,
    ID_RECORD_EXIT = 5006,
};

const wxSize RECORD_TABLE_SIZE(600, 400);
constexpr int RECORD_TEXT_SIZE = 1024;
// These two positions hold in the eight-column layout alone. With five columns, column 4 is the
// record's text and column 6 does not exist, so code using them tests the layout first.
constexpr int TIP_COLUMN = 4;     // eight columns: a choice of nine tip codes
constexpr int SIDE_COLUMN = 6;    // eight columns: the side of the tool post
constexpr int LENGTH_AXIS = 2;
constexpr int DIAMETER_AXIS = 0;

// Describes one grid column: its device field and its scale. With a divisor of 2, a stored 5 is
// shown as 10 and a typed 12 is stored as 6.
struct RecordColumn {
    const char* label;  // translated where it is shown
    int32_t field;      // -1: the record's text
    double divisor;     // the shown value is the field's value times it
    int width;
};

const char* const TEXT_COLUMN_LABEL = wxTRANSLATE("Name");
// The order here is the order in the grid. The text entry must stay last in both tables, because
// the last index is taken as the text column and the columns before it are refreshed as fields.
const RecordColumn FIVE_COLUMNS[] = {
    {wxTRANSLATE("Length"), 4, 1, 90}, {wxTRANSLATE("L wear"), 5, 1, 90}, {wxTRANSLATE("Diameter"), 7, 2, 90},
    {wxTRANSLATE("D wear"), 8, 2, 90}, {TEXT_COLUMN_LABEL, -1, 1, 200}};
const RecordColumn EIGHT_COLUMNS[] = {
    {wxTRANSLATE("Z offs."), 4, 1, 70}, {wxTRANSLATE("Z wear"), 5, 1, 70}, {wxTRANSLATE("X offs."), 0, 1, 70},
    {wxTRANSLATE("X wear"), 1, 1, 70},  {wxTRANSLATE("Tip"), 8, 1, 30},    {wxTRANSLATE("Radius"), 7, 1, 70},
    {wxTRANSLATE("Side"), 9, 1, 70},    {TEXT_COLUMN_LABEL, -1, 1, 200}};
// The array itself is not const because the wxArrayString constructor takes a pointer to non-const
// elements. The codes are whole numbers without decimals, the form field_text gives the tip
// column, so the choice editor can find the current entry.
const char* TIP_CODES[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};  // not translated

const RecordColumn* layout_columns(bool five_column_layout, int& count)
{
    count = five_column_layout ? static_cast<int>(std::size(FIVE_COLUMNS)) : static_cast<int>(std::size(EIGHT_COLUMNS));
    return five_column_layout ? FIVE_COLUMNS : EIGHT_COLUMNS;
}

// The row label: the record number in a translated text, by replacing its placeholder.
wxString row_label(int32_t record)
{
    wxString label = _("T{number}");
    label.Replace("{number}", wxString() << record);
    return label;
}

// The column attributes of this table carry no alignment, so it is set cell by cell.
void align_cell(wxGrid& grid, int row, int column)
{
    grid.SetCellAlignment(row, column, wxALIGN_RIGHT, wxALIGN_CENTER_VERTICAL);
}

}  // namespace

// Finds the device field behind a shown column. Column 2 gives field 7 with divisor 2 in the
// five-column layout, but field 0 with divisor 1 in the eight-column one. For the text column or a
// column outside the layout it returns false and leaves field and divisor as they were.
bool record_table_field(bool five_column_layout, int column, int32_t& field, double& divisor)
{
    int count = 0;
    const RecordColumn* columns = layout_columns(five_column_layout, count);
    if (column < 0 || column >= count || columns[column].field < 0)
        return false;
    field = columns[column].field;
    divisor = columns[column].divisor;
    return true;
}

wxIMPLEMENT_CLASS(RecordTableFrame, wxFrame);

wxBEGIN_EVENT_TABLE(RecordTableFrame, wxFrame)
    EVT_CUSTOM(wxEVT_CLOSE_WINDOW, wxID_ANY, RecordTableFrame::record_table_frame_on_close)
    EVT_IDLE(RecordTableFrame::record_table_frame_on_idle)
    EVT_GRID_CELL_CHANGED(RecordTableFrame::record_table_frame_on_cell_changed)
    EVT_GRID_SELECT_CELL(RecordTableFrame::record_table_frame_on_select_cell)
    EVT_BUTTON(ID_RECORD_SET, RecordTableFrame::record_table_frame_on_set)
    EVT_BUTTON(ID_RECORD_ADD, RecordTableFrame::record_table_frame_on_add)
    EVT_BUTTON(ID_RECORD_SET_FROM_POSITION, RecordTableFrame::record_table_frame_on_set_from_position)
    EVT_CUSTOM(wxEVT_BUTTON, ID_RECORD_EXIT, RecordTableFrame::record_table_frame_on_close)
    EVT_SHARED_HANDLER(wxEVT_TOOL, ID_RECORD_STAY_ON_TOP, on_toggle_stay_on_top)
    EVT_SHARED_HANDLER(wxEVT_UPDATE_UI, ID_RECORD_STAY_ON_TOP, on_update_stay_on_top)
wxEND_EVENT_TABLE()

RecordTableFrame::RecordTableFrame(wxWindow* parent, wxWindowID, const wxString& title, const wxPoint&,
                                   const wxSize& size, long)
    : frame_behaviour(*this, RECORD_TABLE_GEOMETRY_SECTION, RECORD_TABLE_SIZE,
                      TableFrameBehaviour::IdleRefresh::SHOWN_OR_HIDDEN, [this] { record_table_frame_refresh(false); })
{
    // Runs in the body because making the controls fills members and uses the behaviour object,
    // which must be constructed by then.
    record_table_frame_create(parent, title, size);
}

RecordTableFrame::~RecordTableFrame()
{
    record_table_frame_save_geometry();
}

bool RecordTableFrame::record_table_frame_create(wxWindow* parent, const wxString& title, const wxSize& size)
{
    frame_behaviour.create_frame(parent, ID_RECORD_TABLE_FRAME, title, size);
    // Sits between the two behaviour steps: the controls need the window as their parent, and the
    // finishing step expects a complete frame.
    record_table_frame_create_controls();
    frame_behaviour.finish_create(record_table_frame_get_icon_resource(TOOL_FRAME_ICON_NAME), device_index);
    return true;
}

void RecordTableFrame::record_table_frame_create_controls()
{
    auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frame_sizer);
    auto* panel = new wxPanel(this, ID_RECORD_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    frame_sizer->Add(panel, 1, wxEXPAND | wxALL, 0);
    auto* panel_sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(panel_sizer);
    auto* grid_row = new wxBoxSizer(wxHORIZONTAL);
    panel_sizer->Add(grid_row, 1, wxEXPAND | wxALL, 5);
    grid = new wxGrid(panel, ID_RECORD_GRID, wxDefaultPosition, wxSize(-1, 200),
                      wxHSCROLL | wxVSCROLL | wxALWAYS_SHOW_SB | wxBORDER_SUNKEN);
    grid->SetDefaultColSize(50);
    grid->SetDefaultRowSize(25);
    grid->SetColLabelSize(25);
    grid->SetRowLabelSize(50);
    // Starts with the columns of the shorter layout; the longer one adds its own below, once the
    // device has been asked.
    grid->CreateGrid(RECORDS, 5, wxGrid::wxGridSelectCells);
    grid->SetDefaultRenderer(new FittingTextRenderer);
    release_cell_editors_when_hidden(*grid);
    grid_row->Add(grid, 1, wxEXPAND | wxALL, 5);

    auto* button_row = new wxBoxSizer(wxHORIZONTAL);
    panel_sizer->Add(button_row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    value_text = new wxTextCtrl(panel, ID_RECORD_VALUE, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                NumberValidator(NumberKind::REAL, NumberInput::MARK_AS_TYPED));
    button_row->Add(value_text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    set_button = new wxButton(panel, ID_RECORD_SET, _("Set"));
    button_row->Add(set_button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    add_button = new wxButton(panel, ID_RECORD_ADD, _("Add"));
    button_row->Add(add_button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    position_button = new wxButton(panel, ID_RECORD_SET_FROM_POSITION, _("Position minus value"));
    button_row->Add(position_button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* exit_row = new wxBoxSizer(wxHORIZONTAL);
    panel_sizer->Add(exit_row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    exit_row->Add(new wxButton(panel, ID_RECORD_EXIT, _("Exit")), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxToolBar* tools = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, ID_RECORD_TOOL_BAR);
    tools->AddTool(ID_RECORD_STAY_ON_TOP, wxEmptyString,
                   record_table_frame_get_bitmap_resource(STAY_ON_TOP_PICTURE_NAME), wxNullBitmap, wxITEM_CHECK,
                   wxEmptyString, wxEmptyString);
    tools->Realize();
    SetToolBar(tools);

    // The order matters: index 0 is the label for a side value of zero or more, index 1 for a
    // negative one. Other methods compare cell texts with these translated labels, so the labels
    // must stay the same while the frame lives.
    choice_labels.Add(_("Front"));
    choice_labels.Add(_("Back"));
    // Starts at 0, which selects the five-column layout, so that layout is also the result if the
    // query leaves kind untouched.
    int32_t kind = 0;
    device_e091_i_to_i(device_index, &kind);
    five_column_layout = kind == 0 || kind == 3;
    int count = 0;
    const RecordColumn* columns = layout_columns(five_column_layout, count);
    // Appends 8 - 5 = 3 columns before labels, attributes and widths are set, since those calls
    // need existing columns.
    if (!five_column_layout)
        grid->AppendCols(count - grid->GetNumberCols());
    text_column = count - 1;
    for (int column = 0; column < count; ++column) {
        grid->SetColLabelValue(column, wxGetTranslation(columns[column].label));
        // Marks the columns the value buttons may change: 0 to 3 with five columns, 0 to 3 and 5
        // with eight. Tip and side are left out because they are picked from a list.
        numeric_column[column] = columns[column].field >= 0 && (five_column_layout || (column != TIP_COLUMN &&
                                                                                         column != SIDE_COLUMN));
    }
    // One attribute per column (held by the grid): the editor of each column's kind.
    for (int column = 0; column < count; ++column) {
        auto* attribute = new wxGridCellAttr;
        if (!five_column_layout && column == TIP_COLUMN)
            attribute->SetEditor(new wxGridCellChoiceEditor(wxArrayString(std::size(TIP_CODES), TIP_CODES), false));
        else if (!five_column_layout && column == SIDE_COLUMN)
            attribute->SetEditor(new wxGridCellChoiceEditor(choice_labels, false));
        else
            attribute->SetEditor(new_number_cell_editor());
        grid->SetColAttr(column, attribute);
        grid->SetColSize(column, columns[column].width);
    }
    for (int row = 0; row < RECORDS; ++row)
        grid->SetRowLabelValue(row, row_label(row + 1));
    grid->SetRowLabelSize(65);
    // The grid selected its first cell while the columns were still being made.
    enable_value_buttons();
    // Comes last because it depends on the layout, the text column and the side labels set above.
    // It is forced so that rows out of view are filled too.
    record_table_frame_refresh(true);
}

// Turns a field's value into the text its column shows. In the eight-column layout the tip becomes
// a bare whole number and the side one of two labels. Other values are scaled first, so 5 in the
// five-column Diameter column gives the text for 10.
wxString RecordTableFrame::field_text(int column, double value) const
{
    if (!five_column_layout && column == TIP_COLUMN)
        return wxString::FromUTF8(format_fixed(value, 0));
    if (!five_column_layout && column == SIDE_COLUMN)
        return value >= 0 ? choice_labels[0] : choice_labels[1];  // also for a value that is not a number
    // The lookup's result is not tested here; with these defaults a column without a field would
    // show its value unscaled.
    int32_t field = 0;
    double divisor = 1;
    record_table_field(five_column_layout, column, field, divisor);
    return cell_value_text(value * divisor);
}

// Reads the records into the grid, fields first and then the text. Unless forced, it passes over
// rows whose column 1 is not wholly in view, which keeps the number of device calls per pass
// small.
void RecordTableFrame::record_table_frame_refresh(bool force)
{
    if (!frame_behaviour.device_open())
        return;
    for (int row = 0; row < RECORDS; ++row) {
        if (!force && !grid->IsVisible(row, 1, true))
            continue;
        for (int column = 0; column < text_column; ++column) {
            int32_t field = 0;
            double divisor = 1;
            if (!record_table_field(five_column_layout, column, field, divisor))
                continue;
            double value = 0;
            device_e352_iii_to_d(device_index, field, row + 1, &value);
            // Alignment is touched only along with a changed text, so a pass that finds nothing
            // new leaves it alone.
            if (set_cell_text_if_changed(*grid, row, column, field_text(column, value)))
                align_cell(*grid, row, column);
        }
        // Zeroed, so the text is empty if the call writes nothing. The last byte is set to zero
        // afterwards, so a text that fills the buffer ends after 1023 bytes and cannot be read
        // past its end.
        char text[RECORD_TEXT_SIZE] = {};
        device_e353_ii_to_s(device_index, row + 1, text, RECORD_TEXT_SIZE);
        text[RECORD_TEXT_SIZE - 1] = '\0';
        // wxString::FromUTF8 gives an empty string for invalid input, and a cut at the buffer's
        // end can split a character, so bad bytes are replaced first to keep the rest readable.
        if (set_cell_text_if_changed(*grid, row, text_column, wxString::FromUTF8(utf8_replacing_invalid(text))) &&
            !five_column_layout)
            align_cell(*grid, row, text_column);
    }
}

// Takes the value in shown units and the row counted from 0, and converts both for the device: 12
// for row 0 in the five-column Diameter column is written as 6 to record 1. A closed device, a row
// outside the table or a column without a field, the text column included, means no write.
void RecordTableFrame::record_table_frame_write_field(int row, int column, double value)
{
    int32_t field = 0;
    double divisor = 1;
    if (!frame_behaviour.device_open() || row < 0 || row >= RECORDS ||
        !record_table_field(five_column_layout, column, field, divisor))
        return;
    device_e386_iiid(device_index, field, row + 1, value / divisor);
}

// Takes the record number, counted from 1, whereas the field write above takes a grid row counted
// from 0.
void RecordTableFrame::record_table_frame_write_text(int32_t record, const wxString& text)
{
    if (frame_behaviour.device_open())
        device_e387_iis(device_index, record, text.utf8_str());
}

void RecordTableFrame::record_table_frame_save_geometry()
{
    frame_behaviour.save_geometry(device_index);
}

void RecordTableFrame::record_table_frame_restore_geometry()
{
    frame_behaviour.restore_geometry(device_index);
}

wxBitmap RecordTableFrame::record_table_frame_get_bitmap_resource(const wxString& name)
{
    return find_table_frame_picture(name);
}

wxIcon RecordTableFrame::record_table_frame_get_icon_resource(const wxString& name)
{
    return find_tool_frame_icon(name);
}

// Serves both the close box and the Exit button. As the event is not skipped, wx's default handler
// does not go on to destroy the frame.
void RecordTableFrame::record_table_frame_on_close(wxEvent&)
{
    frame_behaviour.close(device_index);
}

void RecordTableFrame::record_table_frame_on_idle(wxIdleEvent& event)
{
    frame_behaviour.on_idle(event);
}

void RecordTableFrame::record_table_frame_on_cell_changed(wxGridEvent& event)
{
    event.Skip();
    if (!frame_behaviour.device_open())
        return;  // nothing is written, so the cell shows no value as the device's
    const int row = event.GetRow();
    const int column = event.GetCol();
    const wxString text = grid->GetCellValue(row, column);
    // Handled before any parsing, because this column has no field and its content is not treated
    // as a number.
    if (column == text_column) {
        record_table_frame_write_text(row + 1, text);
        return;
    }
    double value = 0;
    // Writes -1 for the second label and 0 otherwise, values that field_text turns back into the
    // same labels on the next refresh.
    if (!five_column_layout && column == SIDE_COLUMN)
        value = text == choice_labels[1] ? -1 : 0;  // the side is chosen, not typed
    else if (!read_cell_number(text, value))
        return;  // the editor lets no refused text into a cell; an emptied one writes 0
    // Scaling happens inside the write, so value stays in shown units for the cell text that
    // follows. Setting a cell from code raises no cell-changed event, so this handler does not
    // trigger itself.
    record_table_frame_write_field(row, column, value);
    grid->SetCellValue(row, column, !five_column_layout && column == SIDE_COLUMN ? field_text(column, value)
                                                                                 : cell_value_text(value));
}

void RecordTableFrame::record_table_frame_on_select_cell(wxGridEvent& event)
{
    highlight_selected_cell(*grid, selected_row, selected_col, event.GetRow(), event.GetCol());
    // Follows the selection update, since the buttons' state depends on the newly selected column.
    enable_value_buttons();
    event.Skip();
}

// Keeps the value buttons away from the tip, side and text columns. Their handlers test that a
// cell is selected but not that its column is numeric, so they rely on this. Without a selection
// the column is -1 and the buttons are disabled as well.
void RecordTableFrame::enable_value_buttons()
{
    const bool numeric = selected_col >= 0 && selected_col < static_cast<int>(numeric_column.size()) &&
                         numeric_column[selected_col];
    for (wxButton* button : {set_button, add_button, position_button})
        button->Enable(numeric);
}

// Expects callers to have checked the device and the selection. The result is in shown units: 12
// in the five-column Diameter column reaches the device as 6, while the cell shows 12 at once
// without waiting for a refresh. If the operation gives no result, device and cell stay as they
// are.
void RecordTableFrame::write_selected(TableOperation operation, double operand, double shown, double position)
{
    double value = 0;
    if (!table_operation_result(operation, operand, shown, position, value))
        return;
    record_table_frame_write_field(selected_row, selected_col, value);
    grid->SetCellValue(selected_row, selected_col, cell_value_text(value));
}

void RecordTableFrame::record_table_frame_on_set(wxCommandEvent&)
{
    double operand = 0;
    if (!frame_behaviour.device_open() || selected_row == -1 || selected_col == -1 ||
        !read_operand_field(*value_text, operand))
        return;
    write_selected(TableOperation::SET, operand, 0, 0);
}

// Adds to the number in the cell's text, not to a fresh device read. Both inputs are in shown
// units, so no divisor is applied before the write.
void RecordTableFrame::record_table_frame_on_add(wxCommandEvent&)
{
    double operand = 0;
    double shown = 0;
    if (!frame_behaviour.device_open() || selected_row == -1 || selected_col == -1 ||
        !read_operand_field(*value_text, operand) ||
        !read_cell_number(grid->GetCellValue(selected_row, selected_col), shown))
        return;
    write_selected(TableOperation::ADD, operand, shown, 0);
}

// Gathers a position and a signed operand for the selected cell, then leaves the arithmetic to the
// shared last step. Sign and halving start out neutral and change only for eight-column cells
// beyond the first two columns.
void RecordTableFrame::record_table_frame_on_set_from_position(wxCommandEvent&)
{
    double operand = 0;
    if (!frame_behaviour.device_open() || selected_row == -1 || selected_col == -1 ||
        !read_operand_field(*value_text, operand))
        return;
    int axis = LENGTH_AXIS;
    double sign = 1;
    int32_t halving = 0;
    if (!five_column_layout && selected_col != 0 && selected_col != 1) {
        axis = DIAMETER_AXIS;
        // The side is read from the row's own cell, by its label. The second label negates the
        // operand alone; the position keeps its sign.
        if (grid->GetCellValue(selected_row, SIDE_COLUMN) == choice_labels[1])
            sign = -1;
        // When the device reports a non-zero setting, operand and position are both halved, so
        // they stay in the same measure. Halving just one would mix two scales.
        device_e073_i_to_i(device_index, &halving);
        if (halving != 0)
            operand *= 0.5;
    }
    double position = 0;
    device_get_position(device_index, axis, &position);
    if (halving != 0)
        position *= 0.5;
    // With halving on and the second side label, a typed 10 and a position of 40 arrive here as -5
    // and 20.
    write_selected(TableOperation::FROM_POSITION, sign * operand, 0, position);
}
