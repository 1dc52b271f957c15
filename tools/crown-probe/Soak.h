#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "Fixes.h"
#include "Invariants.h"
#include "Player.h"

namespace crown {
class Process;
class SqlitePrefStore;
}  // namespace crown

namespace crown::probe {

class ProbeLog;

// What a soak did and found.
struct SoakFigures {
    long actions = 0, taps = 0, texts = 0, slides = 0, choices = 0, waits = 0;
    long new_days = 0, scene_loads = 0, games = 0, file_checks = 0;
    int max_day = 0;
    std::set<std::string> screens;
    // Each failure names the seed, the action's number, what it was and what broke.
    std::vector<std::string> failures;

    void Add(const SoakFigures& other);
};

// How a soak plays.
struct SoakRun {
    std::uint64_t seed = 1;
    long actions = 1000;
    Invariants::Options invariants;
    Player::Options player;
    // Stop after this many failing actions.
    int max_failures = 5;
    // Compare the save file with the game's keys every so many actions (and at the end).
    long file_check_every = 2000;
    // Print each action here, for following a failure step by step.
    std::ostream* trace = nullptr;
};

// Plays random actions on a game that has started, checking after each one. `file` is the
// store's SQLite file, when it has one.
SoakFigures soak_game(Process& process, const ProbeLog& log, const Fixes& fixes, const SoakRun& run,
                      const SqlitePrefStore* file = nullptr);

// A soak of one seed from a fresh install: a new SQLite store in a scratch folder (or memory).
SoakFigures soak_seed(const std::filesystem::path& assets, const Fixes& fixes, const SoakRun& run,
                      bool memory = false);

// The differences between an SQLite store's file and what the store holds, one line each.
std::vector<std::string> compare_file(const SqlitePrefStore& store);

// "12 345"-style grouping for the figures.
std::string grouped(long long n);

}  // namespace crown::probe

namespace crown::probe {

// The figures as lines of text, to send from a child process, and back.
std::string serialize(const SoakFigures& figures);
SoakFigures parse_figures(const std::string& text);

}  // namespace crown::probe
