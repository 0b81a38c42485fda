// The options page: the radio boxes, the choice, the number fields and the check boxes that stand
// for the device's general and list settings.
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/stattext.h>

#include <algorithm>

#include "ui/toolkit/text_fit.h"
#include "settings/main_settings_dialog.h"
#include "settings/main_settings_ids.h"
#include "settings/settings_texts.h"

namespace {

// The widest jog step the fields are sized for: the smallest default step with a digit to spare.
const char* const JOG_STEP_WIDEST_TEXT = "0.0001";
// The stored setting is a zero-based index into this array, not the digit itself:
// TransferDataToWindow passes the number it reads straight to SetSelection, so a stored 2 shows
// "3". Inserting or reordering entries changes what existing settings mean.
constexpr const char* DISPLAY_DIGIT_CHOICES[5] = {"1", "2", "3", "4", "5"};
// Has to equal one of the texts above, because it is selected by text and SetStringSelection
// selects nothing for an unknown one. It holds only until the read step sets the selection.
constexpr const char* DISPLAY_DIGIT_INITIAL = "3";

// Takes a title that is merely marked with wxTRANSLATE and looks it up here, so callers must not
// translate it first. The sizer owns its static box, and callers fetch that box with GetStaticBox
// to use it as the parent of the controls inside.
wxStaticBoxSizer* group(wxWindow* parent, const char* title, int orientation)
{
    return new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, wxGetTranslation(title)), orientation);
}

// Looks the texts up when the page is built, so the choices follow the language active at that
// moment. The order is kept, and the read step relies on it because it works with selection
// indexes.
wxArrayString translated(std::initializer_list<const char*> texts)
{
    wxArrayString result;
    for (const char* text : texts)
        result.Add(wxGetTranslation(text));
    return result;
}

// The major dimension is fixed at 1, so the style alone decides the layout: wxRA_SPECIFY_ROWS
// gives one row with the choices side by side, wxRA_SPECIFY_COLS gives one column with them
// stacked. The choices must not be empty, since the first one is selected at once.
wxRadioBox* radio(wxWindow* parent, int id, const char* title, const wxArrayString& choices, long style)
{
    auto* box = new wxRadioBox(parent, id, wxGetTranslation(title), wxDefaultPosition, wxDefaultSize, choices, 1, style);
    box->SetSelection(0);
    return box;
}

// A radio box of a list key: one more item, hidden, for a stored text that is none of choices.
wxRadioBox* list_radio(wxWindow* parent, int id, const char* title, wxArrayString choices, long style)
{
    choices.Add(wxString());
    wxRadioBox* box = radio(parent, id, title, choices, style);
    box->Show(choices.size() - 1, false);
    return box;
}

// The label is looked up here, so it arrives marked with wxTRANSLATE only. The box starts
// unchecked, and the device's value arrives with the read step.
wxCheckBox* check(wxWindow* parent, int id, const char* label)
{
    auto* box = new wxCheckBox(parent, id, wxGetTranslation(label));
    box->SetValue(false);
    return box;
}

}  // namespace

void MainSettingsDialog::create_options_page()
{
    options_page = new wxPanel(notebook, ID_SETTINGS_OPTIONS_PAGE, wxDefaultPosition, wxDefaultSize,
        wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    auto* page_sizer = new wxBoxSizer(wxVERTICAL);
    options_page->SetSizer(page_sizer);
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    page_sizer->Add(groups, 0, wxEXPAND | wxALL, 5);

    const wxArrayString units = translated({UNIT_CHOICES[0], UNIT_CHOICES[1]});
    const wxArrayString off_on = translated({OFF_ON_CHOICES[0], OFF_ON_CHOICES[1]});
    constexpr long ROW = wxRA_SPECIFY_ROWS;
    constexpr long COLUMN = wxRA_SPECIFY_COLS;

    // Group A: units and the modal settings the device starts with.
    wxStaticBoxSizer* group_a = group(options_page, wxTRANSLATE("Start-up state"), wxHORIZONTAL);
    groups->Add(group_a, 0, wxEXPAND | wxALL, 5);
    wxStaticBox* a = group_a->GetStaticBox();
    auto* column_a1 = new wxBoxSizer(wxVERTICAL);
    group_a->Add(column_a1, 0, wxEXPAND | wxALL, 5);
    radio_10020 = radio(a, ID_SETTINGS_DISPLAY_UNITS_RADIO, wxTRANSLATE("Display units"), units, ROW);
    column_a1->Add(radio_10020, 0, wxEXPAND | wxALL, 2);
    wxStaticBoxSizer* group_a1 = group(a, wxTRANSLATE("Position digits"), wxVERTICAL);
    column_a1->Add(group_a1, 0, wxEXPAND | wxALL, 2);
    wxArrayString digits;
    for (const char* text : DISPLAY_DIGIT_CHOICES)
        digits.Add(wxGetTranslation(text));
    choice_10026 = new wxChoice(group_a1->GetStaticBox(), ID_SETTINGS_POSITION_DIGITS_CHOICE, wxDefaultPosition,
        wxDefaultSize, digits);
    choice_10026->SetStringSelection(wxGetTranslation(DISPLAY_DIGIT_INITIAL));
    group_a1->Add(choice_10026, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    radio_10183 = list_radio(a, ID_SETTINGS_PROGRAM_UNITS_RADIO, wxTRANSLATE("Program units"), units, ROW);
    radio_15157 = list_radio(a, ID_SETTINGS_DISTANCES_RADIO, wxTRANSLATE("Distances"),
                        translated({wxTRANSLATE("Absolute"), wxTRANSLATE("Incremental")}), ROW);
    radio_10173 = list_radio(a, ID_SETTINGS_PLANE_RADIO, wxTRANSLATE("Plane"), translated({wxTRANSLATE("XY"),
        wxTRANSLATE("ZX")}), COLUMN);
    radio_10179 = list_radio(a, ID_SETTINGS_SPINDLE_RADIO, wxTRANSLATE("Spindle"), off_on, COLUMN);
    for (wxRadioBox* box : {radio_10183, radio_15157, radio_10173, radio_10179})
        column_a1->Add(box, 0, wxEXPAND | wxALL, 2);

    auto* column_a2 = new wxBoxSizer(wxVERTICAL);
    group_a->Add(column_a2, 0, wxEXPAND | wxALL, 5);
    radio_10180 = list_radio(a, ID_SETTINGS_COOLANT_RADIO, wxTRANSLATE("Coolant"), off_on, COLUMN);
    radio_10182 = list_radio(a, ID_SETTINGS_TOOL_LENGTH_OFFSET_RADIO, wxTRANSLATE("Tool length offset"),
                        translated({wxTRANSLATE("Off"), wxTRANSLATE("Applied")}), COLUMN);
    radio_10181 = list_radio(a, ID_SETTINGS_WORK_OFFSET_RADIO, wxTRANSLATE("Work offset"),
                        translated({wxTRANSLATE("G54"), wxTRANSLATE("G55"), wxTRANSLATE("G56")}), ROW);
    radio_10184 = list_radio(a, ID_SETTINGS_CUTTER_COMPENSATION_RADIO, wxTRANSLATE("Cutter compensation"),
                        translated({wxTRANSLATE("Off"), wxTRANSLATE("Left")}), COLUMN);
    radio_10185 = list_radio(a, ID_SETTINGS_PATH_MODE_RADIO, wxTRANSLATE("Path mode"),
                        translated({wxTRANSLATE("Blended"), wxTRANSLATE("Exact stop")}), COLUMN);
    for (wxRadioBox* box : {radio_10180, radio_10182, radio_10181, radio_10184, radio_10185})
        column_a2->Add(box, 0, wxEXPAND | wxALL, 2);
    wxStaticBoxSizer* group_a2 = group(a, wxTRANSLATE("Further start-up words"), wxVERTICAL);
    column_a2->Add(group_a2, 1, wxEXPAND | wxALL, 2);
    text_10186 = new wxTextCtrl(group_a2->GetStaticBox(), ID_SETTINGS_START_WORDS_TEXT_A, wxEmptyString);
    text_10187 = new wxTextCtrl(group_a2->GetStaticBox(), ID_SETTINGS_START_WORDS_TEXT_B, wxEmptyString);
    group_a2->Add(text_10186, 0, wxEXPAND | wxALL, 2);
    group_a2->Add(text_10187, 0, wxEXPAND | wxALL, 2);

    // Group B: values of the main window and the program's options.
    wxStaticBoxSizer* group_b = group(options_page, wxTRANSLATE("Main window"), wxHORIZONTAL);
    groups->Add(group_b, 0, wxEXPAND | wxALL, 5);
    wxStaticBox* b = group_b->GetStaticBox();
    auto* column_b1 = new wxBoxSizer(wxVERTICAL);
    group_b->Add(column_b1, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* b1_holder = new wxBoxSizer(wxVERTICAL);
    column_b1->Add(b1_holder, 0, wxEXPAND | wxBOTTOM, 5);
    wxStaticBoxSizer* group_b1 = group(b, wxTRANSLATE("Device options"), wxVERTICAL);
    b1_holder->Add(group_b1, 0, wxEXPAND | wxALL, 5);
    auto* option_grid = new wxFlexGridSizer(3, 2, 0, 0);
    group_b1->Add(option_grid, 0, wxEXPAND | wxALL, 5);
    wxStaticBox* b1 = group_b1->GetStaticBox();
    constexpr int LABEL_FLAGS = wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL;
    constexpr int FIELD_FLAGS = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL;
    const wxSize narrow(50, -1);
    text_10201 = new wxTextCtrl(b1, ID_SETTINGS_FIRST_OPTION_TEXT, wxEmptyString, wxDefaultPosition, narrow);
    text_12202 = new wxTextCtrl(b1, ID_SETTINGS_SECOND_OPTION_TEXT, wxEmptyString, wxDefaultPosition, narrow);
    option_grid->Add(new wxStaticText(b1, wxID_STATIC, _("First option:")), 0, LABEL_FLAGS, 2);
    option_grid->Add(text_10201, 0, FIELD_FLAGS, 2);
    option_grid->Add(new wxStaticText(b1, wxID_STATIC, _("Second option:")), 0, LABEL_FLAGS, 2);
    option_grid->Add(text_12202, 0, FIELD_FLAGS, 2);

    wxStaticBoxSizer* group_b2 = group(b, wxTRANSLATE("Jog steps"), wxHORIZONTAL);
    column_b1->Add(group_b2, 0, wxEXPAND | wxALL, 2);
    wxStaticBox* b2 = group_b2->GetStaticBox();
    auto* note_column = new wxBoxSizer(wxVERTICAL);
    group_b2->Add(note_column, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* note = new wxStaticText(b2, wxID_STATIC, _("Ten steps, in the order of the step list"));
    note->Wrap(50);
    note_column->Add(note, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* step_column = new wxBoxSizer(wxVERTICAL);
    group_b2->Add(step_column, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* steps = new wxFlexGridSizer(0, 2, 0, 0);
    step_column->Add(steps, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    text_10204 = new wxTextCtrl(b2, ID_SETTINGS_JOG_STEP_TEXT_1, wxEmptyString, wxDefaultPosition, narrow);
    text_10205 = new wxTextCtrl(b2, ID_SETTINGS_JOG_STEP_TEXT_2, wxEmptyString, wxDefaultPosition, narrow);
    for (int i = 0; i < 8; ++i)
        text_17001_to_17008[i] = new wxTextCtrl(b2, ID_SETTINGS_JOG_STEP_TEXT_3 + i, wxEmptyString, wxDefaultPosition,
            narrow);
    wxTextCtrl* const step_fields[10] = {text_10204, text_10205, text_17001_to_17008[0], text_17001_to_17008[1],
                                         text_17001_to_17008[2], text_17001_to_17008[3], text_17001_to_17008[4],
                                         text_17001_to_17008[5], text_17001_to_17008[6], text_17001_to_17008[7]};
    for (wxTextCtrl* field : step_fields)
        fit_to_text(field, JOG_STEP_WIDEST_TEXT);
    for (int row = 0; row < 10; ++row) {
        if (row == 0)
            steps->Add(new wxStaticText(b2, wxID_STATIC, _("First")), 0, FIELD_FLAGS, 1);
        else if (row == 9)
            steps->Add(new wxStaticText(b2, wxID_STATIC, _("Last")), 0, FIELD_FLAGS, 1);
        else
            steps->Add(5, 5, 0, FIELD_FLAGS, 1);
        steps->Add(step_fields[row], 0, FIELD_FLAGS, 1);
    }

    auto* column_b2 = new wxBoxSizer(wxVERTICAL);
    group_b->Add(column_b2, 0, wxALL, 5);
    wxStaticBoxSizer* group_b3 = group(b, wxTRANSLATE("Station name"), wxVERTICAL);
    column_b2->Add(group_b3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    text_10003 = new wxTextCtrl(group_b3->GetStaticBox(), ID_SETTINGS_STATION_NAME_TEXT, wxEmptyString,
        wxDefaultPosition, wxSize(200, -1));
    group_b3->Add(text_10003, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* check_group = group(b, wxTRANSLATE("Options"), wxVERTICAL);
    check_group_box = check_group->GetStaticBox();
    column_b2->Add(check_group, 0, wxEXPAND | wxALL, 2);
    check_10007 = check(check_group_box, ID_SETTINGS_SHOW_HISTORY_CHECK, wxTRANSLATE("Show the command history"));
    check_10008 = check(check_group_box, ID_SETTINGS_CONFIRM_STOP_CHECK, wxTRANSLATE("Ask before stopping"));
    check_10009 = check(check_group_box, ID_SETTINGS_SOUND_AT_END_CHECK, wxTRANSLATE("Sound at the program's end"));
    check_10015 = check(check_group_box, ID_SETTINGS_HOME_AT_START_CHECK, wxTRANSLATE("Home the axes at start"));
    check_10016 = check(check_group_box, ID_SETTINGS_OPTIONS_PAGE_FIRST_CHECK, wxTRANSLATE("Show this page first"));
    for (wxCheckBox* box : {check_10007, check_10008, check_10009, check_10015, check_10016}) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        check_group->Add(line, 0, wxEXPAND, 5);
        line->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    }

    wxStaticBoxSizer* group_b4 = group(b, wxTRANSLATE("Return delay"), wxVERTICAL);
    column_b2->Add(group_b4, 0, wxEXPAND | wxALL, 2);
    auto* delay_row = new wxBoxSizer(wxHORIZONTAL);
    group_b4->Add(delay_row, 0, wxEXPAND | wxALL, 0);
    text_10013 = new wxTextCtrl(group_b4->GetStaticBox(), ID_SETTINGS_RETURN_DELAY_TEXT, wxEmptyString);
    delay_row->Add(text_10013, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    delay_row->Add(new wxStaticText(group_b4->GetStaticBox(), wxID_STATIC, _("ms")), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxStaticBoxSizer* group_b5 = group(b, wxTRANSLATE("Axes factor"), wxVERTICAL);
    column_b2->Add(group_b5, 0, wxEXPAND | wxALL, 1);
    text_10006 = new wxTextCtrl(group_b5->GetStaticBox(), ID_SETTINGS_AXES_FACTOR_TEXT, wxEmptyString);
    group_b5->Add(text_10006, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* group_b6 = group(b, wxTRANSLATE("Program"), wxVERTICAL);
    column_b2->Add(group_b6, 0, wxEXPAND | wxALL, 2);
    check_10017 = check(group_b6->GetStaticBox(), ID_SETTINGS_CONFIRM_START_CHECK,
        wxTRANSLATE("Confirm the program start"));
    check_10018 = check(group_b6->GetStaticBox(), ID_SETTINGS_RELOAD_LAST_FILE_CHECK,
        wxTRANSLATE("Reload the last file"));
    check_10019 = check(group_b6->GetStaticBox(), ID_SETTINGS_STOP_ON_ERROR_CHECK, wxTRANSLATE("Stop on an error"));
    for (wxCheckBox* box : {check_10017, check_10018, check_10019})
        group_b6->Add(box, 0, wxALL, 2);

    wxStaticBoxSizer* group_b7 = group(b, wxTRANSLATE("Data file"), wxHORIZONTAL);
    column_b2->Add(group_b7, 0, wxEXPAND | wxALL, 2);
    text_10021 = new wxTextCtrl(group_b7->GetStaticBox(), ID_SETTINGS_DATA_FILE_TEXT, wxEmptyString);
    group_b7->Add(text_10021, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browse_button = new wxButton(group_b7->GetStaticBox(), ID_SETTINGS_DATA_FILE_BROWSE_BUTTON, _("..."),
        wxDefaultPosition, wxDefaultSize,
                                       wxBU_EXACTFIT);
    // 30 pixels wide, unless the toolkit's button frame needs more.
    browse_button->SetMinSize(wxSize(std::max(30, browse_button->GetBestSize().GetWidth()), -1));
    group_b7->Add(browse_button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}
