#include "Scheduler.h"

#include <algorithm>

namespace crown {

Scheduler::Id Scheduler::add(Entry e) {
    e.id = next_id_++;
    Id id = e.id;
    if (e.kind == Kind::Fixed) ++fixed_alive_;
    // Entries added from inside a callback join after the current pass.
    if (running_ > 0) {
        added_.push_back(std::move(e));
    } else {
        entries_.push_back(std::move(e));
    }
    return id;
}

Scheduler::Id Scheduler::OnFrame(std::function<void(float)> fn) {
    Entry e;
    e.kind = Kind::Frame;
    e.tick = std::move(fn);
    return add(std::move(e));
}

Scheduler::Id Scheduler::OnFixedStep(std::function<void(float)> fn) {
    Entry e;
    e.kind = Kind::Fixed;
    e.tick = std::move(fn);
    return add(std::move(e));
}

Scheduler::Id Scheduler::Repeat(double first_delay, double interval, Clock clock,
                                std::function<void()> fn) {
    Entry e;
    e.kind = Kind::Task;
    e.clock = clock;
    e.due = (clock == Clock::Game ? game_time_ : real_time_) + std::max(0.0, first_delay);
    e.interval = interval;
    e.task = std::move(fn);
    return add(std::move(e));
}

void Scheduler::Stop(Id id) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e.id == id && e.alive) {
                e.alive = false;
                ++dead_;
                if (e.kind == Kind::Fixed) --fixed_alive_;
            }
        }
    }
    // Many stops in a row (a screen clearing its effects) sweep once they are half the list,
    // not once each; every frame sweeps anyway.
    if (running_ == 0 && dead_ * 2 >= entries_.size() + added_.size()) sweep();
}

bool Scheduler::IsRunning(Id id) const {
    for (const auto* list : {&entries_, &added_}) {
        for (const auto& e : *list) {
            if (e.id == id) return e.alive;
        }
    }
    return false;
}

void Scheduler::run(Kind kind, float arg) {
    ++running_;
    // Index loop: callbacks may add entries (they wait in added_) or stop any entry.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].alive || entries_[i].kind != kind) continue;
        // Called in place: while a pass runs, entries are only marked stopped, never moved or
        // destroyed (new ones wait in added_), so a callback may stop itself and keep its state.
        if (kind != Kind::Task) {
            entries_[i].tick(arg);
            continue;
        }
        Entry& e = entries_[i];
        const double now = e.clock == Clock::Game ? game_time_ : real_time_;
        if (now + 1e-9 < e.due) continue;
        if (e.interval > 0.0) {
            e.due += e.interval;
            if (e.due < now) e.due = now;
        } else {
            e.alive = false;
            ++dead_;
        }
        e.task();
    }
    --running_;
}

void Scheduler::sweep() {
    if (dead_ == 0 && added_.empty()) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    dead_ = 0;
    for (auto& e : added_) {
        if (e.alive) entries_.push_back(std::move(e));
    }
    added_.clear();
}

void Scheduler::Advance(double real_seconds) {
    const double real_dt = std::clamp(real_seconds, 0.0, kMaxFrameDelta);
    const double game_dt = real_dt * std::max(0.0f, time_scale);
    ++frames_;
    real_time_ += real_dt;
    game_time_ += game_dt;
    delta_time_ = static_cast<float>(game_dt);

    // Fixed steps first, as many as the frame's game time covers.
    fixed_accumulator_ += game_dt;
    while (fixed_accumulator_ + 1e-9 >= kFixedStep) {
        fixed_accumulator_ -= kFixedStep;
        if (fixed_alive_ == 0) continue;
        run(Kind::Fixed, kFixedStep);
        sweep();
    }
    run(Kind::Frame, delta_time_);
    sweep();
    run(Kind::Task, 0.0f);
    sweep();
}

}  // namespace crown
