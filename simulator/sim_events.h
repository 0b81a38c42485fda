#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "device/device_status.h"

struct SimEvent {
    int32_t source;
    int32_t code;
    int32_t value;
    int32_t value2;
};

// The device's own thread, which delivers events to the registered callback. The callback is
// never called while a lock of the device is held, and not at all once stop() has returned.
class SimEventThread {
public:
    ~SimEventThread();
    void start();
    void stop();  // joins the thread; queued events are dropped
    // Registers (or, with null, removes) the callback; returns when no call of the old one runs.
    void set_callback(DeviceEventCallback callback);
    void post(const SimEvent& event, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Calls the callback on the caller's thread.
    void fire_now(const SimEvent& event);  // only while the thread runs
    // True once every queued event was delivered and no callback runs; false on timeout.
    bool wait_idle(std::chrono::milliseconds timeout);

private:
    struct Queued {
        std::chrono::steady_clock::time_point due;
        SimEvent event;
    };
    void run();
    void deliver(std::unique_lock<std::mutex>& lock, DeviceEventCallback callback, const SimEvent& event);
    void wait_for_callers(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Queued> queue;  // ordered by due time
    DeviceEventCallback callback = nullptr;
    int in_flight = 0;
    bool running = false;
    std::thread thread;
};
