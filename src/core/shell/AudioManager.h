#pragma once

#include "engine/Component.h"

namespace crown {

class Process;
namespace ui {
class Slider;
}

// Plays the game's one-shot sounds and the music, and keeps the two volumes.
class AudioManager : public Component {
public:
    explicit AudioManager(Process& process) : process_(process) {}

    // Applies the stored volumes (music, then sound) and starts the music.
    void Start() override;

    // The sliders: 0..1, stored as chosen; the mixer gets -80..0 dB.
    void Change_Music(float volume);
    void Change_Sound(float volume);
    // The mixer level in decibels for a slider position.
    static float Decibels(float volume);

    // The sounds, each once.
    void Asound_Click();
    void Asound_Menu();
    void Asound_BParrow();
    void Asound_Win();
    void Asound_Lose();
    void Asound_NewDay();
    void Asound_AfterWork();

    // Per-scene references, set by the scene assembly.
    ui::Slider* music_slider = nullptr;
    ui::Slider* sound_slider = nullptr;

private:
    Process& process_;
};

}  // namespace crown
