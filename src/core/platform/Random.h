#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <variant>

namespace crown {

// Pseudo-random numbers for every draw the game makes.
class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in [min, max); min itself when the range is empty.
    virtual int Range(int min, int max) = 0;
    // A uniform real in [min, max]; min itself when max <= min.
    virtual float Range(float min, float max) = 0;
};

// The game's generator: seeded once, the same seed gives the same draws on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::uint64_t next();
    // r % span_ without a division: the table draws dozens of numbers in a row from one range,
    // and a 64-bit division costs more than the generator itself.
    std::uint64_t mod_span(std::uint64_t r) const;
    std::uint64_t state_;
    // The last range's span, its rejection limit and its reciprocal (2^128 / span rounded up).
    std::uint64_t span_ = 0;
    std::uint64_t limit_ = 0;
    unsigned __int128 inverse_ = 0;
};

// Plays back a script of draws, for tests: each draw takes the next scripted value, clamped into
// the asked range; when the script runs dry it gives min and counts the miss.
class ScriptedRandom final : public Random {
public:
    // Queues the result of a later integer draw.
    ScriptedRandom& PushInt(int value) {
        queue_.emplace_back(value);
        return *this;
    }
    // Queues the result of a later real draw.
    ScriptedRandom& PushFloat(float value) {
        queue_.emplace_back(value);
        return *this;
    }
    int Range(int min, int max) override;
    float Range(float min, float max) override;

    // Draws asked for when the script was empty or held the other kind of value.
    int misses() const { return misses_; }
    // Draws not yet taken.
    std::size_t remaining() const { return queue_.size(); }

private:
    std::deque<std::variant<int, float>> queue_;
    int misses_ = 0;
};

}  // namespace crown
