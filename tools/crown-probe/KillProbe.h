#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Fixes.h"

namespace crown::probe {

// The real game loop on the SQLite store, killed with SIGKILL again and again: each time at a
// random moment, or in the middle of a chosen kind of commit (a new day, a purchase, a slot
// record). The child reports every commit as it begins and ends; the reopened store must load,
// be exactly the last state committed or the one that was being committed, and play on with
// every invariant holding. A chain of rounds plays on the same file.
struct KillRun {
    std::uint64_t seed = 1;
    int rounds = 100;
    int chain = 20;  // rounds on one file before a fresh one
    std::filesystem::path assets;
    bool verbose = false;
};

struct KillFigures {
    int rounds = 0;
    // Kills by the moment aimed at: any time, a new day, a purchase, a slot record.
    int aimed[4] = {0, 0, 0, 0};
    // Kills that fell between a commit's start and its end.
    int mid_commit = 0;
    // What the reopened store held: the last state committed, or the one under way.
    int as_committed = 0, as_under_way = 0;
    long long commits = 0;
    int max_day = 0;
    std::vector<std::string> failures;
};

KillFigures kill_probe(const KillRun& run, const Fixes& fixes);

}  // namespace crown::probe
