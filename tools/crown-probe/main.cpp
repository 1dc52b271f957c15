// crown-probe: soak, kill-point and fuzz runs against the real scenes and the real store, each
// seeded and reproducible, each printing its figures.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Fixes.h"
#include "Fuzz.h"
#include "Isolated.h"
#include "KillProbe.h"
#include "Soak.h"

namespace {

using namespace crown::probe;

// The numbers quoted as defaults here are plain text: soak(), kill() and fuzz() each carry their
// own copy, so a changed default has to be changed in both places. A new option likewise needs a
// line here and a branch in parse().
const char* kUsage =
    "usage: crown-probe soak|kill|fuzz-keys|fuzz-files [options]\n"
    "       crown-probe fixes\n"
    "\n"
    "Plays the real game headless, as a hostile player and a crashing machine would, and checks\n"
    "it all the way; prints what it did and every failure (seed, action, what broke).\n"
    "\n"
    "probes:\n"
    "  soak        random play from a fresh install, checked after every action: statistics\n"
    "              within their bounds, the day never going back, every mirrored key equal to\n"
    "              its value, nothing logged as an error\n"
    "  kill        the game on its SQLite store killed with SIGKILL at random moments and in\n"
    "              the middle of new days, purchases and slot records; the store must reopen as\n"
    "              one whole committed state and play on\n"
    "  fuzz-keys   every stored key at extreme values, then random play on them\n"
    "  fuzz-files  every resource file damaged in turn: refused by file and line, or played\n"
    "              soundly; never a crash or a hang\n"
    "  fixes       the promises that wait for fixes, and whether they are held yet\n"
    "\n"
    "options:\n"
    "  --full           the full size: soak 1 000 000 actions over 16 seeds, kill 1 000 rounds,\n"
    "                   every key at every extreme\n"
    "  --seed N         the first seed (default 1)\n"
    "  --seeds N        soak: how many seeds, one game each (default 4)\n"
    "  --actions N      soak: actions in all, shared by the seeds (default 10 000);\n"
    "                   fuzz: actions on each case the game starts on (default 1 000)\n"
    "  --rounds N       kill: rounds (default 100)\n"
    "  --part I/N       fuzz: only every N-th case, starting at the I-th\n"
    "  --jobs N         run N games at once (default 1)\n"
    "  --memory         soak: keep the game in memory instead of an SQLite file\n"
    "  --assets DIR     folder of the text resources (default: the source tree's)\n"
    "  --with NAME      also hold the game to a promise that waits for a fix (see 'fixes')\n"
    "  --pending        hold it to every such promise\n"
    "  --trace          soak: print every action\n"
    "  --verbose        show the game's log\n"
    "\n"
    "exit status: 0 every check held, 1 something failed, 2 bad options\n";

struct Args {
    std::string probe;
    bool full = false, memory = false, trace = false, verbose = false;
    std::uint64_t seed = 1;
    // In `seeds`, `actions` and `rounds` 0 means "not given". parse() takes nothing below 1 for
    // them, so a 0 can't come from the command line, and each probe fills in its own default.
    int seeds = 0;
    long actions = 0;
    int rounds = 0;
    int part = 1, parts = 1, jobs = 1;
    std::string assets = CROWN_DEFAULT_ASSETS;
    Fixes fixes;
};

// Reads a whole number in lo..hi, both ends included. std::stoll stops at the first character that
// doesn't fit, so `used` is compared with the length: "12x" reads as 12 with 2 of 3 characters
// used and is refused. Text without digits or too big for a long long throws from stoll itself,
// and main() catches that too.
long long number(const std::string& s, long long lo, long long hi) {
    std::size_t used = 0;
    const long long v = std::stoll(s, &used);
    if (used != s.size() || v < lo || v > hi) throw std::invalid_argument("bad number '" + s + "'");
    return v;
}

// The first argument is taken as the probe whatever it says, so options only count after it;
// main() finds out later whether the name exists. When an option is repeated, the later value
// wins.
Args parse(int argc, char** argv) {
    Args a;
    if (argc < 2) throw std::invalid_argument("which probe?");
    a.probe = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string o = argv[i];
        // Moves the loop's own `i` on, so that the value isn't then read as an option: for "--seed
        // 7" at 2 and 3, it returns argv[3] and the loop goes on at 4. Call it once per option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(o + " needs a value");
            return argv[++i];
        };
        if (o == "--full") {
            a.full = true;
        } else if (o == "--memory") {
            a.memory = true;
        } else if (o == "--trace") {
            a.trace = true;
        } else if (o == "--verbose") {
            a.verbose = true;
        } else if (o == "--pending") {
            a.fixes.EnableAll();
        } else if (o == "--with") {
            const std::string name = value();
            if (!a.fixes.Enable(name)) throw std::invalid_argument("no fix called '" + name + "'");
        } else if (o == "--seed") {
            // The lower bound keeps a negative number out of the unsigned cast, and the upper one
            // leaves ample room for the seeds counted up from this one.
            a.seed = static_cast<std::uint64_t>(number(value(), 0, 1LL << 53));
        } else if (o == "--seeds") {
            a.seeds = static_cast<int>(number(value(), 1, 10000));
        } else if (o == "--actions") {
            a.actions = static_cast<long>(number(value(), 1, 1'000'000'000));
        } else if (o == "--rounds") {
            a.rounds = static_cast<int>(number(value(), 1, 1'000'000));
        } else if (o == "--jobs") {
            a.jobs = static_cast<int>(number(value(), 1, 256));
        } else if (o == "--assets") {
            a.assets = value();
        } else if (o == "--part") {
            const std::string v = value();
            const std::size_t slash = v.find('/');
            if (slash == std::string::npos) throw std::invalid_argument("--part takes I/N");
            // The count is read before the index because it is the index's upper bound: "3/8"
            // gives 8 and then 3, while "9/8" is refused.
            a.parts = static_cast<int>(number(v.substr(slash + 1), 1, 1000));
            a.part = static_cast<int>(number(v.substr(0, slash), 1, a.parts));
        } else {
            throw std::invalid_argument("unknown option '" + o + "'");
        }
    }
    return a;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Rounds to whole seconds, so a run of 0.4 s is shown as "0 s".
std::string secs(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f s", s);
    return buf;
}

// The closing lines every probe prints: what it did not hold the game to yet, and the verdict.
int verdict(const char* probe, const std::vector<std::string>& failures, const Fixes& fixes,
            std::initializer_list<Fix> relevant) {
    // Gathers the relevant promises that are switched off. They are only named in the output; the
    // verdict depends on `failures` alone.
    std::string off;
    for (const Fix fix : relevant) {
        if (fixes.on(fix)) continue;
        // The enum's value is the index into kFixes, so the table has to stay in the enum's order.
        off += (off.empty() ? "" : ", ") + std::string(kFixes[static_cast<int>(fix)].name);
    }
    if (!off.empty()) {
        std::cout << "  not yet held to, waiting for fixes: " << off << "\n";
    }
    if (failures.empty()) {
        std::cout << probe << ": passed, no failures\n";
        return 0;
    }
    std::cout << probe << ": FAILED, " << failures.size() << " failure(s):\n";
    std::size_t shown = 0;
    for (const std::string& w : failures) {
        // The heading gives the full count, but only 50 are listed: with 53 failures the 51st turn
        // prints "... and 3 more" and stops.
        if (++shown > 50) {
            std::cout << "  ... and " << failures.size() - 50 << " more\n";
            break;
        }
        std::cout << "  " << w << "\n";
    }
    return 1;
}

int soak(const Args& a) {
    // A number given outright wins over --full, and --full over the small default: "--full --seeds
    // 2" plays 1 000 000 actions over 2 seeds.
    const int seeds = a.seeds ? a.seeds : a.full ? 16 : 4;
    const long actions = a.actions ? a.actions : a.full ? 1'000'000 : 10'000;
    const auto t0 = std::chrono::steady_clock::now();
    // A game's seed and length depend on `k` and the options but not on --jobs, so the same seeds
    // are played with the same number of actions however many run at once.
    auto run_of = [&](int k) {
        SoakRun run;
        run.seed = a.seed + static_cast<std::uint64_t>(k);
        // The remainder goes to the first seeds, one action each, so that the sum is exact: 10
        // actions over 4 seeds are played as 3, 3, 2 and 2.
        run.actions = actions / seeds + (k < actions % seeds ? 1 : 0);
        if (a.trace) run.trace = &std::cout;
        return run;
    };
    SoakFigures all;
    if (a.jobs > 1) {
        // The first function does the work in a child and the second receives its outcome in the
        // parent. A child can't add to `all` directly; its figures travel as text.
        run_children(
            static_cast<std::size_t>(seeds), a.jobs,
            [&](std::size_t k, int fd) {
                const SoakFigures f =
                    soak_seed(a.assets, a.fixes, run_of(static_cast<int>(k)), a.memory);
                // What is written here comes back as `o.report`. A field added to SoakFigures has
                // to go through serialize() and parse_figures() as well, or it is missing from the
                // totals when --jobs is above 1.
                write_all(fd, serialize(f));
                return 0;
            },
            [&](std::size_t k, const Outcome& o) {
                // The report is added before the exit status is looked at, so a child that ended
                // badly still contributes whatever figures it sent.
                all.Add(parse_figures(o.report));
                if (!o.exited(0)) {
                    // The same sum as in run_of(), so the line names the seed to play again.
                    all.failures.push_back("seed " + std::to_string(a.seed + k) + ": " +
                                           o.describe());
                }
            },
            Limits{24 * 3600.0, std::size_t{3} << 30});
    } else {
        for (int k = 0; k < seeds; ++k) all.Add(soak_seed(a.assets, a.fixes, run_of(k), a.memory));
    }
    std::cout << "soak: " << grouped(all.actions) << " actions over " << seeds << " seeds ("
              << a.seed << " to " << a.seed + seeds - 1 << ") on the "
              << (a.memory ? "in-memory" : "SQLite") << " store, checked after every action, in "
              << secs(seconds_since(t0)) << "\n"
              << "  " << grouped(all.taps) << " taps, " << grouped(all.texts) << " texts typed, "
              << grouped(all.slides) << " slider moves, " << grouped(all.choices)
              << " languages chosen, " << grouped(all.waits) << " waits\n"
              << "  " << grouped(all.games) << " games begun, " << grouped(all.scene_loads)
              << " scenes loaded, " << grouped(all.new_days) << " new days, the furthest day "
              << all.max_day << "\n"
              << "  " << all.screens.size() << " screens visited";
    if (!a.memory)
        std::cout << "; the save file compared with the game " << all.file_checks << " times";
    std::cout << "\n";
    if (a.verbose) {
        for (const std::string& s : all.screens) std::cout << "    " << s << "\n";
    }
    // The list only picks which promises may be named as not yet held; the checks themselves were
    // given `a.fixes`.
    return verdict("soak", all.failures, a.fixes, {Fix::TypedNames});
}

int kill(const Args& a) {
    const int rounds = a.rounds ? a.rounds : a.full ? 1000 : 100;
    const auto t0 = std::chrono::steady_clock::now();
    KillFigures all;
    // One chain of `n` rounds; each chain has its own seed, counted up from the first.
    auto run_of = [&](int k, int n) {
        KillRun run;
        run.seed = a.seed + static_cast<std::uint64_t>(k);
        run.rounds = n;
        run.assets = a.assets;
        run.verbose = a.verbose;
        return run;
    };
    // Counts are summed, while the furthest day is a maximum over the chains. A field added to
    // KillFigures has to be merged here too.
    auto add = [&](const KillFigures& f) {
        all.rounds += f.rounds;
        // The four places are, in order, any time, a new day, a purchase and a slot record, as the
        // figures below print them.
        for (int i = 0; i < 4; ++i) all.aimed[i] += f.aimed[i];
        all.mid_commit += f.mid_commit;
        all.as_committed += f.as_committed;
        all.as_under_way += f.as_under_way;
        all.commits += f.commits;
        all.max_day = std::max(all.max_day, f.max_day);
        all.failures.insert(all.failures.end(), f.failures.begin(), f.failures.end());
    };
    // Here --jobs sets the number of chains as well as how many run at once. Another value
    // therefore means other seeds and other shares of the rounds, so repeating a run takes the
    // same --jobs as well as the same --seed.
    if (a.jobs > 1) {
        run_children(
            static_cast<std::size_t>(a.jobs), a.jobs,
            [&](std::size_t k, int fd) {
                // 100 rounds on 8 jobs: 100 / 8 is 12 with 4 left over, so chains 0 to 3 play 13
                // rounds and the others 12.
                const int n = rounds / a.jobs + (static_cast<int>(k) < rounds % a.jobs ? 1 : 0);
                const KillFigures f = kill_probe(run_of(static_cast<int>(k), n), a.fixes);
                // The report is one line of ten numbers, then one line per failure. The parent
                // reads the numbers back by position, so both sides have to change together, and a
                // failure's text must not hold a line break.
                std::string out = std::to_string(f.rounds);
                for (int i = 0; i < 4; ++i) out += " " + std::to_string(f.aimed[i]);
                out += " " + std::to_string(f.mid_commit) + " " + std::to_string(f.as_committed) +
                       " " + std::to_string(f.as_under_way) + " " + std::to_string(f.commits) +
                       " " + std::to_string(f.max_day) + "\n";
                for (const std::string& w : f.failures) out += w + "\n";
                write_all(fd, out);
                return 0;
            },
            [&](std::size_t k, const Outcome& o) {
                KillFigures f;
                std::istringstream in(o.report);
                in >> f.rounds >> f.aimed[0] >> f.aimed[1] >> f.aimed[2] >> f.aimed[3] >>
                    f.mid_commit >> f.as_committed >> f.as_under_way >> f.commits >> f.max_day;
                std::string line;
                // The numbers are read up to the line break but not past it. Without this call the
                // rest of that line would be taken as a first, empty failure. After an empty
                // report the stream has already failed, so no lines are read.
                std::getline(in, line);
                while (std::getline(in, line)) f.failures.push_back(line);
                if (!o.exited(0)) {
                    f.failures.push_back("chain " + std::to_string(k) + ": " + o.describe());
                }
                add(f);
            },
            Limits{24 * 3600.0, std::size_t{3} << 30});
    } else {
        add(kill_probe(run_of(0, rounds), a.fixes));
    }
    std::cout << "kill: " << all.rounds << " SIGKILLs of the game on its SQLite store, in "
              << secs(seconds_since(t0)) << "\n"
              << "  aimed at: any time " << all.aimed[0] << ", a new day " << all.aimed[1]
              << ", a purchase " << all.aimed[2] << ", a slot record " << all.aimed[3] << "\n"
              << "  " << all.mid_commit << " of them in the middle of a commit; reopened as the "
              << "last committed state " << all.as_committed << ", as the commit under way "
              << all.as_under_way << "; " << grouped(all.commits)
              << " commits reported; the furthest day " << all.max_day << "\n";
    return verdict("kill", all.failures, a.fixes, {});
}

int fuzz(const Args& a, bool keys) {
    FuzzRun run;
    run.seed = a.seed;
    // Actions for each case, not a total to share out as in soak(), and --full doesn't change it.
    run.actions = a.actions ? a.actions : 1000;
    run.full = a.full;
    run.part = a.part;
    run.parts = a.parts;
    run.jobs = a.jobs;
    run.assets = a.assets;
    const auto t0 = std::chrono::steady_clock::now();
    const FuzzFigures f = keys ? fuzz_keys(run, a.fixes) : fuzz_files(run, a.fixes);
    const char* name = keys ? "fuzz-keys" : "fuzz-files";
    std::cout << name << ": " << f.cases << " cases"
              << (a.parts > 1
                      ? " (part " + std::to_string(a.part) + " of " + std::to_string(a.parts) + ")"
                      : std::string())
              << ", " << grouped(f.actions) << " soak actions on them, in "
              << secs(seconds_since(t0)) << "\n"
              << "  played soundly " << f.played << ", refused " << f.refused
              << ", left out until a fix lands " << f.skipped << "\n";
    // Both branches spell out the list's type because a conditional expression can't choose
    // between bare braced lists.
    return verdict(
        name, f.failures, a.fixes,
        keys ? std::initializer_list<Fix>{Fix::WideIntegers, Fix::NonFiniteFloats, Fix::TypedNames}
             : std::initializer_list<Fix>{Fix::ResourcesWhole, Fix::SpecialFiles, Fix::TypedNames});
}

}  // namespace

// Parsing has a try block of its own so that bad options exit with 2, while an exception during a
// probe exits with 1.
int main(int argc, char** argv) {
    Args a;
    try {
        a = parse(argc, argv);
    } catch (const std::exception& e) {
        // Help is still given when something after it doesn't parse: "--help extra" fails on
        // 'extra' and lands here. The argc test comes first because a bare command has no argv[1]
        // to read.
        if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
            std::cout << kUsage;
            return 0;
        }
        std::cerr << "crown-probe: " << e.what() << "\ntry 'crown-probe --help'\n";
        return 2;
    }
    if (a.probe == "--help" || a.probe == "-h") {
        std::cout << kUsage;
        return 0;
    }
    try {
        if (a.probe == "soak") return soak(a);
        if (a.probe == "kill") return kill(a);
        if (a.probe == "fuzz-keys") return fuzz(a, true);
        if (a.probe == "fuzz-files") return fuzz(a, false);
        if (a.probe == "fixes") {
            for (const FixSwitch& s : kFixes) {
                // Options count here too: a promise switched on by --with or --pending is listed
                // as held.
                std::cout << (a.fixes.on(s.fix) ? "  held  " : "  off   ") << s.name << ": "
                          << s.what << "\n";
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "crown-probe: internal error: " << e.what() << "\n";
        return 1;
    }
    // Each known probe has returned by now, so this is reached only with an unknown name, which
    // counts as a bad option.
    std::cerr << "crown-probe: no probe called '" << a.probe << "'\ntry 'crown-probe --help'\n";
    return 2;
}
