/*
 * Drives the two table windows against a simulated device and checks what reaches the device and
 * what the cells show. Case tables come first for the plain functions that read, format and
 * combine numbers; the window tests then build frames through the fixture and act on them with
 * hand-made grid events and button clicks. Results are read back through the device entries or
 * from the simulator's call log. That log keeps growing, so a test clears it just before the
 * action whose calls it counts. A test that destroys a frame itself also resets the fixture's
 * pointer to it.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <cmath>
#include <set>

#include "ui/controls/number_field.h"
#include "ui/grid/number_cell_editor.h"
#include "device/device_entries.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/parameter_table_frame.h"
#include "tool_windows/record_table_frame.h"
#include "tool_windows/table_cells.h"

namespace {

// These numbers have to equal the button ids inside the two frames, because the tests address a
// button by its id alone.
enum { ID_PARAMETER_SET = 30340, ID_PARAMETER_ADD = 30341, ID_PARAMETER_FROM_POSITION = 30342 };
enum { ID_RECORD_SET = 30349, ID_RECORD_ADD = 30350, ID_RECORD_FROM_POSITION = 30351 };

// Expects the read to succeed but still returns a value: the fatal ASSERT macros need a void
// function, so a failed read is reported and the test goes on, with -1 if the entry left the value
// alone.
double parameter(int32_t number)
{
    double value = -1;
    EXPECT_EQ(device_e094_ii_to_d(0, number, &value), DEVICE_OK) << number;
    return value;
}

// The field comes before the record in the call. Records count from 1 and grid rows from 0, so an
// edit in row 4 is looked up here as record 5.
double record_field(int32_t field, int32_t record)
{
    double value = -1;
    EXPECT_EQ(device_e352_iii_to_d(0, field, record, &value), DEVICE_OK);
    return value;
}

// The operator's edit of a cell as the grid reports it once committed.
void commit_edit(wxGrid& grid, int row, int column, const wxString& text)
{
    // Setting the text from code sends no change event, so the event follows by hand. It is
    // processed synchronously: when this helper returns, the frame's handler has run and the
    // device can be checked.
    grid.SetCellValue(row, column, text);
    wxGridEvent changed(grid.GetId(), wxEVT_GRID_CELL_CHANGED, &grid, row, column);
    grid.ProcessWindowEvent(changed);
}

// Sends only the notification and does not move the grid's own cursor, so the frame under test has
// to take the row and column from the event.
void select(wxGrid& grid, int row, int column)
{
    wxGridEvent selected(grid.GetId(), wxEVT_GRID_SELECT_CELL, &grid, row, column);
    grid.ProcessWindowEvent(selected);
}

// Keeps at most one window of each sort and destroys it after the test. A test that destroys one
// earlier must set the pointer back to null, or TearDown would call Destroy on a deleted window.
class TableFramesTest : public SimTest {
protected:
    void TearDown() override
    {
        if (parameters)
            parameters->Destroy();
        if (records)
            records->Destroy();
        // Destroy only queues a top-level window for deletion; handling the pending events deletes
        // it now, so that no window lives on into the next test.
        wxTheApp->ProcessPendingEvents();
    }
    ParameterTableFrame* make_parameters()
    {
        parameters = new ParameterTableFrame(g_test_frame, wxID_ANY, "Parameters", wxDefaultPosition,
                                             wxSize(600, 400), 0);
        return parameters;
    }
    RecordTableFrame* make_records(int32_t kind)
    {
        // The kind is preset before the constructor runs because the column layout is settled
        // while the window is built.
        sim_preset_output_int(ENTRY_device_e091_i_to_i, 0, kind);
        records = new RecordTableFrame(g_test_frame, wxID_ANY, "Tool table", wxDefaultPosition, wxSize(600, 400), 0);
        return records;
    }
    ParameterTableFrame* parameters = nullptr;
    RecordTableFrame* records = nullptr;
};

}  // namespace

// An empty or blank text counts as 0, and a comma works as the decimal point. Trailing letters,
// hexadecimal, infinities, not-a-number and values beyond the range of a double are refused.
TEST(ReadCellNumber, Cases)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"1.5", true, 1.5},  {"1,5", true, 1.5},   {" -3", true, -3},  {"2.5e2", true, 250}, {"", true, 0},
        {"  ", true, 0},     {"12abc", false, 0},  {"abc", false, 0},  {"0x1A", false, 0},   {"1e999", false, 0},
        {"inf", false, 0},   {"-NaN", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case reads as -7, so finding it afterwards proves that a refused text leaves the
        // caller's value untouched.
        double value = -7;
        EXPECT_EQ(read_cell_number(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : -7);
    }
    EXPECT_EQ(cell_value_text(1.5), "1.5000");  // a decimal point in every language
}

// Ordinary values get four decimals and negative zero loses its sign. A value too wide for that is
// written with enough digits to read back as the same double: 1.2345678901234567e29 becomes
// 1.2345678901234568e+29, which names the same number.
TEST(CellValueText, ZeroIsZeroAndWideValuesStayWhole)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{-0.0, "0.0000"},          {0, "0.0000"},
                          {-1234567.25, "-1234567.2500"}, {1.2345678901234567e29, "1.2345678901234568e+29"},
                          {-98765432109.5, "-98765432109.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cell_value_text(c.value), c.text);
        double read = 0;
        // The round trip matters because the buttons calculate with the text a cell shows: a digit
        // lost in formatting would end up in the device.
        ASSERT_TRUE(read_cell_number(cell_value_text(c.value), read));
        EXPECT_EQ(read, c.value == 0 ? 0.0 : c.value);
    }
}

// With operand 2.5, shown value 7 and position 9, SET gives 2.5, ADD gives 7 + 2.5 = 9.5 and
// FROM_POSITION gives 9 - 2.5 = 6.5, whatever the cell shows. A result that is not finite is
// refused: 1e308 - (-1e308) would be 2e308, beyond the largest double of about 1.8e308.
TEST(TableOperationResult, Cases)
{
    struct Case { TableOperation operation; double operand, shown, position; bool ok; double result; };
    const Case cases[] = {
        {TableOperation::SET, 2.5, 7, 9, true, 2.5},
        {TableOperation::ADD, 2.5, 7, 9, true, 9.5},
        {TableOperation::FROM_POSITION, 2.5, 7, 9, true, 6.5},
        {TableOperation::ADD, 1e308, 1e308, 0, false, 0},            // the sum overflows
        {TableOperation::FROM_POSITION, -1e308, 0, 1e308, false, 0},
        {TableOperation::FROM_POSITION, 1, 0, NAN, false, 0},        // a position the device left unset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.operation) << " " << c.operand);
        // As with the cell reader, -7 must survive a refused operation, so a caller never picks up
        // a half-made result.
        double result = -7;
        EXPECT_EQ(table_operation_result(c.operation, c.operand, c.shown, c.position, result), c.ok);
        EXPECT_EQ(result, c.ok ? c.result : -7);
    }
}

// Goes through the whole grid and back: each cell's number must lead to that same cell again, and
// the device must accept it. The set drops duplicates, so its size of 768 shows that no two cells
// share a number.
TEST_F(TableFramesTest, EveryParameterNumberHasOneCellAndTheMapGoesBack)
{
    ParameterTableFrame* frame = make_parameters();
    std::set<int32_t> numbers;
    for (int row = 0; row < ParameterTableFrame::ROWS; ++row)
        for (int column = 0; column < ParameterTableFrame::COLUMNS; ++column) {
            const int32_t number = parameter_number_for_cell(row, column);
            numbers.insert(number);
            EXPECT_EQ(frame->parameter_table_frame_find_cell(number), std::make_pair(row, column)) << number;
            double value = 0;
            EXPECT_EQ(device_e094_ii_to_d(0, number, &value), DEVICE_OK) << "the device knows " << number;
        }
    EXPECT_EQ(numbers.size(), 768u);
    // The numbers run in blocks with gaps between them. Within a block a row starts 20 above the
    // one before and a column adds 1: row 7, column 5 is 5221 + 5 x 20 + 5 = 5326, and row 127,
    // column 5 is 7021 + 118 x 20 + 5 = 9386.
    EXPECT_EQ(parameter_number_for_cell(1, 0), 5110);
    EXPECT_EQ(parameter_number_for_cell(2, 0), 5221);
    EXPECT_EQ(parameter_number_for_cell(7, 5), 5326);
    EXPECT_EQ(parameter_number_for_cell(9, 0), 7021);
    EXPECT_EQ(parameter_number_for_cell(127, 5), 9386);
    // Numbers that fall into the gaps, the one just past the last cell and a negative one must all
    // give the pair of -1, not a neighbouring cell.
    for (const int32_t none : {5207, 5211, 5100, 7007, 9387, -1})
        EXPECT_EQ(frame->parameter_table_frame_find_cell(none), std::make_pair(-1, -1)) << none;
    EXPECT_EQ(frame->grid->GetCellValue(2, 0), "125.5000");  // the demo's work offset
}

TEST_F(TableFramesTest, AParameterChangedElsewhereReachesTheOpenTableOnly)
{
    ParameterTableFrame* frame = make_parameters();
    // Written straight to the device, so the window learns of the change only through the refresh
    // call that follows.
    ASSERT_EQ(device_e132_iid(0, 7021, 4.25), DEVICE_OK);  // a script, say
    frame->parameter_table_frame_refresh_cell(7021);
    EXPECT_EQ(frame->grid->GetCellValue(9, 0), "0.0000");  // hidden: stale until shown
    show_aside(*frame);
    frame->parameter_table_frame_refresh_cell(7021);
    EXPECT_EQ(frame->grid->GetCellValue(9, 0), "4.2500");
    sim_clear_calls();
    // 5207 has no cell, so the refresh must give up before it asks the device: the log stays
    // empty.
    frame->parameter_table_frame_refresh_cell(5207);
    EXPECT_TRUE(sim_calls().empty());
    save_screenshot(frame, "parameter_table_frame");
}

// Row 3, column 1 is parameter 5242 and row 9, column 2 is parameter 7023. The steps build on each
// other, since each button works on what the step before left in the cell and the field.
TEST_F(TableFramesTest, ParameterEditsAndButtonsWriteTheDevice)
{
    ParameterTableFrame* frame = make_parameters();
    show_aside(*frame);
    commit_edit(*frame->grid, 3, 1, "2.5");
    EXPECT_EQ(parameter(5242), 2.5);
    commit_edit(*frame->grid, 3, 1, "");  // an emptied cell writes 0
    EXPECT_EQ(parameter(5242), 0);
    wxGridCellEditor* editor = frame->grid->GetCellEditor(3, 1);  // one reference per call
    EXPECT_TRUE(dynamic_cast<NumberCellEditor*>(editor) != nullptr);
    editor->DecRef();

    // The log restarts here, so the count of writes near the end covers the buttons alone and not
    // the two cell edits above.
    sim_clear_calls();
    frame->value_text->SetValue("3");
    for (int id : {ID_PARAMETER_SET, ID_PARAMETER_ADD, ID_PARAMETER_FROM_POSITION})
        click(*frame, id);
    EXPECT_TRUE(calls_of(ENTRY_device_e132_iid).empty()) << "no cell selected yet";

    select(*frame->grid, 9, 2);
    click(*frame, ID_PARAMETER_SET);
    EXPECT_EQ(parameter(7023), 3);
    // The device still holds 3 while the cell now shows 1.5. The expected 1.5 + 2 = 3.5 proves
    // that ADD starts from the shown text and not from the device's value.
    frame->grid->SetCellValue(9, 2, "1.5");
    frame->value_text->SetValue("2");
    click(*frame, ID_PARAMETER_ADD);
    EXPECT_EQ(parameter(7023), 3.5);
    // Column 2 goes with axis 2, so once the operand reads as 3 the parameter becomes 10 - 3 = 7.
    ASSERT_EQ(device_set_position_b(0, 2, 10), DEVICE_OK);
    frame->value_text->SetValue("3abc");  // refused: nothing is written, the field shows why
    click(*frame, ID_PARAMETER_FROM_POSITION);
    EXPECT_EQ(parameter(7023), 3.5);
    EXPECT_TRUE(is_marked_refused(*frame->value_text));
    EXPECT_FALSE(frame->value_text->GetToolTipText().empty());
    frame->value_text->SetValue("3");
    EXPECT_FALSE(is_marked_refused(*frame->value_text)) << "the mark goes once the text reads";
    click(*frame, ID_PARAMETER_FROM_POSITION);
    EXPECT_EQ(parameter(7023), 7);
    sim_preset_status(ENTRY_device_get_position_b, 1);  // the position cannot be read: nothing is written
    click(*frame, ID_PARAMETER_FROM_POSITION);
    // One write each for SET, ADD and the FROM_POSITION that succeeded. The refused text and the
    // failed position read must add none.
    EXPECT_EQ(calls_of(ENTRY_device_e132_iid).size(), 3u);
    EXPECT_EQ(frame->grid->GetCellBackgroundColour(9, 2), wxColour(0, 255, 0));

    wxTheApp->ProcessPendingEvents();
    frame->parameter_table_frame_refresh_all(true);  // the device's values come back formatted
    EXPECT_EQ(frame->grid->GetCellValue(9, 2), "7.0000");
}

// Kinds 0 and 3 give five columns, 1 and 2 give eight. Each pass builds a fresh window, since the
// layout belongs to the window and not to a later refresh.
TEST_F(TableFramesTest, RecordLayoutFollowsTheDeviceKind)
{
    for (const int32_t kind : {0, 3, 1, 2}) {
        SCOPED_TRACE(kind);
        RecordTableFrame* frame = make_records(kind);
        const bool five = kind == 0 || kind == 3;
        EXPECT_EQ(frame->five_column_layout, five);
        EXPECT_EQ(frame->grid->GetNumberCols(), five ? 5 : 8);
        EXPECT_EQ(frame->grid->GetNumberRows(), 254);
        EXPECT_EQ(frame->text_column, five ? 4 : 7);
        EXPECT_EQ(frame->grid->GetCellValue(1, frame->text_column), "End mill 10 mm");
        // Making the eight columns chooses the first cell: its buttons work at once.
        const bool chosen = frame->selected_row == 0 && frame->selected_col == 0;
        EXPECT_TRUE(five || chosen);
        for (wxButton* button : {frame->set_button, frame->add_button, frame->position_button})
            EXPECT_EQ(button->IsEnabled(), chosen) << button->GetLabel();
        if (five) {
            EXPECT_EQ(frame->grid->GetCellValue(0, 2), "6.0000");  // field 7 shown doubled
            save_screenshot(frame, "record_table_frame_five_columns");
        } else {
            save_screenshot(frame, "record_table_frame_eight_columns");
        }
        // The window is deleted before the simulator is reset, so that nothing it does while
        // closing can reach the state of the next kind.
        frame->Destroy();
        records = nullptr;
        wxTheApp->ProcessPendingEvents();
        sim_reset();
    }
}

// Each case clicks FROM_POSITION in row 4 and checks the one field of record 5 that the column
// stands for. The axis, the halving and the sign depend on layout and column, so a change to one
// rule should fail only the cases that name it.
TEST_F(TableFramesTest, RecordButtonsFollowTheAxisSignAndHalvingRules)
{
    struct Case {
        int32_t kind;
        int column;
        bool back_side;
        int32_t halving;
        double operand;
        int32_t field;
        double written;
    };
    // Axis 0 stands at 20 and axis 2 at 30.
    const Case cases[] = {
        {0, 0, false, 0, 4, 4, 26},   // five columns: axis 2 whatever the column
        {0, 2, false, 1, 4, 7, 13},   // shown doubled: the field gets half of 30 - 4
        {1, 0, true, 1, 4, 4, 26},    // eight columns, 0 and 1: axis 2, no sign, no halving
        {1, 3, true, 1, 4, 1, 12},    // axis 0 halved, the back side's sign: 10 - (-1 x 2)
        {1, 3, false, 0, 4, 1, 16},
        {1, 5, true, 0, 4, 7, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " column " << c.column);
        sim_reset();
        ASSERT_EQ(device_set_position(0, 0, 20), DEVICE_OK);
        ASSERT_EQ(device_set_position(0, 2, 30), DEVICE_OK);
        RecordTableFrame* frame = make_records(c.kind);
        // Preset only after the window exists, so the case passes only if the frame asks for
        // halving later than its construction.
        sim_preset_output_int(ENTRY_device_e073_i_to_i, 0, c.halving);
        // Column 6 holds the side. It is committed first because the click takes the sign from the
        // row's state at that moment.
        if (c.back_side)
            commit_edit(*frame->grid, 4, 6, frame->choice_labels[1]);
        select(*frame->grid, 4, c.column);
        frame->value_text->SetValue(wxString::Format("%g", c.operand));
        click(*frame, ID_RECORD_FROM_POSITION);
        EXPECT_EQ(record_field(c.field, 5), c.written);
        frame->Destroy();
        records = nullptr;
        wxTheApp->ProcessPendingEvents();
    }
}

// In the eight-column layout column 4 goes to field 8, column 5 to field 7, column 6 to field 9
// and column 7 to the record's text. The choice column stores a number: -1 for the second label
// and 0 for the first.
TEST_F(TableFramesTest, RecordEditsChoicesAndTextsReachTheirFields)
{
    RecordTableFrame* frame = make_records(1);
    show_aside(*frame);
    commit_edit(*frame->grid, 0, 6, frame->choice_labels[1]);
    EXPECT_EQ(record_field(9, 1), -1);
    commit_edit(*frame->grid, 0, 6, frame->choice_labels[0]);
    EXPECT_EQ(record_field(9, 1), 0);
    commit_edit(*frame->grid, 0, 4, "7");
    EXPECT_EQ(record_field(8, 1), 7);
    // With its terminator the text takes 1023 of the buffer's 1024 bytes. The two-byte character
    // stands last, so a cut anywhere, or a length counted in characters instead of bytes, would
    // spoil it.
    const std::string long_text = std::string(1020, 'a') + "\xC3\xA4";  // 1022 bytes of UTF-8
    commit_edit(*frame->grid, 0, 7, wxString::FromUTF8(long_text));
    char text[1024] = {};
    ASSERT_EQ(device_e353_ii_to_s(0, 1, text, sizeof text), DEVICE_OK);
    EXPECT_EQ(std::string(text), long_text);
    frame->record_table_frame_refresh(true);
    EXPECT_EQ(frame->grid->GetCellValue(0, 7).utf8_string(), long_text);

    // A choice cell has no number to set or add to, so selecting it disables the button; moving to
    // the numeric column 5 must enable it again.
    select(*frame->grid, 0, 6);
    EXPECT_FALSE(frame->set_button->IsEnabled());
    select(*frame->grid, 0, 5);
    EXPECT_TRUE(frame->set_button->IsEnabled());
    frame->value_text->SetValue("2.5");
    click(*frame, ID_RECORD_SET);
    EXPECT_EQ(record_field(7, 1), 2.5);
    EXPECT_EQ(frame->grid->GetCellValue(0, 5), "2.5000");
    frame->value_text->SetValue("1");
    // Adds to the 2.5000 the SET button left in the cell, which gives 3.5.
    click(*frame, ID_RECORD_ADD);
    EXPECT_EQ(record_field(7, 1), 3.5);
}

// Both frames are told to stop, then refreshed and edited as if the device were open. Destroying
// the parameter window afterwards may still write settings, which is why the loop at the end
// accepts that one entry and no other.
TEST_F(TableFramesTest, AfterTheDeviceIsClosedOnlyTheGeometryIsSaved)
{
    ParameterTableFrame* frame = make_parameters();
    RecordTableFrame* tools = make_records(0);
    show_aside(*frame);
    frame->stop_device_reads();
    tools->stop_device_reads();
    // Drops the calls made while the windows were built and shown; those were allowed.
    sim_clear_calls();
    frame->parameter_table_frame_refresh_all(true);
    tools->record_table_frame_refresh(true);
    commit_edit(*frame->grid, 0, 0, "1");
    frame->Destroy();
    parameters = nullptr;
    wxTheApp->ProcessPendingEvents();
    for (const SimCall& call : sim_calls())
        EXPECT_EQ(call.number,
            ENTRY_device_write_setting_int) << "only settings writes after the close, not entry " << call.number;
}

// Both tables, once the device is closed: no edit, button or idle event reaches the device, and
// no cell shows a value as the device's that the device never got.
TEST_F(TableFramesTest, AClosedDeviceGetsNothingAndNoCellShowsAnUnwrittenValue)
{
    // One entry per window, so that both go through the same steps with their own ids and a
    // numeric cell of their own.
    struct Table {
        const char* name;
        wxFrame* frame;
        wxGrid* grid;
        wxTextCtrl* value_text;
        int set_id, add_id, from_position_id;
        int row, column;  // a numeric cell
    };
    ParameterTableFrame* parameter_frame = make_parameters();
    RecordTableFrame* record_frame = make_records(0);
    const Table tables[] = {
        {"parameters", parameter_frame, parameter_frame->grid, parameter_frame->value_text, ID_PARAMETER_SET,
         ID_PARAMETER_ADD, ID_PARAMETER_FROM_POSITION, 9, 2},
        {"records", record_frame, record_frame->grid, record_frame->value_text, ID_RECORD_SET, ID_RECORD_ADD,
         ID_RECORD_FROM_POSITION, 4, 0},
    };
    parameter_frame->stop_device_reads();
    record_frame->stop_device_reads();
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        show_aside(*table.frame);  // a shown table refreshes on idle, were the device open
        select(*table.grid, table.row, table.column);
        table.value_text->SetValue("2.5");
        // Taken after the selection and before the clicks, so a button that changed the cell
        // without a device behind it would show up as a difference.
        const wxString shown = table.grid->GetCellValue(table.row, table.column);
        sim_clear_calls();
        for (const int id : {table.set_id, table.add_id, table.from_position_id}) {
            click(*table.frame, id);
            EXPECT_EQ(table.grid->GetCellValue(table.row, table.column), shown) << "button " << id;
        }
        // No event loop runs in the test, so the idle event that would trigger a refresh is
        // delivered by hand.
        wxIdleEvent idle;
        table.frame->ProcessWindowEvent(idle);
        // The helper itself puts the 9 into the cell. A value shown as the device's has four
        // decimals, 9.0000, so the bare 9 shows that the frame did not present it as written.
        commit_edit(*table.grid, table.row, table.column, "9");
        EXPECT_EQ(table.grid->GetCellValue(table.row, table.column), "9") << "left as typed, not as written";
        for (const SimCall& call : sim_calls())
            ADD_FAILURE() << "entry " << call.number << " called after the device was closed";
        table.frame->Hide();
    }
}
