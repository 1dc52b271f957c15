// The game's start next to a bare Qt Quick window: the time from starting the process to its
// first rendered frame (the menu, and the game screen continued from a stored game), and the
// peak resident memory, offscreen. Each program prints "first frame" when its first frame is
// done; the three take turns so that they see the same machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
    // Zero also means that the line has not been seen yet, which run_to_first_frame relies on.
    double ms = 0;     // start to the first frame
    long peak_kb = 0;  // peak resident memory
};

// Starts a program, waits for its "first frame" line and for its exit.
Run run_to_first_frame(const std::vector<std::string>& argv) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    // Taken before the fork, so that creating the process and loading the program count towards
    // the start.
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        // Set after the fork, so it changes the environment of the started program alone.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent, and the 127 makes the parent's status check throw.
        _exit(127);
    }
    // The parent must drop its own write end, or read would never report the end of the output and
    // the loop below would hang.
    close(out[1]);
    Run r;
    std::string seen;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<std::size_t>(n));
        // The search covers all the text so far, because one read may end in "first fr" and the
        // next begin with "ame". Only the first match sets the time; reading then goes on until
        // the program closes its output.
        if (r.ms == 0 && seen.find("first frame") != std::string::npos) {
            r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so the peaks of earlier runs do not mix in.
    wait4(pid, &status, 0, &usage);
    if (r.ms == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(argv[0] + " did not show a first frame");
    }
    r.peak_kb = usage.ru_maxrss;
    return r;
}

// Prepares a stored game and a short script, then starts the bare window, the menu and the
// continued game once each per iteration. Times are added up and averaged at the end, while memory
// keeps the highest peak of any run.
void BM_FirstFrameVsBareWindow(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("crown_bench_start_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string prefs = (dir / "prefs.sqlite").string();
    {
        // The inner scope destroys the store before any game process opens the same file.
        auto opened = crown::SqlitePrefStore::Open(prefs);
        if (!opened.store) {
            state.SkipWithError(opened.error.c_str());
            return;
        }
        auto& s = *opened.store;
        for (const char* key : {"cont_button", "save_current", "save_be0", "day_of_game"}) {
            s.SetInt(key, 1);
        }
        s.SetInt("amount_health", 100);
        s.SetInt("amount_money", 100);
        s.SetInt("zapas_health", 100);
        s.SetString("name", "Ada");
    }
    const std::string script = (dir / "continue.txt").string();
    {
        // Likewise closed before use, so that the script is complete on disk when the game reads
        // it.
        FILE* f = std::fopen(script.c_str(), "w");
        std::fputs("click menu/continue_button\nframe 0.1\n", f);
        std::fclose(f);
    }
    const std::vector<std::string> bare = {CROWN_BARE_WINDOW};
    const std::vector<std::string> menu = {CROWN_GAME, "--first-frame", "--prefs", prefs};
    const std::vector<std::string> game = {CROWN_GAME, "--first-frame", "--prefs",
                                           prefs,      "--script",      script};
    Run sum_bare, sum_menu, sum_game;
    try {
        for (auto _ : state) {
            // The pairs hold pointers, so each run adds to the totals declared outside the loop.
            for (auto [argv, sum] : {std::pair{&bare, &sum_bare}, std::pair{&menu, &sum_menu},
                                     std::pair{&game, &sum_game}}) {
                const Run r = run_to_first_frame(*argv);
                sum->ms += r.ms;
                sum->peak_kb = std::max(sum->peak_kb, r.peak_kb);
            }
        }
    } catch (const std::exception& e) {
        // A failed run ends the measuring, but the folder is still removed below.
        state.SkipWithError(e.what());
    }
    fs::remove_all(dir);
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = sum_bare.ms / n;
    state.counters["menu_ms"] = sum_menu.ms / n;
    state.counters["game_ms"] = sum_game.ms / n;
    // The peaks are in kilobytes, so 204800 becomes 200 MiB.
    state.counters["bare_peak_MiB"] = sum_bare.peak_kb / 1024.0;
    state.counters["game_peak_MiB"] = sum_game.peak_kb / 1024.0;
    // Ratios need a nonzero bare figure. Sums serve as well as averages, since each program ran
    // equally often: 3000 ms against 1200 ms gives 2.5.
    if (sum_bare.ms > 0) {
        state.counters["menu_x_bare"] = sum_menu.ms / sum_bare.ms;
        state.counters["game_x_bare"] = sum_game.ms / sum_bare.ms;
    }
    if (sum_bare.peak_kb > 0) {
        state.counters["game_peak_x_bare"] =
            static_cast<double>(sum_game.peak_kb) / static_cast<double>(sum_bare.peak_kb);
    }
}
// The benchmark's own time spans all three starts of an iteration; the counters tell them apart.
BENCHMARK(BM_FirstFrameVsBareWindow)->Unit(benchmark::kMillisecond);

}  // namespace
