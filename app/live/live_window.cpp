/*
 * Does the work of the poll and blink timers: reads state, messages, current row, positions and
 * counters from device 0 and writes them to the view. A poll tick reads the units once, so its
 * positions and path length are converted alike. Between ticks the object keeps the last state
 * code, row and count, which decide what a failed read falls back on and what is written again.
 * State text and messages share one buffer, so each text is used before the next read. Output
 * lines are drained on a device event, and on later ticks while a drain has stopped at its bound.
 */
#include "app/live/live_window.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "ui/text/number_text.h"
#include "device/device_entries.h"

namespace {

constexpr DeviceList DEVICE_LISTS[] = {DeviceList::A, DeviceList::B};
constexpr int AXIS_COUNT = 4;
constexpr int32_t DEVICE_VALUE_COUNT = 15;

bool is_whole_int32(double value)
{
    // The range is tested before the caller casts to int32_t, and NaN fails the comparisons. 3.0
    // passes; 3.5 and 3e9 do not and are written as plain numbers.
    return value >= INT32_MIN && value <= INT32_MAX && value == std::trunc(value);
}

// A number the device reports, as the status bar shows it.
void append_readout(std::string& text, double value, const std::string& not_a_number)
{
    if (std::isfinite(value))
        append_plain_number(text, value);
    else
        text += not_a_number;
}

}  // namespace

void select_device_row(LiveWindowView& view, DeviceList list, int64_t row)
{
    // In a list of 5 rows, row 4 is selected and row 5 becomes -1.
    const bool in_list = row >= 0 && row < view.list_row_count(list);
    view.select_list_row(list, in_list ? static_cast<int32_t>(row) : -1);
}

void LiveWindow::poll_tick(LiveWindowView& view)
{
    show_state_texts(view);
    for (int panel : VIEW_PANEL_IDS)
        if (view.panel_visible(panel))
            device_e383_ih(0, view.native_handle(panel));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // gives the device time to draw
    drain_messages(view);
    follow_device_row(view);
    const DeviceUnits units = DeviceUnits::read();
    show_positions(view, units);
    show_status_fields(view, units);
    // A backlog goes on by one bounded drain per tick, without waiting for another event.
    if (output_lines_pending)
        show_device_output_lines(view);
}

void LiveWindow::show_state_texts(LiveWindowView& view)
{
    // A failed read keeps the last code: 0 would open the paths of an idle device.
    int32_t code = last_state_code;
    if (device_get_state_code(0, &code) == DEVICE_OK)
        last_state_code = code;
    // Taken from the kept code again, so whatever a failed read left in the variable is dropped,
    // and the view and the text lookup use the same code.
    code = last_state_code;
    view.set_device_state_code(code);
    device_get_state_text(0, code, message_buffer.data(), message_buffer.limit());
    view.set_text(ID_STATE_TEXT, message_buffer.text());
    view.set_text(ID_VALUES_TEXT, build_device_values_text());
}

const std::string& LiveWindow::build_device_values_text()
{
    values_text.clear();
    for (int32_t index = 0; index < DEVICE_VALUE_COUNT; ++index) {
        double value = 0.0;
        device_e090_ii_to_d(0, index, &value);
        if (value == 0.0)
            continue;
        if (is_whole_int32(value))
            append_integer(values_text, static_cast<int32_t>(value));
        else
            append_plain_number(values_text, value);
        values_text += ' ';
    }
    return values_text;
}

void LiveWindow::drain_messages(LiveWindowView& view)
{
    if (!view.device_messages_on())
        return;  // the messages stay queued in the device
    drain_device_texts(
        device_read_message, message_buffer, [&view](std::string_view message) { view.append_log_message(message); },
        drain_time);
}

void LiveWindow::follow_device_row(LiveWindowView& view)
{
    int32_t has_row = 0;
    device_e109_i_to_i(0, &has_row);
    int32_t row = 0;
    if (has_row != 0)
        device_e079_i_to_i(0, &row);
    // Only a change of row moves the lists, so they stay where the operator scrolled them while
    // the device remains on one row. Without a current row the device counts as being on row 0.
    if (row != last_device_row)
        show_device_row(view, row);
}

void LiveWindow::show_device_row(LiveWindowView& view, int32_t row)
{
    // Leaves last_device_row alone, so the sequence 7, -1, 7 writes row 7 once.
    if (row < 0)
        return;  // -1 (or below): no current row
    last_device_row = row;
    view.set_text(ID_CURRENT_LINE_TEXT, format_integer(int64_t{row} + 1));
    for (DeviceList list : DEVICE_LISTS) {
        // Unsigned as the list computes it: a list that shows no rows never scrolls.
        const uint32_t half = (static_cast<uint32_t>(view.list_visible_rows(list)) - 1u) / 2u;
        // With 21 visible rows half is 10: row 30 scrolls to 20, row 10 does not scroll. With 0
        // visible rows the subtraction wraps and half becomes 2147483647, which no row exceeds.
        if (static_cast<uint32_t>(row) > half)
            view.scroll_list_to_row(list, row - static_cast<int32_t>(half));  // current row in the middle
        select_device_row(view, list, row);
    }
}

void LiveWindow::show_positions(LiveWindowView& view, const DeviceUnits& units)
{
    // C wins when both lights are on; with neither, the plain position is read.
    const bool from_c = view.light_enabled(ID_POSITION_LIGHT_C);
    const bool from_b = !from_c && view.light_enabled(ID_POSITION_LIGHT_B);
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        double value = 0.0;
        DeviceStatus status;
        if (from_c)
            status = device_get_position_c(0, axis, &value);
        else if (from_b)
            status = device_get_position_b(0, axis, &value);
        else
            status = device_get_position(0, axis, &value);
        if (axis == AXIS_COUNT - 1) {
            if (status != DEVICE_OK)
                value = 0.0;  // the last axis is never converted
        } else if (!from_b) {
            // Positions of kind B are shown in the device's own numbers, without conversion.
            value = units.convert(value);
        }
        const std::string text = std::isfinite(value) ? format_axis_position_text(value) : captions.not_a_number;
        for (const auto& entries : POSITION_ENTRY_IDS)
            view.set_label(entries[axis], text);
    }
}

void LiveWindow::show_status_fields(LiveWindowView& view, const DeviceUnits& units)
{
    // The length over all four axes: 3, 4, 0 and 0 give 5, and the conversion is applied once, to
    // the root.
    double sum = 0.0;
    for (int32_t index = 0; index < AXIS_COUNT; ++index) {
        double value = 0.0;
        device_e021_ii_to_d(0, index, &value);
        sum += value * value;
    }
    status_scratch = captions.path_prefix;
    append_readout(status_scratch, units.convert(std::sqrt(sum)), captions.not_a_number);
    view.set_status_text(PATH_FIELD, status_scratch);

    double second = 0.0;
    device_e333_i_to_d(0, &second);
    status_scratch = captions.second_prefix;
    append_readout(status_scratch, second, captions.not_a_number);
    view.set_status_text(SECOND_FIELD, status_scratch);

    int32_t count = 0;
    device_e351_i_to_i(0, &count);
    // The empty optional differs from every count, so the first tick writes even a 0. Since an
    // unchanged count is not written, a value that an event put into this field stays until the
    // count changes.
    if (last_device_count != count) {
        view.set_text(ID_EVENT_VALUE_TEXT, format_integer(count));
        last_device_count = count;
    }

    int32_t selector = 0;
    device_e319_i_to_i(0, &selector);
    view.set_spin_value(selector);
}

void LiveWindow::blink_tick(LiveWindowView& view)
{
    if (view.closing())
        return;
    // The phase starts false, so the first tick paints the default colour and the second the blink
    // colour. It is not reset when the timer stops; a restart goes on from where it was.
    view.set_background(ID_BLINK_BUTTON, blink_phase ? LiveColour::BLINK : LiveColour::DEFAULT);
    blink_phase = !blink_phase;
}

void LiveWindow::show_device_output_lines(LiveWindowView& view)
{
    output_buffer.clear();
    // Tells a drain without lines from one that ended in an empty line. The first leaves the field
    // alone, so a cleared field does not get its old line back; the second empties the field,
    // though an empty line is not added to the history.
    bool read_one = false;
    output_lines_pending = drain_device_texts(
        device_read_output_line, output_buffer,
        [this, &view, &read_one](std::string_view line) {
            read_one = true;
            last_output_line.assign(line);  // the buffer's capacity stays: no allocation per line
            if (!line.empty())
                view.append_output_history(line);
        },
        drain_time);
    // The field shows the last line of the drain, written once: a field written per line
    // repaints for every one of a flood.
    if (read_one)
        view.set_status_text(OUTPUT_LINE_FIELD, last_output_line);
}
