// The main window's frame-level layout: menu bar, status bar, main panel, the run-time bindings
// and the finishing steps. The upper pages and the lower row have files of their own.
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "ui/controls/indicator_light.h"
#include "ui/controls/number_field.h"
#include "ui/controls/value_entered_event.h"
#include "ui/controls/value_entry_control.h"
#include "app/main_frame/main_frame.h"
#include "app/main_frame/main_status_bar.h"
#include "app/services/message_log_frame.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/update_ui_windows.h"

namespace {

// Sizes the width table and is passed to both SetFieldsCount and SetStatusWidths, which must
// agree. If it is raised without a further width, the language fills the missing entry with 0.
constexpr int STATUS_FIELD_COUNT = 5;
// Field 0 holds the history button; field 4 takes the rest of the width.
const int STATUS_FIELD_WIDTHS[STATUS_FIELD_COUNT] = {90, 260, 240, 140, -2};

const wxSize MESSAGE_LOG_SIZE(400, 300);
// Applied in create_late_pages to the entries of set b only; sets a and c keep the size their
// pages give them.
const wxSize POSITION_ENTRY_B_MINIMUM(160, 35);
const wxSize MAIN_FRAME_MINIMUM(1024, 768);

// Leaves the help string empty. The menu takes ownership of the item, so callers may drop the
// returned pointer, as they all do here.
wxMenuItem* append_item(wxMenu* menu, int id, const wxString& caption, wxItemKind kind = wxITEM_NORMAL)
{
    return menu->Append(id, caption, wxEmptyString, kind);
}

}  // namespace

// The steps build on each other: the status bar must exist before its fields are written, and the
// lower row before validators and handlers are attached to its controls. Only the first page of
// each notebook is wanted at this point; create_late_pages adds the others.
void MainFrame::main_frame_create_controls()
{
    create_menu_bar();
    create_status_bar();

    auto* main_panel = new wxPanel(this, ID_MAIN_PANEL, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL | wxBORDER_SUNKEN);
    auto* panel_sizer = new wxBoxSizer(wxVERTICAL);
    // From here the panel owns the sizer and, through it, the nested rows; none of them is deleted
    // by hand.
    main_panel->SetSizer(panel_sizer, true);

    auto* upper_row = new wxBoxSizer(wxHORIZONTAL);
    // Shares of 2 here and 1 for the lower row: a panel 600 high gives 400 and 200, as long as
    // both minimum heights fit.
    panel_sizer->Add(upper_row, 2, wxEXPAND | wxALL, 0);
    main_notebook = new wxNotebook(main_panel, ID_MAIN_NOTEBOOK, wxDefaultPosition, wxSize(100, 100), 0);
    create_first_axes_page();
    upper_row->Add(main_notebook, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2);

    auto* lower_row = new wxBoxSizer(wxHORIZONTAL);
    panel_sizer->Add(lower_row, 1, wxEXPAND | wxALL, 0);
    // Sets current_line_text, event_value_text and event_light, which the steps below use without
    // a null check.
    create_lower_row(main_panel, lower_row);

    // Numeric input only; no bound variable.
    for (wxTextCtrl* text : {current_line_text, event_value_text})
        text->SetValidator(NumberValidator(NumberKind::INTEGER));

    // Looks up the stop button by id and dereferences the result, so it has to follow
    // create_lower_row.
    bind_run_time_handlers(main_panel);

    log_window = new MessageLogFrame(this, _("Device messages"), MESSAGE_LOG_SIZE);

    bind_value_entries(axis_position_entries_a);
    SetMinSize(MAIN_FRAME_MINIMUM);

    // The history button takes its place in field 0 before the first real resize.
    wxSizeEvent no_size;
    status_bar->main_status_bar_on_size(no_size);
    // Replaces the bare "Folder" caption that create_status_bar put in field 2: with a
    // start_folder of "jobs" the field reads "Folder: jobs".
    status_bar->SetStatusText(_("Folder: ") + start_folder, 2);

    // The live view reads and sets a light through its enabled state, so this fixes the state the
    // light starts in.
    event_light->Disable();
    make_live_window();
}

// Adds the pages left out of the first layout, then does for their controls what
// main_frame_create_controls did for its own: validators, handlers, entry bindings. Creation has
// to come first throughout, because the binding steps dereference the new controls.
void MainFrame::create_late_pages()
{
    // The page count doubles as the done mark: above one, the late pages exist, and a repeated
    // call must not create a second set of windows with the same ids.
    if (main_notebook->GetPageCount() > 1)
        return;
    create_second_axes_page();
    create_list_page();
    create_signals_page();
    // Finds the notebook that create_lower_notebook made under this id; wxStaticCast checks the
    // type in debug builds only.
    auto* lower_notebook = wxStaticCast(FindWindow(ID_LOWER_NOTEBOOK), wxNotebook);
    create_lower_late_pages(lower_notebook);
    // REAL, unlike the two INTEGER fields of the first layout, because a factor such as 100.00 has
    // decimals. The field itself is created by create_lower_late_pages.
    axes_factor_text->SetValidator(NumberValidator(NumberKind::REAL));
    bind_late_page_handlers();
    bind_value_entries(axis_position_entries_b);
    bind_value_entries(axis_position_entries_c);
    for (ValueEntryControl* entry : axis_position_entries_b)
        entry->SetMinSize(POSITION_ENTRY_B_MINIMUM);
    mark_update_ui_windows(*this);  // their controls' update-UI rules run as the first page's do
    // A notebook is as large as its largest page: the sizes measured before these pages are stale.
    main_notebook->InvalidateBestSize();
    lower_notebook->InvalidateBestSize();
}

// Works for any of the three entry sets, since each entry is bound under its own id. All the
// pointers must be set: none is checked.
void MainFrame::bind_value_entries(const std::array<ValueEntryControl*, POSITION_AXIS_COUNT>& entries)
{
    // Axes 0, 1 and 2 share one handler, which has to tell them apart by the event; axis 3 goes to
    // a handler of its own below. The fixed indices need an array of at least four entries.
    for (int axis = 0; axis < 3; ++axis)
        entries[axis]->Bind(VALUE_ENTERED_EVENT, &MainFrame::on_axis_value_entered, this, entries[axis]->GetId());
    entries[3]->Bind(VALUE_ENTERED_EVENT, &MainFrame::on_axis3_value_entered, this, entries[3]->GetId());
}

// Nothing is bound here: an item acts only through the command event sent with its id. Menus
// belong to the bar once appended, and the bar to the frame after SetMenuBar, so the two menus
// kept as members must not be deleted separately.
void MainFrame::create_menu_bar()
{
    auto* menu_bar = new wxMenuBar(0);

    file_menu = new wxMenu(0);
    append_item(file_menu, ID_OPEN_FILE_MENU, _("&Open file..."));
    append_item(file_menu, ID_CLEAR_LOADED_MENU, _("&Clear loaded file"));
    file_menu->AppendSeparator();
    append_item(file_menu, ID_EXIT_MENU, _("E&xit"));
    menu_bar->Append(file_menu, _("&File"));

    setup_menu = new wxMenu(0);
    append_item(setup_menu, ID_DEVICE_SELECT_MENU, _("Choose &device..."));
    append_item(setup_menu, ID_MODULE_LIST_MENU, _("Device &entries..."));
    append_item(setup_menu, ID_SETTINGS_MENU, _("&Settings..."));
    append_item(setup_menu, ID_EDIT_SCRIPT_MENU, _("&Edit main script"));
    menu_bar->Append(setup_menu, _("&Setup"));

    auto* view_menu = new wxMenu(0);
    // A check item starts unchecked, and wxWidgets flips its mark on a click before the command
    // event arrives.
    append_item(view_menu, ID_CHECK_OPTION_MENU, _("Enter values with the &keypad"), wxITEM_CHECK);
    view_menu->AppendSeparator();
    append_item(view_menu, ID_LOAD_TYPED_FILE_MENU, _("&Import device file..."));
    append_item(view_menu, ID_PARAMETER_TABLE_MENU, _("&Parameter table"));
    append_item(view_menu, ID_RECORD_TABLE_MENU, _("&Record table"));
    append_item(view_menu, ID_SHOW_LOG_MENU, _("Device &messages"));
    append_item(view_menu, ID_CHOOSE_LANGUAGE_MENU, _("&Language..."));
    menu_bar->Append(view_menu, _("&View"));

    auto* help_menu = new wxMenu(0);
    auto* project_menu = new wxMenu(0);
    append_item(project_menu, ID_PACK_PROJECT_MENU, _("&Pack project..."));
    append_item(project_menu, ID_AUX_LIBRARY_MENU, _("&Send project"));
    // Attaches the project menu as a submenu, which hands its ownership to the help menu.
    help_menu->Append(ID_PROJECT_MENU, _("&Project"), project_menu, wxEmptyString);
    help_menu->AppendSeparator();
    append_item(help_menu, ID_INVENTORY_MENU, _("&Inventory"));
    help_menu->AppendSeparator();
    append_item(help_menu, ID_DEVICE_INFO_MENU, _("Device &information"));
    menu_bar->Append(help_menu, _("&Help"));

    SetMenuBar(menu_bar);
}

void MainFrame::create_status_bar()
{
    status_bar = new MainStatusBar(this);
    // Has to precede the texts below: a new bar does not yet have fields 1 to 4.
    status_bar->SetFieldsCount(STATUS_FIELD_COUNT);
    status_bar->SetStatusText(wxEmptyString, 0);
    status_bar->SetStatusText(wxEmptyString, 1);
    status_bar->SetStatusText(_("Folder"), 2);
    status_bar->SetStatusText(_("Ready"), 3);
    status_bar->SetStatusText(_("Device"), 4);
    // The fixed widths add up to 90 + 260 + 240 + 140 = 730, so a bar 1000 wide leaves about 270
    // for field 4.
    status_bar->SetStatusWidths(STATUS_FIELD_COUNT, STATUS_FIELD_WIDTHS);
    SetStatusBar(status_bar);
}

// Key events go to the window with the focus and do not travel up to its parent, so each window
// that should jog by key needs its own pair of bindings. Press and release are bound together so
// that a jog begun by a key can also be ended by it.
void MainFrame::bind_jog_keys(wxWindow* window)
{
    window->Bind(wxEVT_KEY_DOWN, &MainFrame::on_jog_key_down, this, window->GetId());
    window->Bind(wxEVT_KEY_UP, &MainFrame::on_jog_key_up, this, window->GetId());
}

void MainFrame::bind_run_time_handlers(wxPanel* main_panel)
{
    bind_jog_keys(main_panel);
    bind_jog_keys(main_notebook);
    run_script_button->Bind(wxEVT_SIZE, skip_event, ID_RUN_SCRIPT_BUTTON);
    device_view_panels[0]->Bind(wxEVT_CREATE, skip_event, ID_DEVICE_VIEW_PANEL_A);
    // Bound to the press of the mouse button, so the handler runs without waiting for the release
    // that a normal click needs.
    main_panel->FindWindow(ID_STOP_ALL_BUTTON)
        ->Bind(wxEVT_LEFT_DOWN, &MainFrame::on_stop_all_button_down, this, ID_STOP_ALL_BUTTON);
    bind_jog_handlers();
}

// Requires the late pages: the members used here and the windows looked up by id are dereferenced
// unchecked.
void MainFrame::bind_late_page_handlers()
{
    command_line_text->Bind(wxEVT_CHAR, &MainFrame::on_command_line_char, this, ID_COMMAND_LINE_TEXT);

    using MouseHandler = void (MainFrame::*)(wxMouseEvent&);
    struct JogBinding {
        int id;
        MouseHandler down;
        MouseHandler up;  // one per axis: both buttons of an axis share it
    };
    // The order of the rows has no effect, as every button is looked up by its id. For
    // ID_JOG_AXIS_0_MINUS, a press calls on_jog_axis0_minus_down and the release calls
    // on_jog_axis0_up, the same function that ends a jog of ID_JOG_AXIS_0_PLUS.
    const JogBinding jog_bindings[] = {
        {ID_JOG_AXIS_3_PLUS, &MainFrame::on_jog_axis3_plus_down, &MainFrame::on_jog_axis3_up},
        {ID_JOG_AXIS_3_MINUS, &MainFrame::on_jog_axis3_minus_down, &MainFrame::on_jog_axis3_up},
        {ID_JOG_AXIS_1_PLUS, &MainFrame::on_jog_axis1_plus_down, &MainFrame::on_jog_axis1_up},
        {ID_JOG_AXIS_0_MINUS, &MainFrame::on_jog_axis0_minus_down, &MainFrame::on_jog_axis0_up},
        {ID_JOG_AXIS_0_PLUS, &MainFrame::on_jog_axis0_plus_down, &MainFrame::on_jog_axis0_up},
        {ID_JOG_AXIS_1_MINUS, &MainFrame::on_jog_axis1_minus_down, &MainFrame::on_jog_axis1_up},
        {ID_JOG_AXIS_2_PLUS, &MainFrame::on_jog_axis2_plus_down, &MainFrame::on_jog_axis2_up},
        {ID_JOG_AXIS_2_MINUS, &MainFrame::on_jog_axis2_minus_down, &MainFrame::on_jog_axis2_up},
    };
    for (const JogBinding& binding : jog_bindings) {
        wxWindow* button = FindWindow(binding.id);
        button->Bind(wxEVT_LEFT_DOWN, binding.down, this, binding.id);
        button->Bind(wxEVT_LEFT_UP, binding.up, this, binding.id);
    }

    // Leaving the field commits the typed factor, so a value is taken over even if Enter was not
    // pressed.
    axes_factor_text->Bind(wxEVT_KILL_FOCUS, &MainFrame::on_axes_factor_text_commit, this, ID_AXES_FACTOR_TEXT);
    bind_jog_keys(keyboard_jog_button);
    keyboard_jog_button->Bind(wxEVT_SET_FOCUS, skip_event, ID_KEYBOARD_JOG_BUTTON);
    // Once the focus has moved, the release of a held key is sent to another window and this
    // button never sees it; losing the focus therefore needs a handler of its own.
    keyboard_jog_button->Bind(wxEVT_KILL_FOCUS, &MainFrame::on_keyboard_jog_focus_lost, this,
                              ID_KEYBOARD_JOG_BUTTON);
}
