#include <gtest/gtest.h>

#include <vector>

#include "platform/Scheduler.h"

namespace crown {
namespace {

TEST(Scheduler, FrameUpdatesAndFixedSteps) {
    Scheduler s;
    std::vector<float> frames;
    int steps = 0;
    s.OnFrame([&](float dt) { frames.push_back(dt); });
    s.OnFixedStep([&](float step) {
        EXPECT_EQ(step, Scheduler::kFixedStep);
        ++steps;
    });
    for (int i = 0; i < 60; ++i) s.Advance(1.0 / 60.0);
    ASSERT_EQ(frames.size(), 60u);
    EXPECT_FLOAT_EQ(frames.front(), 1.0f / 60.0f);
    EXPECT_EQ(steps, 50);  // one second holds 50 steps of 0.02 s
    EXPECT_NEAR(s.game_time(), 1.0, 1e-9);

    // A stalled frame is cut short instead of bursting into hundreds of steps.
    steps = 0;
    s.Advance(5.0);
    EXPECT_FLOAT_EQ(s.delta_time(), 1.0f / 3.0f);
    EXPECT_LE(steps, 17);
}

// Fixed steps keep time while none is registered: one added later runs on the same beat, and
// stopping the last one leaves the frames going.
TEST(Scheduler, FixedStepsKeepTheBeatWhileNoneIsRegistered) {
    Scheduler s;
    int steps = 0, frames = 0;
    s.OnFrame([&](float) { ++frames; });
    s.Advance(0.03);  // 0.01 s left over, with nothing to step
    const Scheduler::Id id = s.OnFixedStep([&](float) { ++steps; });
    s.Advance(0.01);
    EXPECT_EQ(steps, 1);  // the leftover and this frame make a step
    s.Stop(id);
    s.Advance(0.1);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(s.IsRunning(id));
    // A one-off task is gone once run, and a stopped entry is swept.
    const Scheduler::Id once = s.After(0.0, Clock::Game, [] {});
    EXPECT_TRUE(s.IsRunning(once));
    s.Advance(0.01);
    EXPECT_FALSE(s.IsRunning(once));
    EXPECT_EQ(frames, 4);
}

TEST(Scheduler, RepeatingTasksOnGameAndRealClocks) {
    Scheduler s;
    int game = 0, real = 0, once = 0;
    s.Repeat(1.0, 1.0, Clock::Game, [&] { ++game; });
    s.Repeat(0.5, 0.5, Clock::Real, [&] { ++real; });
    s.After(2.0, Clock::Game, [&] { ++once; });
    for (int i = 0; i < 180; ++i) s.Advance(1.0 / 60.0);  // three seconds
    EXPECT_EQ(game, 3);
    EXPECT_EQ(real, 6);
    EXPECT_EQ(once, 1);

    // Paused game time stops game-clock tasks but not real-clock ones.
    s.time_scale = 0.0f;
    for (int i = 0; i < 120; ++i) s.Advance(1.0 / 60.0);
    EXPECT_EQ(game, 3);
    EXPECT_EQ(real, 10);
    EXPECT_EQ(once, 1);
}

TEST(Scheduler, CallbacksMayStopAndAddWork) {
    Scheduler s;
    int ticks = 0, late = 0, other = 0;
    Scheduler::Id other_id = 0;
    Scheduler::Id self = 0;
    self = s.OnFrame([&](float) {
        ++ticks;
        if (ticks == 3) {
            s.Stop(self);
            s.Stop(other_id);
            s.OnFrame([&](float) { ++late; });
        }
    });
    other_id = s.OnFrame([&](float) { ++other; });
    for (int i = 0; i < 10; ++i) s.Advance(0.016);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(other, 2);  // stopped during frame 3 before its turn came
    EXPECT_EQ(late, 7);   // starts the frame after it was added
    EXPECT_FALSE(s.IsRunning(self));
    s.Stop(12345);  // unknown ids are ignored

    // A callback keeps its own state from frame to frame, as an animation step counts.
    std::vector<int> steps;
    s.OnFrame([&steps, k = 0](float) mutable { steps.push_back(k++); });
    s.Repeat(0.0, 0.016, Clock::Game, [&steps, k = 100]() mutable { steps.push_back(k++); });
    for (int i = 0; i < 2; ++i) s.Advance(0.016);
    EXPECT_EQ(steps, (std::vector<int>{0, 100, 1, 101}));
}

TEST(Scheduler, TaskGroupStopsEverythingItHolds) {
    Scheduler s;
    int n = 0;
    {
        TaskGroup group(s);
        group.Hold(s.OnFrame([&](float) { ++n; }));
        group.Hold(s.Repeat(0.0, 0.1, Clock::Real, [&] { ++n; }));
        s.Advance(0.1);
        EXPECT_EQ(n, 2);
    }
    s.Advance(0.1);
    EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace crown
