// The whole program on the simulated device, as an operator starts it, against floors made of the
// toolkit alone doing what the main window must, measured in the same run (bench/bare_frame):
// - start-up to the mapped window (median of five starts) against a bare wx frame;
// - idle CPU, with a main script without a tick function, against the bare frame running the
//   main window's three timers (poll 50 ms and its 1 ms sleep, blink 500 ms, script tick 100 ms);
// - CPU while one axis moves (the demo's main script) against those timers rewriting three
//   position labels and a status field on every poll;
// - peak resident memory and its slope.
// CPU is the median of three starts, each measured for 20 s after it has settled. Goals: start-up
// at most 1.3x, both CPU cases at most 1.5x their floors, at most 110 MiB and flat. Needs a display
// (run it under xvfb-run).
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <chrono>
#include <cstdio>
#include <filesystem>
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
constexpr int CPU_RUNS = 3;        // CPU is the median of these
constexpr int CPU_SECONDS = 20;
constexpr int CPU_SETTLE_SECONDS = 5;
// Long enough for the simulated device's bounded call log to fill: the slope is then the program's.
constexpr int MEMORY_SETTLE_SECONDS = 30;
constexpr const char* IDLE_MAIN_SCRIPT = "-- no tick function: the script ticks once and stops\n";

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
    double cpu_percent = 0;   // of one core, median of the runs
    double peak_mib = 0;
    double rss_slope_kib_per_minute = 0;
};

using Command = std::vector<std::string>;

// Starts the program until its window is mapped; the time it took, or a negative one.
double start_once(X11Windows& windows, const Command& command, const char* title, const TempWorkspace& workspace,
                  std::unique_ptr<ChildProcess>& program)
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool start_mapped(X11Windows& windows, const Command& command, const char* title, const TempWorkspace& workspace,
                  std::unique_ptr<ChildProcess>& program, double& ms)
{
    program.reset();  // ends the previous one
    ms = start_once(windows, command, title, workspace, program);
    if (ms < 0)
        std::fprintf(stderr, "the window \"%s\" did not appear\n", title);
    return ms >= 0;
}

// CPU of the running program over CPU_SECONDS after it has settled, in percent of one core.
double cpu_percent(const ChildProcess& program)
{
    std::this_thread::sleep_for(std::chrono::seconds(CPU_SETTLE_SECONDS));
    const long before = cpu_ticks(program.id());
    std::this_thread::sleep_for(std::chrono::seconds(CPU_SECONDS));
    return 100.0 * (cpu_ticks(program.id()) - before) / sysconf(_SC_CLK_TCK) / CPU_SECONDS;
}

// Start-up (median of STARTS) when asked, then CPU (median of CPU_RUNS starts), and with
// with_memory the peak and slope of the last run's resident memory.
bool measure(X11Windows& windows, const Command& command, const char* title, const TempWorkspace& workspace,
             bool with_start_up, bool with_memory, Figures& figures)
{
    std::unique_ptr<ChildProcess> program;
    double ms = 0;
    if (with_start_up) {
        std::vector<double> starts;
        for (int k = 0; k < STARTS; ++k) {
            if (!start_mapped(windows, command, title, workspace, program, ms))
                return false;
            starts.push_back(ms);
        }
        figures.mapped_ms = median(starts);
    }
    std::vector<double> cpu;
    for (int k = 0; k < CPU_RUNS; ++k) {
        if (!start_mapped(windows, command, title, workspace, program, ms))
            return false;
        cpu.push_back(cpu_percent(*program));
    }
    figures.cpu_percent = median(cpu);
    figures.peak_mib = status_kib(program->id(), "VmHWM:") / 1024.0;
    if (with_memory) {
        std::this_thread::sleep_for(std::chrono::seconds(MEMORY_SETTLE_SECONDS));
        const long rss_before = status_kib(program->id(), "VmRSS:");
        std::this_thread::sleep_for(std::chrono::seconds(CPU_SECONDS));
        const long rss_after = status_kib(program->id(), "VmRSS:");
        figures.peak_mib = status_kib(program->id(), "VmHWM:") / 1024.0;  // after the settling too
        figures.rss_slope_kib_per_minute = (rss_after - rss_before) * 60.0 / CPU_SECONDS;
    }
    return true;
}

void write_main_script(const TempWorkspace& workspace, const std::string& text)
{
    const std::string folder = workspace.path() + "/projects/demo";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/main.lua", std::ios::trunc) << text;
}

std::string read_file(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

double ratio(double value, double floor)
{
    return floor > 0 ? value / floor : 0.0;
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
    const std::string demo_script = read_file(DEMO_MAIN_SCRIPT);
    if (demo_script.empty()) {
        std::fprintf(stderr, "cannot read the demo's main script %s\n", DEMO_MAIN_SCRIPT);
        return 1;
    }
    const Command program_command = {PROGRAM, "--folder=demo"};

    Figures bare, timers, moving_floor, idle, moving;
    if (!measure(windows, {BARE_FRAME}, BARE_WINDOW_TITLE, workspace, true, false, bare) ||
        !measure(windows, {BARE_FRAME, "--main-window-timers"}, BARE_WINDOW_TITLE, workspace, false, false, timers) ||
        !measure(windows, {BARE_FRAME, "--moving"}, BARE_WINDOW_TITLE, workspace, false, false, moving_floor))
        return 1;
    write_main_script(workspace, IDLE_MAIN_SCRIPT);
    if (!measure(windows, program_command, MAIN_WINDOW_TITLE, workspace, true, true, idle))
        return 1;
    write_main_script(workspace, demo_script);
    if (!measure(windows, program_command, MAIN_WINDOW_TITLE, workspace, false, true, moving))
        return 1;

    std::printf("                          program     floor       ratio   goal\n");
    std::printf("start to mapped window    %6.0f ms   %6.0f ms   %5.2fx   at most 1.3x (floor: a bare frame)\n",
                idle.mapped_ms, bare.mapped_ms, ratio(idle.mapped_ms, bare.mapped_ms));
    std::printf("idle CPU                  %6.2f %%    %6.2f %%    %5.2fx   at most 1.5x (floor: the three timers)\n",
                idle.cpu_percent, timers.cpu_percent, ratio(idle.cpu_percent, timers.cpu_percent));
    std::printf("CPU, one axis moving      %6.2f %%    %6.2f %%    %5.2fx   at most 1.5x (floor: the timers and "
                "the readouts' writes)\n",
                moving.cpu_percent, moving_floor.cpu_percent, ratio(moving.cpu_percent, moving_floor.cpu_percent));
    std::printf("peak resident memory      %6.1f MiB  %6.1f MiB            at most 110 MiB (moving)\n",
                std::max(idle.peak_mib, moving.peak_mib), bare.peak_mib);
    std::printf("resident memory slope     %+6.0f KiB/min idle, %+6.0f KiB/min moving          flat\n",
                idle.rss_slope_kib_per_minute, moving.rss_slope_kib_per_minute);
    std::printf("(the bare frame idles at %.2f %%)\n", bare.cpu_percent);
    return 0;
}
