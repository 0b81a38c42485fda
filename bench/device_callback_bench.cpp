// Device thread to GUI: events sent at 50,000 a second from a device-side thread through the
// callback's posting step, received by the GUI thread's event loop. Reports lost and out-of-order
// events and the latency from the send to the handler (goal: none lost, median below 16.7 ms).
// Then a flood through the real callback into the main window on the simulated device, with the
// window's own handlers of the busiest codes: 50,000 events a second for 10 s. Reports the longest
// time the event loop did not answer (goal: under 100 ms throughout), the growth of the resident
// memory (goal: bounded) and whether the last state shown is the last one sent (nothing lost).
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

#include "app/main_frame/device_callback.h"
#include "app/main_frame/main_frame.h"
#include "app/services/device_event.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"

#include <wx/textctrl.h>

#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int EVENTS = 50000;
constexpr int EVENTS_PER_SECOND = 50000;
constexpr int BATCH = 100;  // the sender keeps its rate in batches of this many events

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

long resident_kib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The flood into the main window; true when every goal is met.
bool flood_main_window()
{
    constexpr int FLOOD_SECONDS = 10;
    constexpr int FLOOD_EVENTS = FLOOD_SECONDS * EVENTS_PER_SECOND;
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    MainFrame* frame = start_main_frame();
    frame->Show();
    wxEventLoop loop;
    wxTimer settle;
    settle.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { if (loop.IsRunning()) loop.Exit(); });
    settle.StartOnce(500);
    loop.Run();
    const long rss_before = resident_kib();

    // The loop answers when this 10 ms timer ticks: the longest gap is how long it did not.
    Clock::time_point last_tick = Clock::now();
    double longest_gap_ms = 0;
    std::atomic<bool> sending{true};
    wxTimer ticker;
    ticker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const Clock::time_point now = Clock::now();
        longest_gap_ms = std::max(longest_gap_ms, std::chrono::duration<double, std::milli>(now - last_tick).count());
        last_tick = now;
        if (!sending && frame->device_event_queue.empty())
            if (loop.IsRunning()) loop.Exit();
    });
    ticker.Start(10);
    std::thread device([&] {
        const Clock::time_point start = Clock::now();
        for (int n = 0; n < FLOOD_EVENTS; ++n) {
            if (n % BATCH == 0)
                std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * n / EVENTS_PER_SECOND));
            on_device_callback(0, n % 2 == 0 ? 1001 : 1018, n, n % 4 == 1 ? 1 : 0);
        }
        sending = false;
    });
    wxTimer deadline;
    deadline.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { if (loop.IsRunning()) loop.Exit(); });
    deadline.StartOnce((FLOOD_SECONDS + 20) * 1000);
    loop.Run();
    device.join();
    ticker.Stop();
    deadline.Stop();
    const long rss_after = resident_kib();
    const bool drained = frame->device_event_queue.empty();
    const wxString shown = frame->event_value_text->GetValue();
    const wxString last = wxString::Format("%d", FLOOD_EVENTS - 2);  // the last 1001 sent
    std::printf("flood: %d events in %d s through the main window's handlers\n", FLOOD_EVENTS, FLOOD_SECONDS);
    std::printf("flood: longest loop gap %.1f ms (goal: under 100), resident memory %+ld KiB, drained %s, "
                "last value shown %s (sent %s)\n",
                longest_gap_ms, rss_after - rss_before, drained ? "yes" : "no",
                static_cast<const char*>(shown.utf8_str()), static_cast<const char*>(last.utf8_str()));
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    return longest_gap_ms < 100 && drained && shown == last;
}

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
            if (loop.IsRunning()) loop.Exit();
    });
    // The loop also ends after a generous time, so a lost event shows as a count, not a hang.
    wxTimer deadline;
    deadline.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { if (loop.IsRunning()) loop.Exit(); });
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
    deadline.Stop();

    std::vector<double> sorted = latency_ms;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double fraction) {
        return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(fraction * (sorted.size() - 1))];
    };
    std::printf("events sent %d, received %zu, lost %zu, out of order %d\n", EVENTS, latency_ms.size(),
                EVENTS - latency_ms.size(), out_of_order);
    std::printf("latency ms: median %.3f, p99 %.3f, max %.3f (goal: median below 16.7)\n", at(0.5), at(0.99),
                at(1.0));
    const bool delivered = latency_ms.size() == static_cast<std::size_t>(EVENTS) && out_of_order == 0;
    const bool flood_met = flood_main_window();
    wxEntryCleanup();
    return delivered && flood_met ? 0 : 1;
}
