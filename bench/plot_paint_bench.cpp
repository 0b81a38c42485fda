// A repaint of a plot canvas at 1024x768 with two axes and a 10,000-point connected series,
// drawn into a memory DC as the paint handler draws (goal: under 10 ms of CPU); and the same with
// the series outside the view, which should cost little more than the axes alone.
// Needs a display (run it under xvfb-run).
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cmath>
#include <cstdio>

#include "bench/wx_bench_app.h"
#include "settings/plot/plot_canvas.h"
#include "settings/plot/plot_series_item.h"
#include "settings/plot/plot_x_axis_item.h"
#include "settings/plot/plot_y_axis_item.h"

namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr int POINTS = 10000;

PlotCanvas* g_canvas = nullptr;

// The canvas as the settings dialog sets it up, with a long wavy curve.
PlotCanvas* make_canvas(wxWindow* parent)
{
    auto* canvas = new PlotCanvas(parent);
    canvas->SetClientSize(WIDTH, HEIGHT);
    canvas->plot_canvas_set_margins(25, 0, 50, 50);
    canvas->plot_canvas_set_colours(*wxBLACK, *wxWHITE, *wxWHITE);
    auto* x_axis = new PlotXAxisItem(2, false, 1, "Time");
    auto* y_axis = new PlotYAxisItem(2, false, "Velocity");
    x_axis->set_ignore_margins(false);
    y_axis->set_ignore_margins(false);
    canvas->plot_canvas_add_item(x_axis);
    canvas->plot_canvas_add_item(y_axis);
    wxArrayDouble xs, ys;
    for (int i = 0; i < POINTS; ++i) {
        xs.push_back(i * 0.01);
        ys.push_back(100 * std::sin(i * 0.05) + 20 * std::sin(i * 0.9));
    }
    auto* series = new PlotSeriesItem(0, "1");
    series->set_data(xs, ys);
    series->connect_points = true;
    series->pen = wxPen(*wxBLUE, 3);
    canvas->plot_canvas_add_item(series);
    canvas->Fit();
    canvas->client_width = WIDTH, canvas->client_height = HEIGHT;
    return canvas;
}

void paint(benchmark::State& state)
{
    wxBitmap bitmap(WIDTH, HEIGHT);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
        g_canvas->plot_canvas_draw(dc);
}

void BM_PaintTwoAxesAndSeries(benchmark::State& state)
{
    g_canvas->Fit();
    paint(state);
}
BENCHMARK(BM_PaintTwoAxesAndSeries)->Unit(benchmark::kMillisecond);

void BM_PaintSeriesOutsideTheView(benchmark::State& state)
{
    g_canvas->plot_canvas_set_view_range(1000, 1100, 1000, 1100);
    paint(state);
}
BENCHMARK(BM_PaintSeriesOutsideTheView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!start_wx_bench(argc, argv))
        return 2;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "plot bench", wxDefaultPosition, wxSize(WIDTH + 100, HEIGHT + 100));
    g_canvas = make_canvas(frame);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: a repaint with the series in view under 10 ms of CPU\n");
    frame->Destroy();
    wxEntryCleanup();
    return 0;
}
