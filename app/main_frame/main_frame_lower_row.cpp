// The lower row of the main panel: command buttons, the lower notebook, the event group and the
// two slider groups.
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>

#include "ui/controls/indicator_light.h"
#include "ui/controls/notebook_page.h"
#include "app/main_frame/coloured_button.h"
#include "app/main_frame/layout_parts.h"
#include "app/live/live_texts.h"
#include "app/main_frame/main_frame.h"
#include "ui/toolkit/text_fit.h"

namespace {

// A small request on purpose: the buttons that ask for it directly are added with proportion 1 and
// wxEXPAND, so the sizer stretches them to the room there is.
const wxSize SMALL_SIZE(10, 10);
const wxSize LIGHT_SIZE(20, 20);
// The height is only a starting value, too: the rows of the jog pad stretch the buttons
// vertically.
const wxSize JOG_BUTTON_SIZE(70, 10);
constexpr int JOG_STEP_FONT_POINTS = 12;
// A plain vertical wxSlider has its minimum at the top; wxSL_INVERSE turns it round, so that
// pushing the thumb up raises the value.
constexpr long VERTICAL_SLIDER_STYLE = wxSL_VERTICAL | wxSL_INVERSE | wxSL_LABELS;

// The widest texts of the narrow fields: the factor as the slider sets it, a five-digit value.
const char* const AXES_FACTOR_WIDEST_TEXT = "100.00";
const char* const EVENT_VALUE_WIDEST_TEXT = "00000";

// A function and not a constant, because _() translates at the moment of the call: a global string
// would be built before any language is set. The button and the label of the event group both use
// it, so their wording stays the same.
wxString stop_all_caption() { return _("Stop all"); }

// A page of the lower notebook, added once its content exists.
wxPanel* make_lower_page(wxNotebook* notebook, int id, const wxColour& background = wxNullColour)
{
    // The narrow width of 10 keeps a page from asking for room of its own before its sizer is
    // filled; -1 leaves the height to the default.
    auto* page = new NotebookPage(notebook, id, wxDefaultPosition, wxSize(10, -1), wxTAB_TRAVERSAL | wxBORDER_SUNKEN);
    if (background.IsOk())
        page->SetBackgroundColour(background);
    // The page is a child of the notebook but not yet one of its tabs: the caller fills it and
    // then calls AddPage.
    return page;
}

// Passing wxNullColour keeps the native button background, since the null colour is not IsOk. The
// returned button is owned by its parent window; most callers drop the pointer and reach the
// button by id.
wxButton* add_coloured_button(wxWindow* parent, wxSizer* sizer, int id, const wxString& caption, const wxSize& size,
                              const wxColour& background)
{
    auto* button = new ColouredButton(parent, id, caption, size);
    if (background.IsOk())
        button->SetBackgroundColour(background);
    add_item(sizer, button, 1, wxEXPAND | wxALL, 2);
    return button;
}

// One jog pad button, (proportion, wxEXPAND|wxALL, 2).
void add_jog_button(wxWindow* page, wxSizer* sizer, int id, const wxString& caption, int proportion)
{
    add_item(sizer, make_button(page, id, caption, JOG_BUTTON_SIZE), proportion, wxEXPAND | wxALL, 2);
}

// The start value is fixed at 100, so maximum must not be below it. With a maximum of 100 the
// thumb starts at the top, with 250 at two fifths of the way up.
wxSlider* make_vertical_slider(wxWindow* parent, int id, int maximum, const wxSize& size)
{
    return new wxSlider(parent, id, 100, 0, maximum, wxDefaultPosition, size, VERTICAL_SLIDER_STYLE);
}

}  // namespace

// Builds the row from left to right: command buttons, lower notebook, events, speed, spindle. The
// command box has proportion 0 and keeps its own width; the rest is shared 2:1:1:1, so 1000 to
// share gives the notebook 400 and each other group 200, as long as the minimum widths fit. The
// members set here are used by main_frame_create_controls as soon as this returns.
void MainFrame::create_lower_row(wxPanel* main_panel, wxBoxSizer* row)
{
    wxStaticBoxSizer* command_box = make_static_box_sizer(main_panel, wxHORIZONTAL, _("Run"));
    add_item(row, command_box, 0, wxEXPAND | wxALL, 5);
    // The buttons get the static box itself as their parent, not the panel, as wxWidgets advises
    // for controls inside a wxStaticBoxSizer. The other groups below do the same.
    wxWindow* commands = command_box->GetStaticBox();
    auto* command_column = new wxBoxSizer(wxVERTICAL);
    add_item(command_box, command_column, 0, wxEXPAND | wxALL, 2);
    add_coloured_button(commands, command_column, ID_START_BUTTON, _("Cycle start"), SMALL_SIZE, LAYOUT_GREEN);
    // bind_run_time_handlers finds this button by its id and does not check the result, so the id
    // has to stay on a window below the main panel.
    add_coloured_button(commands, command_column, ID_STOP_ALL_BUTTON, stop_all_caption(), SMALL_SIZE, LAYOUT_YELLOW);
    add_coloured_button(commands, command_column, ID_RED_COMMAND_BUTTON, _("Abort"), SMALL_SIZE, LAYOUT_RED);
    // No colour of its own: wxNullColour leaves the button looking native.
    add_coloured_button(commands, command_column, ID_PLAIN_COMMAND_BUTTON, _("Reset"), SMALL_SIZE, wxNullColour);
    // Its first caption is the one the device's busy event sets when the device is idle.
    blink_button = add_coloured_button(commands, command_column, ID_BLINK_BUTTON,
                                       wxGetTranslation(wxString::FromUTF8(LiveCaptions().blink_start)),
                                       wxSize(75, -1), LAYOUT_GREEN);

    // Comes back with the File page only; create_late_pages finds the notebook again by id to add
    // the others.
    wxNotebook* lower_notebook = create_lower_notebook(main_panel);
    add_item(row, lower_notebook, 2, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    event_group_sizer = make_static_box_sizer(main_panel, wxVERTICAL, _("Events"));
    // Parent of every control in this group; kept as a member beside the sizer.
    event_group_box = event_group_sizer->GetStaticBox();
    add_item(row, event_group_sizer, 1, wxEXPAND | wxALL, 2);
    auto* value_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(event_group_sizer, value_row, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    add_item(value_row, new wxStaticText(event_group_box, wxID_STATIC, _("Value")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // With wxTE_PROCESS_ENTER the Enter key arrives as a text-enter event and is not used for
    // dialog navigation. The integer validator is attached later, in main_frame_create_controls.
    event_value_text = new wxTextCtrl(event_group_box, ID_EVENT_VALUE_TEXT, wxEmptyString, wxDefaultPosition,
                                      wxSize(30, -1), wxTE_PROCESS_ENTER);
    // Replaces the rough width of 30 given above by one measured from the sample text, so the
    // field follows the font in use.
    fit_to_text(event_value_text, EVENT_VALUE_WIDEST_TEXT);
    add_item(value_row, event_value_text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    add_item(value_row, new wxStaticText(event_group_box, wxID_STATIC, _("Sent")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    event_light = make_light(event_group_box, ID_EVENT_LIGHT, LIGHT_SIZE, {6, true});
    add_item(value_row, event_light, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // Two rows of two cells, filled row by row: each pass of the loop must add a label and then
    // its field, or the pairs shift.
    auto* results = new wxFlexGridSizer(2, 2, 0, 0);
    add_item(event_group_sizer, results, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The index counts from 0 but the captions from 1: k = 0 gives "Result 1" with
    // EVENT_RESULT_TEXT_IDS[0], k = 1 gives "Result 2" with EVENT_RESULT_TEXT_IDS[1].
    for (int k = 0; k < 2; ++k) {
        add_item(results, new wxStaticText(event_group_box, wxID_STATIC, wxString::Format(_("Result %d"), k + 1)), 0,
                 wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 2);
        // Read-only bars typing by the user; the program can still write the text.
        event_result_texts[k] = new wxTextCtrl(event_group_box, EVENT_RESULT_TEXT_IDS[k], wxEmptyString,
                                               wxDefaultPosition, wxSize(50, -1), wxTE_READONLY);
        add_item(results, event_result_texts[k], 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 2);
    }
    add_item(event_group_sizer, make_button(event_group_box, ID_EVENT_SPARE_BUTTON, _("Reserve")), 0,
             wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    auto* point_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(event_group_sizer, point_row, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    add_item(point_row, make_button(event_group_box, ID_STORE_POINT_BUTTON, _("Store")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 2);
    add_item(point_row, make_button(event_group_box, ID_RETURN_TO_POINT_BUTTON, _("Return")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* stop_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(event_group_sizer, stop_row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    add_item(stop_row, new wxStaticText(event_group_box, wxID_STATIC, stop_all_caption()), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    event_second_light = make_light(event_group_box, ID_EVENT_SECOND_LIGHT, LIGHT_SIZE, {6, false});
    add_item(stop_row, event_second_light, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxStaticBoxSizer* speed_box = make_static_box_sizer(main_panel, wxHORIZONTAL, _("Speed"));
    add_item(row, speed_box, 1, wxEXPAND | wxALL, 2);
    // wxTRANSLATE only marks the captions for the message catalogue and leaves them as they are;
    // wxGetTranslation in the loop does the translating. The slider entry is the address of the
    // frame's member, which lets the loop store each new slider where it belongs.
    const struct {
        const char* caption;
        int id;
        int maximum;
        wxSlider** slider;
    } speed_columns[2] = {{wxTRANSLATE("Jog"), ID_JOG_SPEED_SLIDER, 100, &jog_speed_slider},
                          {wxTRANSLATE("Feed"), ID_SECOND_SPEED_SLIDER, 250, &second_speed_slider}};
    // The second pass, for example, makes the "Feed" column: a slider from 0 to 250 that starts at
    // 100 and is stored in second_speed_slider.
    for (const auto& column_layout : speed_columns) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        add_item(speed_box, column, 1, wxEXPAND | wxALL, 0);
        add_item(column, new wxStaticText(speed_box->GetStaticBox(), wxID_STATIC, wxGetTranslation(column_layout.caption)),
                 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        *column_layout.slider =
            make_vertical_slider(speed_box->GetStaticBox(), column_layout.id, column_layout.maximum, wxSize(-1, 100));
        add_item(column, *column_layout.slider, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    }

    wxStaticBoxSizer* third_box = make_static_box_sizer(main_panel, wxHORIZONTAL, _("Spindle"));
    add_item(row, third_box, 1, wxEXPAND | wxALL, 2);
    wxWindow* third = third_box->GetStaticBox();
    auto* slider_column = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 holds the slider column at its natural width; the button column, added with 1,
    // takes whatever else the group is given.
    add_item(third_box, slider_column, 0, wxEXPAND | wxALL, 0);
    add_item(slider_column, new wxStaticText(third, wxID_STATIC, _("Speed")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Same range and start as the Feed slider, 100 of 250, but with the default size: here
    // wxEXPAND and the proportion set the extent.
    third_slider = make_vertical_slider(third, ID_THIRD_SLIDER, 250, wxDefaultSize);
    add_item(slider_column, third_slider, 1, wxEXPAND | wxALL, 5);
    auto* button_column = new wxBoxSizer(wxVERTICAL);
    add_item(third_box, button_column, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* button_box = new wxBoxSizer(wxVERTICAL);
    add_item(button_column, button_box, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 2);
    third_group_button = make_button(third, ID_THIRD_GROUP_BUTTON, _("On/Off"));
    add_item(button_box, third_group_button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    third_group_light = make_light(third, ID_THIRD_GROUP_LIGHT, LIGHT_SIZE, {2, false});
    add_item(button_box, third_group_light, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
}

// Creates the notebook and its File page but leaves placing it in the row to the caller.
// current_line_text and open_file_button are set here, so both are ready before the late pages
// exist.
wxNotebook* MainFrame::create_lower_notebook(wxPanel* main_panel)
{
    // The width of 50 is a low request; the notebook gets its real width from its share of the
    // lower row.
    auto* notebook = new wxNotebook(main_panel, ID_LOWER_NOTEBOOK, wxDefaultPosition, wxSize(50, -1),
                                    wxNB_TOP | wxBORDER_RAISED);
    notebook->SetBackgroundColour(LAYOUT_LIGHT_GREY);

    // File page.
    wxPanel* file_page = make_lower_page(notebook, ID_FILE_PAGE);
    auto* file_row = new wxBoxSizer(wxHORIZONTAL);
    file_page->SetSizer(file_row, true);
    auto* file_buttons = new wxBoxSizer(wxVERTICAL);
    add_item(file_row, file_buttons, 1, wxEXPAND | wxALL, 2);
    // The order of the table is the order from top to bottom. The captions are stored untranslated
    // and translated when each button is made.
    const std::pair<int, const char*> file_commands[4] = {
        {ID_EDIT_LOADED_FILE_BUTTON, wxTRANSLATE("Edit file")},
        {ID_CHOOSE_RECENT_FILE_BUTTON, wxTRANSLATE("Recent files...")},
        {ID_CLEAR_LOADED_BUTTON, wxTRANSLATE("Clear")},
        {ID_OPEN_FILE_BUTTON, wxTRANSLATE("Open file...")}};
    for (const auto& [id, caption] : file_commands) {
        wxButton* button = make_button(file_page, id, wxGetTranslation(caption), SMALL_SIZE);
        add_item(file_buttons, button, 1, wxEXPAND | wxALL, 2);
        // Only this button is kept as a member; the other three are reached by id.
        if (id == ID_OPEN_FILE_BUTTON)
            open_file_button = button;
    }
    auto* line_buttons = new wxBoxSizer(wxVERTICAL);
    add_item(file_row, line_buttons, 1, wxEXPAND | wxALL, 2);
    add_item(line_buttons, make_button(file_page, ID_FILE_SPARE_BUTTON, _("Restart"), SMALL_SIZE), 1, wxEXPAND | wxALL, 2);
    add_item(line_buttons, make_button(file_page, ID_GO_TO_LINE_BUTTON, _("Go to line"), SMALL_SIZE), 1,
             wxEXPAND | wxALL, 2);
    // Two buttons and two spacers make four equal shares, as many as there are buttons in the
    // first column, so the buttons of both columns come out about equally high.
    for (int k = 0; k < 2; ++k)
        add_spacer(line_buttons, wxSize(5, 5), 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* line_column = new wxBoxSizer(wxVERTICAL);
    add_item(file_row, line_column, 0, wxEXPAND | wxALL, 5);
    add_spacer(line_column, wxSize(5, 5), 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* line_row = new wxBoxSizer(wxHORIZONTAL);
    // Second of four shares, after one spacer and before two, which puts the line number about
    // level with the "Go to line" button.
    add_item(line_column, line_row, 1, wxEXPAND, 2);
    add_item(line_row, new wxStaticText(file_page, wxID_STATIC, _("Line")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    current_line_text = new wxTextCtrl(file_page, ID_CURRENT_LINE_TEXT, wxEmptyString, wxDefaultPosition,
                                       wxSize(75, -1), wxTE_PROCESS_ENTER | wxTE_RIGHT | wxBORDER_SUNKEN);
    add_item(line_row, current_line_text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    for (int k = 0; k < 2; ++k)
        add_spacer(line_column, wxSize(5, 5), 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Added once its sizer is complete. The false does not ask for a selection, though a notebook
    // shows its first page anyway.
    notebook->AddPage(file_page, _("File"), false);
    return notebook;
}

// Adds Options, Progress and Jog behind the File page, so with File at index 0 they become 1, 2
// and 3; moving a block changes the tab order. It has no guard against a second run and relies on
// the check in create_late_pages. The members it sets, among them axes_factor_text and
// keyboard_jog_button, are null-unchecked inputs for the binding steps that follow it.
void MainFrame::create_lower_late_pages(wxNotebook* notebook)
{
    // Options page.
    options_page = make_lower_page(notebook, ID_OPTIONS_PAGE, LAYOUT_LIGHT_GREY);
    auto* option_columns = new wxBoxSizer(wxHORIZONTAL);
    options_page->SetSizer(option_columns, true);
    // Adds a column at its natural width. It captures by reference, which holds because the lambda
    // is used only within this function.
    const auto add_column = [&] {
        auto* column = new wxBoxSizer(wxVERTICAL);
        add_item(option_columns, column, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2);
        return column;
    };
    // Makes one row of a button with a light to its right. An id of 0 means that part is absent:
    // no button at all, or a spacer in place of the light. The result is the light or null; the
    // button is not returned, so callers that need it look it up by id.
    const auto add_option_row = [&](wxSizer* column, int button_id, const wxString& caption, int light_id,
                                    const LightLook& look) {
        auto* option_row = new wxBoxSizer(wxHORIZONTAL);
        // Each row takes one share of the column's height, also a row without any control, which
        // is what keeps the columns aligned.
        add_item(column, option_row, 1, wxALL, 0);
        if (button_id != 0) {
            wxButton* button = make_button(options_page, button_id, caption);
            add_item(option_row, button, 0, wxEXPAND | wxALL, 2);
        }
        if (light_id == 0) {
            add_spacer(option_row, wxSize(5, 5), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            // The cast is needed for the lambda's return type: both return statements must give
            // IndicatorLight*, and a bare nullptr would have another type.
            return static_cast<IndicatorLight*>(nullptr);
        }
        IndicatorLight* light = make_light(options_page, light_id, LIGHT_SIZE, look);
        add_item(option_row, light, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        return light;
    };
    wxSizer* first = add_column();
    // Button without a light, so the null result is dropped.
    add_option_row(first, ID_FIRST_ROWS_BUTTON, _("First line"), 0, {});
    device_option_light = add_option_row(first, ID_DEVICE_OPTION_BUTTON, _("Device option"), ID_DEVICE_OPTION_LIGHT,
                                         {1, true, 250});
    // The array is filled out of one sequence: 0 here, 1 and 2 in the second column, 3 beside the
    // "Options" caption. device_option_light is kept apart from it.
    option_lights[0] = add_option_row(first, ID_LOCAL_LIGHT_BUTTON, _("Marker"), ID_LOCAL_LIGHT, {3, false});
    // Fetches the button that add_option_row just made but did not return. It has to come after
    // that call; the dynamic_cast gives null if the id belongs to another kind of window.
    device_option_button = dynamic_cast<wxButton*>(options_page->FindWindow(ID_DEVICE_OPTION_BUTTON));
    wxSizer* second = add_column();
    // An empty row with neither button nor light: it gives the second column three rows like the
    // first, so "Option" stands level with "Device option" and "Object" with "Marker".
    add_option_row(second, 0, wxEmptyString, 0, {});
    option_lights[1] = add_option_row(second, ID_OPTION_LIGHT_BUTTON, _("Option"), ID_OPTION_LIGHT, {1, false});
    option_button = dynamic_cast<wxButton*>(options_page->FindWindow(ID_OPTION_LIGHT_BUTTON));
    option_lights[2] = add_option_row(second, ID_DEVICE_OBJECT_TOGGLE_BUTTON, _("Object"), ID_DEVICE_OBJECT_LIGHT,
                                      {2, false});
    wxSizer* third = add_column();
    auto* caption_row = new wxBoxSizer(wxHORIZONTAL);
    // The caption row keeps its own height, and the four toggle buttons below share the rest
    // equally.
    add_item(third, caption_row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    add_item(caption_row, new wxStaticText(options_page, wxID_STATIC, _("Options")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
             5);
    option_lights[3] = make_light(options_page, ID_OPTION_CAPTION_LIGHT, LIGHT_SIZE, {3, false});
    add_item(caption_row, option_lights[3], 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    // Index 0 carries the caption "Option 1" and the id OPTION_TOGGLE_IDS[0], and so on up to
    // "Option 4" with index 3.
    for (int k = 0; k < 4; ++k) {
        option_toggles[k] = new wxToggleButton(options_page, OPTION_TOGGLE_IDS[k],
                                               wxString::Format(_("Option %d"), k + 1), wxDefaultPosition,
                                               wxDefaultSize, 0);
        option_toggles[k]->SetValue(false);
        add_item(third, option_toggles[k], 1, wxEXPAND | wxALL, 2);
    }
    notebook->AddPage(options_page, _("Options"), false);

    // Progress page: the same three commands as on the first axes page.
    wxPanel* progress_page = make_lower_page(notebook, ID_PROGRESS_PAGE);
    auto* progress_row = new wxBoxSizer(wxHORIZONTAL);
    progress_page->SetSizer(progress_row, true);
    auto* progress_left = new wxBoxSizer(wxVERTICAL);
    add_item(progress_row, progress_left, 0, wxEXPAND | wxALL, 2);
    // Each button one row high and as wide as the widest label of the page needs.
    progress_button_2 = make_button(progress_page, ID_PROGRESS_BUTTON_2, _("Progress"));
    add_item(progress_left, progress_button_2, 0, wxEXPAND | wxALL, 2);
    add_item(progress_left, make_button(progress_page, ID_FLAG_TOGGLE_BUTTON_A_2, _("Flag A")), 0, wxEXPAND | wxALL, 2);
    auto* progress_right = new wxBoxSizer(wxVERTICAL);
    add_item(progress_row, progress_right, 0, wxEXPAND | wxALL, 2);
    wxButton* flag_b = make_button(progress_page, ID_FLAG_TOGGLE_BUTTON_B_2, _("Flag B"));
    // Takes over the best width of the "Progress" button from the left column; -1 leaves the
    // height to the button itself.
    flag_b->SetMinSize(wxSize(progress_button_2->GetBestSize().x, -1));
    add_item(progress_right, flag_b, 0, wxEXPAND | wxALL, 2);
    notebook->AddPage(progress_page, _("Progress"), false);

    // Jog page.
    wxPanel* jog_page = make_lower_page(notebook, ID_JOG_PAGE, LAYOUT_LIGHT_GREY);
    auto* jog_column = new wxBoxSizer(wxVERTICAL);
    jog_page->SetSizer(jog_column, true);
    auto* pad = new wxBoxSizer(wxHORIZONTAL);
    // The only item of the page with a proportion above 0, so all spare height goes to the pad.
    add_item(jog_column, pad, 2, wxEXPAND | wxALL, 5);
    // The pad has three columns with shares 1, 2 and 1: of 400 to share, the outer ones get 100
    // each and the cross in the middle 200.
    const auto add_pad_column = [&](int proportion) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        add_item(pad, column, proportion, wxEXPAND | wxALL, 2);
        return column;
    };
    wxSizer* left_column = add_pad_column(1);
    add_jog_button(jog_page, left_column, ID_JOG_AXIS_3_PLUS, _("A+"), 1);
    // A gap with the same share as a button, so "A+" and "A-" line up with the top and bottom rows
    // of the cross.
    add_spacer(left_column, wxSize(5, 5), 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    add_jog_button(jog_page, left_column, ID_JOG_AXIS_3_MINUS, _("A-"), 1);
    wxSizer* cross = add_pad_column(2);
    const auto add_cross_row = [&] {
        auto* cross_row = new wxBoxSizer(wxHORIZONTAL);
        add_item(cross, cross_row, 1, wxEXPAND | wxALL, 0);
        return cross_row;
    };
    // Puts one button between two spacers with shares 1, 2 and 1. In a row 200 wide the button
    // gets about 100, which is also what each of the two X buttons gets in the middle row, so the
    // cross looks even.
    const auto add_centred = [&](int id, const wxString& caption) {
        wxSizer* cross_row = add_cross_row();
        add_spacer(cross_row, wxSize(5, 5), 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
        add_jog_button(jog_page, cross_row, id, caption, 2);
        add_spacer(cross_row, wxSize(5, 5), 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    };
    add_centred(ID_JOG_AXIS_1_PLUS, _("Y+"));
    // The order of calls is the order on screen: this row must be added between the Y+ and Y- rows
    // to sit in the middle of the cross.
    wxSizer* centre_row = add_cross_row();
    add_jog_button(jog_page, centre_row, ID_JOG_AXIS_0_MINUS, _("X-"), 1);
    add_jog_button(jog_page, centre_row, ID_JOG_AXIS_0_PLUS, _("X+"), 1);
    add_centred(ID_JOG_AXIS_1_MINUS, _("Y-"));
    // Mirrors the left column: button, gap and button with equal shares.
    wxSizer* right_column = add_pad_column(1);
    add_jog_button(jog_page, right_column, ID_JOG_AXIS_2_PLUS, _("Z+"), 1);
    add_spacer(right_column, wxSize(5, 5), 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    add_jog_button(jog_page, right_column, ID_JOG_AXIS_2_MINUS, _("Z-"), 1);

    auto* factor_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(jog_column, factor_row, 0, wxEXPAND | wxALL, 0);
    // Starts in the middle of 0 to 1000, while the text field beside it starts empty; nothing on
    // this page links the two, that is left to the handlers.
    axes_factor_slider = new wxSlider(jog_page, ID_AXES_FACTOR_SLIDER, 500, 0, 1000, wxDefaultPosition, wxDefaultSize,
                                      wxSL_HORIZONTAL);
    add_item(factor_row, axes_factor_slider, 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    add_item(factor_row, new wxStaticText(jog_page, wxID_STATIC, _("Factor")), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    // Its real-number validator and its commit on losing the focus are attached later, by
    // create_late_pages and bind_late_page_handlers.
    axes_factor_text = new wxTextCtrl(jog_page, ID_AXES_FACTOR_TEXT, wxEmptyString, wxDefaultPosition, wxSize(40, -1),
                                      wxTE_PROCESS_ENTER);
    fit_to_text(axes_factor_text, AXES_FACTOR_WIDEST_TEXT);
    add_item(factor_row, axes_factor_text, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    add_item(factor_row, new wxStaticText(jog_page, wxID_STATIC, _("x")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT,
             2);

    // The pad takes the page's extra height: a stretching mode row would make the page's minimum
    // taller than the window leaves it at 1024x768.
    auto* mode_row = new wxBoxSizer(wxHORIZONTAL);
    add_item(jog_column, mode_row, 0, wxEXPAND | wxALL, 0);
    auto* mode_buttons = new wxBoxSizer(wxVERTICAL);
    add_item(mode_row, mode_buttons, 0, wxEXPAND | wxALL, 2);
    // A height of 10 with proportion 1: the two mode buttons divide the height of the row between
    // them, however high the label and lights beside them make it.
    add_item(mode_buttons, make_button(jog_page, ID_NEXT_STEP_BUTTON, _("Next step"), wxSize(-1, 10)), 1,
             wxEXPAND | wxALL, 2);
    jog_mode_button = make_button(jog_page, ID_JOG_MODE_BUTTON, _("Jog mode"), wxSize(-1, 10));
    add_item(mode_buttons, jog_mode_button, 1, wxEXPAND | wxALL, 2);
    auto* mode_state = new wxBoxSizer(wxVERTICAL);
    add_item(mode_row, mode_state, 0, wxEXPAND | wxALL, 5);
    jog_step_label = new wxStaticText(jog_page, wxID_STATIC, _("Step"));
    // Borrows the face name of the system's default GUI font, so the label differs from the text
    // around it only in size and weight.
    jog_step_label->SetFont(wxFont(JOG_STEP_FONT_POINTS, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
                                   false, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName()));
    add_item(mode_state, jog_step_label, 1, wxEXPAND | wxALL, 2);
    auto* mode_lights = new wxBoxSizer(wxHORIZONTAL);
    add_item(mode_state, mode_lights, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    add_item(mode_lights, new wxStaticText(jog_page, wxID_STATIC, _("Continuous")), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 2);
    continuous_jog_light = make_light(jog_page, ID_CONTINUOUS_JOG_LIGHT, LIGHT_SIZE, {6, false, 500, wxNullColour, true});
    add_item(mode_lights, continuous_jog_light, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    add_item(mode_lights, new wxStaticText(jog_page, wxID_STATIC, _("Step")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    step_jog_light = make_light(jog_page, ID_STEP_JOG_LIGHT, LIGHT_SIZE, {6, false});
    add_item(mode_lights, step_jog_light, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    // A row of its own, as wide as the longer of its two captions: beside the mode lights a
    // translated caption has no room, and switching it must not cut it.
    keyboard_jog_button = new wxButton(jog_page, ID_KEYBOARD_JOG_BUTTON, _("Keyboard jog on"), wxDefaultPosition,
                                       native_control_size(SMALL_SIZE), wxWANTS_CHARS | wxBU_EXACTFIT);
    // Measured while the button still carries its longer-lived "on" caption from the constructor;
    // after SetLabel below, GetBestSize would answer for the other text.
    const int on_width = keyboard_jog_button->GetBestSize().x;
    keyboard_jog_button->SetLabel(_("Keyboard jog"));
    // The wider of the two captions wins: with best widths of 120 and 95 the minimum is 120, and
    // with 95 and 120 it is 120 as well. It must come after SetLabel, so that the second
    // measurement is of the new caption.
    keyboard_jog_button->SetMinSize(wxSize(std::max(on_width, keyboard_jog_button->GetBestSize().x), -1));
    // The arrow keys reach the button's key handlers because it was made with wxWANTS_CHARS;
    // without that style they could be used up for moving the focus between controls.
    keyboard_jog_button->SetToolTip(_("Press, then jog with the arrow and page keys while the button has the focus"));
    add_item(jog_column, keyboard_jog_button, 0, wxEXPAND | wxALL, 2);
    notebook->AddPage(jog_page, _("Jog"), false);
}
