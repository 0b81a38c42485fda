// One quiet poll tick of the main window against the simulated device, through the forwarding
// functions, with a counting view: CPU time, device calls and control writes per tick.
#include <benchmark/benchmark.h>

#include "app/live/live_window.h"
#include "simulator/sim_control.h"
#include "tests/live/fake_live_view.h"
#include "tests/support/sim_workspace.h"

namespace {

// An idle device: a state text, a few values, positions, a current row; nothing queued.
void preset_idle_device()
{
    sim_reset();
    sim_preset_status(81, 1);  // no message
    sim_preset_output_text(81, 0, "");
    sim_preset_status(80, 1);  // no output line
    sim_preset_output_text(80, 0, "");
    sim_preset_output_text(99, 0, "Idle");
    sim_preset_output_double(90, 0, 1.5);
    sim_preset_output_int(103, 0, 200);
    sim_preset_output_int(102, 0, 210);
    sim_preset_output_double(13, 0, 12.7);
    sim_preset_output_double(21, 0, 3.0);
    sim_preset_output_double(333, 0, 0.5);
    sim_preset_output_int(351, 0, 3);
    sim_preset_output_int(319, 0, 2);
    sim_preset_output_int(109, 0, 1);
    sim_preset_output_int(79, 0, 4);
}

void BM_QuietPollTick(benchmark::State& state)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    preset_idle_device();
    FakeLiveView view;
    view.record = false;
    view.rows[0] = view.rows[1] = 20;
    LiveWindow live;
    live.poll_tick(view);  // the first tick writes what changed since start

    sim_clear_calls();
    const long writes_before = view.control_writes;
    live.poll_tick(view);
    const int calls_per_tick = sim_call_count();
    const long writes_per_tick = view.control_writes - writes_before;

    int since_clear = 0;
    for (auto _ : state) {
        live.poll_tick(view);
        if (++since_clear == 256) {  // the simulated device's call log must not grow without end
            state.PauseTiming();
            sim_clear_calls();
            since_clear = 0;
            state.ResumeTiming();
        }
    }
    state.counters["device_calls"] = calls_per_tick;
    state.counters["control_writes"] = static_cast<double>(writes_per_tick);
}

// Every tick sleeps 1 ms on purpose (wall time); CPU time is what the goal measures.
BENCHMARK(BM_QuietPollTick)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
