// Game days a second of the balance simulator: each strategy playing the real scenes on the
// in-memory store, as `crown-cli simulate` does, measured from its first year on so that the
// late game (a realm, an army, a full storehouse) is in the figure.
#include <benchmark/benchmark.h>

#include <string>

#include "Simulator.h"
#include "Strategy.h"

namespace {

void BM_SimulatedDays(benchmark::State& state, const std::string& strategy) {
    crown::sim::SimOptions o;
    o.strategy = strategy;
    o.seed = 1;
    o.assets = CROWN_BENCH_ASSETS;
    o.check = false;
    crown::sim::Simulation sim(o);
    // The first year, unmeasured: the figure is of the game a strategy has grown into.
    for (int d = 0; d < 365; ++d) {
        if (!sim.Step()) {
            state.SkipWithError("the game did not go on");
            return;
        }
    }
    for (auto _ : state) {
        if (!sim.Step()) {
            state.SkipWithError("the game did not go on");
            return;
        }
    }
    state.counters["days_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_SimulatedDays, worker, std::string("worker"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulatedDays, trader, std::string("trader"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulatedDays, landlord, std::string("landlord"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SimulatedDays, warlord, std::string("warlord"))->Unit(benchmark::kMicrosecond);

}  // namespace
