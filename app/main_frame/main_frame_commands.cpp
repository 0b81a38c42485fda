// The main window's menu and button commands, file loading and the windows its menus open.
#include <wx/spinctrl.h>

#include <wx/button.h>

#include "app/main_frame/main_frame.h"
#include "app/message_log_frame.h"
#include "device/device_entries.h"

void MainFrame::on_inventory_menu(wxCommandEvent&) {}
void MainFrame::on_open_file(wxCommandEvent&) {}
void MainFrame::on_clear_loaded_content(wxCommandEvent&) {}
void MainFrame::on_device_select_menu(wxCommandEvent&) {}
void MainFrame::on_module_list_menu(wxCommandEvent&) {}
void MainFrame::on_settings_menu(wxCommandEvent&) {}

void MainFrame::on_check_option_menu(wxCommandEvent& event)
{
    saved_check_option = event.GetInt() != 0;
}

void MainFrame::on_load_typed_file_menu(wxCommandEvent&) {}
void MainFrame::on_parameter_table_menu(wxCommandEvent&) {}
void MainFrame::on_record_table_menu(wxCommandEvent&) {}

void MainFrame::on_show_log_window(wxCommandEvent& event)
{
    log_window->Show(true);
    event.Skip();
}

void MainFrame::on_device_info_menu(wxCommandEvent&) {}
void MainFrame::on_choose_language(wxCommandEvent&) {}
void MainFrame::on_pack_project(wxCommandEvent&) {}
void MainFrame::on_run_aux_library(wxCommandEvent&) {}

void MainFrame::on_device_list_select(wxCommandEvent&) {}
void MainFrame::on_device_list_double_click(wxCommandEvent&) {}
void MainFrame::on_device_command_button(wxCommandEvent&) {}
void MainFrame::on_device_flag_toggle_button(wxCommandEvent&) {}
void MainFrame::on_device_object_toggle_button(wxCommandEvent&) {}
void MainFrame::on_run_script_file(wxCommandEvent&) {}
void MainFrame::on_rerun_script_file(wxCommandEvent&) {}
void MainFrame::on_progress_button(wxCommandEvent&) {}
void MainFrame::on_command_history_previous(wxCommandEvent&) {}
void MainFrame::on_command_history_next(wxCommandEvent&) {}
void MainFrame::on_command_line_char(wxKeyEvent& event) { event.Skip(); }
void MainFrame::on_selector_spin(wxSpinEvent&) {}
void MainFrame::on_start_button(wxCommandEvent&) {}
void MainFrame::on_blink_button(wxCommandEvent&)
{
    // The device answers with its busy event, which sets the caption and clears the pressed flag.
    blink_button_pressed = true;
    device_e060_ii(0, device_busy_flag ? 0 : 1);
}
void MainFrame::on_edit_loaded_file_button(wxCommandEvent&) {}
void MainFrame::on_choose_recent_file_button(wxCommandEvent&) {}
void MainFrame::on_go_to_line_button(wxCommandEvent&) {}
void MainFrame::on_current_line_enter(wxCommandEvent& event) { event.Skip(); }
void MainFrame::on_event_value_enter(wxCommandEvent&) {}
void MainFrame::on_first_rows_button(wxCommandEvent&) {}
void MainFrame::on_local_light_button(wxCommandEvent& event) { event.Skip(); }
void MainFrame::on_option_light_button(wxCommandEvent& event) { event.Skip(); }
void MainFrame::on_third_group_button(wxCommandEvent&) {}

void MainFrame::clear_menu_update_ui(wxUpdateUIEvent&) {}
void MainFrame::idle_menu_update_ui(wxUpdateUIEvent&) {}
void MainFrame::settings_menu_update_ui(wxUpdateUIEvent&) {}

void MainFrame::check_option_update_ui(wxUpdateUIEvent& event)
{
    event.Check(saved_check_option);
}

void MainFrame::busy_flag_update_ui(wxUpdateUIEvent&) {}
void MainFrame::loaded_file_update_ui(wxUpdateUIEvent&) {}
void MainFrame::run_buttons_update_ui(wxUpdateUIEvent& event) { event.Skip(); }
void MainFrame::blink_button_update_ui(wxUpdateUIEvent& event)
{
    // Enabled only once the device's busy event has set the caption that matches its state.
    make_live_window();
    const LiveCaptions& captions = live_window->live_captions();
    const wxString label = blink_button->GetLabel();
    if (device_busy_flag)
        event.Enable(label == wxString::FromUTF8(captions.blink_stop));
    else
        event.Enable(label == wxString::FromUTF8(captions.blink_start) && !blink_button_pressed && !mode_signal_flag);
}
void MainFrame::aux_library_update_ui(wxUpdateUIEvent&) {}
