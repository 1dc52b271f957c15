#pragma once

#include "engine/Component.h"
#include "platform/Scheduler.h"

namespace crown {

class Process;
class Scene;
class WorkClikerGame;
namespace ui {
class Label;
}

// The clicker's ten seconds: counts down every frame while enabled and ends the shift.
class WorkTimer : public Component {
public:
    // Seconds a clicker shift lasts.
    static constexpr float kShiftSeconds = 10.0f;
    // The shift ends on the first frame with this little time left.
    static constexpr float kEndThreshold = 0.005f;

    WorkTimer(Process& process, Scene& scene);

    // The count starts full when the timer first becomes active.
    void Start() override;
    // Enabling starts a fresh count of ten seconds; disabling stops it where it is.
    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }
    // One frame of `dt` seconds.
    void Update(float dt);

    float timer_start = kShiftSeconds;

    // Per-scene references, set by the scene assembly.
    ui::Label* timer_TMP = nullptr;
    WorkClikerGame* work_cliker_game = nullptr;

private:
    void show();
    Process& process_;
    Scene& scene_;
    bool enabled_ = false;
    Scheduler::Id frame_ = 0;
};

}  // namespace crown
