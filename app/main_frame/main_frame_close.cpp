// Closing the main window: the exit question, the window state, the device's shutdown, and a
// close that waits while a script or the outside editor runs.
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/main_frame/main_frame.h"
#include "app/services/exit_confirm_dialog.h"
#include "app/services/window_state_config.h"
#include "app/startup/session_settings.h"
#include "device/device_entries.h"

namespace {

// Takes the main window from a close request to its deletion, and keeps its geometry and the
// exit-prompt choice between runs. on_close only passes the request to close_sequence; the
// question, the session's shutdown, hiding and deletion are separate steps. Window state passes
// through window_state_config, and a read or write has an effect only while that is open, so start
// and shutdown both open it, use it and close it.
const char* const EXIT_CONFIRM_CAPTION = wxTRANSLATE("End the program");
const wxSize EXIT_CONFIRM_SIZE(400, 300);

}  // namespace

bool MainFrame::open_window_state_config(bool record_defaults)
{
    window_state_config = open_window_state_file(record_defaults);
    return window_state_config != nullptr;
}

void MainFrame::close_window_state_config()
{
    if (!window_state_config)
        return;
    window_state_config->Flush();
    // Leaves the pointer null, so geometry and prompt calls do nothing until the file is opened
    // again.
    window_state_config.reset();
}

void MainFrame::restore_window_geometry(wxTopLevelWindow* window, const wxString& group)
{
    if (!window_state_config)
        return;
    const wxRect rect = read_window_geometry(*window_state_config, group, window->GetSize());
    window->SetSize(rect.x, rect.y, rect.width, rect.height, wxSIZE_AUTO);
}

void MainFrame::save_window_geometry(wxTopLevelWindow* window, const wxString& group)
{
    if (window_state_config)
        write_window_geometry(*window_state_config, group, window_state_code(*window), window->GetRect());
}

// The leading :: in the body picks the free function; without it the name would find this member,
// which takes no arguments.
void MainFrame::read_skip_exit_prompt()
{
    if (window_state_config)
        skip_exit_prompt = ::read_skip_exit_prompt(*window_state_config);
}

void MainFrame::write_skip_exit_prompt()
{
    if (window_state_config)
        ::write_skip_exit_prompt(*window_state_config, skip_exit_prompt);
}

void MainFrame::restore_main_window_state()
{
    if (!open_window_state_config(true))
        return;
    restore_window_geometry(this, MAIN_WINDOW_GEOMETRY_GROUP);
    read_skip_exit_prompt();
    close_window_state_config();
}

void MainFrame::save_jog_settings()
{
    ::save_jog_settings(jog_step_label->GetLabel().utf8_string(),
                        axes_factor_to_save(axes_factor_text->GetValue().utf8_string(), axes_factor_slider->GetValue()));
}

void MainFrame::save_recent_files()
{
    std::vector<std::string> files;
    for (const wxString& file : recent_files)
        files.push_back(file.utf8_string());
    ::save_recent_files(files);
}

bool MainFrame::ask_exit_question()
{
    if (skip_exit_prompt)
        return true;
    ExitConfirmDialog dialog(this, EXIT_CONFIRM_DIALOG_ID, wxGetTranslation(EXIT_CONFIRM_CAPTION), wxDefaultPosition,
                             EXIT_CONFIRM_SIZE);
    if (dialog.ShowModal() == wxID_NO)
        return false;
    // Not reached after a No, which therefore leaves skip_exit_prompt as it was. shut_down_session
    // writes the new value to the file.
    skip_exit_prompt = dialog.do_not_ask_again();
    return true;
}

void MainFrame::shut_down_session()
{
    // A state file that cannot be opened costs only the prompt choice and the geometry; the device
    // calls and the other settings below still go ahead.
    if (open_window_state_config(false)) {
        write_skip_exit_prompt();
        save_window_geometry(this, MAIN_WINDOW_GEOMETRY_GROUP);
        close_window_state_config();
    }
    device_e060_ii(0, 0);
    device_e384_i(0);
    device_e153_i(0);
    save_recent_files();
    // Reads its values from the label, text field and slider, so it has to run before the frame is
    // destroyed.
    save_jog_settings();
    save_script_settings(script_file_path.utf8_string(), saved_check_option);
    Hide();
    close_device_session();  // stops the poll and blink timers, then closes the device
}

void MainFrame::on_close(wxEvent&)
{
    // Without Skip() the default close handling, which would destroy the frame, does not run: the
    // window lives on until destroy_main_window.
    close_sequence.request_close();
}

void MainFrame::hide_for_close()
{
    closing = true;
    stop_script_tick();
    Hide();
}

void MainFrame::destroy_main_window()
{
    closing = true;  // device events still queued until the frame is deleted do nothing
    Destroy();
}

void MainFrame::call_later(std::function<void()> call)
{
    CallAfter(std::move(call));
}
