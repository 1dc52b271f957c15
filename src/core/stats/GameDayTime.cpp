#include "stats/GameDayTime.h"

#include <algorithm>
#include <memory>

#include "engine/Process.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

GameDayTime::GameDayTime(Process& process, Scene& scene)
    : process_(process), scene_(scene), s_(process.state<GameDayTime::Shared>()) {}

void GameDayTime::Awake() {
    s_.time = 0.0f;
}

void GameDayTime::Start() {
    Begin_Timer();
    if (process_.prefs().GetInt("instruction") == 1) Stop_Timer();
}

void GameDayTime::Begin_Timer() {
    // Each start is a check of its own, as the engine's coroutines are; Stop_Timer ends them all.
    auto id = std::make_shared<Scheduler::Id>(0);
    *id = scene_.tasks().Hold(
        process_.scheduler().Repeat(1.0, 1.0, Clock::Game, [this, id] { Doing_Timer(*id); }));
    tasks_.push_back(*id);
}

void GameDayTime::Stop_Timer() {
    for (auto id : tasks_) process_.scheduler().Stop(id);
    tasks_.clear();
}

void GameDayTime::Doing_Timer(Scheduler::Id self) {
    if (s_.time > kDayHours) {
        process_.scheduler().Stop(self);
        std::erase(tasks_, self);
        return;
    }
    // The clock does not move with real time; the step only shows and checks it.
    if (image_time) image_time->SetFill(s_.time / kDayHours);
    if (s_.time >= kDayHours) {
        if (Data_Script) Data_Script->NewDay();
        Stop_Timer();
    }
}

void GameDayTime::NextDay() {
    if (Data_Script) Data_Script->NewDay();
    Stop_Timer();
}

float GameDayTime::TimerDay() const {
    return s_.time;
}

void GameDayTime::SetTimerDay(float value) {
    s_.time = std::min(value, kDayHours);
}

}  // namespace crown
