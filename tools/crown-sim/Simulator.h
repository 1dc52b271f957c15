#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace crown::sim {

// One day's figures, as the csv has them.
struct DayRow {
    int day = 0, health = 0, glory = 0, money = 0, titul = 0;
    int villages = 0, towns = 0, domains = 0, army = 0, loan = 0;
};

// What one strategy made of one game.
struct Climb {
    std::string strategy;
    std::uint64_t seed = 0;
    int days_played = 0;
    // The first day each title 1 to 9 was held (0: never); the first day with a domain.
    std::array<int, 10> title_day{};
    int first_domain_day = 0;
    // Days that ended with health, glory or money at 0.
    std::array<int, 3> zero_days{};
    // The statistics at the days of the report (30, 100, 365, 730), when reached.
    std::vector<DayRow> marks;
    DayRow last;
    // What the player owned at the end, one line.
    std::string owned;
    // Broken invariants, each "day N: what"; empty when the game held.
    std::vector<std::string> failures;
};

struct SimOptions {
    std::string strategy;
    int days = 730;
    std::uint64_t seed = 1;
    std::filesystem::path assets;
    // Check the game's invariants after every day (the soak probe's checks).
    bool check = true;
    // Every tap on standard error, and each tap that could not be made.
    bool trace = false;
    // One csv row a day, when set.
    std::ostream* csv = nullptr;
    // Called after each day with the days done.
    std::function<void(int)> progress;
};

// One game of a strategy from a beggar's first day, played a day at a time.
class Simulation {
public:
    explicit Simulation(const SimOptions& options);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Plays one more day; false once the game cannot go on (it did not start, a day did not
    // end, too many invariants broke).
    bool Step();
    // The climb so far, what was owned included.
    const Climb& climb();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays one game of `options.strategy` for `options.days` days.
Climb simulate(const SimOptions& options);

// The csv's header line.
const char* csv_header();

// The report of several climbs: per strategy, the title days, the days at 0, the marks and
// what was owned at the end.
void print_report(const std::vector<Climb>& climbs, std::ostream& out);

}  // namespace crown::sim
