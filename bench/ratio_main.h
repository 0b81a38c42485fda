/*
 * ReportRuns picks out two CPU times as results pass by, and Finalize divides them after the last
 * run. The goal is only printed: a ratio above it still exits with 0.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks and prints the CPU time of one against another as a ratio with
// its goal, after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string measured, std::string baseline, std::string label, double goal)
        : measured(std::move(measured)), baseline(std::move(baseline)), label(std::move(label)), goal(goal)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The whole name must match, so a run named with an argument, such as "BM_X/8", is not
            // taken for "BM_X". Times are per iteration in the run's own unit, so both benchmarks
            // need the same one.
            if (run.benchmark_name() == baseline)
                baseline_time = run.GetAdjustedCPUTime();
            if (run.benchmark_name() == measured)
                measured_time = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Stays 0 when no baseline run matched, and then no ratio is printed; 3 ns against 2 ns
        // prints 1.50.
        if (baseline_time > 0)
            std::printf("%s = %.2f (goal: at most %.2f)\n", label.c_str(), measured_time / baseline_time, goal);
    }

private:
    std::string measured, baseline, label;
    double goal;
    double measured_time = 0, baseline_time = 0;
};

inline int run_ratio_benchmarks(int argc, char** argv, RatioReporter reporter)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
