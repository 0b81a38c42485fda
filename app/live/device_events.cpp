/*
 * Turns one device event code into calls on the window's view, reading from device 0 whatever the
 * event does not carry itself. The dispatcher at the end picks the case, and the helpers above it
 * fill the result fields, the busy state and both device lists. Nothing is stored here: what must
 * outlast an event is kept by the view, the device or LiveWindow. Content events refill the row
 * counts before they select, because select_device_row checks a row against the count the list has
 * at that moment.
 */
#include "app/live/device_events.h"

#include <limits>

#include "app/live/device_signals.h"
#include "ui/text/number_text.h"
#include "device/device_entries.h"

namespace {

constexpr DeviceList DEVICE_LISTS[] = {DeviceList::A, DeviceList::B};

void select_in_both_lists(LiveWindowView& view, int64_t row)
{
    for (DeviceList list : DEVICE_LISTS)
        select_device_row(view, list, row);
}

void show_event_results(LiveWindowView& view, int32_t value)
{
    view.enable_light(ID_EVENT_LIGHT, false);
    view.set_text(ID_EVENT_VALUE_TEXT, format_integer(value));
    double result = 0.0;
    device_e352_iii_to_d(0, 7, value, &result);
    // A first result of 2.5 is shown as 150.
    view.set_text(EVENT_RESULT_TEXT_IDS[0], format_plain_number(result * EVENT_RESULT_FACTOR));
    // Back to zero, so a second read that writes nothing shows 0 and not the first result.
    result = 0.0;
    device_e352_iii_to_d(0, 4, value, &result);
    view.set_text(EVENT_RESULT_TEXT_IDS[1], format_plain_number(result));
}

void show_busy(LiveWindowView& view, const LiveCaptions& captions, int32_t value)
{
    view.clear_blink_button_pressed();
    if (value == 0) {
        view.set_label(ID_BLINK_BUTTON, captions.blink_start);
        view.start_blink_timer(BLINK_PERIOD_MS);
        view.set_device_busy(false);
        return;
    }
    view.stop_blink_timer();
    view.set_label(ID_BLINK_BUTTON, captions.blink_stop);
    // Set after the timer has stopped; a later blink tick would paint over it.
    view.set_background(ID_BLINK_BUTTON, LiveColour::OFF);
    view.set_device_busy(true);
}

// The loaded file's name and the lists' row counts, from the device.
void refill_lists(LiveWindowView& view)
{
    DeviceTextBuffer<260> name;
    device_e076_i_to_s(0, name.data(), name.limit());
    view.set_loaded_file_label(name.text());
    int32_t last_row = 0;
    device_e078_i_to_i(0, &last_row);
    // The device gives the index of the last row, so 41 means 42 rows and -1 means none. The sum
    // is done in 64 bits because INT32_MAX + 1 would overflow, and is then capped at INT32_MAX.
    const int64_t rows = int64_t{last_row} + 1;  // a negative count leaves the lists empty
    const int32_t count = rows < 0 ? 0 : rows > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                                     : static_cast<int32_t>(rows);
    for (DeviceList list : DEVICE_LISTS)
        view.set_list_row_count(list, count);
}

}  // namespace

void on_device_event(LiveWindow& live, LiveWindowView& view, int32_t code, int32_t value, int32_t value2)
{
    if (view.closing())
        return;  // no dialog over a closing window, no device call after it closed the device
    switch (code) {
    case EVENT_LIGHT_ON:
        view.enable_light(ID_EVENT_LIGHT, true);
        break;
    case EVENT_RESULTS:
        show_event_results(view, value);
        break;
    case CLEAR_OUTPUT_LINE:
        view.set_status_text(OUTPUT_LINE_FIELD, "");
        break;
    case OPEN_LIVE_VALUES:
        view.open_live_values_dialog();
        break;
    case BUSY_CHANGED:
        show_busy(view, live.live_captions(), value);
        break;
    case ROW_SELECTED:
        select_in_both_lists(view, value);
        // Rows count from 0 in the device and from 1 in the field: row 0 shows as 1.
        view.set_text(ID_CURRENT_LINE_TEXT, format_integer(int64_t{value} + 1));
        break;
    case FIRST_ROWS:
        for (DeviceList list : DEVICE_LISTS)
            if (view.list_row_count(list) > 0)
                select_device_row(view, list, 0);
        break;
    case SIGNAL_CHANGED:
        on_device_signal(view, live.live_captions(), value, value2);
        break;
    case CONTENT_LOADED_WITH_PROGRESS:
        refill_lists(view);
        // With an empty list row 0 is out of range, which clears the selection.
        select_in_both_lists(view, 0);
        device_e126_id(0, 0.0);
        view.open_device_progress_dialog();
        break;
    case OUTPUT_LINES_QUEUED:
        live.show_device_output_lines(view);
        break;
    case PARAMETER_CHANGED:
        view.refresh_parameter_cell(value);
        break;
    case CONTENT_LOADED: {
        refill_lists(view);
        int32_t rows = 0;
        device_e079_i_to_i(0, &rows);
        // 12 rows select row 11; with none the selection is left as it is.
        if (rows > 0)
            select_in_both_lists(view, int64_t{rows} - 1);
        break;
    }
    default:
        break;  // codes the window does not handle
    }
}
