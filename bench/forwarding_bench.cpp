// One forwarding call against a direct call through the same entry address.
#include <benchmark/benchmark.h>

#include "bench/ratio_main.h"

#include <cstdio>

#include "device/device_entries.h"
#include "device/device_loader.h"

namespace {

// Kept out of line so that reaching it costs a real call with almost no work behind it.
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
    // The pointer itself is volatile, so each iteration reloads it and the compiler cannot resolve
    // the call to entry_stub and drop the indirection.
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

}  // namespace

int main(int argc, char** argv)
{
    // Both names must equal the registered function names exactly, since the reporter matches them
    // as text.
    return run_ratio_benchmarks(argc, argv, RatioReporter("BM_ForwardingCall", "BM_DirectCall", "forwarding / direct", 1.5));
}
