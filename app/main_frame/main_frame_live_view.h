#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/weakref.h>

#include "ui/controls/value_entry_control.h"
#include "app/live/last_written.h"
#include "app/live/live_window_view.h"

class MainFrame;
class wxCommandEvent;
class wxMouseEvent;
class wxWindow;

// The live logic's view of the main window, over the frame's real controls. Controls are found
// by window id; a control the frame does not have (no layout yet) is read as empty and not
// written. Texts from the device arrive as UTF-8 and are converted leniently.
// A write of what the view last wrote to a control is skipped, without reading the control back;
// a control that the operator changes (a text typed, the spin turned, a position entry clicked)
// is written again at the next write.
class MainFrameLiveView : public LiveWindowView {
public:
    explicit MainFrameLiveView(MainFrame& frame);
    ~MainFrameLiveView() override;
    MainFrameLiveView(const MainFrameLiveView&) = delete;
    MainFrameLiveView& operator=(const MainFrameLiveView&) = delete;

    bool closing() const override;
    void set_device_state_code(int32_t code) override;
    void set_device_busy(bool busy) override;
    void set_mode_signal(bool on) override;
    void clear_blink_button_pressed() override;

    bool light_enabled(int light_id) const override;
    void enable_light(int light_id, bool enabled) override;

    void set_text(int text_id, std::string_view text) override;
    void set_label(int window_id, std::string_view text) override;
    void set_loaded_file_label(std::string_view text) override;
    void set_status_text(int field, std::string_view text) override;
    void set_spin_value(int32_t value) override;

    int32_t list_row_count(DeviceList list) const override;
    int32_t list_visible_rows(DeviceList list) const override;
    void set_list_row_count(DeviceList list, int32_t count) override;
    void select_list_row(DeviceList list, int32_t row) override;
    void scroll_list_to_row(DeviceList list, int32_t first_row) override;

    void set_background(int window_id, LiveColour colour) override;
    void start_blink_timer(int period_ms) override;
    void stop_blink_timer() override;

    bool panel_visible(int panel_id) const override;
    uint32_t native_handle(int panel_id) const override;

    bool device_messages_on() const override;
    void append_log_message(std::string_view text) override;
    void append_output_history(std::string_view line) override;

    void open_live_values_dialog() override;
    void open_device_progress_dialog() override;
    void refresh_parameter_cell(int32_t parameter) override;

private:
    // The frame's window with id, or null; the first found in creation order wins, as with
    // FindWindow. The index is built at first use, once the layout exists.
    wxWindow* window(int id) const;
    template <typename Control>
    Control* control(int id) const;

    void on_control_changed(wxCommandEvent& event);
    void on_entry_click(wxMouseEvent& event);
    void watch_entry(ValueEntryControl& entry);

    MainFrame& frame;
    mutable std::unordered_map<int, wxWindow*> windows;
    LastWritten<std::string> written_texts;   // text controls and labels, by window id
    LastWritten<std::string> written_status;  // by field
    LastWritten<int32_t> written_spin;
    LastWritten<LiveColour> written_colours;
    std::vector<wxWeakRef<ValueEntryControl>> watched_entries;
};
