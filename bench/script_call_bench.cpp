// A script's call of a device function against a bare Lua C function that calls the same
// forwarding function, both through the same entry stub.
#include <benchmark/benchmark.h>

#include "bench/ratio_main.h"

#include <cstdio>

#include "device/device_api_binding.h"
#include "device/device_entries.h"
#include "device/device_loader.h"
#include "script/script_state.h"

namespace {

__attribute__((noinline)) DeviceStatus DEVICE_CALL entry_stub(int32_t device, int32_t value)
{
    benchmark::DoNotOptimize(device);
    benchmark::DoNotOptimize(value);
    return 0;
}

int bare_call(lua_State* state)
{
    const auto value = static_cast<int32_t>(lua_tointeger(state, 2));
    lua_pushinteger(state, device_e001_ii(static_cast<int32_t>(lua_tointeger(state, 1)), value));
    return 1;
}

constexpr int CALLS_PER_RUN = 1000;

// Runs a loop of CALLS_PER_RUN calls of the function expression per benchmark iteration.
void run_loop(benchmark::State& state, const char* function)
{
    device_api_entries[1] = reinterpret_cast<void*>(&entry_stub);
    device_api_loaded = true;  // the stub stands for a loaded library
    device_api_binding_init();
    ScriptState script(nullptr, 0);
    lua_State* lua = script.lua();
    lua_register(lua, "bare_call", bare_call);
    const std::string code = std::string("local f = ") + function + "\nreturn function() for i = 1, " +
                             std::to_string(CALLS_PER_RUN) + " do f(0, i) end end";
    luaL_loadstring(lua, code.c_str());
    lua_call(lua, 0, 1);  // leaves the loop function on the stack
    for (auto _ : state) {
        lua_pushvalue(lua, -1);
        lua_call(lua, 0, 0);
    }
    state.SetItemsProcessed(state.iterations() * CALLS_PER_RUN);
}

void BM_BareLuaCall(benchmark::State& state) { run_loop(state, "bare_call"); }
void BM_ScriptDeviceCall(benchmark::State& state) { run_loop(state, "dev.device_e001_ii"); }

BENCHMARK(BM_BareLuaCall);
BENCHMARK(BM_ScriptDeviceCall);

}  // namespace

int main(int argc, char** argv)
{
    return run_ratio_benchmarks(argc, argv, RatioReporter("BM_ScriptDeviceCall", "BM_BareLuaCall", "script device call / bare Lua C call", 2.0));
}
