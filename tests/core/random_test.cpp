/*
 * Holds the seeded generator to its exact sequence of draws and to its range limits, and the
 * scripted one to its playback order. PlainDraws recomputes the sequence with plain division, and
 * a lockstep comparison over many spans shows up any draw that differs. Both sides must see the
 * same calls in the same order, since each draw moves the state on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <set>

#include "platform/Random.h"

namespace crown {
namespace {

TEST(SeededRandom, SameSeedSameDrawsAndRangesHold) {
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        differs |= x != c.Range(-3, 4);
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        seen.insert(x);
        float f = a.Range(0.5f, 1.5f);
        EXPECT_EQ(f, b.Range(0.5f, 1.5f));
        // The value is dropped: c makes this call so that it goes through the same calls as a and
        // b and differs from them by seed alone.
        c.Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(seen.size(), 7u);  // every value of [-3, 4) comes up
}

TEST(SeededRandom, EmptyAndExtremeRanges) {
    SeededRandom r(7);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 100; ++i) {
        int x = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(x, INT_MAX);
    }
}

// The generator as it was first written, with plain divisions: every seed's game depends on
// its draws staying exactly these.
struct PlainDraws {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int range(int min, int max) {
        // Widened before subtracting, since INT_MAX - INT_MIN is 4294967295 and overflows an int.
        // min must be below max: equal bounds would make the next line divide by zero.
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - std::int64_t{min});
        // Largest multiple of span that fits; draws from it up are thrown away so that every
        // remainder is equally likely. For span 7, UINT64_MAX % 7 is 1, so the top two values are
        // redrawn.
        const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
        std::uint64_t r;
        do {
            r = next();
        } while (r >= limit);
        return static_cast<int>(std::int64_t{min} + static_cast<std::int64_t>(r % span));
    }
};

TEST(SeededRandom, DrawsMatchThePlainDivisionForEverySpan) {
    const int ranges[][2] = {{0, 1},       {1, 26},      {1, 10},      {-3, 4},
                             {0, 1000},    {5, 1 << 20}, {0, INT_MAX}, {INT_MIN, INT_MAX},
                             {INT_MIN, 0}, {-7, 1 << 30}};
    for (std::uint64_t seed : {1ULL, 42ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        SeededRandom r(seed);
        PlainDraws plain{seed};
        for (int i = 0; i < 20000; ++i) {
            // Runs of one range, as the table draws, then a change of range.
            const auto& range = ranges[(i / 7) % std::size(ranges)];
            ASSERT_EQ(r.Range(range[0], range[1]), plain.range(range[0], range[1]))
                << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(ScriptedRandom, PlaysBackClampedAndCountsMisses) {
    ScriptedRandom r;
    r.PushInt(3).PushInt(99).PushFloat(0.25f).PushInt(1);
    EXPECT_EQ(r.Range(0, 10), 3);
    EXPECT_EQ(r.Range(0, 10), 9);  // clamped below max
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.0f);  // next is an int: a miss, the int stays queued
    EXPECT_EQ(r.misses(), 1);
    EXPECT_EQ(r.Range(0, 10), 1);
    EXPECT_EQ(r.Range(4, 10), 4);  // script empty
    EXPECT_EQ(r.misses(), 2);
}

}  // namespace
}  // namespace crown
