#include "app/main_frame/main_frame.h"

#include <wx/fileconf.h>
#include <wx/menuitem.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "ui/controls/indicator_light.h"
#include "app/main_frame/contents_after_first_show.h"
#include "app/main_frame/device_callback.h"
#include "app/main_frame/layout_pictures.h"
#include "app/main_frame/work_area.h"
#include "app/services/device_callback_mutex.h"
#include "app/services/device_event.h"
#include "app/services/frame_script.h"
#include "app/services/window_state_config.h"
#include "ui/toolkit/event_table_entry.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/update_ui_windows.h"
#include "device/device_entries.h"
#include "resources/images/operator_station_icon.xpm"
#include "script/script_event.h"

// Null means that no frame takes device events. The destructor clears the pointer under
// device_callback_mutex before it dismantles anything, so code that reads the pointer must hold
// that mutex for as long as it uses the frame, not just for the read.
MainFrame* main_frame_instance = nullptr;

namespace {

// Shared by main_frame_create and the icon lookup; both sides compare the same text, so a change
// here keeps them matched.
const char* const MAIN_FRAME_ICON_NAME = "operator_station_icon";
// Opaque light grey, set explicitly on the frame, so a change of the system theme refreshes the
// cached theme attributes but leaves this background as it is.
const wxColour MAIN_FRAME_BACKGROUND(230, 230, 230, 255);


}  // namespace


// Lets wxWidgets create the frame by class name, which needs a constructor without arguments. A
// frame made that way has no window until main_frame_create is called.
wxIMPLEMENT_DYNAMIC_CLASS(MainFrame, wxFrame);

// The script print and error entries come first, then closing; the device event entry stays last.
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_SCRIPT_PRINT(wxID_ANY, MainFrame::on_script_message)
    EVT_SCRIPT_ERROR(wxID_ANY, MainFrame::on_script_message)
    EVT_SCRIPT_LOG_MESSAGE(wxID_ANY, MainFrame::on_script_log)
    EVT_SCRIPT_LOG_ERROR(wxID_ANY, MainFrame::on_script_log)
    EVT_ANY_EVENT(wxEVT_CLOSE_WINDOW, wxID_ANY, MainFrame::on_close)
    EVT_SYS_COLOUR_CHANGED(MainFrame::on_system_colours_changed)
    EVT_SHARED_HANDLER(wxEVT_CREATE, wxID_ANY, skip_event)
    EVT_KEY_DOWN(MainFrame::on_jog_key_down)
    EVT_KEY_UP(MainFrame::on_jog_key_up)

    EVT_MENU(ID_INVENTORY_MENU, MainFrame::on_inventory_menu)
    EVT_MENU(ID_OPEN_FILE_MENU, MainFrame::on_open_file)
    EVT_MENU(ID_CLEAR_LOADED_MENU, MainFrame::on_clear_loaded_content)
    EVT_UPDATE_UI(ID_CLEAR_LOADED_MENU, MainFrame::clear_menu_update_ui)
    EVT_ANY_EVENT(wxEVT_MENU, ID_EXIT_MENU, MainFrame::on_close)
    EVT_MENU(ID_DEVICE_SELECT_MENU, MainFrame::on_device_select_menu)
    EVT_UPDATE_UI(ID_DEVICE_SELECT_MENU, MainFrame::idle_menu_update_ui)
    EVT_MENU(ID_MODULE_LIST_MENU, MainFrame::on_module_list_menu)
    EVT_UPDATE_UI(ID_MODULE_LIST_MENU, MainFrame::idle_menu_update_ui)
    EVT_MENU(ID_SETTINGS_MENU, MainFrame::on_settings_menu)
    EVT_UPDATE_UI(ID_SETTINGS_MENU, MainFrame::settings_menu_update_ui)
    EVT_MENU(ID_EDIT_SCRIPT_MENU, MainFrame::on_edit_script)
    EVT_UPDATE_UI(ID_EDIT_SCRIPT_MENU, MainFrame::idle_menu_update_ui)
    EVT_MENU(ID_CHECK_OPTION_MENU, MainFrame::on_check_option_menu)
    EVT_UPDATE_UI(ID_CHECK_OPTION_MENU, MainFrame::check_option_update_ui)
    EVT_MENU(ID_LOAD_TYPED_FILE_MENU, MainFrame::on_load_typed_file_menu)
    EVT_MENU(ID_PARAMETER_TABLE_MENU, MainFrame::on_parameter_table_menu)
    EVT_MENU(ID_RECORD_TABLE_MENU, MainFrame::on_record_table_menu)
    EVT_MENU(ID_SHOW_LOG_MENU, MainFrame::on_show_log_window)
    EVT_MENU(ID_DEVICE_INFO_MENU, MainFrame::on_device_info_menu)

    EVT_LISTBOX(ID_DEVICE_TEXT_LIST_A, MainFrame::on_device_list_select)
    EVT_LISTBOX_DCLICK(ID_DEVICE_TEXT_LIST_A, MainFrame::on_device_list_double_click)
    EVT_LISTBOX(ID_DEVICE_TEXT_LIST_B, MainFrame::on_device_list_select)
    EVT_LISTBOX_DCLICK(ID_DEVICE_TEXT_LIST_B, MainFrame::on_device_list_double_click)
    EVT_BUTTON(ID_AXES_COMMAND_BUTTON_A, MainFrame::on_device_command_button)
    EVT_UPDATE_UI(ID_AXES_COMMAND_BUTTON_A, MainFrame::busy_flag_update_ui)
    EVT_BUTTON(ID_AXES_COMMAND_BUTTON_B, MainFrame::on_device_command_button)
    EVT_UPDATE_UI(ID_AXES_COMMAND_BUTTON_B, MainFrame::busy_flag_update_ui)
    EVT_BUTTON(ID_ZERO_BUTTON_A_0, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_ZERO_BUTTON_A_1, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_ZERO_BUTTON_A_2, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_ZERO_BUTTON_A_3, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_ZERO_BUTTON_B_0, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_ZERO_BUTTON_B_1, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_ZERO_BUTTON_B_2, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_ZERO_BUTTON_B_3, MainFrame::on_zero_axis_button)
    EVT_BUTTON(ID_POSITION_COMMAND_BUTTON, MainFrame::on_device_command_button)
    EVT_UPDATE_UI(ID_POSITION_COMMAND_BUTTON, MainFrame::busy_flag_update_ui)
    EVT_BUTTON(ID_POSITION_VIEW_C_BUTTON, MainFrame::on_position_view_c_button)
    EVT_BUTTON(ID_POSITION_VIEW_C_BUTTON_TWIN, MainFrame::on_position_view_c_button)
    EVT_BUTTON(ID_POSITION_VIEW_B_BUTTON, MainFrame::on_position_view_b_button)
    EVT_BUTTON(ID_POSITION_VIEW_B_BUTTON_TWIN, MainFrame::on_position_view_b_button)
    EVT_BUTTON(ID_POSITION_OPTION_BUTTON, MainFrame::on_position_option_button)
    EVT_BUTTON(ID_RUN_SCRIPT_BUTTON, MainFrame::on_run_script_file)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, ID_NO_ACTION_BUTTON, skip_event)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, ID_BLANK_BUTTON, skip_event)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, ID_EVENT_SPARE_BUTTON, skip_event)
    EVT_BUTTON(ID_RERUN_SCRIPT_BUTTON, MainFrame::on_rerun_script_file)
    EVT_BUTTON(ID_PROGRESS_BUTTON, MainFrame::on_progress_button)
    EVT_UPDATE_UI(ID_PROGRESS_BUTTON, MainFrame::loaded_file_update_ui)
    EVT_BUTTON(ID_PROGRESS_BUTTON_2, MainFrame::on_progress_button)
    EVT_UPDATE_UI(ID_PROGRESS_BUTTON_2, MainFrame::loaded_file_update_ui)
    EVT_BUTTON(ID_FLAG_TOGGLE_BUTTON_A, MainFrame::on_device_flag_toggle_button)
    EVT_BUTTON(ID_FLAG_TOGGLE_BUTTON_A_2, MainFrame::on_device_flag_toggle_button)
    EVT_BUTTON(ID_FLAG_TOGGLE_BUTTON_B, MainFrame::on_device_flag_toggle_button)
    EVT_BUTTON(ID_FLAG_TOGGLE_BUTTON_B_2, MainFrame::on_device_flag_toggle_button)
    EVT_BUTTON(ID_SECOND_COMMAND_BUTTON, MainFrame::on_device_command_button)
    EVT_BUTTON(ID_COMMAND_HISTORY_PREVIOUS, MainFrame::on_command_history_previous)
    EVT_BUTTON(ID_COMMAND_HISTORY_NEXT, MainFrame::on_command_history_next)
    EVT_BUTTON(ID_CHANNEL_BUTTON_0, MainFrame::on_channel_button)
    EVT_UPDATE_UI(ID_CHANNEL_BUTTON_0, MainFrame::busy_flag_update_ui)
    EVT_BUTTON(ID_CHANNEL_BUTTON_1, MainFrame::on_channel_button)
    EVT_UPDATE_UI(ID_CHANNEL_BUTTON_1, MainFrame::busy_flag_update_ui)
    EVT_BUTTON(ID_CHANNEL_BUTTON_2, MainFrame::on_channel_button)
    EVT_UPDATE_UI(ID_CHANNEL_BUTTON_2, MainFrame::busy_flag_update_ui)
    EVT_BUTTON(ID_CHANNEL_BUTTON_3, MainFrame::on_channel_button)
    EVT_UPDATE_UI(ID_CHANNEL_BUTTON_3, MainFrame::busy_flag_update_ui)
    EVT_SPINCTRL(ID_SELECTOR_SPIN, MainFrame::on_selector_spin)

    EVT_BUTTON(ID_START_BUTTON, MainFrame::on_start_button)
    EVT_UPDATE_UI(ID_START_BUTTON, MainFrame::run_buttons_update_ui)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, ID_STOP_ALL_BUTTON, skip_event)
    EVT_UPDATE_UI(ID_STOP_ALL_BUTTON, MainFrame::run_buttons_update_ui)
    EVT_BUTTON(ID_RED_COMMAND_BUTTON, MainFrame::on_device_command_button)
    EVT_UPDATE_UI(ID_RED_COMMAND_BUTTON, MainFrame::run_buttons_update_ui)
    EVT_BUTTON(ID_PLAIN_COMMAND_BUTTON, MainFrame::on_device_command_button)
    EVT_UPDATE_UI(ID_PLAIN_COMMAND_BUTTON, MainFrame::run_buttons_update_ui)
    EVT_BUTTON(ID_BLINK_BUTTON, MainFrame::on_blink_button)
    EVT_UPDATE_UI(ID_BLINK_BUTTON, MainFrame::blink_button_update_ui)
    EVT_BUTTON(ID_EDIT_LOADED_FILE_BUTTON, MainFrame::on_edit_loaded_file_button)
    EVT_BUTTON(ID_CHOOSE_RECENT_FILE_BUTTON, MainFrame::on_choose_recent_file_button)
    EVT_BUTTON(ID_CLEAR_LOADED_BUTTON, MainFrame::on_clear_loaded_content)
    EVT_BUTTON(ID_OPEN_FILE_BUTTON, MainFrame::on_open_file)
    EVT_BUTTON(ID_GO_TO_LINE_BUTTON, MainFrame::on_go_to_line_button)
    EVT_SHARED_HANDLER(wxEVT_TEXT, ID_CURRENT_LINE_TEXT, skip_event)
    EVT_TEXT_ENTER(ID_CURRENT_LINE_TEXT, MainFrame::on_current_line_enter)
    EVT_BUTTON(ID_FIRST_ROWS_BUTTON, MainFrame::on_first_rows_button)
    EVT_BUTTON(ID_DEVICE_OPTION_BUTTON, MainFrame::on_toggle_device_option)
    EVT_BUTTON(ID_LOCAL_LIGHT_BUTTON, MainFrame::on_local_light_button)
    EVT_MENU(ID_CHOOSE_LANGUAGE_MENU, MainFrame::on_choose_language)
    EVT_BUTTON(ID_OPTION_LIGHT_BUTTON, MainFrame::on_option_light_button)
    EVT_BUTTON(ID_DEVICE_OBJECT_TOGGLE_BUTTON, MainFrame::on_device_object_toggle_button)

    EVT_UPDATE_UI(ID_JOG_AXIS_3_PLUS, MainFrame::jog_axis3_update_ui)
    EVT_UPDATE_UI(ID_JOG_AXIS_3_MINUS, MainFrame::jog_axis3_update_ui)
    EVT_UPDATE_UI(ID_JOG_AXIS_1_PLUS, MainFrame::jog_axis_update_ui)
    EVT_UPDATE_UI(ID_JOG_AXIS_0_MINUS, MainFrame::jog_axis_update_ui)
    EVT_UPDATE_UI(ID_JOG_AXIS_0_PLUS, MainFrame::jog_axis_update_ui)
    EVT_UPDATE_UI(ID_JOG_AXIS_1_MINUS, MainFrame::jog_axis_update_ui)
    EVT_UPDATE_UI(ID_JOG_AXIS_2_PLUS, MainFrame::jog_axis_update_ui)
    EVT_UPDATE_UI(ID_JOG_AXIS_2_MINUS, MainFrame::jog_axis_update_ui)
    EVT_TOGGLEBUTTON(ID_OPTION_TOGGLE_0, MainFrame::on_option_toggle)
    EVT_TOGGLEBUTTON(ID_OPTION_TOGGLE_1, MainFrame::on_option_toggle)
    EVT_TOGGLEBUTTON(ID_OPTION_TOGGLE_2, MainFrame::on_option_toggle)
    EVT_TOGGLEBUTTON(ID_OPTION_TOGGLE_3, MainFrame::on_option_toggle)
    EVT_SLIDER(ID_AXES_FACTOR_SLIDER, MainFrame::on_axes_factor_slider)
    EVT_SHARED_HANDLER(wxEVT_UPDATE_UI, ID_AXES_FACTOR_SLIDER, skip_event)
    EVT_SHARED_HANDLER(wxEVT_TEXT, ID_AXES_FACTOR_TEXT, skip_event)
    EVT_ANY_EVENT(wxEVT_TEXT_ENTER, ID_AXES_FACTOR_TEXT, MainFrame::on_axes_factor_text_commit)
    EVT_BUTTON(ID_NEXT_STEP_BUTTON, MainFrame::on_next_step_button)
    EVT_BUTTON(ID_JOG_MODE_BUTTON, MainFrame::on_jog_mode_button)
    EVT_BUTTON(ID_KEYBOARD_JOG_BUTTON, MainFrame::on_keyboard_jog_button)
    EVT_SHARED_HANDLER(wxEVT_TEXT, ID_EVENT_VALUE_TEXT, skip_event)
    EVT_TEXT_ENTER(ID_EVENT_VALUE_TEXT, MainFrame::on_event_value_enter)
    EVT_BUTTON(ID_STORE_POINT_BUTTON, MainFrame::on_store_point_button)
    EVT_BUTTON(ID_RETURN_TO_POINT_BUTTON, MainFrame::on_return_to_point_button)
    EVT_MENU(ID_PACK_PROJECT_MENU, MainFrame::on_pack_project)
    EVT_MENU(ID_AUX_LIBRARY_MENU, MainFrame::on_run_aux_library)
    EVT_UPDATE_UI(ID_AUX_LIBRARY_MENU, MainFrame::aux_library_update_ui)
    EVT_SLIDER(ID_JOG_SPEED_SLIDER, MainFrame::on_jog_speed_slider)
    EVT_SLIDER(ID_SECOND_SPEED_SLIDER, MainFrame::on_second_speed_slider)
    EVT_SLIDER(ID_THIRD_SLIDER, MainFrame::on_third_slider)
    EVT_BUTTON(ID_THIRD_GROUP_BUTTON, MainFrame::on_third_group_button)
    EVT_UPDATE_UI(ID_THIRD_GROUP_BUTTON, MainFrame::busy_flag_update_ui)

    EVT_DEVICE_EVENT(MainFrame::on_device_event)
wxEND_EVENT_TABLE()

MainFrame::MainFrame()
{
    // Nothing called from here may touch a control: the window does not exist yet and the control
    // pointers are still null.
    main_frame_init();
}

// Defined here and not in the header because unique_ptr must see the full wxFileConfig class to
// delete it, and the header only forward-declares that class.
MainFrame::~MainFrame()
{
    // Set before any teardown, as window_closing() hands this flag to the script run through
    // ScriptRunHost.
    closing = true;
    // A close never deletes the frame while a script runs (on_close waits for it), so there is
    // no script to wait for here.
    wxASSERT_MSG(script_run.idle && !close_sequence.held(), "main frame deleted while a script or the editor runs");
    {
        // Taking the mutex waits for a callback that is using the frame under it. Once the pointer
        // is cleared, a later callback that reads it finds null or the newer frame. The inner
        // scope releases the mutex before the device is closed.
        wxMutexLocker lock(device_callback_mutex);
        // A frame replaced by a newer one leaves the newer one as the callback's target.
        if (main_frame_instance == this)
            main_frame_instance = nullptr;
    }
    // A frame deleted without the closing routine still leaves the device closed; outside the
    // lock, as the device may be finishing a callback.
    close_device_session();
    // close_device_session has already stopped the poll and blink timers, so these two resets only
    // free them. The script tick timer is not among those it stops; deleting a wxTimer stops it.
    // Resetting a timer that was never made does nothing.
    poll_timer.reset();
    blink_timer.reset();
    script_tick_timer.reset();
    // A configuration still open here is flushed before it is deleted, so entries written to it
    // are kept.
    close_window_state_config();
}

void MainFrame::main_frame_init()
{
    {
        wxMutexLocker lock(device_callback_mutex);
        main_frame_instance = this;
    }
    // Handlers added with Bind are tried before those in the static event table. This binding and
    // the timer's below lead to the same function, which therefore takes a plain wxEvent and
    // serves both a fresh wake-up and the rest of an unfinished delivery.
    Bind(DEVICE_QUEUE_EVENT_TYPE, &MainFrame::deliver_queued_device_events, this);
    // The timer gets an id of its own, and the binding below names that id, so ticks of the
    // frame's other timers do not set off a queue delivery.
    device_queue_timer.SetOwner(this, wxWindow::NewControlId());
    Bind(wxEVT_TIMER, &MainFrame::deliver_queued_device_events, this, device_queue_timer.GetId());
    // Members start reset by their initialisers; the script run starts idle, device_opened false.
    register_script_binding_modules();
    script_run.state = create_frame_script_state(*this);
}

// Fills the cache on first use, which is why theme_attributes is mutable in a const method. An
// empty optional means not looked up yet. There is no lock, so it must be called on the GUI
// thread, like other window calls.
wxVisualAttributes MainFrame::GetDefaultAttributes() const
{
    if (!theme_attributes)
        theme_attributes = wxFrame::GetDefaultAttributes();
    return *theme_attributes;
}

void MainFrame::on_system_colours_changed(wxSysColourChangedEvent& event)
{
    // Only drops the cached value; the next call of GetDefaultAttributes asks the toolkit again,
    // by then under the new theme.
    theme_attributes.reset();
    event.Skip();  // the toolkit passes it on to the children
}

// Second half of the two-step creation, to be called once on a constructed frame. Only title and
// size are taken from the caller. The order matters: controls exist before the steps that work on
// the frame's contents, and the placement steps run from the general default to the final
// correction.
bool MainFrame::main_frame_create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                  const wxSize& size, long style)
{
    // Identity, place and style are the frame's own, whatever the caller passes.
    (void)parent;
    (void)id;
    (void)position;
    (void)style;
    // The null parent makes this an independent top-level window. The position is left to the
    // system here because centring and the restored state settle it below.
    wxFrame::Create(nullptr, MAIN_FRAME_ID, title, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE, wxFrameNameStr);
    SetBackgroundColour(MAIN_FRAME_BACKGROUND);
    // The toolkit's font, held by the frame: each paint of the frame, twice a second with the
    // blink, would otherwise look it up in the theme again. Children inherit nothing.
    SetOwnFont(GetFont());
    main_frame_create_controls();
    mark_update_ui_windows(*this);
    SetIcon(main_frame_get_icon_resource(MAIN_FRAME_ICON_NAME));
    // Centring gives the place used when no position is stored. It has to come before the restore,
    // since centring afterwards would move the window away from its restored position.
    Centre(wxBOTH);
    restore_main_window_state();
    // A small desktop with a window manager's frame and panels leaves less than the layout's size.
    fit_to_work_area(*this, GetMinSize());
    show_contents_after_first_show(*this);
    return true;
}

// Static, so it can be asked without a frame. The comparison is exact and case-sensitive, and an
// unknown name gives wxNullIcon, which a caller can detect with IsOk().
wxIcon MainFrame::main_frame_get_icon_resource(const wxString& name)
{
    if (name == MAIN_FRAME_ICON_NAME)
        return wxIcon(operator_station_icon_xpm);
    return wxNullIcon;
}

// Both history arrows come from one function: true gives the arrow for the previous entry, false
// the one for the next. Any other name yields wxNullBitmap, so a new picture needs its own branch
// here.
wxBitmap MainFrame::main_frame_get_bitmap_resource(const wxString& name)
{
    if (name == HISTORY_PREVIOUS_BITMAP_NAME)
        return history_arrow_picture(true);
    if (name == HISTORY_NEXT_BITMAP_NAME)
        return history_arrow_picture(false);
    return wxNullBitmap;
}

// Answers the value entries' question from the frame's own flag, without opening the
// configuration.
bool MainFrame::keypad_option() const
{
    return saved_check_option;
}

namespace {

// Runs use with the window-state configuration, opened for the call when the frame has none open.
template <typename Use>
void with_window_state_config(std::unique_ptr<wxFileConfig>& open_config, bool record_defaults, Use use)
{
    // An open configuration belongs to a load or save in progress, so it is used as it stands, and
    // flushing and closing are left to close_window_state_config. Opening a second wxFileConfig on
    // the same file could let one flush overwrite the other's changes. record_defaults has no
    // effect on this path.
    if (open_config) {
        use(*open_config);
        return;
    }
    // The configuration lives only for this call: it is flushed after use has run and deleted on
    // return, so use must not keep a reference to it.
    const std::unique_ptr<wxFileConfig> config = open_window_state_file(record_defaults);
    use(*config);
    config->Flush();
}

}  // namespace

// Sets the window's size only, not its position. Width and height are decided separately, each
// falling back to the window's best size when its stored value is -1.
void MainFrame::restore_other_window_geometry(wxWindow* window, const wxString& group)
{
    with_window_state_config(window_state_config, false, [&](wxFileConfig& config) {
        const wxSize stored = read_other_window_size(config, group);
        const wxSize best = window->GetBestSize();
        // With a stored size of (-1, 300) and a best size of (240, 320), the window becomes 240
        // wide and 300 high.
        window->SetSize(stored.x == -1 ? best.x : stored.x, stored.y == -1 ? best.y : stored.y);
    });
}

// Stores the full outer size from GetSize, the same measure that SetSize takes in
// restore_other_window_geometry, so repeated saving and restoring does not make the window grow or
// shrink. The group must be the same in both calls.
void MainFrame::save_other_window_geometry(wxWindow* window, const wxString& group)
{
    with_window_state_config(window_state_config, false,
                             [&](wxFileConfig& config) { write_other_window_size(config, group, window->GetSize()); });
}

// Flips the indicator and the device's flag in one click. The two are worked out separately: the
// light from its own enabled state, the flag from the value just read from the device.
void MainFrame::on_toggle_device_option(wxCommandEvent& event)
{
    // Skip only marks the event to be passed on to further handlers; the rest of this method still
    // runs first.
    event.Skip();
    // The light is null until the layout creates it. IsThisEnabled reads the light's own state,
    // whereas IsEnabled would also report false when a parent is disabled, and the flip would then
    // go the wrong way.
    if (device_option_light != nullptr)
        device_option_light->Enable(!device_option_light->IsThisEnabled());
    int32_t flag = 0;
    device_e097_i_to_i(0, &flag);
    // Writes the logical opposite of what was read: 0 becomes 1, and any nonzero value, such as 1
    // or 4, becomes 0. As flag starts at 0, a read that leaves it untouched leads to 1 being
    // written.
    device_e135_ib(0, flag == 0 ? 1 : 0);
}
