// The main window's menu and button commands and the windows its menus open.
#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/controls/device_text_list_box.h"
#include "ui/controls/indicator_light.h"
#include "ui/controls/number_field.h"
#include "app/main_frame/command_rules.h"
#include "app/main_frame/main_frame.h"
#include "app/services/language_settings.h"
#include "app/services/message_log_frame.h"
#include "app/startup/device_select_dialog.h"
#include "app/startup/session_settings.h"
#include "app/startup/startup_texts.h"
#include "ui/text/number_text.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/native_window_handle.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "script/script_state.h"
#include "tool_windows/script_chooser_dialog.h"

namespace {

// Turns menu, button and key events into device calls, script runs and dialogs, and decides which
// commands are enabled. The handlers send their requests and mostly leave the display to the
// device's later events, whose results they read back from members such as device_state_code and
// device_busy_flag. Command-line text takes one path, through submit_command_line and the history,
// whether it comes from the start button or the keyboard. Most update handlers share
// apply_command_rule, which judges a command id against a fresh snapshot of the frame's state.
const wxSize COMMAND_DIALOG_SIZE(400, 300);
constexpr int COMMAND_LINE_PAGE = 1;
// The state codes in which the start button never sends the command line.
constexpr int32_t NO_COMMAND_LINE_STATES[] = {201, 207};

const char* const START_TEXT = wxTRANSLATE("Start");
// The outcome of a line that was not sent: no device answers with it.
constexpr int32_t LINE_NOT_SENT = INT32_MIN;

}  // namespace


void MainFrame::on_clear_loaded_content(wxCommandEvent&)
{
    clear_loaded_content();
}

void MainFrame::on_device_select_menu(wxCommandEvent&)
{
    const std::string before = read_device_choice();
    DeviceSelectDialog dialog(this, wxGetTranslation(DEVICE_SELECT_CAPTION), COMMAND_DIALOG_SIZE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string after = read_device_choice();
    // Updated even when the choice is unchanged. Going back to the default device sets this to
    // false, so the message below stays away although the choice did change.
    device_choice_made = !is_default_device_choice(after);
    if (after != before && device_choice_made)
        show_message_box(_("The new device is used from the next start of the program on."),
                         _("Device selection"), wxOK | wxCENTRE, nullptr);
}

void MainFrame::on_check_option_menu(wxCommandEvent& event)
{
    // Kept in memory only: check_option_update_ui shows it as the menu's tick, and
    // shut_down_session saves it.
    saved_check_option = event.GetInt() != 0;
}

void MainFrame::on_show_log_window(wxCommandEvent& event)
{
    log_window->Show(true);
    log_window->Raise();  // a log buried under the main window comes to the front
    event.Skip();
}


void MainFrame::on_choose_language(wxCommandEvent&)
{
    if (language_settings != nullptr && language_settings->choose_and_save_language())
        show_message_box(_("The new language is used from the next start of the program on."),
                         _("Language"), wxOK | wxCENTRE, nullptr);
}

void MainFrame::on_device_list_select(wxCommandEvent& event)
{
    // Starts at 0, so a call that leaves it untouched counts as not running. While the device
    // runs, a selection sends nothing.
    int32_t running = 0;
    device_e109_i_to_i(0, &running);
    if (running != 0)
        return;
    const DeviceTextListBox* list = event.GetId() == ID_DEVICE_TEXT_LIST_B ? device_text_list_b : device_text_list_a;
    const int row = list->GetSelection();
    // Rows count from 0 and no selection is negative, so row 4 sends 4.0 and an empty selection
    // sends 0.0. on_current_line_enter uses the same call for a typed line.
    device_e126_id(0, row < 0 ? 0.0 : static_cast<double>(row));
}

void MainFrame::on_device_list_double_click(wxCommandEvent& event)
{
    DeviceTextListBox* list = event.GetId() == ID_DEVICE_TEXT_LIST_B ? device_text_list_b : device_text_list_a;
    list->set_show_numbers(!list->get_show_numbers());
}

void MainFrame::on_first_rows_button(wxCommandEvent&)
{
    if (device_text_list_a->GetItemCount() >= 1) {
        device_text_list_a->SetSelection(0);
        device_text_list_b->SetSelection(0);
    }
    // Sent for an empty list too; only the selection depends on there being rows.
    device_e121_i(0);
}

void MainFrame::on_device_command_button(wxCommandEvent& event)
{
    const DeviceCommand command = device_command_for(event.GetId());
    wxCHECK_RET(command != nullptr, "a command button without its device command");
    command(0);
}

void MainFrame::on_device_flag_toggle_button(wxCommandEvent& event)
{
    // An id without a toggle is recognised by its null read function, and the handler returns
    // before anything reaches the device.
    const DeviceFlagToggle toggle = device_flag_toggle_for(event.GetId());
    wxCHECK_RET(toggle.read != nullptr, "a flag button without its device flag");
    toggle_device_flag(toggle);
}

void MainFrame::on_device_object_toggle_button(wxCommandEvent&)
{
    constexpr int32_t TOGGLED_OBJECT_ID = 1144;
    uint32_t object = 0;
    device_find_object_by_id(0, TOGGLED_OBJECT_ID, &object);
    int32_t flag = 0;
    device_object_get_flag(object, &flag);
    // Any nonzero flag becomes 0 and 0 becomes 1: a flag of 5 is sent back as 0.
    device_object_set_flag(object, flag == 0 ? 1 : 0);
}

void MainFrame::on_run_script_file(wxCommandEvent&)
{
    ScriptChooserDialog dialog(this, wxID_ANY, _("Run a script"), wxDefaultPosition, COMMAND_DIALOG_SIZE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.get_selected_path();
    if (path.empty())
        return;
    // Kept for on_rerun_script_file and for the settings saved at shutdown. A cancelled dialog or
    // an empty path returns earlier and leaves the previous script in place.
    script_file_path = path;
    run_chosen_script(script_file_path);
}

void MainFrame::on_rerun_script_file(wxCommandEvent&)
{
    run_chosen_script(script_file_path);
}

void MainFrame::on_progress_button(wxCommandEvent&)
{
    live_view->open_device_progress_dialog();
}

void MainFrame::submit_command_line()
{
    const wxString text = command_line_text->GetValue();
    // The history decides whether the text is sent: when submit returns false, the device gets
    // nothing. The text stays in the field either way.
    if (command_history.submit(text))
        device_e117_is(0, text.utf8_str());
}

void MainFrame::on_command_history_previous(wxCommandEvent&)
{
    // A null entry means there is nothing to show, and the text being typed is kept.
    if (const wxString* entry = command_history.previous())
        command_line_text->SetValue(*entry);
}

void MainFrame::on_command_history_next(wxCommandEvent&)
{
    if (const wxString* entry = command_history.next())
        command_line_text->SetValue(*entry);
}

void MainFrame::on_command_line_char(wxKeyEvent& event)
{
    // Only Alt combinations are commands here. Plain keys are skipped so that the text field still
    // handles ordinary typing and cursor movement.
    if (!event.AltDown()) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
        submit_command_line();
        break;
    case WXK_DELETE:
        command_line_text->SetValue(wxGetTranslation(DEVICE_DEFAULT_TEXT));
        break;
    case WXK_UP: {
        // The handler is called directly and ignores its argument; the event exists only to
        // satisfy the signature.
        wxCommandEvent previous(wxEVT_BUTTON, ID_COMMAND_HISTORY_PREVIOUS);
        on_command_history_previous(previous);
        break;
    }
    case WXK_DOWN: {
        wxCommandEvent next(wxEVT_BUTTON, ID_COMMAND_HISTORY_NEXT);
        on_command_history_next(next);
        break;
    }
    default:
        event.Skip();
    }
}

void MainFrame::on_selector_spin(wxSpinEvent& event)
{
    device_e345_ii(0, event.GetPosition());
}

void MainFrame::on_start_button(wxCommandEvent&)
{
    script_run.release_motion();  // the operator starts again: scripts may move the axes
    if (mode_signal_flag) {
        device_e127_is(0, wxGetTranslation(START_TEXT).utf8_str());
        return;
    }
    const bool command_line_state = std::find(std::begin(NO_COMMAND_LINE_STATES), std::end(NO_COMMAND_LINE_STATES),
                                              device_state_code) == std::end(NO_COMMAND_LINE_STATES);
    if (main_notebook->GetSelection() == COMMAND_LINE_PAGE && command_line_state)
        submit_command_line();
    else
        device_e057_i(0);
}

void MainFrame::on_blink_button(wxCommandEvent&)
{
    // The device answers with its busy event, which sets the caption and clears the pressed flag.
    blink_button_pressed = true;
    if (!device_busy_flag)
        script_run.release_motion();  // the operator starts the device: scripts may move the axes
    device_e060_ii(0, device_busy_flag ? 0 : 1);
}

void MainFrame::on_go_to_line_button(wxCommandEvent&)
{
    // A refused text sends nothing; INT32_MIN has no line before it.
    int32_t line = 0;
    if (read_int32_field(*current_line_text, line) && line > INT32_MIN)
        show_go_to_line_outcome(line, device_e059_ii(0, line - 1));
}

void MainFrame::on_current_line_enter(wxCommandEvent& event)
{
    event.Skip();
    if (device_state_code != 0) {
        show_message_box(_("The device is not ready: the current line changes only while it stands still."),
                         _("Go to line"), wxOK | wxCENTRE, this);
        return;
    }
    int32_t line = 0;
    if (!read_int32_field(*current_line_text, line))
        return;
    show_go_to_line_outcome(line, line > 0 ? device_e126_id(0, static_cast<double>(line - 1)) : LINE_NOT_SENT);
}

void MainFrame::show_go_to_line_outcome(int32_t line, int32_t status)
{
    // Outside a program's run the poll does not follow the current row: the frame shows it.
    if (status == DEVICE_OK) {
        live_window->show_device_row(*live_view, line - 1);
        return;
    }
    int32_t running = 0;
    device_e109_i_to_i(0, &running);
    int32_t last_row = -1;
    device_e078_i_to_i(0, &last_row);
    wxString why;
    if (running != 0)
        why = _("The device runs a program: the current line changes only while it stands still.");
    else if (last_row < 0)
        why = _("No program is loaded: there is no line to go to.");
    else if (line < 1 || line - 1 > last_row)
        why = wxString::Format(_("There is no line %d: the program has the lines 1 to %d."), line, last_row + 1);
    else
        why = wxString::Format(_("The device did not go to line %d (status %d)."), line, status);
    show_message_box(why, _("Go to line"), wxOK | wxCENTRE, this);
}

void MainFrame::on_event_value_enter(wxCommandEvent&)
{
    int32_t value = 0;
    if (read_int32_field(*event_value_text, value))
        device_e385_ii(0, value);
}

void MainFrame::on_local_light_button(wxCommandEvent& event)
{
    event.Skip();
    // The light's own enabled flag is its on/off state. IsThisEnabled reads that flag alone, so a
    // disabled parent does not distort the toggle. This light changes on screen only; the device
    // is not told.
    IndicatorLight* light = option_lights[0];
    light->Enable(!light->IsThisEnabled());
}

void MainFrame::on_option_light_button(wxCommandEvent& event)
{
    event.Skip();
    IndicatorLight* light = option_lights[1];
    light->Enable(!light->IsThisEnabled());
    // Read after the toggle, so the device gets the new state.
    device_e131_ib(0, light->IsThisEnabled() ? 1 : 0);
}

void MainFrame::on_third_group_button(wxCommandEvent&)
{
    // Process-wide on purpose: a frame that replaces this one goes on from the same state.
    static bool started = false;
    static bool state = false;
    // The first press inverts what the light shows; later presses invert the remembered state and
    // no longer look at the light. If the light is on at first, the presses send 0, 1, 0 and so
    // on.
    state = started ? !state : !third_group_light->IsThisEnabled();
    started = true;
    device_e337_ii(0, state ? 1 : 0);
}

CommandUiState MainFrame::command_ui_state() const
{
    CommandUiState state;
    state.device_state_code = device_state_code;
    state.device_busy_flag = device_busy_flag;
    state.device_choice_made = device_choice_made;
    state.device_open = device_opened;
    // A list or label that does not exist yet counts as empty, so the rules can be asked before
    // the controls are made.
    state.list_has_rows = device_text_list_a != nullptr && device_text_list_a->GetItemCount() > 0;
    // Set only as plain text, so the label is empty exactly when its text is; GetLabel asks the
    // toolkit nothing, and every rule of every idle pass reads this.
    state.file_loaded = loaded_file_label != nullptr && !loaded_file_label->GetLabel().empty();
    state.aux_library_described = !device_description_texts[0].empty();
    return state;
}

void MainFrame::apply_command_rule(wxUpdateUIEvent& event)
{
    // No value means that no rule covers this id; the event is then skipped so that another
    // handler can answer it.
    const std::optional<bool> enabled = command_enabled(event.GetId(), command_ui_state());
    if (!enabled) {
        event.Skip();
        return;
    }
    event.Enable(*enabled);
}

void MainFrame::clear_menu_update_ui(wxUpdateUIEvent& event)
{
    apply_command_rule(event);
}

void MainFrame::idle_menu_update_ui(wxUpdateUIEvent& event)
{
    apply_command_rule(event);
}

void MainFrame::settings_menu_update_ui(wxUpdateUIEvent& event)
{
    apply_command_rule(event);
}

void MainFrame::check_option_update_ui(wxUpdateUIEvent& event)
{
    // Sets the tick only and leaves the enabled state alone.
    event.Check(saved_check_option);
}

void MainFrame::busy_flag_update_ui(wxUpdateUIEvent& event)
{
    apply_command_rule(event);
}

void MainFrame::loaded_file_update_ui(wxUpdateUIEvent& event)
{
    apply_command_rule(event);
}

void MainFrame::run_buttons_update_ui(wxUpdateUIEvent& event)
{
    apply_command_rule(event);
}

void MainFrame::blink_button_update_ui(wxUpdateUIEvent& event)
{
    // Enabled only once the device's busy event has set the caption that matches its state.
    const LiveCaptions& captions = live_window->live_captions();
    const wxString label = blink_button->GetLabel();
    if (device_busy_flag)
        event.Enable(label == wxString::FromUTF8(captions.blink_stop));
    else
        event.Enable(label == wxString::FromUTF8(captions.blink_start) && !blink_button_pressed && !mode_signal_flag);
}

void MainFrame::aux_library_update_ui(wxUpdateUIEvent& event)
{
    apply_command_rule(event);
}
