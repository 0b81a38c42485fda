#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/icon.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/value_entry_host.h"
#include "app/jog/jog_controller.h"
#include "app/live/live_window.h"
#include "app/main_frame/close_sequence.h"
#include "app/main_frame/command_history.h"
#include "app/main_frame/command_rules.h"
#include "app/main_frame/main_frame_live_view.h"
#include "app/main_frame/script_run.h"
#include "app/services/device_event_queue.h"
#include "app/services/flag_object.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_literals.h"

class DeviceEvent;
class LanguageSettings;
class DeviceTextListBox;
class IndicatorLight;
class MainStatusBar;
class MessageLogFrame;
class ScriptEvent;
class LiveValuesDialog;
class ParameterTableFrame;
class RecordTableFrame;
class ValueEnteredEvent;
class ValueEntryControl;
class wxBoxSizer;
class wxButton;
class wxFileConfig;
class wxMenu;
class wxMenuEvent;
class wxMenuItem;
class wxNotebook;
class wxPanel;
class wxSlider;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticBox;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
class wxTopLevelWindow;
class wxToggleButton;

// The program's one main window: owner of the device's timers, the script state and the pointers
// to the controls of its layout. Created without a window; main_frame_create makes the window and
// start_device_session opens the device.
class MainFrame : public wxFrame, public ValueEntryHost, public ScriptRunHost, public CloseHost {
public:
    MainFrame();
    ~MainFrame() override;

    bool main_frame_create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                           const wxSize& size, long style);
    // The theme's colours, looked up once until the theme changes: every paint of the frame asks
    // for them (twice a second with the blink), and the toolkit builds a style to answer each time.
    wxVisualAttributes GetDefaultAttributes() const override;
    // The start step, called once right after the frame is shown; the event is not read.
    virtual void start_device_session(wxInitDialogEvent& event);
    // The pages not shown at start (all but the first of each notebook) and their bindings: made
    // by the start step once the window is on screen, before anything reads them. Once only.
    void create_late_pages();

    // Device start-up (main_frame_startup.cpp) and the menus it builds at run time
    // (main_frame_run_time_menus.cpp); the settings command runs the fillers again.
    void read_device_item_list();
    void stop_table_frame_device_reads();  // the device is being closed
    void build_device_entry_menu();
    void load_jog_step_settings();
    void load_list_and_tick_settings();
    void apply_list_settings_to_device();
    void load_recent_files();
    bool rebuild_recent_files_menu();
    void show_current_step();
    void on_device_entry_menu(wxCommandEvent& event);
    void enable_always_update_ui(wxUpdateUIEvent& event);
    // Main script runtime (main_frame_script.cpp): true when the script ran without error.
    bool load_and_run_script_file(const wxString& path);
    void on_script_tick_timer(wxTimerEvent& event);
    wxString main_script_file_path() const;
    void add_message_log_line(const wxString& line) override;  // a line in the message-log window
    // Runs program on path and waits for it, events still running; false when it cannot start
    // (the operator is told, as when it ends with a failure).
    bool run_outside_editor(const wxString& program, const wxString& path);
    // Tells the operator that an outside editor did not run: what failed and how to name one.
    void show_editor_failure(const wxString& program, const wxString& path, int exit_status);
    // ScriptRunHost.
    void stop_all_axes() override;
    void show_script_box(const wxString& message, const wxString& caption) override;
    void start_script_tick(int interval_ms, bool repeating) override;
    void stop_script_tick() override;
    bool window_closing() const override { return closing; }
    std::vector<std::string> option_text_list;
    wxString open_file_pattern;
    double first_device_option_value = 0;
    double second_device_option_value = 0;

    static wxIcon main_frame_get_icon_resource(const wxString& name);
    static wxBitmap main_frame_get_bitmap_resource(const wxString& name);

    // ValueEntryHost: the keypad option and the keypad's size in the window-state configuration.
    bool keypad_option() const override;
    void restore_other_window_geometry(wxWindow* window, const wxString& group) override;
    void save_other_window_geometry(wxWindow* window, const wxString& group) override;

    // Runs the clearing that every way of loading a file starts with, and hands a file to the device.
    void clear_loaded_content();
    void load_file_into_device(int32_t device_index, const wxString& path);

    // Frame commands (main_frame.cpp; the recent files in main_frame_files.cpp).
    void on_recent_file_menu(wxCommandEvent& event);
    void on_toggle_device_option(wxCommandEvent& event);
    // The open-file dialog: on a chosen file, clears, remembers it among the recent files, loads it.
    void open_file_with_dialog();

    // Jog, move and position commands (main_frame_jog.cpp).
    void on_jog_key_down(wxKeyEvent& event);
    void on_jog_key_up(wxKeyEvent& event);
    void on_jog_axis0_minus_down(wxMouseEvent& event);
    void on_jog_axis0_plus_down(wxMouseEvent& event);
    void on_jog_axis1_plus_down(wxMouseEvent& event);
    void on_jog_axis1_minus_down(wxMouseEvent& event);
    void on_jog_axis2_plus_down(wxMouseEvent& event);
    void on_jog_axis2_minus_down(wxMouseEvent& event);
    void on_jog_axis3_plus_down(wxMouseEvent& event);
    void on_jog_axis3_minus_down(wxMouseEvent& event);
    void on_jog_axis0_up(wxMouseEvent& event);
    void on_jog_axis1_up(wxMouseEvent& event);
    void on_jog_axis2_up(wxMouseEvent& event);
    void on_jog_axis3_up(wxMouseEvent& event);
    void jog_axis_update_ui(wxUpdateUIEvent& event);
    void jog_axis3_update_ui(wxUpdateUIEvent& event);
    void on_stop_all_button_down(wxMouseEvent& event);
    void on_jog_mode_button(wxCommandEvent& event);
    void on_next_step_button(wxCommandEvent& event);
    void on_keyboard_jog_button(wxCommandEvent& event);
    void on_keyboard_jog_focus_lost(wxFocusEvent& event);
    void on_jog_speed_slider(wxCommandEvent& event);
    void on_second_speed_slider(wxCommandEvent& event);
    void on_third_slider(wxCommandEvent& event);
    void on_axes_factor_slider(wxCommandEvent& event);
    void on_axes_factor_text_commit(wxEvent& event);  // Enter (command event) or focus lost
    void on_axis_value_entered(ValueEnteredEvent& event);
    void on_axis3_value_entered(ValueEnteredEvent& event);
    void on_position_view_c_button(wxCommandEvent& event);
    void on_position_view_b_button(wxCommandEvent& event);
    void on_position_option_button(wxCommandEvent& event);
    void on_zero_axis_button(wxCommandEvent& event);
    void on_channel_button(wxCommandEvent& event);
    void on_option_toggle(wxCommandEvent& event);
    void on_store_point_button(wxCommandEvent& event);
    void on_return_to_point_button(wxCommandEvent& event);
    void on_jog_frame_activate(wxActivateEvent& event);
    void on_jog_menu_open(wxMenuEvent& event);
    // Every poll tick: stops the held jogs whose mouse button or key is no longer down.
    void check_held_jogs();
    void bind_jog_handlers();  // the run-time bindings the layout leaves to the jog commands
    // The start-up hands the jog steps from the settings here; the step label follows.
    void apply_jog_steps(std::vector<double> step_list, int step_index);
    // Every modal dialog or message box of the frame is preceded by this call: no key-up or
    // mouse-up reaches the frame while the dialog runs, so every held jog is stopped first.
    void stop_jogs_for_dialog();
    // Which readout the poll shows (the position lights 10036/10037 say the same).
    PositionKind shown_position_kind() const { return jog.position_kind(); }
    JogController jog;
    // Stops the held jogs before any modal dialog of the process runs, native ones included.
    std::unique_ptr<wxModalDialogHook> jog_dialog_hook;

    // Poll and blink timers and device events (main_frame_live.cpp).
    void on_poll_timer(wxTimerEvent& event);
    void on_blink_timer(wxTimerEvent& event);
    void on_device_event(DeviceEvent& event);
    // Delivers the queued device events in order, for a bounded time, so input and drawing go on
    // under a flood; the timer takes up what is left.
    void deliver_queued_device_events(wxEvent& event);
    void show_device_output_lines();
    // Stops both timers; while the device is open, unregisters the callback, then closes it.
    void close_device_session();
    // What the ticks remember, and the view of the controls they write through; made with the layout.
    void make_live_window();
    std::unique_ptr<LiveWindow> live_window;
    std::unique_ptr<MainFrameLiveView> live_view;
    bool mode_signal_flag = false;      // follows the device's mode signal
    bool blink_button_pressed = false;  // cleared by every busy change the device reports

    // Menu and button commands, file loading and the windows opened from the menus
    // (main_frame_commands.cpp).
    void on_inventory_menu(wxCommandEvent& event);
    void on_open_file(wxCommandEvent& event);
    void on_clear_loaded_content(wxCommandEvent& event);
    void on_device_select_menu(wxCommandEvent& event);
    void on_module_list_menu(wxCommandEvent& event);
    void on_settings_menu(wxCommandEvent& event);
    void on_check_option_menu(wxCommandEvent& event);
    void on_load_typed_file_menu(wxCommandEvent& event);
    void on_parameter_table_menu(wxCommandEvent& event);
    void on_record_table_menu(wxCommandEvent& event);
    void on_show_log_window(wxCommandEvent& event);
    void on_device_info_menu(wxCommandEvent& event);
    void on_choose_language(wxCommandEvent& event);
    void on_pack_project(wxCommandEvent& event);
    void on_run_aux_library(wxCommandEvent& event);
    void on_device_list_select(wxCommandEvent& event);
    void on_device_list_double_click(wxCommandEvent& event);
    void on_device_command_button(wxCommandEvent& event);
    void on_device_flag_toggle_button(wxCommandEvent& event);
    void on_device_object_toggle_button(wxCommandEvent& event);
    void on_run_script_file(wxCommandEvent& event);
    void on_rerun_script_file(wxCommandEvent& event);
    void on_progress_button(wxCommandEvent& event);
    void on_command_history_previous(wxCommandEvent& event);
    void on_command_history_next(wxCommandEvent& event);
    void on_command_line_char(wxKeyEvent& event);
    void on_selector_spin(wxSpinEvent& event);
    void on_start_button(wxCommandEvent& event);
    void on_blink_button(wxCommandEvent& event);
    void on_edit_loaded_file_button(wxCommandEvent& event);
    void on_choose_recent_file_button(wxCommandEvent& event);
    void on_go_to_line_button(wxCommandEvent& event);
    void on_current_line_enter(wxCommandEvent& event);
    // The row the device went to, or why it did not go to line (from 1).
    void show_go_to_line_outcome(int32_t line, int32_t status);
    void on_event_value_enter(wxCommandEvent& event);
    void on_first_rows_button(wxCommandEvent& event);
    void on_local_light_button(wxCommandEvent& event);
    void on_option_light_button(wxCommandEvent& event);
    void on_third_group_button(wxCommandEvent& event);
    void clear_menu_update_ui(wxUpdateUIEvent& event);
    void idle_menu_update_ui(wxUpdateUIEvent& event);
    void settings_menu_update_ui(wxUpdateUIEvent& event);
    void check_option_update_ui(wxUpdateUIEvent& event);
    void busy_flag_update_ui(wxUpdateUIEvent& event);
    void loaded_file_update_ui(wxUpdateUIEvent& event);
    void run_buttons_update_ui(wxUpdateUIEvent& event);
    void blink_button_update_ui(wxUpdateUIEvent& event);
    void aux_library_update_ui(wxUpdateUIEvent& event);
    // The state the enabling rules read, and the rule applied to the event's id.
    CommandUiState command_ui_state() const;
    void apply_command_rule(wxUpdateUIEvent& event);
    // Sends the command line's text to the device and keeps it in the history.
    void submit_command_line();
    void run_chosen_script(const wxString& path) { script_run.run_chosen_script(path); }
    CommandHistory command_history;

    // Main script (main_frame_script.cpp).
    void on_script_message(ScriptEvent& event);
    void on_script_log(ScriptEvent& event);  // a script's wxLogMessage or wxLogError: a message-log line
    void on_edit_script(wxCommandEvent& event);

    // Closing (main_frame_close.cpp): the close box and menu 10004.
    void on_close(wxEvent& event);
    // True when the frame may be destroyed: asked (unless skipped), state saved, device closed.
    bool query_close_and_shutdown() { return close_sequence.query_close_and_shutdown(); }
    // CloseHost.
    bool ask_exit_question() override;  // false when the operator answered No
    void shut_down_session() override;  // everything after the question
    void hide_for_close() override;
    void destroy_main_window() override;
    void call_later(std::function<void()> call) override;
    // The window-state configuration, open only while the main window reads or writes it.
    bool open_window_state_config(bool record_defaults);
    void close_window_state_config();  // flushes and deletes it
    void restore_window_geometry(wxTopLevelWindow* window, const wxString& group);
    void save_window_geometry(wxTopLevelWindow* window, const wxString& group);
    void read_skip_exit_prompt();
    void write_skip_exit_prompt();
    void restore_main_window_state();  // at creation: geometry and the skip flag
    void save_jog_settings();
    void save_recent_files();
    CloseSequence close_sequence{*this};
    ScriptRun script_run{*this, close_sequence};
    FlagObject flag_object;

    wxString start_folder;
    LanguageSettings* language_settings = nullptr;  // the application's; none in tests
    wxString device_folder;
    wxString script_file_path;
    wxString script_source;
    std::array<wxString, 4> device_description_texts;
    wxBitmap device_picture;
    wxArrayString output_history;
    std::size_t output_history_dropped = 0;  // the oldest lines no longer kept
    bool progress_dialog_open = false;       // the device progress dialog's modal loop runs
    wxArrayString recent_files;
    std::array<wxMenuItem*, RECENT_FILE_COUNT> recent_file_menu_items{};
    wxMenu* recent_files_menu = nullptr;
    wxMenu* device_entry_menu = nullptr;

    DeviceEventQueue device_event_queue;  // filled by the callback; under device_callback_mutex
    wxTimer device_queue_timer;           // resumes a delivery that stopped at its budget
    std::unique_ptr<wxTimer> poll_timer;
    std::unique_ptr<wxTimer> blink_timer;
    std::unique_ptr<wxTimer> script_tick_timer;
    std::unique_ptr<wxFileConfig> window_state_config;

    int32_t device_state_code = 0;
    bool saved_check_option = false;
    bool device_choice_made = false;
    bool device_busy_flag = false;
    bool closing = false;
    bool device_opened = false;
    bool skip_exit_prompt = false;

    // Tool windows, null until first opened.
    wxWeakRef<LiveValuesDialog> live_values_dialog;         // a child, made at the first report
    ParameterTableFrame* parameter_table_window = nullptr;  // children: created once, only hidden
    RecordTableFrame* record_table_window = nullptr;
    wxFrame* inventory_window = nullptr;

    // Controls of the layout (main_frame_layout.cpp); children of the frame, null until the layout
    // creates them. Arrays hold their elements in index order (axis k is element k).
    wxMenu* file_menu = nullptr;
    wxMenu* setup_menu = nullptr;
    MainStatusBar* status_bar = nullptr;
    wxNotebook* main_notebook = nullptr;
    // First axes page.
    DeviceTextListBox* device_text_list_a = nullptr;
    std::array<wxPanel*, POSITION_AXIS_COUNT> axis_marker_panels_a{};
    std::array<ValueEntryControl*, POSITION_AXIS_COUNT> axis_position_entries_a{};
    std::array<IndicatorLight*, 3> position_mode_lights_a{};
    wxButton* position_mode_button = nullptr;
    wxStaticText* loaded_file_label = nullptr;
    wxButton* run_script_button = nullptr;
    wxButton* no_action_button = nullptr;
    wxButton* rerun_script_button = nullptr;
    std::array<wxPanel*, 3> device_view_panels{};
    wxButton* progress_button = nullptr;
    // Second axes page.
    std::array<wxPanel*, POSITION_AXIS_COUNT> axis_marker_panels_b{};
    std::array<ValueEntryControl*, POSITION_AXIS_COUNT> axis_position_entries_b{};
    std::array<IndicatorLight*, 2> position_mode_lights_b{};
    wxTextCtrl* command_line_text = nullptr;
    // List page.
    DeviceTextListBox* device_text_list_b = nullptr;
    std::array<ValueEntryControl*, POSITION_AXIS_COUNT> axis_position_entries_c{};
    // Signals page.
    std::array<IndicatorLight*, SIGNAL_LIGHT_A_COUNT> signal_lights_a{};
    std::array<IndicatorLight*, SIGNAL_LIGHT_B_COUNT> signal_lights_b{};
    std::array<wxButton*, POSITION_AXIS_COUNT> channel_buttons{};
    std::array<wxPanel*, POSITION_AXIS_COUNT> channel_marker_panels{};
    wxSpinCtrl* selector_spin = nullptr;
    std::array<wxTextCtrl*, READOUT_TEXT_COUNT> readout_texts{};
    std::array<wxTextCtrl*, 2> state_texts{};
    // Lower row.
    wxButton* blink_button = nullptr;
    wxButton* open_file_button = nullptr;
    wxTextCtrl* current_line_text = nullptr;
    wxPanel* options_page = nullptr;
    wxButton* device_option_button = nullptr;
    IndicatorLight* device_option_light = nullptr;
    std::array<IndicatorLight*, 4> option_lights{};
    wxButton* option_button = nullptr;
    std::array<wxToggleButton*, 4> option_toggles{};
    wxButton* progress_button_2 = nullptr;
    wxSlider* axes_factor_slider = nullptr;
    wxTextCtrl* axes_factor_text = nullptr;
    wxButton* jog_mode_button = nullptr;
    wxStaticText* jog_step_label = nullptr;
    IndicatorLight* continuous_jog_light = nullptr;
    IndicatorLight* step_jog_light = nullptr;
    wxButton* keyboard_jog_button = nullptr;
    wxStaticBox* event_group_box = nullptr;
    wxStaticBoxSizer* event_group_sizer = nullptr;
    wxTextCtrl* event_value_text = nullptr;
    IndicatorLight* event_light = nullptr;
    std::array<wxTextCtrl*, 2> event_result_texts{};
    IndicatorLight* event_second_light = nullptr;
    wxSlider* jog_speed_slider = nullptr;
    wxSlider* second_speed_slider = nullptr;
    wxSlider* third_slider = nullptr;
    wxButton* third_group_button = nullptr;
    IndicatorLight* third_group_light = nullptr;
    // The hidden message-log window: a top-level child, destroyed with the frame.
    MessageLogFrame* log_window = nullptr;

private:
    void on_system_colours_changed(wxSysColourChangedEvent& event);
    mutable std::optional<wxVisualAttributes> theme_attributes;

    void main_frame_init();
    void main_frame_create_controls();
    void create_menu_bar();
    void create_status_bar();
    void bind_run_time_handlers(wxPanel* main_panel);
    void bind_jog_keys(wxWindow* window);
    void bind_value_entries(const std::array<ValueEntryControl*, POSITION_AXIS_COUNT>& entries);
    // The upper notebook's four pages (main_frame_upper_pages.cpp).
    void create_first_axes_page();
    void create_second_axes_page();
    void create_list_page();
    void create_signals_page();
    // The lower row (main_frame_lower_row.cpp).
    void create_lower_row(wxPanel* main_panel, wxBoxSizer* row);
    wxNotebook* create_lower_notebook(wxPanel* main_panel);  // with its first page
    void create_lower_late_pages(wxNotebook* notebook);
    void bind_late_page_handlers();

    wxDECLARE_DYNAMIC_CLASS(MainFrame);
    wxDECLARE_EVENT_TABLE();
};

// The frame that receives device events, or null; written and read under device_callback_mutex.
extern MainFrame* main_frame_instance;
