/*
 * Runs a countdown off the scheduler's frame callback, which SetEnabled registers and stops: each
 * frame takes its time off the count, redraws the label and checks whether to finish the shift.
 */
#include "work/WorkTimer.h"

#include "common/Format.h"
#include "engine/Process.h"
#include "engine/Scene.h"
#include "ui/Node.h"
#include "work/WorkClikerGame.h"

namespace crown {

WorkTimer::WorkTimer(Process& process, Scene& scene) : process_(process), scene_(scene) {}

void WorkTimer::Start() {
    timer_start = kShiftSeconds;
    show();
}

void WorkTimer::SetEnabled(bool on) {
    // A repeated enable must not refill the count or register a second callback, which would take
    // dt off twice a frame.
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        timer_start = kShiftSeconds;
        show();
        frame_ =
            scene_.tasks().Hold(process_.scheduler().OnFrame([this](float dt) { Update(dt); }));
    } else {
        process_.scheduler().Stop(frame_);
        frame_ = 0;
    }
}

void WorkTimer::Update(float dt) {
    if (!enabled_) return;
    timer_start -= dt;
    show();
    // With 0.02 left, a frame of 0.016 leaves about 0.004, which already ends the shift.
    if (timer_start <= kEndThreshold && work_cliker_game) work_cliker_game->WorkFinish();
}

void WorkTimer::show() {
    // The last frame may overshoot below zero; the clock face stops at nought.
    const float shown = timer_start < 0.0f ? 0.0f : timer_start;
    if (timer_TMP) timer_TMP->SetText(format_f2(shown, process_.decimal_separator()));
}

}  // namespace crown
