#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/timer.h>

#include <array>
#include <cstdint>
#include <memory>

#include "app/main_frame_ids.h"

class ScriptState;
class wxFileConfig;
class wxMenu;
class wxMenuItem;

// The program's one main window: owner of the device's timers, the script state and the pointers
// to the controls of its layout. Created without a window; main_frame_create makes the window and
// start_device_session opens the device.
class MainFrame : public wxFrame {
public:
    MainFrame();
    ~MainFrame() override;

    bool main_frame_create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                           const wxSize& size, long style);
    // The start step, called once right after the frame is shown; the event is not read.
    virtual void start_device_session(wxInitDialogEvent& event);

    static wxIcon main_frame_get_icon_resource(const wxString& name);

    void on_recent_file_menu(wxCommandEvent& event);
    void on_toggle_device_option(wxCommandEvent& event);

    // Runs the clearing that every way of loading a file starts with, and hands a file to the device.
    void clear_loaded_content();
    void load_file_into_device(int32_t device_index, const wxString& path);

    wxString start_folder;
    wxString device_folder;
    wxString script_file_path;
    wxString script_source;
    wxString last_script_message;
    int32_t last_script_line = 0;
    std::array<wxString, 4> device_description_texts;
    wxBitmap device_picture;
    wxArrayString output_history;
    wxArrayString recent_files;
    std::array<wxMenuItem*, RECENT_FILE_COUNT> recent_file_menu_items{};
    wxMenu* recent_files_menu = nullptr;
    wxMenu* device_entry_menu = nullptr;

    std::unique_ptr<wxTimer> poll_timer;
    std::unique_ptr<wxTimer> blink_timer;
    std::unique_ptr<wxTimer> script_tick_timer;
    std::shared_ptr<ScriptState> script_state;  // empty when no interpreter could be made
    std::unique_ptr<wxFileConfig> window_state_config;

    int32_t script_tick_interval = 0;
    int32_t device_state_code = 0;
    bool saved_check_option = false;
    bool device_choice_made = false;
    bool device_busy_flag = false;
    bool closing = false;
    bool script_idle = true;
    bool device_opened = false;
    bool skip_exit_prompt = false;

    // Tool windows (null until first opened) and the hidden message-log window.
    wxFrame* parameter_table_window = nullptr;
    wxFrame* record_table_window = nullptr;
    wxFrame* inventory_window = nullptr;
    wxFrame* log_window = nullptr;

    // Controls of the layout; children of the frame, null until the layout creates them.
    wxWindow* device_option_light = nullptr;  // the indicator light ID_DEVICE_OPTION_LIGHT

private:
    void main_frame_init();

    wxDECLARE_DYNAMIC_CLASS(MainFrame);
    wxDECLARE_EVENT_TABLE();
};

// The frame that receives device events, or null; written and read under device_callback_mutex.
extern MainFrame* main_frame_instance;
