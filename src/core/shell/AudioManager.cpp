/*
 * Turns slider positions into mixer levels, stores them as preferences and plays sounds by name.
 * Start() sends the stored volumes through the same Change_ methods as the sliders use, then
 * starts the music.
 */
#include "shell/AudioManager.h"

#include <algorithm>

#include "engine/Process.h"
#include "ui/Node.h"

namespace crown {

// Linear in decibels: 0.5 gives 0.5 * 80 - 80 = -40. Positions below 0 are held at -80 and those
// above 1 at 0.
float AudioManager::Decibels(float volume) {
    if (volume < 0.0f) return -80.0f;
    return std::min(volume, 1.0f) * 80.0f - 80.0f;
}

void AudioManager::Start() {
    const float music = process_.prefs().GetFloat("music_mix");
    const float sound = process_.prefs().GetFloat("sound_mix");
    // The sliders show the stored choice without sending it back.
    if (music_slider) music_slider->SetValueWithoutNotify(music);
    if (sound_slider) sound_slider->SetValueWithoutNotify(sound);
    // The sliders were set silently, so these calls are what brings the mixer to the stored levels
    // before the music begins.
    Change_Music(music);
    Change_Sound(sound);
    process_.audio().PlayMusic("music");
}

void AudioManager::Change_Music(float volume) {
    process_.audio().SetMixerVolume(kMusicMix, Decibels(volume));
    // Stores the slider position and not the decibels, so that Start() can put it back on the
    // slider.
    process_.prefs().SetFloat("music_mix", volume);
}

void AudioManager::Change_Sound(float volume) {
    process_.audio().SetMixerVolume(kSoundMix, Decibels(volume));
    process_.prefs().SetFloat("sound_mix", volume);
}

void AudioManager::Asound_Click() {
    process_.audio().PlayOneShot("click", 1.0f);
}
void AudioManager::Asound_Menu() {
    process_.audio().PlayOneShot("menu", 1.0f);
}
void AudioManager::Asound_BParrow() {
    process_.audio().PlayOneShot("arrow", 1.0f);
}
void AudioManager::Asound_Win() {
    process_.audio().PlayOneShot("win", 0.5f);
}
void AudioManager::Asound_Lose() {
    process_.audio().PlayOneShot("lose", 0.5f);
}
void AudioManager::Asound_NewDay() {
    process_.audio().PlayOneShot("newday", 0.5f);
}
void AudioManager::Asound_AfterWork() {
    process_.audio().PlayOneShot("afterwork", 1.0f);
}

}  // namespace crown
