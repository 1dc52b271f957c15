#include <gtest/gtest.h>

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
