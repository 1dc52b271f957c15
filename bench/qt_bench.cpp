// One player action on the game's store next to the same action on QSettings with sync(), the
// usual way a Qt program keeps its settings, in the same process and folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSettings>
#include <chrono>
#include <filesystem>
#include <string>

#include "store/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// An action: a key set, then the end of the input commits it. Both stores take turns so that
// they see the same machine.
void BM_ActionVsQSettingsSync(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("crown_bench_qt_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto opened = crown::SqlitePrefStore::Open(dir / "prefs.sqlite");
        if (!opened.store) {
            state.SkipWithError(opened.error.c_str());
            return;
        }
        auto& store = *opened.store;
        QSettings settings(QString::fromStdString((dir / "prefs.ini").string()),
                           QSettings::IniFormat);
        double ours = 0, theirs = 0;
        int i = 0;
        for (auto _ : state) {
            ++i;
            const auto t0 = Clock::now();
            store.SetInt("amount_money", i);
            store.Commit();
            const auto t1 = Clock::now();
            settings.setValue("amount_money", i);
            settings.sync();
            const auto t2 = Clock::now();
            ours += micros(t1 - t0);
            theirs += micros(t2 - t1);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["store_us"] = ours / n;
        state.counters["qsettings_sync_us"] = theirs / n;
        if (ours > 0) state.counters["store_times_faster"] = theirs / ours;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_ActionVsQSettingsSync)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
