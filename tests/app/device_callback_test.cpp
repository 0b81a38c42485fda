/*
 * Follows device events from foreign threads to a wxWidgets handler, then tests DeviceEventQueue
 * on its own. The first two tests send from worker threads, join them, and use wait_for until the
 * handler bound by collect has stored what must arrive. The received vector has no lock, so this
 * relies on the handlers running on the test's own thread. The queue tests use one thread and
 * compare what is pushed with what take hands out: events that set a state replace their older
 * equal, the others keep their places.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "app/main_frame/device_callback.h"
#include "app/main_frame/main_frame.h"
#include "app/services/device_event.h"
#include "app/services/device_event_queue.h"
#include "tests/support/wx_test_support.h"

namespace {

struct Received {
    int32_t source, code, value, value2;
};

// Collects every DeviceEvent that reaches a handler, in arrival order.
void collect(wxEvtHandler& handler, std::vector<Received>& received)
{
    // The lambda keeps a reference, so received must outlive the last event delivered to this
    // handler.
    handler.Bind(DEVICE_EVENT_TYPE, [&received](DeviceEvent& event) {
        received.push_back({event.source, event.code, event.value, event.value2});
    });
}

}  // namespace

TEST(DeviceCallback, EventsFromManyThreadsAllArriveInTheirOrder)
{
    wxEvtHandler target;
    std::vector<Received> received;
    collect(target, received);
    constexpr int THREADS = 4;
    constexpr int EVENTS = 5000;
    std::vector<std::thread> senders;
    for (int thread = 0; thread < THREADS; ++thread)
        senders.emplace_back([&target, thread] {
            for (int n = 0; n < EVENTS; ++n)
                post_device_event(target, thread, 1018, n, -n);
        });
    for (std::thread& sender : senders)
        sender.join();
    // Every event of a thread has a new value, and the queue cases below show 1018 merging only on
    // an equal value, so merging cannot lower the count of 4 * 5000 = 20000.
    ASSERT_TRUE(wait_for([&] { return received.size() == THREADS * EVENTS; }));
    // next[t] is the value expected next from thread t. Threads may interleave freely, so only the
    // order within one source is checked.
    std::vector<int32_t> next(THREADS, 0);
    for (const Received& event : received) {
        // The source indexes next below, so a value out of range must end the test here rather
        // than only be reported.
        ASSERT_GE(event.source, 0);
        ASSERT_LT(event.source, THREADS);
        EXPECT_EQ(event.code, 1018);
        EXPECT_EQ(event.value, next[event.source]) << "thread " << event.source;
        EXPECT_EQ(event.value2, -event.value);
        // Continues from the value that came, so one gap is reported once: if 7 is lost, 8 fails
        // against 7, and 9 then matches again.
        next[event.source] = event.value + 1;
    }
}

TEST(DeviceCallback, GoesToTheFrameWhileOneExistsAndIsDroppedOtherwise)
{
    EXPECT_EQ(on_device_callback(1, 1009, 2, 3), 0);  // no frame: nothing to post to

    std::vector<Received> received;
    auto frame = std::make_unique<MainFrame>();
    collect(*frame, received);
    std::thread device([] {
        for (int n = 0; n < 100; ++n)
            on_device_callback(7, 1007, n, 0);  // a window to open: every one arrives
    });
    device.join();
    ASSERT_TRUE(wait_for([&] { return received.size() == 100; }));
    EXPECT_EQ(received.front().source, 7);
    EXPECT_EQ(received.back().value, 99);

    // A selected row only sets a state: a flood arrives merged, the last row last.
    received.clear();
    std::thread rows([] {
        for (int n = 0; n < 20000; ++n)
            on_device_callback(7, 1009, n, 0);
    });
    rows.join();
    // Waits for the last value and not for a count, because how many rows are merged depends on
    // timing.
    ASSERT_TRUE(wait_for([&] { return !received.empty() && received.back().value == 19999; }));
    EXPECT_LE(received.size(), 20000u);
    // Strictly rising values show that merging drops older rows without repeating or reordering
    // any.
    for (std::size_t k = 1; k < received.size(); ++k)
        EXPECT_LT(received[k - 1].value, received[k].value);

    // Deletes the frame at once, where Destroy could put it off until idle time, so the next line
    // can already expect the null pointer.
    frame.reset();
    EXPECT_EQ(main_frame_instance, nullptr);
    EXPECT_EQ(on_device_callback(7, 1009, 0, 0), 0);  // after the frame: dropped
}

// Found by argument-dependent look-up: the event type is in the global namespace.
bool operator==(const QueuedDeviceEvent& a, const QueuedDeviceEvent& b)
{
    return a.source == b.source && a.code == b.code && a.value == b.value && a.value2 == b.value2;
}

// GoogleTest finds this overload and prints the four fields when a comparison fails, instead of
// raw bytes.
void PrintTo(const QueuedDeviceEvent& e, std::ostream* os)
{
    *os << "{" << e.source << "," << e.code << "," << e.value << "," << e.value2 << "}";
}

namespace {

// One run of the queue: in is pushed in order, out is what take must return until the queue is
// empty.
struct QueueCase {
    const char* name;
    std::vector<QueuedDeviceEvent> in;
    std::vector<QueuedDeviceEvent> out;
};

// For 1018 the value is part of the key and value2 is the state: 1/1, 2/1, 1/0 come out as 2/1,
// 1/0, because the third replaces the first and goes to the end.
const QueueCase QUEUE_CASES[] = {
    {"windows to open are never merged", {{0, 1007, 0, 0}, {0, 1007, 0, 0}, {0, 1025, 0, 0}},
     {{0, 1007, 0, 0}, {0, 1007, 0, 0}, {0, 1025, 0, 0}}},
    {"a later state drops the earlier, which keeps no place", {{0, 1001, 1, 0}, {0, 1000, 0, 0}, {0, 1001, 2, 0}},
     {{0, 1000, 0, 0}, {0, 1001, 2, 0}}},
    {"signals merge per key", {{0, 1018, 1, 1}, {0, 1018, 2, 1}, {0, 1018, 1, 0}}, {{0, 1018, 2, 1}, {0, 1018, 1, 0}}},
    {"parameters merge per number", {{0, 1028, 7001, 0}, {0, 1028, 7021, 0}, {0, 1028, 7001, 0}},
     {{0, 1028, 7021, 0}, {0, 1028, 7001, 0}}},
    {"sources are not merged", {{0, 1009, 1, 0}, {1, 1009, 2, 0}}, {{0, 1009, 1, 0}, {1, 1009, 2, 0}}},
    {"unknown codes are kept", {{0, 4242, 1, 0}, {0, 4242, 2, 0}}, {{0, 4242, 1, 0}, {0, 4242, 2, 0}}},
};

}  // namespace

TEST(DeviceEventQueue, MergesOnlyWhatSetsAStateAndKeepsTheOrder)
{
    for (const QueueCase& c : QUEUE_CASES) {
        SCOPED_TRACE(c.name);
        DeviceEventQueue queue;
        bool first = true;
        for (const QueuedDeviceEvent& event : c.in) {
            EXPECT_EQ(queue.push(event), first);  // only the first push needs a wake-up
            first = false;
        }
        std::vector<QueuedDeviceEvent> out;
        QueuedDeviceEvent event{};
        while (queue.take(event))
            out.push_back(event);
        EXPECT_EQ(out, c.out);
        EXPECT_TRUE(queue.empty());
        EXPECT_TRUE(queue.push({0, 1009, 5, 0}));  // empty again: the next push wakes
    }
}

TEST(DeviceEventQueue, AFloodStaysSmallAndNothingTakenIsMergedAgain)
{
    DeviceEventQueue queue;
    for (int n = 0; n < 1000000; ++n)
        queue.push({0, 1001, n, 0});
    EXPECT_EQ(queue.size(), 1u);
    QueuedDeviceEvent event{};
    ASSERT_TRUE(queue.take(event));
    EXPECT_EQ(event.value, 999999);
    queue.push({0, 1001, 1, 0});  // the taken one is gone: this one stands alone
    ASSERT_TRUE(queue.take(event));
    EXPECT_EQ(event.value, 1);

    // Code 1007 never merges, so each push needs its own place; the five beyond the limit are
    // counted instead of making the queue longer.
    for (std::size_t n = 0; n < DeviceEventQueue::MAX_PENDING + 5; ++n)
        queue.push({0, 1007, 0, 0});
    EXPECT_EQ(queue.size(), DeviceEventQueue::MAX_PENDING);
    EXPECT_EQ(queue.take_overflow_count(), 5u);
    // Reading the overflow count also resets it, so each loss is reported once.
    EXPECT_EQ(queue.take_overflow_count(), 0u);
}
