/*
 * Keeps events in a queue by due time and hands them to one callback from a worker thread. post()
 * inserts an event, run() sleeps until the front one is due, and deliver() makes the call, for
 * fire_now() as well. One mutex guards the queue, the callback and the flags, and one condition
 * variable wakes both the worker and whoever waits for calls to finish. Events are accepted only
 * between start() and stop().
 */
#include "simulator/sim_events.h"

#include <algorithm>

SimEventThread::~SimEventThread()
{
    stop();
}

void SimEventThread::start()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (running)
        return;
    // Must be true before the lock is released, since run() ends as soon as it sees false.
    running = true;
    thread = std::thread(&SimEventThread::run, this);
}

void SimEventThread::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        running = false;
        queue.clear();
    }
    changed.notify_all();
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
    std::unique_lock<std::mutex> lock(mutex);
    wait_for_callers(lock);  // a fire_now on another thread may still run
}

void SimEventThread::set_callback(DeviceEventCallback new_callback)
{
    std::unique_lock<std::mutex> lock(mutex);
    callback = new_callback;
    // On the worker itself the wait would never end: in_flight still counts the callback that is
    // making this call.
    if (thread.get_id() != std::this_thread::get_id())
        wait_for_callers(lock);
}

void SimEventThread::wait_for_callers(std::unique_lock<std::mutex>& lock)
{
    changed.wait(lock, [this] { return in_flight == 0; });
}

void SimEventThread::post(const SimEvent& event, std::chrono::milliseconds delay)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!running)
            return;  // a closed device reports nothing
        const Queued queued{std::chrono::steady_clock::now() + delay, event};
        // upper_bound places the event behind those with the same due time, so equal ones keep
        // their posting order: a new 20 in 10, 20, 30 goes before 30.
        const auto place = std::upper_bound(queue.begin(), queue.end(), queued.due,
                                            [](auto due, const Queued& other) { return due < other.due; });
        queue.insert(place, queued);
    }
    changed.notify_all();
}

void SimEventThread::fire_now(const SimEvent& event)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (callback && running)
        deliver(lock, callback, event);
}

// Called with the lock held; releases it around the call.
void SimEventThread::deliver(std::unique_lock<std::mutex>& lock, DeviceEventCallback target, const SimEvent& event)
{
    // Counted before the lock is released, so that a waiter cannot see zero while the call is
    // about to start.
    ++in_flight;
    lock.unlock();
    target(event.source, event.code, event.value, event.value2);
    lock.lock();
    --in_flight;
    changed.notify_all();
}

bool SimEventThread::wait_idle(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return queue.empty() && in_flight == 0; });
}

void SimEventThread::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (running) {
        if (queue.empty()) {
            changed.wait(lock);
            continue;
        }
        const auto due = queue.front().due;
        if (std::chrono::steady_clock::now() < due) {
            // A post() may wake this early with a nearer event, so the loop looks at the front
            // again.
            changed.wait_until(lock, due);
            continue;
        }
        // Copied and removed first, because deliver() releases the lock and the queue may change
        // meanwhile.
        const SimEvent event = queue.front().event;
        queue.pop_front();
        if (callback)
            deliver(lock, callback, event);
        else
            changed.notify_all();  // wait_idle may be waiting for the queue to empty
    }
}
