#pragma once

#include <chrono>
#include <mutex>

// The device's time in seconds: real time by default; a test can stop it, advance it step by step
// and let it run again from where it stands, so that motion is exact and tests never sleep.
class SimClock {
public:
    double now() const;
    void stop();
    void advance(double seconds);  // stops the clock first when it runs
    void restart();
    void reset();

private:
    double real_seconds() const;
    mutable std::mutex mutex;
    bool stopped = false;
    double offset = 0;  // running: now = real + offset; stopped: now = offset
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
};
