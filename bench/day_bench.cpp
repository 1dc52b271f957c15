// What a day of play costs next to what the disk costs: the new day through the real scenes and
// the SQLite store beside one bare WAL commit of one row in the same folder, and game days a
// second through the scenes on the in-memory store.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Process.h"
#include "scenes/Scenes.h"
#include "store/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A scratch folder for one benchmark's files, removed afterwards.
struct Scratch {
    fs::path dir;
    explicit Scratch(const std::string& name)
        : dir(fs::temp_directory_path() /
              ("crown_bench_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
};

// The reference: one row upserted and committed in WAL mode with synchronous=NORMAL, through a
// statement prepared once.
class BareCommit {
public:
    explicit BareCommit(const fs::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open");
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec("CREATE TABLE IF NOT EXISTS t (k TEXT PRIMARY KEY, v) WITHOUT ROWID");
        sqlite3_prepare_v2(db_,
                           "INSERT INTO t(k, v) VALUES ('day', ?) ON CONFLICT(k) DO UPDATE "
                           "SET v = excluded.v",
                           -1, &up_, nullptr);
        sqlite3_prepare_v2(db_, "BEGIN", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
    }
    ~BareCommit() {
        sqlite3_finalize(up_);
        sqlite3_finalize(begin_);
        sqlite3_finalize(commit_);
        sqlite3_close(db_);
    }
    void Commit(int value) {
        step(begin_);
        sqlite3_bind_int(up_, 1, value);
        step(up_);
        step(commit_);
    }

private:
    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    static void step(sqlite3_stmt* s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* up_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

// A game in its scene, continued from a stored beggar on day 1, on the given store.
std::unique_ptr<crown::Process> continued_game(std::unique_ptr<crown::PrefStore> store) {
    store->SetInt("cont_button", 1);
    store->SetInt("save_current", 1);
    store->SetInt("amount_health", 100);
    store->SetInt("amount_money", 100);
    store->SetInt("zapas_health", 100);
    store->SetInt("day_of_game", 1);
    store->SetString("name", "Ada");
    store->Commit();
    crown::Services services;
    services.prefs = std::move(store);
    services.resources = std::make_unique<crown::FolderTextResources>(CROWN_BENCH_ASSETS);
    auto process = std::make_unique<crown::Process>(std::move(services), crown::register_scenes);
    process->Start();
    process->scene()->button("menu/continue_button").Click();
    process->AfterInput();
    process->Frame(0.1);
    if (process->scenes().current_name() != crown::kGameScene) {
        throw std::runtime_error("the stored game did not continue");
    }
    return process;
}

// One day as a player ends it: the next-day tap, the clock's check a second later, the report
// closed. Each tap and frame commits, as in the game.
void play_day(crown::Process& process) {
    process.scene()->button("game/top_bar/next_day").Click();
    process.AfterInput();
    process.Frame(1.0);
    process.scene()->button("game/day_report/close").Click();
    process.AfterInput();
    process.Frame(1.0 / 60.0);
}

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Days in weeks: the six ordinary days and the seventh, which records the slot, apart, each
// next to a bare commit taken just after it so that both see the same machine.
void BM_NewDayVsBareCommit(benchmark::State& state) {
    Scratch scratch("day");
    auto opened = crown::SqlitePrefStore::Open(scratch.dir / "prefs.sqlite");
    if (!opened.store) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    auto process = continued_game(std::move(opened.store));
    BareCommit bare(scratch.dir / "bare.sqlite");
    double ordinary = 0, record = 0, bare_sum = 0;
    int ordinary_days = 0, record_days = 0, bare_commits = 0, day = 0;
    for (auto _ : state) {
        ++day;
        const auto t0 = Clock::now();
        play_day(*process);
        const auto t1 = Clock::now();
        bare.Commit(day);
        const auto t2 = Clock::now();
        (day % 7 == 0 ? record : ordinary) += micros(t1 - t0);
        ++(day % 7 == 0 ? record_days : ordinary_days);
        bare_sum += micros(t2 - t1);
        ++bare_commits;
    }
    const double bare_us = bare_commits ? bare_sum / bare_commits : 0;
    const double ordinary_us = ordinary_days ? ordinary / ordinary_days : 0;
    const double record_us = record_days ? record / record_days : 0;
    const double week_us = (ordinary + record) / std::max(1, ordinary_days + record_days);
    state.counters["bare_commit_us"] = bare_us;
    state.counters["ordinary_day_us"] = ordinary_us;
    state.counters["record_day_us"] = record_us;
    if (bare_us > 0) {
        state.counters["week_avg_x_bare"] = week_us / bare_us;
        state.counters["ordinary_x_bare"] = ordinary_us / bare_us;
        state.counters["record_x_bare"] = record_us / bare_us;
    }
}
BENCHMARK(BM_NewDayVsBareCommit)->Unit(benchmark::kMicrosecond);

// Game days a second through the scenes when nothing reaches a disk: the headless driver's
// --memory speed.
void BM_HeadlessDays(benchmark::State& state) {
    auto process = continued_game(std::make_unique<crown::MemoryPrefStore>());
    for (auto _ : state) play_day(*process);
    state.SetItemsProcessed(state.iterations());
    state.counters["days_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessDays)->Unit(benchmark::kMicrosecond);

}  // namespace
