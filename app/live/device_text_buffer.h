#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "device/device_status.h"

// A fixed buffer for device texts read with a limit of Limit bytes, with one byte more so that the
// text always ends within the buffer, whatever the device wrote.
template <int32_t Limit>
class DeviceTextBuffer {
public:
    char* data() { return bytes.data(); }
    int32_t limit() const { return Limit; }
    void clear() { bytes.fill('\0'); }
    // The text the last read left, cut at its terminator or at the limit.
    std::string_view text()
    {
        bytes[Limit] = '\0';
        return std::string_view(bytes.data(), strnlen(bytes.data(), Limit));
    }

private:
    std::array<char, Limit + 1> bytes{};
};

// A generous bound of texts per drain: a device that keeps answering "another text follows" must
// not hold the GUI thread; what is left stays queued in the device for the next drain.
constexpr int MAX_TEXTS_PER_DRAIN = 1000;

// And a bound in time, as the device events have: a flood of slow texts leaves the window answering.
constexpr std::chrono::milliseconds MAX_DRAIN_TIME(20);

using DeviceTextRead = DeviceStatus (*)(int32_t device, char* text, int32_t text_size);

// Reads texts of device 0 while the device answers DEVICE_OK, at most MAX_TEXTS_PER_DRAIN and for
// at most budget, and hands each to sink. Returns true when it stopped at a bound (more may follow).
template <int32_t Limit, typename Sink>
bool drain_device_texts(DeviceTextRead read, DeviceTextBuffer<Limit>& buffer, Sink&& sink,
                        std::chrono::steady_clock::duration budget = MAX_DRAIN_TIME)
{
    const auto started = std::chrono::steady_clock::now();
    for (int count = 0; count < MAX_TEXTS_PER_DRAIN; ++count) {
        if (read(0, buffer.data(), buffer.limit()) != DEVICE_OK)
            return false;
        sink(buffer.text());
        if (std::chrono::steady_clock::now() - started >= budget)
            return true;
    }
    return true;
}
