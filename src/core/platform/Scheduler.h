#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace crown {

// Which clock a repeating task waits on: game seconds stretch with the time scale, real seconds
// do not.
enum class Clock { Game, Real };

// Everything that happens over time on the main thread: per-frame updates, fixed physics steps
// and repeating tasks. Nothing reads the wall clock; whoever owns the loop calls Advance.
class Scheduler {
public:
    using Id = std::uint64_t;

    // Length of one fixed physics step in game seconds.
    static constexpr float kFixedStep = 0.02f;
    // Longest frame the game is allowed to see, so a stall never turns into a burst of steps.
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    // Calls `fn` once per frame with the frame's duration in game seconds.
    Id OnFrame(std::function<void(float dt)> fn);
    // Calls `fn` once per fixed step of kFixedStep game seconds.
    Id OnFixedStep(std::function<void(float step)> fn);
    // Calls `fn` after `first_delay` seconds and then every `interval` seconds, at most once per
    // frame; an interval of 0 or less runs it once only.
    Id Repeat(double first_delay, double interval, Clock clock, std::function<void()> fn);
    // Calls `fn` once after `delay` seconds.
    Id After(double delay, Clock clock, std::function<void()> fn) {
        return Repeat(delay, 0.0, clock, std::move(fn));
    }
    // Stops a frame update, fixed step or task; unknown or stopped ids are ignored.
    void Stop(Id id);
    // True while the id is registered and not stopped.
    bool IsRunning(Id id) const;

    // Runs one frame that took `real_seconds` of real time: fixed steps, frame updates, tasks.
    void Advance(double real_seconds);

    // Game seconds per real second; 0 pauses game time.
    float time_scale = 1.0f;
    // Game seconds since the start.
    double game_time() const { return game_time_; }
    // Real seconds since the start.
    double real_time() const { return real_time_; }
    // The last frame's duration in game seconds.
    float delta_time() const { return delta_time_; }
    // Frames run so far.
    std::uint64_t frame_count() const { return frames_; }

private:
    enum class Kind { Frame, Fixed, Task };
    struct Entry {
        Id id = 0;
        Kind kind = Kind::Frame;
        Clock clock = Clock::Game;
        double due = 0.0;
        double interval = 0.0;
        bool alive = true;
        std::function<void(float)> tick;
        std::function<void()> task;
    };
    Id add(Entry e);
    void run(Kind kind, float arg);
    void sweep();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    Id next_id_ = 1;
    int running_ = 0;
    // Entries stopped (or tasks run out) but not yet swept away.
    std::size_t dead_ = 0;
    // Fixed steps registered and running: without any, a frame's fixed steps only count time.
    std::size_t fixed_alive_ = 0;
    double game_time_ = 0.0;
    double real_time_ = 0.0;
    double fixed_accumulator_ = 0.0;
    float delta_time_ = 0.0f;
    std::uint64_t frames_ = 0;
};

// Stops every id it holds when it goes away: a scene keeps its updates and tasks in one.
class TaskGroup {
public:
    explicit TaskGroup(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~TaskGroup() { StopAll(); }
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // Keeps `id` to stop it later; returns it.
    Scheduler::Id Hold(Scheduler::Id id) {
        ids_.push_back(id);
        return id;
    }
    // Stops every held id.
    void StopAll() {
        for (auto id : ids_) scheduler_.Stop(id);
        ids_.clear();
    }
    Scheduler& scheduler() { return scheduler_; }

private:
    Scheduler& scheduler_;
    std::vector<Scheduler::Id> ids_;
};

}  // namespace crown
