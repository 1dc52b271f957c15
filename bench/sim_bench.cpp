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
    // One game a thread, each on a seed of its own, as `--seeds` plays them.
    o.seed = 1 + static_cast<unsigned long long>(state.thread_index());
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
// For each strategy, one game alone: the pace of a single game. Then eight at once, as the
// simulator plays its seeds: the days of all of them a second of the wall clock.
const bool kRegistered = [] {
    for (int threads : {1, 8}) {
        for (const std::string& name : crown::sim::strategy_names()) {
            auto* b = benchmark::RegisterBenchmark(("BM_SimulatedDays/" + name).c_str(),
                                                   BM_SimulatedDays, name);
            b->Unit(benchmark::kMicrosecond);
            if (threads > 1) b->Threads(threads)->UseRealTime();
        }
    }
    return true;
}();

}  // namespace
