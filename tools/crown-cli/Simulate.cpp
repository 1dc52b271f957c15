/*
 * Plays the chosen strategies headless over a range of seeds and reports how far each game
 * climbed. The options are parsed first and expanded into a flat list of games, one for each
 * strategy and seed. Worker threads and the calling thread take games from that list by index and
 * write each result into the slot of the same index, so the output order does not depend on which
 * game ends first. Once all threads are joined, the CSV rows, the report and, with several seeds,
 * the median and spread tables are written from those slots.
 */
#include "Simulate.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Simulator.h"
#include "Strategy.h"

namespace crown {

namespace {

// The defaults and limits named here are set separately in run_simulate, such as 730 days, so
// change both together.
const char* kSimUsage =
    "usage: crown-cli simulate [--strategy NAME] [--days N] [--seed S] [--seeds K] [--csv FILE]\n"
    "                          [--jobs J] [--no-check] [--trace]\n"
    "\n"
    "Plays the game headless with a strategy (worker, trader, landlord, warlord; all of them\n"
    "without --strategy) for N days (default 730) from a beggar's first day, on the in-memory\n"
    "store, and prints per strategy the first day of each title, the days ended with a\n"
    "statistic at 0, money, glory and health at days 30, 100, 365 and 730 and what was owned.\n"
    "--seeds K plays seeds S to S+K-1 and adds the median day of each title over them, with\n"
    "the earliest and the latest seed (a trailing '-' when some seed never got there).\n"
    "--csv FILE writes one row a day (with several strategies or seeds, a column for each).\n"
    "--jobs J plays up to J games at once (default: one per processor, at most one per game);\n"
    "the report is the same whatever J is.\n"
    "The game's invariants are checked after every day unless --no-check is given; a broken\n"
    "one is reported and makes the exit status 2. --trace writes every tap to standard error.\n";

// Reads a whole non-negative number. std::stoll stops at the first character it cannot use, so the
// count of characters read is compared with the length: "12x" reads 2 of 3 and is refused. Empty
// or overflowing text makes stoll throw, which ends in the same "bad ..." message.
long long whole(const std::string& s, const char* what) {
    std::size_t used = 0;
    long long v = -1;
    try {
        v = std::stoll(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != s.size() || v < 0)
        throw std::invalid_argument(std::string("bad ") + what + " '" + s + "'");
    return v;
}

// The median of the days a title was reached; a seed that never reached it counts as later
// than every day, so "-" when half or more never did.
std::string median(std::vector<int> days) {
    // 1 << 30 stands for "never" and sorts after every real day, since the day count is capped at
    // 1000000. For days 12, 0 and 30 the sorted list is 12, 30, never, and index (3 - 1) / 2 = 1
    // gives 30. The list must not be empty.
    std::vector<int> v;
    for (int d : days) v.push_back(d > 0 ? d : 1 << 30);
    std::sort(v.begin(), v.end());
    const int m = v[(v.size() - 1) / 2];
    return m == 1 << 30 ? "-" : std::to_string(m);
}

}  // namespace

int run_simulate(int argc, char** argv, const std::string& assets, std::ostream& out,
                 std::ostream& err) {
    std::string strategy, csv_path;
    // 0 jobs means that --jobs was not given; a given count is clamped to at least 1, so it never
    // looks like the default.
    int days = 730, seeds = 1, jobs = 0;
    unsigned long long seed = 1;
    bool check = true, trace = false;
    try {
        for (int i = 0; i < argc; ++i) {
            const std::string a = argv[i];
            // Steps i past the value it returns, so the loop does not read that value as an option
            // of its own.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
                return argv[++i];
            };
            if (a == "--help" || a == "-h") {
                out << kSimUsage;
                return 0;
            } else if (a == "--strategy") {
                strategy = value();
            } else if (a == "--days") {
                days = static_cast<int>(std::min(whole(value(), "day count"), 1000000LL));
            } else if (a == "--seed") {
                seed = static_cast<unsigned long long>(whole(value(), "seed"));
            } else if (a == "--seeds") {
                // Clamped rather than refused: --seeds 0 plays one seed and --seeds 5000 plays
                // 1000.
                seeds = static_cast<int>(std::clamp(whole(value(), "seed count"), 1LL, 1000LL));
            } else if (a == "--jobs") {
                jobs = static_cast<int>(std::clamp(whole(value(), "job count"), 1LL, 256LL));
            } else if (a == "--csv") {
                csv_path = value();
            } else if (a == "--no-check") {
                check = false;
            } else if (a == "--trace") {
                trace = true;
            } else {
                throw std::invalid_argument("unknown option '" + a + "'");
            }
        }
    } catch (const std::exception& e) {
        err << "crown-cli simulate: " << e.what() << "\ntry 'crown-cli simulate --help'\n";
        return 1;
    }
    std::vector<std::string> names = sim::strategy_names();
    if (!strategy.empty()) {
        if (std::find(names.begin(), names.end(), strategy) == names.end()) {
            err << "crown-cli simulate: no strategy called '" << strategy << "' (";
            for (std::size_t i = 0; i < names.size(); ++i) err << (i ? ", " : "") << names[i];
            err << ")\n";
            return 1;
        }
        names = {strategy};
    }
    std::ofstream csv;
    if (!csv_path.empty()) {
        // Opened before any game is played, so that an unwritable path ends the run at once and
        // not after a long wait.
        csv.open(csv_path);
        if (!csv) {
            err << "crown-cli simulate: cannot write '" << csv_path << "'\n";
            return 1;
        }
    }

    // Every game to play, in the report's order.
    std::vector<sim::SimOptions> games;
    // Strategy is the outer loop and seed the inner one: two strategies with three seeds fill
    // indexes 0 to 2 with the first strategy and 3 to 5 with the second.
    for (const std::string& name : names) {
        for (int k = 0; k < seeds; ++k) {
            sim::SimOptions o;
            o.strategy = name;
            o.days = days;
            o.seed = seed + static_cast<unsigned long long>(k);
            o.assets = assets;
            o.check = check;
            o.trace = trace;
            games.push_back(o);
        }
    }
    // Games share nothing, so several play at once; a trace is read in order, so it plays one.
    if (jobs == 0) jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (trace) jobs = 1;
    // More threads than games would find nothing to do.
    jobs = std::min<int>(jobs, static_cast<int>(games.size()));

    // A bar on standard error for runs long enough to wait for.
    const long long total = static_cast<long long>(days) * static_cast<long long>(games.size());
    // Needs at least 5000 days in total, so ten games of 730 days (7300) show a bar and one does
    // not. It also keeps total above 0 for the division in progress, as --days 0 is accepted.
    const bool bar = total >= 5000 && ::isatty(STDERR_FILENO);
    std::atomic<long long> days_done{0};
    std::mutex bar_mutex;
    int shown = -1;
    auto progress = [&](const std::string& name, unsigned long long game_seed) {
        // The count is raised before the lock is taken, so threads can arrive here out of order. A
        // percentage that is not above the last one shown is dropped, which keeps the bar from
        // moving backwards and limits redraws to one per percent.
        const long long done = ++days_done;
        const int pct = static_cast<int>(done * 100 / total);
        std::lock_guard<std::mutex> lock(bar_mutex);
        if (pct <= shown) return;
        shown = pct;
        // The bar is 40 characters wide: at 50 percent, 20 signs and 20 blanks.
        const int filled = pct * 40 / 100;
        std::fprintf(stderr, "\r[%.*s%*s] %3d%% %s seed %llu", filled,
                     "========================================", 40 - filled, "", pct, name.c_str(),
                     game_seed);
        std::fflush(stderr);
    };

    // Both vectors get their full size before the threads start and are not resized after, so each
    // thread can write its own slots without a lock and the pointers into rows stay valid.
    std::vector<sim::Climb> climbs(games.size());
    std::vector<std::ostringstream> rows(csv.is_open() ? games.size() : 0);
    std::atomic<std::size_t> next{0};
    auto play = [&] {
        // The atomic increment hands each index to exactly one thread; a thread stops when it
        // draws one past the end.
        for (std::size_t g = next++; g < games.size(); g = next++) {
            sim::SimOptions o = games[g];
            if (csv.is_open()) o.csv = &rows[g];
            if (bar) o.progress = [&, g](int) { progress(games[g].strategy, games[g].seed); };
            climbs[g] = sim::simulate(o);
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread plays too, as the last of the jobs.
    for (int t = 1; t < jobs; ++t) workers.emplace_back(play);
    play();
    // Results may be read only after every thread is joined.
    for (std::thread& t : workers) t.join();
    if (bar) std::fprintf(stderr, "\r%*s\r", 70, "");

    bool broken = false;
    for (std::size_t g = 0; g < games.size(); ++g) {
        broken = broken || !climbs[g].failures.empty();
        if (csv.is_open()) {
            // Each game gets its own block: a line with strategy and seed, the header, then its
            // rows.
            csv << "# " << games[g].strategy << " seed " << games[g].seed << '\n'
                << sim::csv_header() << '\n'
                << rows[g].str();
        }
    }

    sim::print_report(climbs, out);
    if (seeds > 1) {
        out << "\nmedian first day over " << seeds << " seeds (- when half or more never got "
            << "there)\n";
        out << "strategy        t2       t3       t4       t5       t6       t7       t8       t9  "
               " domain\n";
        for (const std::string& name : names) {
            // Slots 2 to 9 hold the days of those titles and slot 10 the first domain day,
            // matching the printed columns; slots 0 and 1 stay empty.
            std::vector<std::vector<int>> by(11);
            for (const sim::Climb& c : climbs) {
                if (c.strategy != name) continue;
                for (int t = 2; t <= 9; ++t) by[t].push_back(c.title_day[t]);
                by[10].push_back(c.first_domain_day);
            }
            char line[160];
            std::snprintf(line, sizeof line, "%-9s", name.c_str());
            out << line;
            for (int t = 2; t <= 10; ++t) {
                std::snprintf(line, sizeof line, "%9s", median(by[t]).c_str());
                out << line;
            }
            out << '\n';
            // The spread: the earliest and the latest seed, "-" for one that never got there.
            std::snprintf(line, sizeof line, "%-9s", "  spread");
            out << line;
            for (int t = 2; t <= 10; ++t) {
                // lo at 0 means that no seed has got there yet, as days that count are above 0.
                // Days 12, 20 and 30 print "12-30"; 12, 0 and 30 print "12-"; all zeros print "-".
                int lo = 0, hi = 0;
                bool never = false;
                for (int d : by[t]) {
                    if (d <= 0) {
                        never = true;
                        continue;
                    }
                    lo = lo == 0 ? d : std::min(lo, d);
                    hi = std::max(hi, d);
                }
                const std::string cell =
                    lo == 0
                        ? "-"
                        : std::to_string(lo) + "-" + (never ? std::string("") : std::to_string(hi));
                std::snprintf(line, sizeof line, "%9s", cell.c_str());
                out << line;
            }
            out << '\n';
        }
    }
    // A broken invariant changes only the exit status; the report and the CSV are written all the
    // same.
    return broken ? 2 : 0;
}

}  // namespace crown
