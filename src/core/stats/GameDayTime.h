#pragma once

#include <vector>

#include "engine/Component.h"
#include "platform/Scheduler.h"

namespace crown {

class Process;
class Scene;
class Data_Money;
namespace ui {
class Image;
}

// The day as a budget of 24 hours, spent by actions; checks once a second whether it is over.
class GameDayTime : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        float time = 0.0f;  // not stored: hours spent today, 0 to 24
    };

    // Hours in a day.
    static constexpr float kDayHours = 24.0f;

    GameDayTime(Process& process, Scene& scene);

    // The day starts afresh with every load of the scene.
    void Awake() override;
    // Starts the clock, unless the first tutorial is pending.
    void Start() override;

    // Starts the check that ends the day once the hours are spent.
    void Begin_Timer();
    // Stops every running check.
    void Stop_Timer();
    // Ends the day now (the next-day button).
    void NextDay();
    // Hours spent today.
    float TimerDay() const;
    // Sets the hours spent, never beyond 24.
    void SetTimerDay(float value);
    // True while a check runs.
    bool running() const { return !tasks_.empty(); }

    // Per-scene references, set by the scene assembly.
    ui::Image* image_time = nullptr;
    Data_Money* Data_Script = nullptr;

private:
    void Doing_Timer(Scheduler::Id self);
    Process& process_;
    Scene& scene_;
    Shared& s_;
    std::vector<Scheduler::Id> tasks_;
};

}  // namespace crown
