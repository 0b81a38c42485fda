// One quiet poll tick of the main window against the simulated device, through the forwarding
// functions, with a counting view: CPU time, device calls and control writes per tick. Then the
// real main window polling on its own timer: the GUI thread's CPU time per tick and the idle and
// update-UI events wx processes per tick. Needs a display (run it under xvfb-run).
#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <chrono>

#include "app/live/live_window.h"
#include "app/main_frame/main_frame.h"
#include "app/toolkit_animations.h"
#include "bench/wx_bench_app.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/live/fake_live_view.h"
#include "tests/support/sim_workspace.h"

namespace {

// An idle device: a state text, a few values, positions, a current row; nothing queued.
void preset_idle_device()
{
    sim_reset();
    sim_preset_status(ENTRY_device_read_message, 1);  // no message
    sim_preset_output_text(ENTRY_device_read_message, 0, "");
    sim_preset_status(ENTRY_device_read_output_line, 1);  // no output line
    sim_preset_output_text(ENTRY_device_read_output_line, 0, "");
    sim_preset_output_text(ENTRY_device_get_state_text, 0, "Idle");
    sim_preset_output_double(ENTRY_device_e090_ii_to_d, 0, 1.5);
    sim_preset_output_int(ENTRY_device_get_value_unit, 0, 200);
    sim_preset_output_int(ENTRY_device_get_display_unit, 0, 210);
    sim_preset_output_double(ENTRY_device_get_position, 0, 12.7);
    sim_preset_output_double(ENTRY_device_e021_ii_to_d, 0, 3.0);
    sim_preset_output_double(ENTRY_device_e333_i_to_d, 0, 0.5);
    sim_preset_output_int(ENTRY_device_e351_i_to_i, 0, 3);
    sim_preset_output_int(ENTRY_device_e319_i_to_i, 0, 2);
    sim_preset_output_int(ENTRY_device_e109_i_to_i, 0, 1);
    sim_preset_output_int(ENTRY_device_e079_i_to_i, 0, 4);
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

// Counts what wx processes: idle and update-UI events, and the main window's poll ticks. wx hands
// one idle event down each window tree, so a filter sees it once per top-level window and pass.
class EventCounter : public wxEventFilter {
public:
    long idle_events = 0;
    long update_ui_events = 0;
    long poll_ticks = 0;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_IDLE)
            ++idle_events;
        else if (type == wxEVT_UPDATE_UI)
            ++update_ui_events;
        else if (type == wxEVT_TIMER && event.GetId() == POLL_TIMER_ID)
            ++poll_ticks;
        return Event_Skip;
    }
};

// The windows of a tree that an idle pass gives its event to.
int idle_windows(const wxWindow& window)
{
    int count = wxIdleEvent::GetMode() == wxIDLE_PROCESS_ALL || window.HasExtraStyle(wxWS_EX_PROCESS_IDLE) ? 1 : 0;
    for (const wxWindow* child : window.GetChildren())
        count += idle_windows(*child);
    return count;
}

// The main window started on the simulated device, its poll timer running every 50 ms; each
// iteration runs the event loop until the next poll tick. The CPU time is the GUI thread's. With
// blink:0 the blink timer is stopped, which shows what the blink costs per tick.
void BM_MainWindowPollTick(benchmark::State& state)
{
    TempWorkspace workspace;
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    sim_reset();
    wxWeakRef<MainFrame> frame = start_main_frame();
    EventCounter counter;
    wxEvtHandler::AddFilter(&counter);
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    // False when no tick comes within a second.
    const auto run_until_tick = [&] {
        const long next = counter.poll_ticks + 1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (counter.poll_ticks < next) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            loop.DispatchTimeout(100);
        }
        return true;
    };
    bool ticking = frame && frame->poll_timer && frame->poll_timer->IsRunning();
    for (int tick = 0; ticking && tick < 20; ++tick)  // the start-up's events and first paints
        ticking = run_until_tick();
    if (ticking && state.range(0) == 0 && frame->blink_timer)
        frame->blink_timer->Stop();
    const long idle_before = counter.idle_events;
    const long update_ui_before = counter.update_ui_events;
    for (auto _ : state)
        ticking = ticking && run_until_tick();
    if (!ticking)
        state.SkipWithError("the main window's poll timer does not tick");
    const auto per_tick = [](long count) { return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations); };
    state.counters["idle_events"] = per_tick(counter.idle_events - idle_before);
    state.counters["update_ui_events"] = per_tick(counter.update_ui_events - update_ui_before);
    wxEvtHandler::RemoveFilter(&counter);
    if (!frame)
        return;
    state.counters["idle_windows"] = idle_windows(*frame);
    frame->Destroy();
    for (int pass = 0; pass < 10 && frame; ++pass)
        wxTheApp->ProcessIdle();
}

// 50 ms of wall time per iteration: the poll timer's period.
BENCHMARK(BM_MainWindowPollTick)->ArgName("blink")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (!start_wx_bench(argc, argv))
        return 2;
    // As the application sets them: only the windows that ask get idle and update-UI events.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    disable_toolkit_animations();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
