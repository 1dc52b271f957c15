#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Process.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace crown::probe {

// The game's debug log as the probes hear it: every error counts against the run.
class ProbeLog final : public Log {
public:
    explicit ProbeLog(bool echo = false) : echo_(echo) {}
    void Write(LogLevel level, std::string_view message) override;
    int errors() const { return errors_; }
    // The first error of the run, for the report.
    const std::string& first_error() const { return first_error_; }

private:
    bool echo_;
    int errors_ = 0;
    std::string first_error_;
};

// One run of the game on a given store and resources, started in its menu.
struct Game {
    std::unique_ptr<Process> process;
    ProbeLog* log = nullptr;
    // False when the game refused to start; process->start_problems() says why.
    bool started = false;
};
Game make_game(std::unique_ptr<PrefStore> store, const std::filesystem::path& assets,
               std::uint64_t seed, bool echo_log = false);

// Writes what a new game writes (the lowest class) and marks it as the game of slot 1, as if
// the player had begun one and left: the menu then offers to continue it.
void write_continuing_game(PrefStore& prefs, const std::string& name = "Ada");

// Taps the menu's continue button and lets the game scene load; false when it did not.
bool continue_game(Process& process);

// A fingerprint of every key, type and value: two stores with the same digest hold the same
// state.
std::uint64_t digest(const PrefMap& values);

// A fresh folder, removed with everything in it when this goes.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A small, fast generator of the probes' own choices, independent of the game's draws.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed ^ 0x9e3779b97f4a7c15ULL) {}
    std::uint64_t next();
    // A whole number in [0, n); 0 when n is 0.
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : next() % n; }
    // True with the given chance.
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }
    // A real in [lo, hi].
    double real(double lo, double hi) {
        return lo + (hi - lo) * (static_cast<double>(next() >> 11) * 0x1.0p-53);
    }

private:
    std::uint64_t state_;
};

}  // namespace crown::probe
