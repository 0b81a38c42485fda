#pragma once

#include <cstdint>
#include <string_view>

#include "ui/toolkit/main_window_ids.h"

// The main window's controls as the live logic sees them. The frame implements it over its real
// controls; texts cross as UTF-8 (the frame converts them leniently). The window ids of
// ui/toolkit/main_window_ids.h name the controls. The text, label, status, spin and background
// setters skip a value equal to the one they last wrote there, so the poll tick calls them every
// time.
enum class DeviceList { A, B };  // device_text_list_a (10022), device_text_list_b (10076)

// Named colours of the frame: DEFAULT is the library's null colour (the default background).
enum class LiveColour { DEFAULT, BLINK, ON, OFF };

// Status-bar fields.
constexpr int OUTPUT_LINE_FIELD = 1;
constexpr int PATH_FIELD = 3;
constexpr int SECOND_FIELD = 4;

class LiveWindowView {
public:
    virtual ~LiveWindowView() = default;

    // Frame state: the closing flag and the flags the update-UI handlers read.
    virtual bool closing() const = 0;
    virtual void set_device_state_code(int32_t code) = 0;  // device_state_code
    virtual void set_device_busy(bool busy) = 0;           // device_busy_flag
    virtual void set_mode_signal(bool on) = 0;             // mode_signal_flag
    virtual void clear_blink_button_pressed() = 0;         // blink_button_pressed = false

    // IndicatorLight by window id: enabled state.
    virtual bool light_enabled(int light_id) const = 0;
    virtual void enable_light(int light_id, bool enabled) = 0;

    // Text controls by window id (10148, 10149, 10164, 10202, 10204, 10205).
    virtual void set_text(int text_id, std::string_view text) = 0;
    // Labels by window id: blink_button (10154) and the twelve axis position entries.
    virtual void set_label(int window_id, std::string_view text) = 0;
    virtual void set_loaded_file_label(std::string_view text) = 0;  // a static text (5105)
    // Status-bar fields 0 to 4.
    virtual void set_status_text(int field, std::string_view text) = 0;
    // selector_spin (10137).
    virtual void set_spin_value(int32_t value) = 0;

    // Device lists. select_list_row takes a row below list_row_count, or -1 for no selection.
    virtual int32_t list_row_count(DeviceList list) const = 0;
    virtual int32_t list_visible_rows(DeviceList list) const = 0;  // rows shown at once
    virtual void set_list_row_count(DeviceList list, int32_t count) = 0;  // then refresh, erasing
    virtual void select_list_row(DeviceList list, int32_t row) = 0;
    virtual void scroll_list_to_row(DeviceList list, int32_t first_row) = 0;

    // Background of blink_button or a marker panel, then a refresh erasing the background.
    virtual void set_background(int window_id, LiveColour colour) = 0;
    virtual void start_blink_timer(int period_ms) = 0;  // repeating
    virtual void stop_blink_timer() = 0;

    // device_view_panels by window id.
    virtual bool panel_visible(int panel_id) const = 0;
    virtual uint32_t native_handle(int panel_id) const = 0;

    // The message-log window: its device_messages_on flag, and one message appended as the last
    // line of its message_list with that line scrolled into view.
    virtual bool device_messages_on() const = 0;
    virtual void append_log_message(std::string_view text) = 0;
    virtual void append_output_history(std::string_view line) = 0;  // output_history

    virtual void open_live_values_dialog() = 0;      // modeless, a new one each time
    virtual void open_device_progress_dialog() = 0;  // modal
    // The open parameter table window's cell for a parameter; nothing when none is open.
    virtual void refresh_parameter_cell(int32_t parameter) = 0;
};
