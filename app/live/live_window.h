#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/live/device_text_buffer.h"
#include "app/live/live_texts.h"
#include "app/live/live_window_view.h"
#include "app/live/unit_conversion.h"

constexpr int BLINK_PERIOD_MS = 500;
// The device reports the first event result per second; it is shown per minute.
constexpr double EVENT_RESULT_FACTOR = 60.0;

// What the main window remembers between poll ticks, and the logic of its timers and device
// events. All on the GUI thread; every device call goes to device 0 through the forwarding functions.
class LiveWindow {
public:
    explicit LiveWindow(LiveCaptions captions = {}) : captions(std::move(captions)) {}

    const LiveCaptions& live_captions() const { return captions; }

    // One poll tick: state texts, panels, messages, current row, positions, status fields, counters,
    // and the rest of an output-line drain that stopped at its bound.
    void poll_tick(LiveWindowView& view);
    // One blink tick: the blink button's background alternates between default and blink colour;
    // nothing once the window is closing.
    void blink_tick(LiveWindowView& view);
    // Drains the device's output lines into status field 1 and output_history.
    void show_device_output_lines(LiveWindowView& view);
    // The up to fifteen non-zero device values, each followed by a space.
    const std::string& build_device_values_text();
    // Row (from 0) as the current row: the line field and both device lists, as the poll shows it.
    void show_device_row(LiveWindowView& view, int32_t row);

    // How long one drain of messages or output lines may take (tests that count reads lift it).
    std::chrono::steady_clock::duration drain_time = MAX_DRAIN_TIME;

private:
    void show_state_texts(LiveWindowView& view);
    void drain_messages(LiveWindowView& view);
    void follow_device_row(LiveWindowView& view);
    void show_positions(LiveWindowView& view, const DeviceUnits& units);
    void show_status_fields(LiveWindowView& view, const DeviceUnits& units);

    LiveCaptions captions;
    DeviceTextBuffer<2047> message_buffer;  // state text and messages
    DeviceTextBuffer<2048> output_buffer;   // output lines
    std::string values_text;
    std::string status_scratch;
    std::string last_output_line;  // of the last output drain
    int32_t last_device_row = 0;
    int32_t last_state_code = 0;  // kept when a read fails
    std::optional<int32_t> last_device_count;  // empty: the first tick writes the field
    bool blink_phase = false;
    bool output_lines_pending = false;  // the last output drain stopped at its bound
};

// Selects row in list; a row that is not one of the list's rows (-1 among them) clears the selection.
void select_device_row(LiveWindowView& view, DeviceList list, int64_t row);
