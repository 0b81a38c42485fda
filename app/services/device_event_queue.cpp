/*
 * Keeps events in a deque whose slots have consecutive sequence numbers, so a slot's index is its
 * number minus first_sequence. push marks a superseded slot as dropped instead of erasing it,
 * which would shift the others; take skips such slots and compact sweeps them out.
 */
#include "app/services/device_event_queue.h"

#include "app/live/device_events.h"

namespace {

// Codes whose first value names what the event sets: only events of one key are merged.
bool keyed_by_value(int32_t code)
{
    return code == SIGNAL_CHANGED || code == PARAMETER_CHANGED;
}

}  // namespace

bool device_event_mergeable(int32_t code)
{
    switch (code) {
    case EVENT_LIGHT_ON:
    case EVENT_RESULTS:
    case CLEAR_OUTPUT_LINE:
    case BUSY_CHANGED:
    case ROW_SELECTED:
    case FIRST_ROWS:
    case SIGNAL_CHANGED:
    case OUTPUT_LINES_QUEUED:
    case PARAMETER_CHANGED:
    case CONTENT_LOADED:
        return true;
    default:
        return false;  // windows to open, and codes the window does not know
    }
}

DeviceEventQueue::Key DeviceEventQueue::key_of(const QueuedDeviceEvent& event)
{
    // Two BUSY_CHANGED events of one source share a key whatever their values, while
    // SIGNAL_CHANGED for 3 and for 4 stay apart.
    return {event.code, event.source, keyed_by_value(event.code) ? event.value : 0};
}

bool DeviceEventQueue::push(const QueuedDeviceEvent& event)
{
    const bool was_empty = pending == 0;
    const bool mergeable = device_event_mergeable(event.code);
    const auto found = mergeable ? latest.find(key_of(event)) : latest.end();
    // A merge passes even at the bound, because it replaces a pending event and leaves the count
    // unchanged.
    if (found == latest.end() && pending >= MAX_PENDING) {
        ++overflow;
        return was_empty;
    }
    if (found != latest.end()) {
        // With first_sequence 10 and a stored number of 12, this marks slots[2].
        slots[found->second - first_sequence].dropped = true;  // map entries only name pending slots
        --pending;
    }
    const uint64_t sequence = first_sequence + slots.size();
    if (found != latest.end())
        found->second = sequence;
    else if (mergeable)
        latest.emplace(key_of(event), sequence);
    slots.push_back({event, false});
    ++pending;
    if (slots.size() > COMPACT_FROM && slots.size() > 2 * pending)
        compact();
    return was_empty;
}

void DeviceEventQueue::compact()
{
    std::deque<Slot> kept;
    for (const Slot& slot : slots) {
        if (slot.dropped)
            continue;
        // Sweeping changes the indexes, so the map is renumbered: the third kept slot becomes
        // first_sequence + 2.
        if (device_event_mergeable(slot.event.code))
            latest[key_of(slot.event)] = first_sequence + kept.size();
        kept.push_back(slot);
    }
    slots.swap(kept);
}

bool DeviceEventQueue::take(QueuedDeviceEvent& event)
{
    while (!slots.empty()) {
        const Slot slot = slots.front();
        slots.pop_front();
        const uint64_t sequence = first_sequence++;
        if (slot.dropped)
            continue;
        --pending;
        if (device_event_mergeable(slot.event.code)) {
            // The entry must go with its slot, or a later push would compute an index before the
            // front.
            const auto found = latest.find(key_of(slot.event));
            if (found != latest.end() && found->second == sequence)
                latest.erase(found);
        }
        event = slot.event;
        return true;
    }
    return false;
}

std::size_t DeviceEventQueue::take_overflow_count()
{
    const std::size_t count = overflow;
    overflow = 0;
    return count;
}
