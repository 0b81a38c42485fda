/*
 * Shows the device's numbered parameters in a grid and writes edits back. A fixed formula ties
 * each cell to a parameter number, and a map built from it during a refresh answers the reverse
 * question for callers that know just the number. Values reach the cells in a forced pass at
 * creation and in lighter passes afterwards; they go back when a cell is edited or when a button
 * combines the value field with the selected cell. The selection handler keeps track of the cell
 * the buttons act on, and device reads and writes wait until the frame behaviour reports an open
 * device.
 */
#include "tool_windows/parameter_table_frame.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "ui/controls/number_field.h"
#include "ui/grid/fitting_text_renderer.h"
#include "ui/grid/hidden_cell_editor.h"
#include "ui/toolkit/shared_handlers.h"
#include "device/device_entries.h"
#include "tool_windows/table_cells.h"
#include "tool_windows/tool_pictures.h"

namespace {

// The event table matches controls by these ids, so each must stay the one its control is created
// with. The exit id has the same value in the record table's frame; each frame's own event table
// answers its own button.
enum {
    ID_PARAMETER_TABLE_FRAME = 30300,
    ID_PARAMETER_PANEL = 30301,
    ID_PARAMETER_GRID = 30302,
    ID_PARAMETER_VALUE = 30339,
    ID_PARAMETER_SET = 30340,
    ID_PARAMETER_ADD = 30341,
    ID_PARAMETER_SET_FROM_POSITION = 30342,
    ID_PARAMETER_TOOL_BAR = 30343,
    ID_PARAMETER_STAY_ON_TOP = 30344,
    ID_PARAMETER_EXIT = 5006,
};

const wxSize PARAMETER_TABLE_SIZE(600, 400);
const char* const SET_FROM_POSITION_NAME = "position_set_btn";

// Fixed texts of the grid, not translated: the offsets' own names.
const char* const FIRST_ROW_LABELS[] = {"Base", "Tool", "G54", "G55", "G56", "G57", "G58", "G59"};
const char* const EXTENDED_ROW_PREFIX = "P";
const char* const COLUMN_LABELS[ParameterTableFrame::COLUMNS] = {"X", "Y", "Z", "A", "B", "C"};

}  // namespace

// Rows from 2 on step by 20 although a row uses six numbers, so the numbers have gaps. Row 2
// starts at 5181 + 40 = 5221 and row 7 at 5321; row 8 starts at 6841 + 160 = 7001, and the last
// cell, row 127 column 5, is 6841 + 2540 + 5 = 9386. No two cells of the table share a number,
// which the reverse map depends on. The arguments are not range-checked.
int32_t parameter_number_for_cell(int32_t row, int32_t column)
{
    if (row == 0)
        return 5201 + column;
    // The second row has lower numbers than the first, 5110 to 5115 against 5201 to 5206, so
    // numbers do not simply rise with the row.
    if (row == 1)
        return 5110 + column;
    if (row <= 7)
        return 5181 + 20 * row + column;
    return 6841 + 20 * row + column;
}

wxIMPLEMENT_CLASS(ParameterTableFrame, wxFrame);

// The close box and the Exit button share one handler. It takes the base class wxEvent because the
// two send different event classes.
wxBEGIN_EVENT_TABLE(ParameterTableFrame, wxFrame)
    EVT_CUSTOM(wxEVT_CLOSE_WINDOW, wxID_ANY, ParameterTableFrame::parameter_table_frame_on_close)
    EVT_IDLE(ParameterTableFrame::parameter_table_frame_on_idle)
    EVT_GRID_CELL_CHANGED(ParameterTableFrame::parameter_table_frame_on_cell_changed)
    EVT_GRID_SELECT_CELL(ParameterTableFrame::parameter_table_frame_on_select_cell)
    EVT_BUTTON(ID_PARAMETER_SET, ParameterTableFrame::parameter_table_frame_on_set)
    EVT_BUTTON(ID_PARAMETER_ADD, ParameterTableFrame::parameter_table_frame_on_add)
    EVT_BUTTON(ID_PARAMETER_SET_FROM_POSITION, ParameterTableFrame::parameter_table_frame_on_set_from_position)
    EVT_CUSTOM(wxEVT_BUTTON, ID_PARAMETER_EXIT, ParameterTableFrame::parameter_table_frame_on_close)
    EVT_SHARED_HANDLER(wxEVT_TOOL, ID_PARAMETER_STAY_ON_TOP, on_toggle_stay_on_top)
    EVT_SHARED_HANDLER(wxEVT_UPDATE_UI, ID_PARAMETER_STAY_ON_TOP, on_update_stay_on_top)
wxEND_EVENT_TABLE()

ParameterTableFrame::ParameterTableFrame(wxWindow* parent, wxWindowID, const wxString& title, const wxPoint&,
                                         const wxSize& size, long)
    : frame_behaviour(*this, PARAMETER_TABLE_GEOMETRY_SECTION, PARAMETER_TABLE_SIZE,
                      TableFrameBehaviour::IdleRefresh::WHILE_SHOWN,
                      [this] { parameter_table_frame_refresh_all(false); })
{
    // Called from the body, when the behaviour object already exists, because creating the window
    // goes through it.
    parameter_table_frame_create(parent, title, size);
}

ParameterTableFrame::~ParameterTableFrame()
{
    // Done in the destructor's body, while the window and the behaviour object still exist;
    // members and base class are destroyed after it.
    parameter_table_frame_save_geometry();
    cell_of_parameter.clear();
}

bool ParameterTableFrame::parameter_table_frame_create(wxWindow* parent, const wxString& title, const wxSize& size)
{
    // The window must exist before controls can become its children, and the finishing step runs
    // once they are in place.
    frame_behaviour.create_frame(parent, ID_PARAMETER_TABLE_FRAME, title, size);
    parameter_table_frame_create_controls();
    frame_behaviour.finish_create(parameter_table_frame_get_icon_resource(TOOL_FRAME_ICON_NAME), device_index);
    return true;
}

void ParameterTableFrame::parameter_table_frame_create_controls()
{
    auto* frame_sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frame_sizer);
    panel = new wxPanel(this, ID_PARAMETER_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    frame_sizer->Add(panel, 1, wxEXPAND | wxALL, 0);
    auto* panel_sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(panel_sizer);
    auto* grid_row = new wxBoxSizer(wxHORIZONTAL);
    panel_sizer->Add(grid_row, 1, wxEXPAND | wxALL, 5);
    grid = new wxGrid(panel, ID_PARAMETER_GRID, wxDefaultPosition, wxSize(200, 150),
                      wxHSCROLL | wxVSCROLL | wxBORDER_SUNKEN);
    grid->SetDefaultColSize(75);
    grid->SetDefaultRowSize(25);
    grid->SetColLabelSize(25);
    grid->SetRowLabelSize(100);
    grid->CreateGrid(ROWS, COLUMNS, wxGrid::wxGridSelectCells);
    grid->SetDefaultRenderer(new FittingTextRenderer);
    release_cell_editors_when_hidden(*grid);
    grid_row->Add(grid, 1, wxEXPAND | wxALL, 5);

    auto* button_row = new wxBoxSizer(wxHORIZONTAL);
    panel_sizer->Add(button_row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The button handlers read this field through read_operand_field and stop when that returns
    // false; the validator does not replace their test.
    value_text = new wxTextCtrl(panel, ID_PARAMETER_VALUE, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                NumberValidator(NumberKind::REAL, NumberInput::MARK_AS_TYPED));
    button_row->Add(value_text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    button_row->Add(new wxButton(panel, ID_PARAMETER_SET, _("Set")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    button_row->Add(new wxButton(panel, ID_PARAMETER_ADD, _("Add")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* from_position = new wxButton(panel, ID_PARAMETER_SET_FROM_POSITION, _("Position minus value"));
    from_position->SetName(SET_FROM_POSITION_NAME);
    button_row->Add(from_position, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* exit_box = new wxBoxSizer(wxVERTICAL);
    panel_sizer->Add(exit_box, 0, wxEXPAND | wxALL, 5);
    exit_box->Add(new wxButton(panel, ID_PARAMETER_EXIT, _("Exit")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxToolBar* tools = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, ID_PARAMETER_TOOL_BAR);
    tools->AddTool(ID_PARAMETER_STAY_ON_TOP, wxEmptyString,
                   parameter_table_frame_get_bitmap_resource(STAY_ON_TOP_PICTURE_NAME), wxNullBitmap, wxITEM_CHECK,
                   wxEmptyString, wxEmptyString);
    tools->Realize();
    SetToolBar(tools);

    for (int row = 0; row < ROWS; ++row)
        parameter_table_frame_set_row_label(row);
    for (int column = 0; column < COLUMNS; ++column) {
        // A number editor of our own: the grid's reads only the locale's decimal separator.
        auto* attribute = new wxGridCellAttr;
        attribute->SetEditor(new_number_cell_editor());
        attribute->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTER_VERTICAL);
        // The grid takes over the attribute, and the attribute its editor, so neither is released
        // here.
        grid->SetColAttr(column, attribute);
        grid->SetColLabelValue(column, COLUMN_LABELS[column]);
    }
    // Forced, so that rows outside the view are filled too and, with an open device, the reverse
    // map covers the whole table from the start.
    parameter_table_frame_refresh_all(true);
}

// The first eight rows have fixed names; after them the count restarts, so row 8 becomes P1 and
// row 127 becomes P120. The 7 is one less than the number of fixed names and has to follow if that
// list changes.
void ParameterTableFrame::parameter_table_frame_set_row_label(int row)
{
    if (row < static_cast<int>(std::size(FIRST_ROW_LABELS)))
        grid->SetRowLabelValue(row, FIRST_ROW_LABELS[row]);
    else
        grid->SetRowLabelValue(row, wxString(EXTENDED_ROW_PREFIX) << (row - 7));
}

// Looks in the map that the refresh fills, so it finds nothing before a pass with an open device.
// An unknown number gives -1, -1, which a caller must test for before using the pair as a cell.
std::pair<int32_t, int32_t> ParameterTableFrame::parameter_table_frame_find_cell(int32_t number) const
{
    const auto found = cell_of_parameter.find(number);
    return found == cell_of_parameter.end() ? std::make_pair(-1, -1) : found->second;
}

// Reads one parameter into its cell. It does not check for an open device itself; its callers do
// that first.
void ParameterTableFrame::refresh_parameter(int32_t number, int32_t row, int32_t column)
{
    double value = 0;
    device_e094_ii_to_d(device_index, number, &value);
    set_cell_text_if_changed(*grid, row, column, cell_value_text(value));
}

void ParameterTableFrame::parameter_table_frame_refresh_all(bool force)
{
    if (!frame_behaviour.device_open())
        return;
    // Tested once, before the loops: the first number stored makes the map non-empty, so a test
    // inside them would stop the filling after one cell.
    const bool fill_map = cell_of_parameter.empty();
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        // Spares the device a read of all 768 values on a pass that is not forced. Column 1,
        // wholly in view, stands for its row.
        if (!force && !grid->IsVisible(row, 1, true))
            continue;
        for (int column = 0; column < grid->GetNumberCols(); ++column) {
            const int32_t number = parameter_number_for_cell(row, column);
            if (fill_map)
                cell_of_parameter[number] = {row, column};
            refresh_parameter(number, row, column);
        }
    }
}

// Updates the cell of one parameter without a full pass. Number 5223, for example, is found at row
// 2, column 2, since 5181 + 40 + 2 = 5223. A number without a cell, a hidden frame or a closed
// device makes this a no-op.
void ParameterTableFrame::parameter_table_frame_refresh_cell(int32_t number)
{
    const auto [row, column] = parameter_table_frame_find_cell(number);
    if (row == -1 || column == -1 || !IsShown() || !frame_behaviour.device_open())
        return;
    refresh_parameter(number, row, column);
}

void ParameterTableFrame::parameter_table_frame_save_geometry()
{
    frame_behaviour.save_geometry(device_index);
}

void ParameterTableFrame::parameter_table_frame_restore_geometry()
{
    frame_behaviour.restore_geometry(device_index);
}

wxBitmap ParameterTableFrame::parameter_table_frame_get_bitmap_resource(const wxString& name)
{
    return find_table_frame_picture(name);
}

wxIcon ParameterTableFrame::parameter_table_frame_get_icon_resource(const wxString& name)
{
    return find_tool_frame_icon(name);
}

// The event is not skipped, so wx's default close handling, which destroys a top-level window,
// does not run after this.
void ParameterTableFrame::parameter_table_frame_on_close(wxEvent&)
{
    frame_behaviour.close(device_index);
}

void ParameterTableFrame::parameter_table_frame_on_idle(wxIdleEvent& event)
{
    frame_behaviour.on_idle(event);
}

void ParameterTableFrame::parameter_table_frame_on_cell_changed(wxGridEvent& event)
{
    // Skipped at the start, so other handlers get the event whichever way this one returns.
    event.Skip();
    double value = 0;
    // An emptied cell writes 0; the editor lets no refused text into a cell.
    if (!frame_behaviour.device_open() || !read_cell_number(grid->GetCellValue(event.GetRow(), event.GetCol()), value))
        return;
    // Taken from the formula and not from the map, so an edit can be written whether or not the
    // map is filled.
    const int32_t number = parameter_number_for_cell(event.GetRow(), event.GetCol());
    device_e132_iid(device_index, number, value);
    refresh_parameter(number, event.GetRow(), event.GetCol());  // an emptied cell shows the 0 it wrote
}

// The buttons act on the pair handed over here. It starts as -1, -1, and each button handler tests
// for that before it uses the pair.
void ParameterTableFrame::parameter_table_frame_on_select_cell(wxGridEvent& event)
{
    highlight_selected_cell(*grid, selected_row, selected_col, event.GetRow(), event.GetCol());
    event.Skip();
}

// The common last step of the three buttons. It uses the device and the selected cell without a
// test, so callers must have checked both. The cell's text is not set here; a later refresh brings
// it.
void ParameterTableFrame::write_selected(TableOperation operation, double operand, double shown, double position)
{
    double value = 0;
    if (!table_operation_result(operation, operand, shown, position, value))
        return;
    device_e132_iid(device_index, parameter_number_for_cell(selected_row, selected_col), value);
}

void ParameterTableFrame::parameter_table_frame_on_set(wxCommandEvent&)
{
    double operand = 0;
    if (!frame_behaviour.device_open() || selected_row == -1 || selected_col == -1)
        return;
    if (!read_operand_field(*value_text, operand))
        return;
    write_selected(TableOperation::SET, operand, 0, 0);  // an empty field counts as 0
}

// Starts from the number in the cell's text and not from a fresh device read, so the precision is
// that of the shown text. Text that does not read as a number ends the action without a write.
void ParameterTableFrame::parameter_table_frame_on_add(wxCommandEvent&)
{
    double operand = 0;
    double shown = 0;
    if (!frame_behaviour.device_open() || selected_row == -1 || selected_col == -1)
        return;
    if (!read_operand_field(*value_text, operand) ||
        !read_cell_number(grid->GetCellValue(selected_row, selected_col), shown))
        return;
    write_selected(TableOperation::ADD, operand, shown, 0);
}

void ParameterTableFrame::parameter_table_frame_on_set_from_position(wxCommandEvent&)
{
    double operand = 0;
    if (!frame_behaviour.device_open() || selected_row == -1 || selected_col == -1)
        return;
    if (!read_operand_field(*value_text, operand))
        return;
    double position = 0;
    // The selected column doubles as the axis number, 0 for X up to 5 for C. On a failed read
    // nothing is written, since the initial 0 would otherwise pass for a real position.
    if (device_get_position_b(device_index, selected_col, &position) != DEVICE_OK)
        return;
    write_selected(TableOperation::FROM_POSITION, operand, 0, position);
}
