// The whole program on the simulated device, as an operator starts it: time from the start to the
// mapped main window, CPU of the idle program while it polls, and its peak resident memory.
// Goals: at most 250 ms to the mapped window, at most 0.5% of one core idle, at most 110 MiB.
// Needs a display (run it under xvfb-run).
#include <unistd.h>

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
constexpr int IDLE_SECONDS = 10;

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

long peak_resident_kib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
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

    const Clock::time_point start = Clock::now();
    ChildProcess program({PROGRAM, "--folder=demo"}, workspace.path(), {{"HOME", workspace.path()}});
    unsigned long window = 0;
    while (window == 0 && program.running() && Clock::now() - start < std::chrono::seconds(30)) {
        window = windows.find_viewable(MAIN_WINDOW_TITLE, program.id());
        if (window == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (window == 0) {
        std::fprintf(stderr, "the main window did not appear\n");
        return 1;
    }
    const double mapped_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::this_thread::sleep_for(std::chrono::seconds(2));  // let the start settle
    const long ticks_before = cpu_ticks(program.id());
    std::this_thread::sleep_for(std::chrono::seconds(IDLE_SECONDS));
    const long ticks = cpu_ticks(program.id()) - ticks_before;
    const double idle_percent = 100.0 * ticks / sysconf(_SC_CLK_TCK) / IDLE_SECONDS;
    const long peak_kib = peak_resident_kib(program.id());

    std::printf("start to mapped main window: %.0f ms (goal: at most 250)\n", mapped_ms);
    std::printf("idle CPU while polling: %.2f%% of one core over %d s (goal: at most 0.5)\n", idle_percent,
                IDLE_SECONDS);
    std::printf("peak resident memory: %.1f MiB (goal: at most 110)\n", peak_kib / 1024.0);
    return 0;
}
