// One forwarding call against a direct call through the same entry address.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "device/device_entries.h"
#include "device/device_loader.h"

namespace {

__attribute__((noinline)) DeviceStatus DEVICE_CALL entry_stub(int32_t device)
{
    benchmark::DoNotOptimize(device);
    return 0;
}

void install_stub()
{
    device_api_entries[2] = reinterpret_cast<void*>(&entry_stub);
    device_api_loaded = true;  // the stub stands for a loaded library
}

void BM_DirectCall(benchmark::State& state)
{
    install_stub();
    auto* volatile entry = reinterpret_cast<DeviceStatus(DEVICE_CALL*)(int32_t)>(device_api_entries[2]);
    for (auto _ : state)
        benchmark::DoNotOptimize(entry(0));
}

void BM_ForwardingCall(benchmark::State& state)
{
    install_stub();
    for (auto _ : state)
        benchmark::DoNotOptimize(device_e002_i(0));
}

BENCHMARK(BM_DirectCall);
BENCHMARK(BM_ForwardingCall);

// Prints the ratio of the two after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.benchmark_name() == "BM_DirectCall")
                direct = run.GetAdjustedCPUTime();
            if (run.benchmark_name() == "BM_ForwardingCall")
                forwarding = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (direct > 0)
            std::printf("forwarding / direct = %.2f (goal: at most 1.50)\n", forwarding / direct);
    }

private:
    double direct = 0, forwarding = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
