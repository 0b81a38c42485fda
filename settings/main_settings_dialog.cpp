/*
 * Builds the settings dialog and keeps unreadable numbers from being saved. Create makes the
 * window, has main_settings_dialog_create_controls build the notebook pages, then fits the result
 * to the screen. The page builders leave their controls in members, so the validators, the slot
 * plot and the device colours are set up after them. OK and Apply both pass numbers_read before
 * TransferDataFromWindow; it walks the lists from number_fields and number_columns and stops at
 * the first entry it refuses.
 */
#include "settings/main_settings_dialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

#include "ui/text/number_text.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/end_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/update_ui_windows.h"
#include "device/device_entries.h"
#include "settings/main_settings_ids.h"
#include "settings/settings_texts.h"

// Both counts are static: every instance of the dialog shares them, and reset_members leaves them
// alone.
int32_t MainSettingsDialog::grid_10155_select_count = 0;
int32_t MainSettingsDialog::grid_10000_select_count = 0;

namespace {

constexpr long PAGE_STYLE = wxBORDER_SUNKEN | wxTAB_TRAVERSAL;
constexpr int CENTRED = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL;

// The lowest byte is red, then green, then blue: 0x0080FF gives red 255, green 128, blue 0. The
// top byte is ignored and the colour is opaque.
wxColour colour_of_reference(uint32_t reference)
{
    return wxColour(reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF, 255);
}

// Filled by position in create_grid_pages, so a member put anywhere but at the end shifts the
// values of every grid.
struct GridShape {
    wxSize size;
    long style;
    int column_width;
    int row_label_width;
    int rows;
    int columns;
    int proportion;
};

// The default sizes are set before CreateGrid so that the rows and columns it makes take them. The
// page is the grid's parent and deletes it; callers keep the pointer without owning it.
DataGrid* make_grid(wxWindow* page, int id, const GridShape& shape)
{
    auto* grid = new DataGrid(page, id, wxDefaultPosition, shape.size, shape.style);
    grid->SetDefaultColSize(shape.column_width, false);
    grid->SetDefaultRowSize(25, false);
    grid->SetColLabelSize(25);
    grid->SetRowLabelSize(shape.row_label_width);
    grid->CreateGrid(shape.rows, shape.columns, wxGrid::wxGridSelectCells);
    return grid;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MainSettingsDialog, wxDialog);

// Leaves the dialog without a window or controls, as two-step creation needs; Create must follow
// before any control is used.
MainSettingsDialog::MainSettingsDialog()
{
    reset_members();
}

MainSettingsDialog::MainSettingsDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& position, const wxSize& size, long style)
{
    // Comes before Create, which already reads the device's colours through device_index.
    reset_members();
    Create(parent, id, caption, position, size, style);
}

MainSettingsDialog::~MainSettingsDialog() = default;  // the records and entries are owned by value

void MainSettingsDialog::reset_members()
{
    modified = false;
    choice_notice_shown = false;
    radio_notice_shown = false;
    device_index = 0;
}

namespace {

// With a work area from y 0, 1040 high, and a status bar whose top is at 1000, the room is 1000
// high. Without a parent it is the work area of the default display.
wxRect settings_dialog_room(const wxWindow* parent)
{
    // The screen's work area, above the main window's status bar: the operator keeps seeing what
    // the device says while the settings are open.
    wxRect room = (parent ? wxDisplay(parent) : wxDisplay()).GetClientArea();
    // The cast gives null for a null parent and for one that is no frame, so both keep the whole
    // work area.
    const auto* frame = dynamic_cast<const wxFrame*>(parent);
    if (frame != nullptr && frame->GetStatusBar() != nullptr && frame->GetStatusBar()->IsShownOnScreen()) {
        const int status_top = frame->GetStatusBar()->GetScreenRect().GetTop();
        // The bar must lie strictly below the top of the area, so the height stays at least 1. A
        // bar outside the area, as when the main window hangs off the screen, cuts nothing.
        if (status_top > room.y && status_top <= room.GetBottom())
            room.height = status_top - room.y;
    }
    return room;
}

}  // namespace

// The id, position and style passed in are ignored in favour of DIALOG_ID, the centring below and
// DIALOG_STYLE; only the parent, caption and size count.
bool MainSettingsDialog::Create(wxWindow* parent, wxWindowID, const wxString& caption, const wxPoint&,
                                const wxSize& size, long)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, DIALOG_ID, caption, wxDefaultPosition, size, DIALOG_STYLE);
    main_settings_dialog_create_controls();
    mark_update_ui_windows(*this);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    // The pages need more room than small screens have: the dialog never grows past the room it
    // may take, and opens centred on the main window inside it.
    const wxRect room = settings_dialog_room(parent);
    // SetSizeHints has just made the fitted size the minimum, so the minimum must come down first
    // or SetSize could not shrink the dialog. A fitted 1100 by 900 in a room of 1024 by 700 ends
    // as 1024 by 700.
    SetMinSize(wxSize(std::min(GetMinSize().x, room.width), std::min(GetMinSize().y, room.height)));
    SetSize(wxSize(std::min(GetSize().x, room.width), std::min(GetSize().y, room.height)));
    Centre(wxBOTH);
    wxRect placed = GetRect();
    // A room from x 0, 1024 wide, has its right edge at 1023, so a dialog 800 wide may start
    // anywhere from 0 to 224. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow; a dialog too large for the room then starts at its
    // left or top edge.
    placed.x = std::clamp(placed.x, room.x, std::max(room.x, room.GetRight() + 1 - placed.width));
    placed.y = std::clamp(placed.y, room.y, std::max(room.y, room.GetBottom() + 1 - placed.height));
    Move(placed.GetPosition());
    device_index = 0;
    return true;
}

// The dialog and notebook own what is made here through the window and sizer trees, so the members
// need no deleting.
void MainSettingsDialog::main_settings_dialog_create_controls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* notebook_row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(notebook_row, 10, wxEXPAND | wxALL, 5);
    notebook = new wxNotebook(this, ID_SETTINGS_NOTEBOOK, wxDefaultPosition, wxDefaultSize, 0);

    // The order of these calls is the order of the tabs. The first two builders only fill their
    // page member and the page is added here; the grid and colour builders add their own pages.
    create_options_page();
    notebook->AddPage(options_page, _(PAGE_CAPTION_OPTIONS), false);
    create_slot_page();
    notebook->AddPage(slot_page, _(PAGE_CAPTION_SLOTS), false);
    create_grid_pages();
    create_colours_page();
    notebook_row->Add(notebook, 2, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 1, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new_button(this, wxID_OK, wxTRANSLATE("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new_button(this, wxID_CANCEL, wxTRANSLATE("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new_button(this, wxID_APPLY, wxTRANSLATE("Apply")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The number fields filter what is typed; nothing is transferred through the validators.
    for (const NumberField& number : number_fields())
        number.field->SetValidator(NumberValidator(number.kind));
    text_10165->SetValidator(NumberValidator(NumberKind::REAL));  // computed, but a number field too

    text_10163->Bind(wxEVT_KILL_FOCUS, &MainSettingsDialog::on_slot_field_focus_lost, this);
    text_10164->Bind(wxEVT_KILL_FOCUS, &MainSettingsDialog::on_slot_field_focus_lost, this);

    options_page->SetBackgroundColour(GetBackgroundColour());
    slot_page->SetBackgroundColour(GetBackgroundColour());
    // Copies the slot page's colour, so it must follow the line that sets it.
    slot_detail_panel->SetBackgroundColour(slot_page->GetBackgroundColour());
    grid_page_20110->SetBackgroundColour(notebook->GetBackgroundColour());

    slot_plot.create(plot_panel, plot_panel_sizer);
    read_device_colours();
}

// Only fills the controls from the device. The values start at 0, so one that a call leaves
// unwritten shows as black, and an unwritten flag as an unticked box.
void MainSettingsDialog::read_device_colours()
{
    uint32_t a1 = 0, a2 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, c1 = 0, c2 = 0;
    device_e364_i_to_uu(device_index, &a1, &a2);
    device_e371_i_to_uuuu(device_index, &b1, &b2, &b3, &b4);
    device_e363_i_to_uu(device_index, &c1, &c2);
    // Ties each value to its picker; the order of the out-arguments above decides which colour
    // lands where, and a swap would still compile.
    const std::pair<wxColourPickerCtrl*, uint32_t> colours[] = {
        {colour_10208, a1}, {colour_10004, a2}, {colour_10209, b1}, {colour_10210, b2},
        {colour_10211, b3}, {colour_10212, b4}, {colour_10216, c1}, {colour_10217, c2}};
    for (const auto& [picker, reference] : colours)
        picker->SetColour(colour_of_reference(reference));
    int32_t flag = 0;
    device_e365_i_to_i(device_index, &flag);
    // Exactly 1 ticks the box; other values clear it.
    check_10010->SetValue(flag == 1);
}

// Puts the detail panel, with the plot above the fields, at the left and the slot list at the
// right, sharing the width 7 to 1.
void MainSettingsDialog::create_slot_page()
{
    slot_page = new wxPanel(notebook, ID_SETTINGS_SLOT_PAGE, wxDefaultPosition, wxDefaultSize, PAGE_STYLE);
    auto* page_sizer = new wxBoxSizer(wxHORIZONTAL);
    slot_page->SetSizer(page_sizer);

    slot_detail_panel = new wxPanel(slot_page, ID_SETTINGS_SLOT_DETAIL_PANEL, wxDefaultPosition, wxDefaultSize,
        wxTAB_TRAVERSAL);
    page_sizer->Add(slot_detail_panel, 7, wxEXPAND | wxALL, 0);
    auto* detail = new wxBoxSizer(wxVERTICAL);
    slot_detail_panel->SetSizer(detail);

    plot_panel = new wxPanel(slot_detail_panel, ID_SETTINGS_PLOT_PANEL, wxDefaultPosition, wxDefaultSize,
                             wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    plot_panel->SetBackgroundColour(wxColour(0, 0, 0, 255));
    detail->Add(plot_panel, 1, wxEXPAND | wxALL, 5);
    // Stays empty here: it is kept in a member because slot_plot.create receives it with the panel
    // once the pages are built.
    plot_panel_sizer = new wxBoxSizer(wxHORIZONTAL);
    plot_panel->SetSizer(plot_panel_sizer);

    auto* fields_row = new wxBoxSizer(wxHORIZONTAL);
    detail->Add(fields_row, 0, wxEXPAND | wxALL, 5);
    auto* fields_column = new wxBoxSizer(wxVERTICAL);
    fields_row->Add(fields_column, 4, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // The grid fills row by row in the order of the Add calls: seven cells of group captions and
    // spacers, then the field labels, then the seven controls. Leaving out or adding one cell
    // moves everything after it under the wrong label.
    auto* fields = new wxFlexGridSizer(3, 7, 0, 0);
    fields_column->Add(fields, 0, wxALL, 5);

    auto label = [this, fields](const char* text, int border) {
        fields->Add(new wxStaticText(slot_detail_panel, wxID_STATIC, wxGetTranslation(text)), 0, CENTRED, border);
    };
    label(SLOT_GROUP_MOTION, 1);
    label(SLOT_GROUP_BLANK, 1);
    label(SLOT_GROUP_BLANK, 1);
    fields->Add(5, 5, 0, CENTRED, 0);
    fields->Add(5, 5, 0, CENTRED, 1);
    fields->Add(5, 5, 0, CENTRED, 1);
    label(SLOT_GROUP_OTHER, 1);
    for (const char* text : SLOT_FIELD_LABELS)
        label(text, 1);

    // Makes the control without placing it; the loop below does that. Creation order is also the
    // tab order, so the check box is made between text_10166 and text_10005, as it is shown.
    auto field = [this](int id) { return new wxTextCtrl(slot_detail_panel, id, wxEmptyString); };
    text_10162 = field(ID_SETTINGS_SLOT_SCALE_TEXT);
    text_10163 = field(ID_SETTINGS_SLOT_VELOCITY_TEXT);
    text_10164 = field(ID_SETTINGS_SLOT_ACCELERATION_TEXT);
    text_10165 = field(ID_SETTINGS_SLOT_CONVERTED_ACCELERATION_TEXT);
    text_10165->Enable(false);  // shows a value computed from the acceleration only
    text_10166 = field(ID_SETTINGS_SLOT_VALUE_4_TEXT);
    check_10002 = new wxCheckBox(slot_detail_panel, ID_SETTINGS_SLOT_FLAG_CHECK, wxEmptyString);
    check_10002->SetValue(false);
    text_10005 = field(ID_SETTINGS_SLOT_INTEGER_TEXT);
    for (wxTextCtrl* text : {text_10162, text_10163, text_10164, text_10165, text_10166})
        fields->Add(text, 0, CENTRED, 2);
    fields->Add(check_10002, 0, CENTRED, 5);
    fields->Add(text_10005, 0, CENTRED, 1);

    const wxString placeholder[] = {_(SLOT_LIST_PLACEHOLDER)};
    // Selection is single and separate from the ticks; number_fields asks GetSelection whether a
    // slot is selected.
    slot_list = new wxCheckListBox(slot_page, ID_SETTINGS_SLOT_LIST, wxDefaultPosition, wxDefaultSize, 1, placeholder,
        wxLB_SINGLE);
    page_sizer->Add(slot_list, 1, wxEXPAND | wxALL, 1);
}

// Row and column counts given here are starting sizes. numbers_read asks the grids for their
// current counts, so it follows a later resize.
void MainSettingsDialog::create_grid_pages()
{
    // Gives the panel its sizer at once, since the code below adds through GetSizer without
    // testing it for null.
    auto page = [this](int id) {
        auto* panel = new wxPanel(notebook, id, wxDefaultPosition, wxDefaultSize, PAGE_STYLE);
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
        return panel;
    };
    constexpr long SUNKEN_V = wxBORDER_SUNKEN | wxVSCROLL;
    constexpr long SUNKEN_HV = wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL;

    grid_page_20110 = page(ID_SETTINGS_ITEM_SLOTS_PAGE);
    // Read by position: free width and 150 high, the style, columns 85 wide, row labels 70 wide,
    // 12 rows, 7 columns.
    grid_10155 = make_grid(grid_page_20110, ID_SETTINGS_ITEM_SLOTS_GRID, {wxSize(-1, 150), SUNKEN_V, 85, 70, 12, 7, 4});
    grid_page_20110->GetSizer()->Add(grid_10155, 4, wxEXPAND | wxALL, 5);
    // This spacer weighs 1 against the grid's 4, so about a fifth of the page's height stays free
    // below the grid.
    grid_page_20110->GetSizer()->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    notebook->AddPage(grid_page_20110, _(PAGE_CAPTION_ITEM_SLOTS), false);

    grid_page_10011 = page(ID_SETTINGS_ITEM_VALUES_PAGE);
    grid_10012 = make_grid(grid_page_10011, ID_SETTINGS_ITEM_VALUES_GRID, {wxSize(200, 150), SUNKEN_HV, 85, 70, 12, 7,
        4});
    grid_page_10011->GetSizer()->Add(grid_10012, 4, wxEXPAND | wxALL, 5);
    grid_page_10011->GetSizer()->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    notebook->AddPage(grid_page_10011, _(PAGE_CAPTION_ITEM_VALUES), false);

    // This page and the next two stay in locals, as the notebook owns them; their grids are what
    // the members keep.
    wxPanel* page_5 = page(ID_SETTINGS_UNITS_PAGE);
    grid_10088 = make_grid(page_5, ID_SETTINGS_UNITS_GRID, {wxSize(-1, 150), SUNKEN_V, 100, 100, 6, 4, 1});
    page_5->GetSizer()->Add(grid_10088, 1, wxEXPAND | wxALL, 5);
    notebook->AddPage(page_5, _(PAGE_CAPTION_UNITS), false);

    wxPanel* page_6 = page(ID_SETTINGS_SWITCHES_PAGE);
    grid_10000 = make_grid(page_6, ID_SETTINGS_SWITCHES_GRID, {wxSize(-1, 150), SUNKEN_HV, 100, 100, 6, 4, 1});
    page_6->GetSizer()->Add(grid_10000, 1, wxEXPAND | wxALL, 5);
    notebook->AddPage(page_6, _(PAGE_CAPTION_SWITCHES), false);

    wxPanel* page_7 = page(ID_SETTINGS_ROWS_PAGE);
    grid_10242 = make_grid(page_7, ID_SETTINGS_ROWS_GRID, {wxSize(-1, 275), SUNKEN_HV, 75, 50, 20, 6, 1});
    page_7->GetSizer()->Add(grid_10242, 1, wxEXPAND | wxALL, 5);

    auto* row_a = new wxBoxSizer(wxHORIZONTAL);
    page_7->GetSizer()->Add(row_a, 0, wxALL, 2);
    row_a->Add(new wxStaticText(page_7, wxID_STATIC, _(TABLE_VALUE_LABEL)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    text_10243 = new wxTextCtrl(page_7, ID_SETTINGS_TABLE_VALUE_TEXT, wxEmptyString);
    row_a->Add(text_10243, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    row_a->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    check_10024 = new wxCheckBox(page_7, ID_SETTINGS_LIMIT_FEED_CHECK, _(LIMIT_FEED_LABEL));
    check_10024->SetValue(false);
    row_a->Add(check_10024, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    // The start value is passed both as text and as a number, so the two constants must agree. The
    // range is 1 to 100.
    spin_10025 = new wxSpinCtrl(page_7, ID_SETTINGS_FEED_LIMIT_SPIN, FEED_LIMIT_INITIAL_TEXT, wxDefaultPosition,
        wxDefaultSize,
                                wxSP_ARROW_KEYS, 1, 100, DEFAULT_FEED_LIMIT);
    // 50 pixels wide, unless the toolkit's spin buttons need more (GTK 3 draws two beside the text).
    spin_10025->SetMinSize(wxSize(std::max(50, spin_10025->GetBestSize().GetWidth()), -1));
    row_a->Add(spin_10025, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    row_a->Add(new wxStaticText(page_7, wxID_STATIC, _(FEED_LIMIT_UNIT)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);

    auto* row_b = new wxBoxSizer(wxHORIZONTAL);
    page_7->GetSizer()->Add(row_b, 0, wxALL, 2);
    row_b->Add(new wxStaticText(page_7, wxID_STATIC, _(ACTIVE_ITEM_LABEL)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    wxArrayString items;
    // Seven entries with empty texts, so indexes 0 to 6 can be selected from the start.
    for (int i = 0; i < 7; ++i)
        items.Add(wxEmptyString);
    choice_10014 = new wxChoice(page_7, ID_SETTINGS_ACTIVE_ITEM_CHOICE, wxDefaultPosition, wxDefaultSize, items);
    row_b->Add(choice_10014, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    row_b->Add(new wxStaticText(page_7, wxID_STATIC, _(ACTIVE_ITEM_NOTE)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    row_b->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    check_10023 = new wxCheckBox(page_7, ID_SETTINGS_ACTIVE_ITEM_AT_START_CHECK, _(ACTIVE_ITEM_AT_START_LABEL));
    check_10023->SetValue(false);
    row_b->Add(check_10023, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    notebook->AddPage(page_7, _(PAGE_CAPTION_ROWS), false);
}

void MainSettingsDialog::create_colours_page()
{
    auto* page = new wxPanel(notebook, ID_SETTINGS_COLOURS_PAGE, wxDefaultPosition, wxDefaultSize, PAGE_STYLE);
    auto* page_sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(page_sizer);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page_sizer->Add(column, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* colour_box = new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _(COLOURS_GROUP_TITLE)), wxVERTICAL);
    column->Add(colour_box, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* colour_grid = new wxFlexGridSizer(4, 4, 0, 0);
    colour_box->Add(colour_grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Controls in a wxStaticBoxSizer take the box as their parent, not the page, so that they are
    // drawn and receive input properly inside it.
    wxStaticBox* box = colour_box->GetStaticBox();
    const int ids[8] = {ID_SETTINGS_BACKGROUND_COLOUR, ID_SETTINGS_TEXT_COLOUR, ID_SETTINGS_AXIS_X_COLOUR,
        ID_SETTINGS_AXIS_Y_COLOUR, ID_SETTINGS_AXIS_Z_COLOUR, ID_SETTINGS_AXIS_A_COLOUR, ID_SETTINGS_PATH_COLOUR,
        ID_SETTINGS_RAPID_MOVES_COLOUR};
    // Addresses of the members, so the loop can store each new control in its own one. This array,
    // ids and COLOUR_LABELS are matched by index and must be reordered together.
    wxColourPickerCtrl** const pickers[8] = {&colour_10208, &colour_10004, &colour_10209, &colour_10210,
                                            &colour_10211, &colour_10212, &colour_10216, &colour_10217};
    // Each turn fills two cells of the four-column grid, so turns 0 and 1 make the first row and
    // the eight make four. The pickers start black until read_device_colours runs.
    for (int i = 0; i < 8; ++i) {
        colour_grid->Add(new wxStaticText(box, wxID_STATIC, wxGetTranslation(COLOUR_LABELS[i])), 0,
                         wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
        *pickers[i] = new wxColourPickerCtrl(box, ids[i], *wxBLACK, wxDefaultPosition, wxDefaultSize, 0);
        colour_grid->Add(*pickers[i], 0, wxFIXED_MINSIZE | wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL,
                         5);
    }

    auto* flag_box = new wxStaticBoxSizer(new wxStaticBox(page, wxID_ANY, _(COLOUR_FLAG_GROUP_TITLE)), wxVERTICAL);
    column->Add(flag_box, 0, wxEXPAND | wxALL, 5);
    // Zero rows lets the sizer add as many as its two columns need.
    auto* flag_grid = new wxFlexGridSizer(0, 2, 0, 0);
    flag_box->Add(flag_grid, 0, wxEXPAND | wxALL, 5);
    check_10010 = new wxCheckBox(flag_box->GetStaticBox(), ID_SETTINGS_DEVICE_COLOURS_CHECK, _(COLOUR_FLAG_LABEL));
    check_10010->SetValue(false);
    flag_grid->Add(check_10010, 0, CENTRED, 5);
    notebook->AddPage(page, _(PAGE_CAPTION_COLOURS), false);
}

// The default handler calls TransferDataToWindow; swallowing the event would leave the controls as
// they were built.
void MainSettingsDialog::on_init_dialog(wxInitDialogEvent& event)
{
    event.Skip();  // the library's own handling runs the read step
}

// A refused number returns before the transfer and before end_dialog, so the dialog stays open
// with the typed texts in place.
void MainSettingsDialog::on_settings_ok(wxCommandEvent&)
{
    if (!numbers_read())
        return;
    TransferDataFromWindow();
    modified = false;
    end_dialog(*this, OK_RESULT);
}

// Skips both the check and the transfer, so a refused number cannot keep the operator from
// leaving. The base event type lets one handler serve different kinds of event.
void MainSettingsDialog::on_settings_cancel(wxEvent&)
{
    end_dialog(*this, CANCEL_RESULT);
}

// The same check and transfer as OK, but the dialog stays open, so modified starts afresh for the
// edits that follow.
void MainSettingsDialog::on_settings_apply(wxCommandEvent&)
{
    if (!numbers_read())
        return;
    TransferDataFromWindow();
    modified = false;
}

namespace {

// A field's label as the operator reads it, without the colon it ends with.
wxString field_name(const char* label)
{
    // The label arrives untranslated; callers mark literals with wxTRANSLATE so that they reach
    // the catalogue, and the look-up happens here.
    wxString name = wxGetTranslation(label);
    name.Trim();
    if (name.EndsWith(":"))
        name.RemoveLast();
    // The second trim is for translations with a space before the colon: "Option :" loses the
    // colon, then that space. A label without a colon passes through unchanged.
    return name.Trim();
}

}  // namespace

// Built anew on each call because whether the slot fields are required depends on the current
// selection. The order matters: numbers_read names the first refused entry. The page builders must
// have run, as the control pointers are copied as they stand.
std::vector<MainSettingsDialog::NumberField> MainSettingsDialog::number_fields() const
{
    std::vector<NumberField> fields = {
        {text_10201, field_name(wxTRANSLATE("First option:")), NumberKind::REAL, false},
        {text_12202, field_name(wxTRANSLATE("Second option:")), NumberKind::REAL, false},
    };
    // Step 0 is named "Jog step 1" to the operator. These entries are required, but they alone
    // carry a section and key, with which numbers_read can still let a text pass.
    for (int step = 0; step < DEVICE_STEP_KEY_COUNT; ++step)
        fields.push_back({step_field(step), field_name(wxTRANSLATE("Jog step")) + " " + wxString::Format("%d", step + 1),
                          NumberKind::STEP, true, GENERAL_SECTION, DEVICE_KEY_STEPS[step]});
    fields.push_back({text_10013, field_name(wxTRANSLATE("Return delay")), NumberKind::REAL, false});
    fields.push_back({text_10006, field_name(wxTRANSLATE("Axes factor")), NumberKind::REAL, false});
    // The fields of the selected slot: an empty one would leave its value as it was per scale.
    const bool slot_shown = slot_list->GetSelection() != wxNOT_FOUND;
    // The null holds the place of text_10165, which is computed and needs no check, so that the
    // index still matches SLOT_FIELD_LABELS: text_10166 takes label 4. Label 5 belongs to the
    // check box, and label 6 is used for text_10005 below.
    wxTextCtrl* const slot_fields[] = {text_10162, text_10163, text_10164, nullptr, text_10166};
    for (std::size_t i = 0; i < std::size(slot_fields); ++i)
        if (slot_fields[i] != nullptr)
            fields.push_back({slot_fields[i], field_name(SLOT_FIELD_LABELS[i]), NumberKind::REAL, slot_shown});
    fields.push_back({text_10005, field_name(SLOT_FIELD_LABELS[6]), NumberKind::INTEGER, slot_shown});
    fields.push_back({text_10243, field_name(TABLE_VALUE_LABEL), NumberKind::REAL, false});
    return fields;
}

// Columns missing here, such as 0, 4 and 5 of grid_10012, are not checked. Column 7 of that grid
// lies past the seven it is created with, and numbers_read passes over it until the grid has an
// eighth. Captions are kept untranslated and looked up when a refusal is shown.
std::vector<MainSettingsDialog::NumberColumn> MainSettingsDialog::number_columns() const
{
    return {
        {grid_10012, 1, PAGE_CAPTION_ITEM_VALUES, NumberKind::INTEGER},
        {grid_10012, 2, PAGE_CAPTION_ITEM_VALUES, NumberKind::REAL},
        {grid_10012, 3, PAGE_CAPTION_ITEM_VALUES, NumberKind::REAL},
        {grid_10012, 6, PAGE_CAPTION_ITEM_VALUES, NumberKind::REAL},
        {grid_10012, 7, PAGE_CAPTION_ITEM_VALUES, NumberKind::REAL},
        {grid_10242, 0, PAGE_CAPTION_ROWS, NumberKind::REAL},
        {grid_10242, 1, PAGE_CAPTION_ROWS, NumberKind::REAL},
        {grid_10242, 2, PAGE_CAPTION_ROWS, NumberKind::REAL},
        {grid_10242, 3, PAGE_CAPTION_ROWS, NumberKind::REAL},
        {grid_10242, 4, PAGE_CAPTION_ROWS, NumberKind::REAL},
    };
}

// Changes no stored value. On a refusal it brings the field or cell into view, names it in a
// message and returns false, so the operator deals with one at a time; fields come before grid
// cells.
bool MainSettingsDialog::numbers_read()
{
    // An empty text passes unless it is required, in which case reads_as_number decides. Grid
    // cells leave required at its default, so blank cells are accepted.
    auto reads = [](const wxString& text, NumberKind kind, bool required = false) {
        const std::string bytes = text.utf8_string();
        return (bytes.empty() && !required) || reads_as_number(kind, bytes);
    };
    // Shows the page that holds window, so the operator sees what is named.
    auto show_page_of = [this](wxWindow* window) {
        // Climbs to the direct child of the notebook, which is the page: from text_10162 through
        // slot_detail_panel to slot_page. A window outside the notebook ends at null and leaves
        // the selected page as it is.
        for (; window != nullptr && window->GetParent() != notebook; window = window->GetParent()) {
        }
        const int page = window != nullptr ? notebook->FindPage(window) : wxNOT_FOUND;
        if (page != wxNOT_FOUND)
            notebook->SetSelection(static_cast<size_t>(page));
    };
    // Returns false so that both loops can pass its result straight on as their own.
    auto refuse = [this](const wxString& name, NumberKind kind) {
        show_message_box(_("Nothing was saved: this field holds no number that can be taken.") + "\n\n" + name +
                             "\n\n" + refused_reason(kind),
                         _(SETTINGS_DIALOG_CAPTION), wxOK | wxICON_WARNING | wxCENTRE, this);
        return false;
    };
    for (const NumberField& number : number_fields()) {
        const wxString text = number.field->GetValue();
        // The section is tested first because most entries have none, and left_as_read needs a
        // section and key to look up. A text that does not read as a number is still accepted when
        // left_as_read agrees.
        if (reads(text, number.kind, number.required) ||
            (number.section != nullptr && left_as_read(number.section, number.key, text)))
            continue;
        mark_refused(*number.field, number.kind);
        // The page is brought up before the focus moves, since a control on a hidden page cannot
        // take it.
        show_page_of(number.field);
        number.field->SetFocus();
        return refuse(number.name, number.kind);
    }
    for (const NumberColumn& number : number_columns()) {
        // The column test sits in the loop condition, so a column the grid lacks ends the loop
        // before GetCellValue is asked for a cell that does not exist.
        for (int row = 0; row < number.grid->GetNumberRows() && number.column < number.grid->GetNumberCols(); ++row) {
            if (reads(number.grid->GetCellValue(row, number.column), number.kind))
                continue;
            show_page_of(number.grid);
            // Moves the cell cursor and scrolls, as the refused row may lie outside the visible
            // part of the grid.
            number.grid->SetGridCursor(row, number.column);
            number.grid->MakeCellVisible(row, number.column);
            // A cell has no label of its own, so its name is put together from the page caption,
            // the row label and the column label, parted by commas.
            return refuse(wxGetTranslation(number.page_caption) + ", " + number.grid->GetRowLabelValue(row) + ", " +
                              number.grid->GetColLabelValue(number.column),
                          number.kind);
        }
    }
    // Reached when no entry was refused, which includes fields left empty where that is allowed.
    return true;
}
