/*
 * Turns the writes of the live logic into lines of text and answers its questions from public
 * fields that a test sets beforehand. Setters with a memory first ask a LastWritten whether the
 * value differs from the one shown, then go through write(), which counts and logs; flags go
 * through flag(), which logs without counting. Memory, counter and log are all members, so
 * assigning a new FakeLiveView makes the controls show nothing again.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/live/last_written.h"
#include "app/live/live_window_view.h"

// The frame's controls as plain state. Every write is counted (flags apart) and, while record is
// set, described in log in order: "light 10203 on", "text 10164 8", "select A -1", ... As the
// frame's view does, a text, label, status field, spin or background setter that gives what the
// control already shows writes nothing.
class FakeLiveView : public LiveWindowView {
public:
    // Clearing the log does not clear what the controls show: an unchanged text stays silent
    // afterwards.
    std::vector<std::string> log;
    bool record = true;
    // Keeps growing when the log is cleared, so a test compares it with an earlier reading.
    long control_writes = 0;

    bool is_closing = false;
    bool messages_on = true;
    // Filled by tests and by enable_light alike; an id that is absent counts as off.
    std::map<int, bool> lights;
    // Index 0 is list A and index 1 is list B, here and in visible_rows.
    int32_t rows[2] = {0, 0};
    int32_t visible_rows[2] = {5, 5};
    // Holds the exceptions: a panel not listed here is visible.
    std::set<int> hidden_panels;

    bool closing() const override { return is_closing; }
    void set_device_state_code(int32_t code) override { flag("state code " + std::to_string(code)); }
    void set_device_busy(bool busy) override { flag(std::string("busy ") + on_off(busy)); }
    void set_mode_signal(bool on) override { flag(std::string("mode ") + on_off(on)); }
    void clear_blink_button_pressed() override { flag("blink pressed off"); }

    // The count comes first because at() throws for an id that was never set.
    bool light_enabled(int id) const override { return lights.count(id) != 0 && lights.at(id); }
    // Has no memory, so switching a light to the state it already has is still counted and logged.
    void enable_light(int id, bool enabled) override
    {
        lights[id] = enabled;
        write([&] { return "light " + std::to_string(id) + " " + on_off(enabled); });
    }
    // Nothing else stores the value, so asking changes() also makes it the shown one. Ask once per
    // call.
    void set_text(int id, std::string_view value) override
    {
        if (texts.changes(id, value))
            write([&] { return "text " + std::to_string(id) + " " + std::string(value); });
    }
    void set_label(int id, std::string_view value) override
    {
        if (labels.changes(id, value))
            write([&] { return "label " + std::to_string(id) + " " + std::string(value); });
    }
    void set_loaded_file_label(std::string_view value) override
    {
        write([&] { return "file label " + std::string(value); });
    }
    void set_status_text(int field, std::string_view value) override
    {
        if (status.changes(field, value))
            write([&] { return "status " + std::to_string(field) + " " + std::string(value); });
    }
    void set_spin_value(int32_t value) override
    {
        // There is one spin control, so a fixed id serves as its key.
        if (spin.changes(ID_SELECTOR_SPIN, value))
            write([&] { return "spin " + std::to_string(value); });
    }

    int32_t list_row_count(DeviceList list) const override { return rows[index(list)]; }
    int32_t list_visible_rows(DeviceList list) const override { return visible_rows[index(list)]; }
    void set_list_row_count(DeviceList list, int32_t count) override
    {
        rows[index(list)] = count;
        write([&] { return "rows " + name(list) + " " + std::to_string(count); });
    }
    // The row is logged but neither stored nor checked against the row count, so a selection
    // outside the list becomes visible to the test.
    void select_list_row(DeviceList list, int32_t row) override
    {
        write([&] { return "select " + name(list) + " " + std::to_string(row); });
    }
    void scroll_list_to_row(DeviceList list, int32_t row) override
    {
        write([&] { return "scroll " + name(list) + " " + std::to_string(row); });
    }

    void set_background(int id, LiveColour colour) override
    {
        // Indexed by the value of LiveColour: the names must keep the order of the enumerators,
        // and a new colour needs an entry here.
        static const char* const NAMES[] = {"DEFAULT", "BLINK", "ON", "OFF"};
        if (backgrounds.changes(id, colour))
            write([&] { return "background " + std::to_string(id) + " " + NAMES[static_cast<int>(colour)]; });
    }
    void start_blink_timer(int period_ms) override
    {
        write([&] { return "start blink " + std::to_string(period_ms); });
    }
    void stop_blink_timer() override { write([] { return std::string("stop blink"); }); }

    bool panel_visible(int id) const override { return hidden_panels.count(id) == 0; }
    // Twice the id gives a handle that differs from the id itself, so passing one for the other
    // shows.
    uint32_t native_handle(int id) const override { return static_cast<uint32_t>(id) * 2u; }

    bool device_messages_on() const override { return messages_on; }
    void append_log_message(std::string_view value) override
    {
        write([&] { return "log " + std::string(value); });
    }
    void append_output_history(std::string_view value) override
    {
        write([&] { return "history " + std::string(value); });
    }
    void open_live_values_dialog() override { write([] { return std::string("open live values"); }); }
    void open_device_progress_dialog() override { write([] { return std::string("open progress"); }); }
    void refresh_parameter_cell(int32_t parameter) override
    {
        write([&] { return "refresh parameter " + std::to_string(parameter); });
    }

private:
    // One memory per kind of control: a text and a label with the same number do not silence each
    // other.
    LastWritten<std::string> texts;
    LastWritten<std::string> labels;
    LastWritten<std::string> status;
    LastWritten<int32_t> spin;
    LastWritten<LiveColour> backgrounds;

    static const char* on_off(bool on) { return on ? "on" : "off"; }
    static int index(DeviceList list) { return list == DeviceList::A ? 0 : 1; }
    static std::string name(DeviceList list) { return list == DeviceList::A ? "A" : "B"; }
    // Takes a function rather than a finished string, so with record off the write is counted
    // without building its description.
    template <typename Describe>
    void write(Describe describe)
    {
        ++control_writes;
        if (record)
            log.push_back(describe());
    }
    // Leaves control_writes alone, so a tick that repeats a flag can still count as one that wrote
    // nothing.
    void flag(const std::string& entry)
    {
        if (record)
            log.push_back("flag " + entry);
    }
};
