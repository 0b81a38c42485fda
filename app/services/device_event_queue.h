#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <tuple>

// One device callback's values.
struct QueuedDeviceEvent {
    int32_t source, code, value, value2;
};

// The device's events between its thread and the GUI thread, in the order of the calls. A device
// can report faster than the window can show: an event that only sets a state (a light, a text, a
// selected row, a signal's state) makes a pending one of the same kind and source superfluous, so
// the earlier one is dropped and the later one keeps its own place; an event whose every
// occurrence matters (a window to open) is never merged. Not locked itself: the callback and the
// GUI thread use it under device_callback_mutex.
class DeviceEventQueue {
public:
    // A generous bound for a flood of events that cannot be merged; past it they are counted.
    static constexpr std::size_t MAX_PENDING = 1000000;

    // Adds the event; true when the queue was empty (the GUI thread then needs a wake-up).
    bool push(const QueuedDeviceEvent& event);
    // Takes the oldest pending event; false when there is none.
    bool take(QueuedDeviceEvent& event);
    bool empty() const { return pending == 0; }
    std::size_t size() const { return pending; }
    // Events left out because the bound was reached, since the last call.
    std::size_t take_overflow_count();

private:
    using Key = std::tuple<int32_t, int32_t, int32_t>;  // code, source, and the key of keyed codes
    // Dropped slots are swept out once they are most of the queue, so merged floods stay small.
    static constexpr std::size_t COMPACT_FROM = 4096;
    static Key key_of(const QueuedDeviceEvent& event);
    void compact();
    struct Slot {
        QueuedDeviceEvent event;
        bool dropped;
    };
    std::deque<Slot> slots;             // the oldest first, dropped ones included
    uint64_t first_sequence = 0;        // the sequence number of slots.front()
    std::map<Key, uint64_t> latest;     // the pending mergeable event of each key
    std::size_t pending = 0;            // slots not dropped
    std::size_t overflow = 0;
};

// Whether a later event of the same code and source (and, for signals and parameters, the same
// key) makes a pending one superfluous.
bool device_event_mergeable(int32_t code);
