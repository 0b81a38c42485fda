// The upper notebook's four pages: two axes pages, the list page and the signals page.
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/controls/device_text_list_box.h"
#include "ui/controls/indicator_light.h"
#include "ui/controls/notebook_page.h"
#include "ui/controls/value_entry_control.h"
#include "app/main_frame/layout_parts.h"
#include "app/main_frame/layout_pictures.h"
#include "app/main_frame/main_frame.h"
#include "ui/toolkit/text_fit.h"

namespace {

// Where a control is added with a proportion and wxEXPAND, the sizer stretches it well past the
// size it was created with. A small starting size keeps the minimum from forcing the layout apart.
const wxSize SMALL_SIZE(10, 10);
const wxSize LIGHT_SIZE(16, 16);
constexpr int READOUT_FONT_POINTS = 14;
const char* const READOUT_FACE_NAME = "DejaVu Sans";

// A page of the upper notebook: sunken, named, coloured; added once its content exists.
wxPanel* make_upper_page(wxNotebook* notebook, int id, const char* name, const wxColour& background)
{
    // The notebook is the parent and deletes the page, so callers keep a plain pointer and never
    // delete it. Being a child does not give it a tab: each create method below does that with
    // AddPage as its last step.
    auto* page = new NotebookPage(notebook, id, wxDefaultPosition, wxSize(100, 100), wxTAB_TRAVERSAL | wxBORDER_SUNKEN);
    page->SetName(name);
    page->SetBackgroundColour(background);
    return page;
}

// wxTRANSLATE only marks the texts for the catalogue; the lookup happens in wxGetTranslation on
// each call, so the language set when the page is built applies. The axis is used as an index
// without a check and must lie in 0 to POSITION_AXIS_COUNT - 1: axis 2 gives "Z=0". A larger axis
// count needs more captions here, or the extra entries are null.
wxString zero_caption(int axis)
{
    static const char* const CAPTIONS[POSITION_AXIS_COUNT] = {wxTRANSLATE("X=0"), wxTRANSLATE("Y=0"),
                                                              wxTRANSLATE("Z=0"), wxTRANSLATE("A=0")};
    return wxGetTranslation(CAPTIONS[axis]);
}

// These captions are used more than once, so one function for each keeps the places alike. They
// are functions and not constants because _() translates at the moment it runs: a constant at
// namespace scope would be filled before the program can set its language.
wxString axes_caption() { return _("Axes"); }
wxString device_command_caption() { return _("Home"); }
wxString device_view_caption() { return _("Device view"); }
wxString view_c_caption() { return _("Work"); }
wxString view_b_caption() { return _("Machine"); }

// How an axes page lays out its rows, and the ids of their controls.
struct AxisRowLayout {
    // Both pages fill this struct by position, so the order of the fields matters: two int fields
    // swapped here would still compile and would quietly exchange, say, a border and a proportion.
    int row_flags, row_border;
    int button_proportion, button_flags, button_border;
    int marker_flags, marker_border;
    int entry_proportion, entry_border;
    // Only axis 0 uses the first size; the other rows use the second.
    wxSize first_entry_size, other_entry_size;
    // The three id tables are borrowed, not copied, and are indexed by axis, so each needs
    // POSITION_AXIS_COUNT entries.
    const int* button_ids;
    const int* marker_ids;
    const int* entry_ids;
};

// One axis row: zero button, marker panel and position entry.
void add_axis_row(wxWindow* parent, wxSizer* rows, int axis, const AxisRowLayout& layout, wxPanel*& marker,
                  ValueEntryControl*& entry)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // With proportion 1 for each row, the axes share the height of the column equally.
    add_item(rows, row, 1, layout.row_flags, layout.row_border);
    add_item(row, make_button(parent, layout.button_ids[axis], zero_caption(axis), SMALL_SIZE),
             layout.button_proportion, layout.button_flags, layout.button_border);
    // marker and entry are references to the caller's pointers, so these assignments fill the main
    // window's own arrays. The marker has proportion 0 and keeps its width, while button and entry
    // divide the rest of the row.
    marker = make_marker_panel(parent, layout.marker_ids[axis]);
    add_item(row, marker, 0, layout.marker_flags, layout.marker_border);
    entry = make_value_entry(parent, layout.entry_ids[axis], axis == 0 ? layout.first_entry_size : layout.other_entry_size);
    add_item(row, entry, layout.entry_proportion, wxEXPAND | wxALL, layout.entry_border);
}

}  // namespace

// Builds the page from nested sizers, adding each to its parent before filling it, so the code
// reads from the outside in: a left column with the program list, axes and file row, and a right
// column with the device view. main_notebook must exist beforehand. The members set on the way
// only point at windows that their parent windows own.
void MainFrame::create_first_axes_page()
{
    wxPanel* page = make_upper_page(main_notebook, ID_AXES_PAGE_A, "axes_page", LAYOUT_WHITE);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // The page takes ownership of the sizer, and with it of the sizers nested inside; the second
    // argument lets it delete a sizer set earlier.
    page->SetSizer(top, true);

    auto* left = new wxBoxSizer(wxVERTICAL);
    // The proportion works against the 12 of the right column: of 420 pixels the left gets 300 and
    // the right 120, borders included, as long as no minimum size gets in the way.
    add_item(top, left, 30, wxEXPAND | wxALL, 0);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    add_item(left, upper, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    wxStaticBoxSizer* list_box = make_static_box_sizer(page, wxVERTICAL, _("Program"));
    add_item(upper, list_box, 5, wxEXPAND | wxLEFT | wxRIGHT, 5);
    // The parent is the static box and not the page, as wxStaticBoxSizer expects for controls
    // placed inside its box. The same holds for the other boxes built below.
    device_text_list_a = new DeviceTextListBox(list_box->GetStaticBox(), ID_DEVICE_TEXT_LIST_A, wxDefaultPosition,
                                               wxSize(50, 50));
    add_item(list_box, device_text_list_a, 1, wxEXPAND | wxFIXED_MINSIZE | wxALL, 0);

    wxStaticBoxSizer* axes_box = make_static_box_sizer(page, wxVERTICAL, axes_caption());
    add_item(upper, axes_box, 10, wxEXPAND, 5);
    wxWindow* axes = axes_box->GetStaticBox();
    auto* axes_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(axes_box, axes_row, 4, wxEXPAND | wxALL, 0);
    auto* command_column = new wxBoxSizer(wxVERTICAL);
    add_item(axes_row, command_column, 1, wxEXPAND | wxALL, 2);
    add_item(command_column, make_button(axes, ID_AXES_COMMAND_BUTTON_A, device_command_caption(), SMALL_SIZE), 1,
             wxEXPAND | wxTOP | wxBOTTOM, 10);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    add_item(axes_row, rows, 4, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    // Read against the struct, the button has proportion 1 and the entry 3, so the entry takes
    // three quarters of the width the marker leaves. The id tables are those of the first page;
    // the second page has its own, which keeps the controls of the two pages apart.
    const AxisRowLayout layout{wxEXPAND | wxALL, 2, 1, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 2,
                               wxEXPAND | wxTOP | wxBOTTOM, 2, 3, 2, wxSize(50, 10), wxSize(50, 10),
                               ZERO_BUTTON_A_IDS, AXIS_MARKER_A_IDS, POSITION_ENTRY_A_IDS};
    for (int axis = 0; axis < POSITION_AXIS_COUNT; ++axis)
        add_axis_row(axes, rows, axis, layout, axis_marker_panels_a[axis], axis_position_entries_a[axis]);

    auto* mode_column = new wxBoxSizer(wxVERTICAL);
    add_item(axes_box, mode_column, 1, wxEXPAND | wxALL, 0);
    // One row of four equal cells, matching the four equal buttons placed under it. The spacer
    // fills the cell above "Command", so the three lights stand above "Work", "Machine" and
    // "Offsets"; a change in the order or number of either row breaks that pairing.
    auto* lights_grid = new wxGridSizer(1, 4, 0, 0);
    add_item(mode_column, lights_grid, 0, wxEXPAND | wxALL, 0);
    add_spacer(lights_grid, wxSize(5, 5), 1, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM | wxALL, 5);
    struct HolderLight {
        int holder_id;
        int light_id;
        LightLook look;
    };
    // The position in this table becomes the index in position_mode_lights_a. The second page also
    // puts its C light at 0 and its B light at 1, so an index means the same mode in both arrays;
    // keep the orders in step.
    const HolderLight holder_lights[3] = {
        {ID_POSITION_LIGHT_C_HOLDER, ID_POSITION_LIGHT_C, {6, true, 500, LAYOUT_WHITE}},
        {ID_POSITION_LIGHT_B_HOLDER, ID_POSITION_LIGHT_B, {1, false, 500, LAYOUT_WHITE}},
        {ID_POSITION_OPTION_LIGHT_HOLDER, ID_POSITION_OPTION_LIGHT, {2, false, 500, LAYOUT_WHITE}},
    };
    for (int k = 0; k < 3; ++k) {
        // Each light gets a panel of its own that fills the grid cell. Inside it the light is
        // aligned to the bottom, which keeps it close to the button below however tall the cell
        // is.
        auto* holder = new wxPanel(axes, holder_lights[k].holder_id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        holder->SetBackgroundColour(LAYOUT_WHITE);
        auto* holder_sizer = new wxBoxSizer(wxHORIZONTAL);
        holder->SetSizer(holder_sizer, true);
        position_mode_lights_a[k] = make_light(holder, holder_lights[k].light_id, LIGHT_SIZE, holder_lights[k].look);
        add_item(holder_sizer, position_mode_lights_a[k], 1, wxALIGN_BOTTOM | wxALL, 1);
        add_item(lights_grid, holder, 1, wxEXPAND | wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    }
    auto* mode_buttons = new wxBoxSizer(wxHORIZONTAL);
    add_item(mode_column, mode_buttons, 1, wxEXPAND | wxALL, 0);
    add_item(mode_buttons, make_button(axes, ID_POSITION_COMMAND_BUTTON, _("Command"), SMALL_SIZE), 1,
             wxEXPAND | wxALL, 1);
    // Of the four mode buttons only this one is kept in a member; the others can be told apart by
    // their ids.
    position_mode_button = make_button(axes, ID_POSITION_VIEW_C_BUTTON, view_c_caption(), SMALL_SIZE);
    add_item(mode_buttons, position_mode_button, 1, wxEXPAND | wxALL, 1);
    add_item(mode_buttons, make_button(axes, ID_POSITION_VIEW_B_BUTTON, view_b_caption(), SMALL_SIZE), 1,
             wxEXPAND | wxALL, 1);
    add_item(mode_buttons, make_button(axes, ID_POSITION_OPTION_BUTTON, _("Offsets"), SMALL_SIZE), 1,
             wxEXPAND | wxALL, 1);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 0 leaves this row at the height it needs, so extra height goes to the list and
    // the axes above it.
    add_item(left, lower, 0, wxEXPAND | wxALL, 5);
    wxStaticBoxSizer* file_box = make_static_box_sizer(page, wxHORIZONTAL, _("Loaded file"));
    add_item(lower, file_box, 4, wxEXPAND | wxALL, 5);
    // wxST_NO_AUTORESIZE keeps the label at the size the sizer gave it. Without it, setting a long
    // file name would resize the label to its text and push it out of the layout.
    loaded_file_label = new wxStaticText(file_box->GetStaticBox(), wxID_STATIC, wxEmptyString, wxDefaultPosition,
                                         wxDefaultSize, wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
    loaded_file_label->SetBackgroundColour(wxColour(226, 226, 226));
    add_item(file_box, loaded_file_label, 1, wxEXPAND | wxFIXED_MINSIZE | wxALL, 5);
    auto* script_column = new wxBoxSizer(wxVERTICAL);
    add_item(lower, script_column, 1, wxEXPAND | wxRIGHT | wxTOP, 2);
    run_script_button = make_button(page, ID_RUN_SCRIPT_BUTTON, _("Script..."), SMALL_SIZE);
    add_item(script_column, run_script_button, 1, wxEXPAND | wxALL, 2);
    no_action_button = make_button(page, ID_NO_ACTION_BUTTON, _("Reserve"), SMALL_SIZE);
    add_item(script_column, no_action_button, 1, wxEXPAND | wxALL, 2);
    auto* rerun_column = new wxBoxSizer(wxVERTICAL);
    add_item(lower, rerun_column, 1, wxEXPAND | wxRIGHT | wxTOP, 2);
    rerun_script_button = make_button(page, ID_RERUN_SCRIPT_BUTTON, _("Run again"), SMALL_SIZE);
    add_item(rerun_column, rerun_script_button, 1, wxEXPAND | wxALL, 2);
    wxButton* blank = make_button(page, ID_BLANK_BUTTON, wxEmptyString, SMALL_SIZE);
    blank->Disable();  // it has no command: an enabled empty button would invite a click that does nothing
    add_item(rerun_column, blank, 1, wxEXPAND | wxALL, 2);

    auto* right = new wxBoxSizer(wxVERTICAL);
    add_item(top, right, 12, wxEXPAND | wxRIGHT | wxBOTTOM, 5);
    wxStaticBoxSizer* view_box = make_static_box_sizer(page, wxVERTICAL, device_view_caption());
    add_item(right, view_box, 6, wxEXPAND | wxALL, 5);
    // The index follows the order of the pages: 0 is this page, 1 the second axes page and 2 the
    // list page.
    device_view_panels[0] = make_device_view_panel(view_box->GetStaticBox(), ID_DEVICE_VIEW_PANEL_A);
    add_item(view_box, device_view_panels[0], 1, wxEXPAND | wxALL, 5);
    auto* progress_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(right, progress_row, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
    progress_button = make_button(page, ID_PROGRESS_BUTTON, _("Progress"), SMALL_SIZE);
    add_item(progress_row, progress_button, 1, wxEXPAND | wxALL, 2);
    // The spacers have proportion 0 and stay fixed, while the three buttons have 1 each and remain
    // equally wide.
    add_spacer(progress_row, wxSize(5, 5), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    add_item(progress_row, make_button(page, ID_FLAG_TOGGLE_BUTTON_A, _("Flag A"), SMALL_SIZE), 1,
             wxEXPAND | wxALL, 2);
    add_spacer(progress_row, wxSize(5, 5), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    add_item(progress_row, make_button(page, ID_FLAG_TOGGLE_BUTTON_B, _("Flag B"), SMALL_SIZE), 1,
             wxEXPAND | wxALL, 2);

    // AddPage appends, so the order in which the create methods are called is the order of the
    // tabs. The last argument asks for the page not to be selected as it is added.
    main_notebook->AddPage(page, _("Positions"), false);
}

// Shows the same axes as the first page through a second set of controls with ids of their own,
// stored in the arrays ending in _b. The sizers are nested the other way round: axes and device
// view share the growing upper part, and the command line below keeps its natural height.
void MainFrame::create_second_axes_page()
{
    wxPanel* page = make_upper_page(main_notebook, ID_AXES_PAGE_B, "command_page", LAYOUT_WHITE);
    auto* top = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(top, true);

    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    add_item(top, upper, 1, wxEXPAND | wxALL, 5);
    wxStaticBoxSizer* axes_box = make_static_box_sizer(page, wxVERTICAL, axes_caption());
    add_item(upper, axes_box, 20, wxEXPAND, 5);
    wxWindow* axes = axes_box->GetStaticBox();
    auto* axes_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(axes_box, axes_row, 1, wxEXPAND | wxALL, 0);
    auto* command_column = new wxBoxSizer(wxVERTICAL);
    add_item(axes_row, command_column, 1, wxEXPAND | wxALL, 5);
    add_item(command_column, make_button(axes, ID_AXES_COMMAND_BUTTON_B, device_command_caption(), SMALL_SIZE), 1,
             wxEXPAND | wxTOP | wxBOTTOM, 2);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    add_item(axes_row, rows, 5, wxEXPAND | wxTOP | wxBOTTOM, 1);
    // Here the button has proportion 2 and the entry 8, so the entry is four times as wide as the
    // button, against three times on the first page.
    const AxisRowLayout layout{wxEXPAND, 1, 2, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5,
                               wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5, 8, 5, SMALL_SIZE, wxDefaultSize,
                               ZERO_BUTTON_B_IDS, AXIS_MARKER_B_IDS, POSITION_ENTRY_B_IDS};
    for (int axis = 0; axis < POSITION_AXIS_COUNT; ++axis)
        add_axis_row(axes, rows, axis, layout, axis_marker_panels_b[axis], axis_position_entries_b[axis]);

    auto* mode_column = new wxBoxSizer(wxVERTICAL);
    add_item(axes_box, mode_column, 0, wxEXPAND | wxALL, 0);
    // The grid fills row by row, so the order of the calls decides each cell: spacer, light,
    // light, spacer, then the four buttons. That puts the lights above "Work" and "Machine".
    // Adding or dropping one item shifts all that follow.
    auto* mode_grid = new wxFlexGridSizer(2, 4, 0, 0);
    add_item(mode_column, mode_grid, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    add_spacer(mode_grid, wxSize(5, 16), 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 1);
    position_mode_lights_b[0] = make_light(axes, ID_POSITION_LIGHT_C_TWIN, LIGHT_SIZE, {6, true});
    add_item(mode_grid, position_mode_lights_b[0], 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM | wxALL, 1);
    position_mode_lights_b[1] = make_light(axes, ID_POSITION_LIGHT_B_TWIN, LIGHT_SIZE, {1, false});
    add_item(mode_grid, position_mode_lights_b[1], 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 1);
    add_spacer(mode_grid, wxSize(5, 16), 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 1);
    // The -1 leaves the width to the control. A flexible grid row is as tall as its tallest cell,
    // so the 35 asked for here sets the pace and wxEXPAND stretches the three buttons that ask for
    // 10.
    add_item(mode_grid, make_button(axes, ID_SECOND_COMMAND_BUTTON, _("Execute"), wxSize(-1, 35)), 1,
             wxEXPAND | wxALL, 2);
    add_item(mode_grid, make_button(axes, ID_POSITION_VIEW_C_BUTTON_TWIN, view_c_caption(), wxSize(-1, 10)), 1,
             wxEXPAND | wxALL, 2);
    add_item(mode_grid, make_button(axes, ID_POSITION_VIEW_B_BUTTON_TWIN, view_b_caption(), wxSize(-1, 10)), 1,
             wxEXPAND | wxALL, 2);
    add_item(mode_grid, make_button(axes, ID_SPARE_BUTTON_B, _("Reserve"), wxSize(-1, 10)), 1, wxEXPAND | wxALL, 2);

    auto* view_column = new wxBoxSizer(wxVERTICAL);
    // 30 against the 20 of the axes box: of 500 pixels the device view column gets 300 and the
    // axes 200.
    add_item(upper, view_column, 30, wxEXPAND | wxLEFT | wxRIGHT, 5);
    device_view_panels[1] = make_device_view_panel(page, ID_DEVICE_VIEW_PANEL_B);
    add_item(view_column, device_view_panels[1], 1, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* command_box = make_static_box_sizer(page, wxHORIZONTAL, _("Command line"));
    add_item(top, command_box, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    wxWindow* commands = command_box->GetStaticBox();
    // Side by side: stacked, the two buttons make the box taller than the page has room for at 1024x768.
    auto* history_buttons = new wxBoxSizer(wxHORIZONTAL);
    add_item(command_box, history_buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const std::pair<int, const char*> bitmap_buttons[2] = {{ID_COMMAND_HISTORY_PREVIOUS, HISTORY_PREVIOUS_BITMAP_NAME},
                                                           {ID_COMMAND_HISTORY_NEXT, HISTORY_NEXT_BITMAP_NAME}};
    // The table order is the order on screen, previous to the left of next. No member keeps these
    // buttons, so a handler has to go by their ids.
    for (const auto& [id, name] : bitmap_buttons)
        add_item(history_buttons,
                 new wxBitmapButton(commands, id, main_frame_get_bitmap_resource(name), wxDefaultPosition,
                                    wxDefaultSize, wxBU_AUTODRAW),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    // This column has proportion 1 and the history buttons 0, so the text field takes the
    // remaining width. Its wxWANTS_CHARS style lets it receive keys such as Tab and Enter that
    // would otherwise serve to move between controls.
    auto* line_column = new wxBoxSizer(wxVERTICAL);
    add_item(command_box, line_column, 1, wxEXPAND | wxALL, 0);
    // A multi-line field needs room for one line of text: its height is the toolkit's.
    command_line_text = new wxTextCtrl(commands, ID_COMMAND_LINE_TEXT, wxEmptyString, wxDefaultPosition,
                                       native_control_size(SMALL_SIZE), wxTE_MULTILINE | wxWANTS_CHARS);
    add_item(line_column, command_line_text, 1, wxEXPAND | wxALL, 2);

    main_notebook->AddPage(page, _("Commands"), false);
}

// A narrow left column holds the text list above one read-out row per axis, and the device view
// fills the rest. The view carries no static box here; the tab shows the caption that the first
// page puts on its box.
void MainFrame::create_list_page()
{
    wxPanel* page = make_upper_page(main_notebook, ID_LIST_PAGE, "list_page", LAYOUT_LIGHT_GREY);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    page->SetSizer(top, true);

    auto* left = new wxBoxSizer(wxVERTICAL);
    // 3 against the 10 of the device view: of 1300 pixels the column gets 300. Inside it, list and
    // read-outs split the height 7 to 3.
    add_item(top, left, 3, wxEXPAND | wxALL, 5);
    device_text_list_b = new DeviceTextListBox(page, ID_DEVICE_TEXT_LIST_B, wxDefaultPosition, wxSize(50, 50));
    add_item(left, device_text_list_b, 7, wxEXPAND | wxALL, 5);
    auto* readouts = new wxBoxSizer(wxVERTICAL);
    add_item(left, readouts, 3, wxEXPAND | wxALL, 0);
    static const char* const AXIS_NAMES[POSITION_AXIS_COUNT] = {wxTRANSLATE("X"), wxTRANSLATE("Y"), wxTRANSLATE("Z"),
                                                                wxTRANSLATE("A")};
    // One font object serves all the labels. The face name is a request: where that face is not
    // installed, the system picks a substitute, guided by the family, weight and size.
    const wxFont label_font(READOUT_FONT_POINTS, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                            READOUT_FACE_NAME);
    for (int axis = 0; axis < POSITION_AXIS_COUNT; ++axis) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        add_item(readouts, row, 1, wxEXPAND | wxALL, 0);
        // Right alignment sets the letter against the entry beside it, which gets seven times the
        // label's share of the row.
        auto* label = new wxStaticText(page, wxID_STATIC, wxGetTranslation(AXIS_NAMES[axis]), wxDefaultPosition,
                                       SMALL_SIZE, wxALIGN_RIGHT);
        label->SetFont(label_font);
        add_item(row, label, 1, wxEXPAND | wxALL, 2);
        auto* entry_box = new wxBoxSizer(wxHORIZONTAL);
        add_item(row, entry_box, 7, wxEXPAND | wxALL, 1);
        // The index is the axis, as in the arrays of the two axes pages, so one loop over the axes
        // can address the entries of all three.
        axis_position_entries_c[axis] = make_value_entry(page, POSITION_ENTRY_C_IDS[axis], wxDefaultSize);
        add_item(entry_box, axis_position_entries_c[axis], 1, wxEXPAND | wxALL, 0);
    }
    device_view_panels[2] = make_device_view_panel(page, ID_DEVICE_VIEW_PANEL_C);
    add_item(top, device_view_panels[2], 10, wxEXPAND | wxALL, 5);

    main_notebook->AddPage(page, device_view_caption(), false);
}

namespace {

// A grid of signal cells: light and caption per cell; a looks entry of -1 is an empty cell. The
// light at shared_caption (none when -1) carries the caption of the light before it.
void add_signal_cells(wxWindow* box, wxSizer* grid, const int* ids, const int* looks, int cells, const wxString& format,
                      int shared_caption, IndicatorLight** lights)
{
    // Two counters run here: cell walks the grid and element counts the lights made. They part at
    // an empty cell: for the inputs, cell 25 is empty, so cell 26 holds light 25 and the 28 cells
    // give 27 lights. ids and lights are indexed by element without a check and must be long
    // enough for that count.
    int element = 0;
    for (int cell = 0; cell < cells; ++cell) {
        if (looks[cell] < 0) {
            // A cell takes two columns, light and caption, so an empty one needs two spacers. With
            // only one, each later light would land in a caption column.
            for (int spacer = 0; spacer < 2; ++spacer)
                add_spacer(grid, wxSize(5, 5), 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 2);
            continue;
        }
        const int look = looks[cell];
        // The last light of the second box is the larger one of look 0.
        const wxSize size = look == 0 ? wxSize(20, 20) : wxSize(16, 16);
        lights[element] = make_light(box, ids[element], size, {look, false});
        add_item(grid, lights[element], 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 2);
        // Captions normally count from 1. With shared_caption 22, light 21 shows 22, light 22
        // shows 22 again and light 23 shows 24, so 23 does not appear. With -1 no element matches
        // and the numbers run without a break.
        const int caption_number = element == shared_caption ? element : element + 1;
        // The format arrives already translated, so a translation must keep its single %d for the
        // number.
        add_item(grid, new wxStaticText(box, wxID_STATIC, wxString::Format(format, caption_number)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 2);
        ++element;
    }
}

// Looks of the first box's cells in grid order (-1: the empty cell of its last row).
const int SIGNAL_A_LOOKS[28] = {2, 6, 6, 6, 2, 6, 6, 6, 2, 6, 6, 6, 2, 6, 6, 6, 2, 6, 6, 6,
                                2, 6, 6, 6, 3, -1, 2, 2};
// With no -1 in this table, cell and light numbers agree throughout. The 0 at the end is cell 17,
// the one drawn at 20 pixels.
const int SIGNAL_B_LOOKS[18] = {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0};

}  // namespace

// Places the signal boxes on the left at their natural width and lets the column beside them take
// the rest. The upper row has proportion 0, so extra height stays empty at the bottom and does not
// stretch the controls.
void MainFrame::create_signals_page()
{
    wxPanel* page = make_upper_page(main_notebook, ID_SIGNALS_PAGE, "signals_page", LAYOUT_LIGHT_GREY);
    auto* top = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(top, true);

    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    add_item(top, upper, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    wxStaticBoxSizer* signal_box = make_static_box_sizer(page, wxVERTICAL, _("Signals"));
    add_item(upper, signal_box, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // A box within a box: the inner static box has the outer one as its parent, and its lights in
    // turn have the inner one.
    wxStaticBoxSizer* inputs = make_static_box_sizer(signal_box->GetStaticBox(), wxVERTICAL, _("Inputs"));
    add_item(signal_box, inputs, 0, wxEXPAND | wxALL, 2);
    // Eight columns hold four cells of light and caption, so the 28 cells fill seven rows. Eight
    // rows of eight leave room for 32 cells.
    auto* inputs_grid = new wxFlexGridSizer(8, 8, 0, 0);
    add_item(inputs, inputs_grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // 28 is the length of the looks table and has to change with it, since the function cannot see
    // where the table ends.
    add_signal_cells(inputs->GetStaticBox(), inputs_grid, SIGNAL_LIGHT_A_IDS, SIGNAL_A_LOOKS, 28, _("In %d"), 22,
                     signal_lights_a.data());
    wxStaticBoxSizer* outputs = make_static_box_sizer(signal_box->GetStaticBox(), wxVERTICAL, _("Outputs"));
    add_item(signal_box, outputs, 0, wxEXPAND | wxALL, 2);
    auto* outputs_grid = new wxFlexGridSizer(8, 8, 0, 0);
    add_item(outputs, outputs_grid, 0, wxEXPAND | wxALL, 5);
    add_signal_cells(outputs->GetStaticBox(), outputs_grid, SIGNAL_LIGHT_B_IDS, SIGNAL_B_LOOKS, 18, _("Out %d"), -1,
                     signal_lights_b.data());

    // The device state sits beside the signal boxes, under the channels and read-outs: below them
    // the page is taller than the window leaves it at 1024x768.
    auto* beside_signals = new wxBoxSizer(wxVERTICAL);
    add_item(upper, beside_signals, 1, wxEXPAND | wxALL, 0);
    auto* channels_and_readouts = new wxBoxSizer(wxHORIZONTAL);
    add_item(beside_signals, channels_and_readouts, 0, wxEXPAND | wxALL, 0);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    add_item(channels_and_readouts, middle, 0, wxEXPAND | wxALL, 0);
    wxStaticBoxSizer* channel_box = make_static_box_sizer(page, wxVERTICAL, _("Channels"));
    add_item(middle, channel_box, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    // There is one channel for each position axis. Arrays and ids count from 0 and the captions
    // from 1, so index 0 is "Channel 1".
    for (int k = 0; k < POSITION_AXIS_COUNT; ++k) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        add_item(channel_box, row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        channel_buttons[k] = make_button(channel_box->GetStaticBox(), CHANNEL_BUTTON_IDS[k],
                                         wxString::Format(_("Channel %d"), k + 1));
        add_item(row, channel_buttons[k], 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        channel_marker_panels[k] = make_marker_panel(channel_box->GetStaticBox(), CHANNEL_MARKER_IDS[k]);
        add_item(row, channel_marker_panels[k], 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
    }
    wxStaticBoxSizer* selector_box = make_static_box_sizer(page, wxVERTICAL, _("Selector"));
    add_item(middle, selector_box, 0, wxEXPAND | wxALL, 2);
    // The range is 1 to 20, starting at 1. The control is then fitted to the text "20", the widest
    // value it can show; a maximum with more digits needs a longer sample there.
    selector_spin = new wxSpinCtrl(selector_box->GetStaticBox(), ID_SELECTOR_SPIN, "1", wxDefaultPosition,
                                   wxDefaultSize, wxSP_ARROW_KEYS, 1, 20, 1);
    // 50 pixels hold neither GTK's two arrow buttons nor the number: as narrow as "20" allows.
    fit_to_text(selector_spin, "20");
    add_item(selector_box, selector_spin, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxStaticBoxSizer* readout_box = make_static_box_sizer(page, wxVERTICAL, _("Read-outs"));
    add_item(channels_and_readouts, readout_box, 0, wxALL, 2);
    // Four columns make two pairs of caption and field per row, so "Value 1" and "Value 2" share
    // the first. Five rows hold ten pairs, which limits READOUT_TEXT_COUNT.
    auto* readout_grid = new wxFlexGridSizer(5, 4, 0, 0);
    add_item(readout_box, readout_grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    constexpr int CENTRED = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL;
    for (int k = 0; k < READOUT_TEXT_COUNT; ++k) {
        add_item(readout_grid,
                 new wxStaticText(readout_box->GetStaticBox(), wxID_STATIC, wxString::Format(_("Value %d"), k + 1),
                                  wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT),
                 0, CENTRED, 5);
        // The ids run on from ID_READOUT_TEXT_FIRST, so the READOUT_TEXT_COUNT numbers starting
        // there must not be used by other controls.
        readout_texts[k] = new wxTextCtrl(readout_box->GetStaticBox(), ID_READOUT_TEXT_FIRST + k, wxEmptyString);
        // A disabled field takes no typing, but the program can still set its text.
        readout_texts[k]->Disable();
        add_item(readout_grid, readout_texts[k], 0, CENTRED, 5);
    }

    wxStaticBoxSizer* state_box = make_static_box_sizer(page, wxHORIZONTAL, _("Device state"));
    add_item(beside_signals, state_box, 0, wxEXPAND | wxALL, 2);
    wxWindow* state = state_box->GetStaticBox();
    add_item(state_box, new wxStaticText(state, wxID_STATIC, _("State:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    // In state_texts, index 0 is the state and index 1 the values. Their proportions are 4 and 13:
    // of 170 pixels left by the captions, the state gets 40 and the values 130.
    state_texts[0] = new wxTextCtrl(state, ID_STATE_TEXT, wxEmptyString);
    add_item(state_box, state_texts[0], 4, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    add_item(state_box, new wxStaticText(state, wxID_STATIC, _("Values:")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    state_texts[1] = new wxTextCtrl(state, ID_VALUES_TEXT, wxEmptyString);
    add_item(state_box, state_texts[1], 13, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);

    main_notebook->AddPage(page, _("Signals"), false);
}
