#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "app/device_callback.h"
#include "app/device_event.h"
#include "app/main_frame/main_frame.h"
#include "tests/support/wx_test_support.h"

namespace {

struct Received {
    int32_t source, code, value, value2;
};

// Collects every DeviceEvent that reaches a handler, in arrival order.
void collect(wxEvtHandler& handler, std::vector<Received>& received)
{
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
    ASSERT_TRUE(wait_for([&] { return received.size() == THREADS * EVENTS; }));
    std::vector<int32_t> next(THREADS, 0);
    for (const Received& event : received) {
        ASSERT_GE(event.source, 0);
        ASSERT_LT(event.source, THREADS);
        EXPECT_EQ(event.code, 1018);
        EXPECT_EQ(event.value, next[event.source]) << "thread " << event.source;
        EXPECT_EQ(event.value2, -event.value);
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
            on_device_callback(7, 1009, n, 0);
    });
    device.join();
    ASSERT_TRUE(wait_for([&] { return received.size() == 100; }));
    EXPECT_EQ(received.front().source, 7);
    EXPECT_EQ(received.back().value, 99);

    frame.reset();
    EXPECT_EQ(main_frame_instance, nullptr);
    EXPECT_EQ(on_device_callback(7, 1009, 0, 0), 0);  // after the frame: dropped
}
