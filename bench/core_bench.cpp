// Speed of the pieces every frame leans on: formatting, the store, the scheduler, the scenes.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Format.h"
#include "engine/Process.h"
#include "scenes/Scenes.h"
#include "store/SqlitePrefStore.h"

namespace {

void BM_FormatNumberWithSpaces(benchmark::State& state) {
    int n = -2147483647;
    for (auto _ : state) {
        benchmark::DoNotOptimize(crown::FormatNumberWithSpaces(n));
        n += 7919;
    }
}
BENCHMARK(BM_FormatNumberWithSpaces);

void BM_FormatF2(benchmark::State& state) {
    float v = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(crown::format_f2(v, ","));
        v += 0.37f;
    }
}
BENCHMARK(BM_FormatF2);

// A save store in the temporary folder for one benchmark, removed with its logs afterwards.
class TempStore {
public:
    explicit TempStore(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("crown_bench_" + name + "_" + std::to_string(::getpid()) + ".sqlite")) {
        remove_files();
        auto opened = crown::SqlitePrefStore::Open(path_);
        store_ = std::move(opened.store);
        error_ = std::move(opened.error);
    }
    ~TempStore() {
        store_.reset();
        remove_files();
    }
    // The store, or nullptr when it could not be opened (see error()).
    crown::SqlitePrefStore* store() const { return store_.get(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void remove_files() const {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path_.string() + suffix);
        }
    }
    std::filesystem::path path_;
    std::unique_ptr<crown::SqlitePrefStore> store_;
    std::string error_;
};

// One player action: a handful of keys written, then the end of the frame commits them.
void BM_SqliteActionCommit(benchmark::State& state) {
    TempStore temp("action");
    if (!temp.store()) {
        state.SkipWithError(temp.error().c_str());
        return;
    }
    auto& s = *temp.store();
    int i = 0;
    for (auto _ : state) {
        s.SetInt("amount_money", i);
        s.SetInt("amount_health", i / 2);
        s.SetInt("stuff_and_being" + std::to_string(i % 8 + 1), i % 5);
        s.SetFloat("p_loyalty1", static_cast<float>(i) * 0.01f);
        s.Commit();
        ++i;
    }
}
BENCHMARK(BM_SqliteActionCommit);

// A frame's commit while another program holds the store's write lock: it gives up within a few
// milliseconds and tries again next frame, instead of stalling the frame.
void BM_SqliteCommitWhileLocked(benchmark::State& state) {
    TempStore temp("locked");
    if (!temp.store()) {
        state.SkipWithError(temp.error().c_str());
        return;
    }
    auto& s = *temp.store();
    std::string error;
    auto lock = crown::SqlitePrefStore::HoldWriteLock(temp.path(), error);
    if (!lock) {
        state.SkipWithError(error.c_str());
        return;
    }
    int i = 0;
    for (auto _ : state) {
        s.SetInt("amount_money", ++i);
        s.Commit();
    }
    if (s.GetSaveState().saved()) state.SkipWithError("the commits went through the lock");
}
BENCHMARK(BM_SqliteCommitWhileLocked)->Unit(benchmark::kMillisecond);

// A scene's frame: the scheduler with a few hundred updates and tasks.
void BM_SchedulerFrame(benchmark::State& state) {
    crown::Scheduler s;
    int n = 0;
    for (int i = 0; i < 200; ++i) s.OnFrame([&](float) { ++n; });
    for (int i = 0; i < 50; ++i) s.Repeat(0.0, 1.0, crown::Clock::Game, [&] { ++n; });
    for (auto _ : state) s.Advance(1.0 / 60.0);
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_SchedulerFrame);

// Loading a scene from scratch, menu and game in turn.
void BM_SceneLoad(benchmark::State& state) {
    crown::Process process(crown::Services{}, crown::register_scenes);
    process.Start();
    bool game = true;
    for (auto _ : state) {
        process.scenes().LoadNow(game ? crown::kGameScene : crown::kMainMenuScene);
        game = !game;
    }
}
BENCHMARK(BM_SceneLoad);

}  // namespace
