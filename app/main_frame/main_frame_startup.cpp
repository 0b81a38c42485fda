// The main window's start step: opening the device and bringing the window to life from it.
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/controls/decode_bitmap_text.h"
#include "app/main_frame/device_callback.h"
#include "app/main_frame/main_frame.h"
#include "app/main_frame/work_area.h"
#include "app/projects/configuration_folders.h"
#include "app/services/application_cursor.h"
#include "app/services/message_log_frame.h"
#include "app/startup/device_item_list.h"
#include "app/startup/device_select_dialog.h"
#include "app/startup/device_status_text.h"
#include "app/startup/frame_title.h"
#include "app/startup/jog_step_settings.h"
#include "app/startup/list_settings.h"
#include "app/startup/project_paths.h"
#include "app/startup/session_settings.h"
#include "app/startup/startup_texts.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/native_window_handle.h"
#include "device/device_entries.h"
#include "device/device_script_folder.h"
#include "script/script_state.h"

namespace {

// The continuous timer asks for 1000 / 50 = 20 polls a second.
constexpr int POLL_INTERVAL_MS = 50;
constexpr std::chrono::milliseconds FRAME_ACTIVATION_BOUND(1000);
const wxSize DEVICE_SELECT_SIZE(400, 300);

}  // namespace

void MainFrame::start_device_session(wxInitDialogEvent&)
{
    Update();  // the window just shown is drawn before the device is asked anything
    show_wait_cursor(true);
    const DeviceStatus open_status = device_open(start_folder.utf8_str(), 0);
    if (open_status != DEVICE_OK) {
        device_opened = false;
        show_wait_cursor(false);  // the operator reads the message with a normal cursor
        show_message_box(device_open_failure_text(start_folder, open_status), wxGetTranslation(OPEN_FAILURE_CAPTION),
                         wxOK | wxCENTRE, nullptr);
        Destroy();
        return;
    }
    device_opened = true;
    device_set_event_callback(0, on_device_callback);
    if (script_run.state)  // scripts keep their own files in the folder the device opened
        device_script_set_configuration_folder(script_run.state->lua(),
                                               configuration_folder(wxGetCwd(), start_folder).utf8_string());

    read_device_item_list();

    // Each handler is bound to its own timer's id, so none sees another's ticks.
    poll_timer = std::make_unique<wxTimer>(this, POLL_TIMER_ID);
    blink_timer = std::make_unique<wxTimer>(this, BLINK_TIMER_ID);
    script_tick_timer = std::make_unique<wxTimer>(this, wxWindow::NewControlId());
    Bind(wxEVT_TIMER, &MainFrame::on_poll_timer, this, POLL_TIMER_ID);
    Bind(wxEVT_TIMER, &MainFrame::on_blink_timer, this, BLINK_TIMER_ID);
    Bind(wxEVT_TIMER, &MainFrame::on_script_tick_timer, this, script_tick_timer->GetId());

    const uint64_t feature_flags = read_device_feature_flags();
    SetTitle(wxString::FromUTF8(
        frame_title(GetTitle().utf8_string(), read_model_text(), feature_flags, translate_text)));

    // The device's title is on screen before the pages not shown yet are made; the steps below
    // and everything that reaches the window later find them.
    Update();
    create_late_pages();
    build_device_entry_menu();
    load_jog_step_settings();
    load_list_and_tick_settings();
    apply_list_settings_to_device();
    load_recent_files();
    rebuild_recent_files_menu();
    device_e060_ii(0, 0);
    show_current_step();

    script_file_path = wxString::FromUTF8(read_script_file_path());
    saved_check_option = read_saved_check_option();
    show_device_output_lines();

    for (wxPanel* panel : device_view_panels)
        panel->Show();
    for (wxPanel* panel : device_view_panels)
        device_e356_ih(0, native_window_handle(panel));

    device_folder = wxString::FromUTF8(read_device_folder());
    hand_project_paths_to_device(device_folder.utf8_string(), start_folder.utf8_string());

    poll_timer->Start(POLL_INTERVAL_MS, wxTIMER_CONTINUOUS);
    if (script_run.tick_interval != 0 &&
        load_and_run_script_file(wxString::FromUTF8(main_script_path(device_folder.utf8_string(),
                                                                     start_folder.utf8_string()))))
        script_run.start_ticking(false);
    show_wait_cursor(false);

    if (is_default_device_choice(read_device_choice())) {
        // Shown before the window manager has mapped the frame, the dialog would open behind it.
        wait_until_active(*this, FRAME_ACTIVATION_BOUND);
        DeviceSelectDialog dialog(this, wxGetTranslation(DEVICE_SELECT_CAPTION), DEVICE_SELECT_SIZE);
        dialog.ShowModal();
    }
    if (!is_default_device_choice(read_device_choice()))
        device_choice_made = true;
}

// Copies the device's texts into the frame. The :: selects the free function, since the bare name
// would find this method instead.
void MainFrame::read_device_item_list()
{
    const DeviceItemList items = ::read_device_item_list();
    if (!items.complete)
        add_message_log_line(_("The device's item list did not end; only the items read up to the bound are used."));
    for (std::size_t i = 0; i < items.description_texts.size(); ++i)
        device_description_texts[i] = wxString::FromUTF8(items.description_texts[i]);
    // The last text that decodes wins: if the first and second of three are good and the third is
    // not, the second picture stays.
    for (const std::string& text : items.picture_texts) {
        const wxBitmap picture = decode_bitmap_text(wxString::FromUTF8(text));
        if (picture.IsOk())
            device_picture = picture;
    }
}

// Runs at start-up and again after the settings dialog is accepted. The current step index goes
// into the load, and the list and index that come back are set together so that they match.
void MainFrame::load_jog_step_settings()
{
    // The jog controller holds the one step list and index that the jog commands move.
    const JogStepSettings settings = ::load_jog_step_settings(jog.step_index());
    jog.set_steps(settings.step_list, settings.step_index);
    show_current_step();
    // ChangeValue sends no text event, so filling the field does not look like typing by the
    // operator.
    axes_factor_text->ChangeValue(wxString::FromUTF8(settings.axes_factor_text));
    axes_factor_slider->SetValue(settings.axes_factor_slider);
}

// Only stores the values: a script timer that is already running is not restarted here with the
// new interval.
void MainFrame::load_list_and_tick_settings()
{
    ListAndTickSettings settings = ::load_list_and_tick_settings();
    option_text_list = std::move(settings.option_text_list);
    open_file_pattern = wxString::FromUTF8(settings.open_file_pattern);
    script_run.tick_interval = settings.script_tick_interval;
    script_run.script_time_limit = settings.script_time_limit;
    script_run.tick_time_limit = settings.tick_time_limit;
}

void MainFrame::apply_list_settings_to_device()
{
    // The two current values travel in this struct and are copied back after the call, so whatever
    // it changes there reaches the frame.
    DeviceOptionValues values{first_device_option_value, second_device_option_value};
    ::apply_list_settings_to_device(option_text_list, values);
    first_device_option_value = values.first;
    second_device_option_value = values.second;
}

// Appends without clearing the list first, so a second call would enter the files twice. It must
// run before the menu is rebuilt, which reads this list.
void MainFrame::load_recent_files()
{
    for (const std::string& file : ::load_recent_files())
        recent_files.Add(wxString::FromUTF8(file));
}

// The text comes from the jog controller, so the label is correct only if this is called after the
// step list or index changes.
void MainFrame::show_current_step()
{
    jog_step_label->SetLabel(wxString::FromUTF8(jog.current_step_text()));
}
