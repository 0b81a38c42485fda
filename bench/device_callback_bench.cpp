// Device thread to GUI: events sent at 50,000 a second from a device-side thread through the
// callback's posting step, received by the GUI thread's event loop. Reports lost and out-of-order
// events and the latency from the send to the handler (goal: none lost, median below 16.7 ms).
// Needs a display (run it under xvfb-run).
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/device_callback.h"
#include "app/device_event.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int EVENTS = 50000;
constexpr int EVENTS_PER_SECOND = 50000;
constexpr int BATCH = 100;  // the sender keeps its rate in batches of this many events

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start wx: is there a display?\n");
        return 2;
    }
    std::vector<Clock::time_point> sent(EVENTS);
    std::vector<double> latency_ms;
    latency_ms.reserve(EVENTS);
    int out_of_order = 0;
    int32_t expected = 0;

    wxEvtHandler target;
    wxEventLoop loop;
    target.Bind(DEVICE_EVENT_TYPE, [&](DeviceEvent& event) {
        latency_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent[event.value]).count());
        if (event.value != expected)
            ++out_of_order;
        expected = event.value + 1;
        if (static_cast<int>(latency_ms.size()) == EVENTS)
            loop.Exit();
    });
    // The loop also ends after a generous time, so a lost event shows as a count, not a hang.
    wxTimer deadline;
    deadline.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    deadline.StartOnce(10000);

    std::thread device([&] {
        const Clock::time_point start = Clock::now();
        for (int n = 0; n < EVENTS; ++n) {
            if (n % BATCH == 0)
                std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * n / EVENTS_PER_SECOND));
            sent[n] = Clock::now();
            post_device_event(target, 0, 1018, n, 0);
        }
    });
    loop.Run();
    device.join();

    std::vector<double> sorted = latency_ms;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double fraction) {
        return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(fraction * (sorted.size() - 1))];
    };
    std::printf("events sent %d, received %zu, lost %zu, out of order %d\n", EVENTS, latency_ms.size(),
                EVENTS - latency_ms.size(), out_of_order);
    std::printf("latency ms: median %.3f, p99 %.3f, max %.3f (goal: median below 16.7)\n", at(0.5), at(0.99),
                at(1.0));
    wxEntryCleanup();
    return latency_ms.size() == static_cast<std::size_t>(EVENTS) && out_of_order == 0 ? 0 : 1;
}
