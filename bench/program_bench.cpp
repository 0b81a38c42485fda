// The whole program on the simulated device, as an operator starts it, beside a bare wx frame with
// a 50 ms timer measured in the same run: time from the start to the mapped window (median of
// five starts), CPU while idle (20 s), peak resident memory and its slope while idle; and the
// idle CPU of the bare frame running the main window's three timers, the floor of the program's.
// Goals: at most 250 ms and at most 1.6x the bare frame to the mapped window, idle CPU at most
// 1.2x the bare frame, at most 110 MiB and flat. Needs a display (run it under xvfb-run).
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/app/app_test_support.h"
#include "tests/app/x11_windows.h"
#include "tests/support/sim_workspace.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* MAIN_WINDOW_TITLE = "Operator station - SIM-6 six-axis simulator";
constexpr const char* BARE_WINDOW_TITLE = "bare frame";
constexpr int STARTS = 5;          // start-up is the median of these
constexpr int IDLE_SECONDS = 20;
// Long enough for the simulated device's bounded call log to fill: the slope is then the program's.
constexpr int SETTLE_SECONDS = 30;

// User plus system CPU time of a process, in clock ticks.
long cpu_ticks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            user = std::stol(field);
        if (index == 15) {
            system = std::stol(field);
            break;
        }
    }
    return user + system;
}

long status_kib(pid_t pid, const char* key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return -1;
}

struct Figures {
    double mapped_ms = 0;     // median time from the start to the mapped window
    double idle_percent = 0;  // of one core, while it idles
    double peak_mib = 0;
    double rss_slope_kib_per_minute = 0;
};

// Starts the program until its window is mapped; the time it took, or a negative one.
double start_once(X11Windows& windows, const std::vector<std::string>& command, const char* title,
                  const TempWorkspace& workspace, std::unique_ptr<ChildProcess>& program)
{
    const Clock::time_point start = Clock::now();
    program = std::make_unique<ChildProcess>(command, workspace.path(),
                                             std::map<std::string, std::string>{{"HOME", workspace.path()},
                                                                                {"XDG_RUNTIME_DIR", workspace.path()}});
    unsigned long window = 0;
    while (window == 0 && program->running() && Clock::now() - start < std::chrono::seconds(30)) {
        window = windows.find_viewable(title, program->id());
        if (window == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return window == 0 ? -1 : std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool measure(X11Windows& windows, const std::vector<std::string>& command, const char* title,
             const TempWorkspace& workspace, Figures& figures)
{
    std::vector<double> starts;
    std::unique_ptr<ChildProcess> program;
    for (int k = 0; k < STARTS; ++k) {
        program.reset();  // ends the previous one
        const double ms = start_once(windows, command, title, workspace, program);
        if (ms < 0) {
            std::fprintf(stderr, "the window \"%s\" did not appear\n", title);
            return false;
        }
        starts.push_back(ms);
    }
    std::sort(starts.begin(), starts.end());
    figures.mapped_ms = starts[starts.size() / 2];

    std::this_thread::sleep_for(std::chrono::seconds(SETTLE_SECONDS));
    const long ticks_before = cpu_ticks(program->id());
    const long rss_before = status_kib(program->id(), "VmRSS:");
    std::this_thread::sleep_for(std::chrono::seconds(IDLE_SECONDS));
    const long ticks = cpu_ticks(program->id()) - ticks_before;
    const long rss_after = status_kib(program->id(), "VmRSS:");
    figures.idle_percent = 100.0 * ticks / sysconf(_SC_CLK_TCK) / IDLE_SECONDS;
    figures.peak_mib = status_kib(program->id(), "VmHWM:") / 1024.0;
    figures.rss_slope_kib_per_minute = (rss_after - rss_before) * 60.0 / IDLE_SECONDS;
    return true;
}

}  // namespace

int main()
{
    X11Windows windows;
    if (!windows.is_open()) {
        std::fprintf(stderr, "no X display: run this under xvfb-run\n");
        return 2;
    }
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    store_device_choice("demo");  // no selection dialog: the steady state of a configured station

    Figures bare;
    Figures timers;
    Figures ours;
    if (!measure(windows, {BARE_FRAME}, BARE_WINDOW_TITLE, workspace, bare) ||
        !measure(windows, {BARE_FRAME, "--main-window-timers"}, BARE_WINDOW_TITLE, workspace, timers) ||
        !measure(windows, {PROGRAM, "--folder=demo"}, MAIN_WINDOW_TITLE, workspace, ours))
        return 1;

    std::printf("                         program   bare frame   ratio   goal\n");
    std::printf("start to mapped window   %5.0f ms   %5.0f ms    %4.2fx   at most 250 ms and 1.6x\n", ours.mapped_ms,
                bare.mapped_ms, ours.mapped_ms / bare.mapped_ms);
    std::printf("idle CPU (50 ms timer)   %5.2f %%    %5.2f %%     %4.2fx   at most 1.2x\n", ours.idle_percent,
                bare.idle_percent, bare.idle_percent > 0 ? ours.idle_percent / bare.idle_percent : 0.0);
    std::printf("peak resident memory     %5.1f MiB  %5.1f MiB            at most 110 MiB\n", ours.peak_mib,
                bare.peak_mib);
    std::printf("resident memory slope    %+5.0f KiB/min %+5.0f KiB/min      flat\n", ours.rss_slope_kib_per_minute,
                bare.rss_slope_kib_per_minute);
    // What no main window can idle below: its three timers and the poll's sleep on the bare frame.
    std::printf("idle CPU of the bare frame with the main window's timers (poll 50 ms and its 1 ms sleep,\n"
                "blink 500 ms, script tick 100 ms), ticks doing nothing else: %.2f %%, %.2fx the bare frame;\n"
                "the program is %.2fx that\n",
                timers.idle_percent, bare.idle_percent > 0 ? timers.idle_percent / bare.idle_percent : 0.0,
                timers.idle_percent > 0 ? ours.idle_percent / timers.idle_percent : 0.0);
    return 0;
}
