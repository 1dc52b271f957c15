#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crown {

// The mixer's two groups, by the names of their exposed volume parameters.
inline constexpr const char* kMusicMix = "MusicMix";
inline constexpr const char* kSoundMix = "SoundMix";

// Sound output: one-shot clips in the sound group, a looping track in the music group, and the
// mixer's named group volumes.
class Audio {
public:
    virtual ~Audio() = default;
    // Plays a clip once at `volume` (0..1) in the sound group.
    virtual void PlayOneShot(std::string_view clip, float volume) = 0;
    // Sets a group's volume in decibels (kMusicMix, kSoundMix); -80 dB and below is silence.
    virtual void SetMixerVolume(std::string_view parameter, float decibels) = 0;
    // Loops a clip in the music group, replacing the track that played; "" stops the music.
    virtual void PlayMusic(std::string_view clip) = 0;
};

// Plays nothing: for machines without sound and for runs that do not care.
class NullAudio final : public Audio {
public:
    void PlayOneShot(std::string_view, float) override {}
    void SetMixerVolume(std::string_view, float) override {}
    void PlayMusic(std::string_view) override {}
};

// Remembers what the game asked to play, for tests.
class RecordingAudio final : public Audio {
public:
    struct Shot {
        std::string clip;
        float volume;
    };
    struct Mix {
        std::string parameter;
        float decibels;
    };
    void PlayOneShot(std::string_view clip, float volume) override {
        shots.push_back({std::string(clip), volume});
    }
    void SetMixerVolume(std::string_view parameter, float decibels) override {
        mixes.push_back({std::string(parameter), decibels});
    }
    void PlayMusic(std::string_view clip) override { music = std::string(clip); }
    std::vector<Shot> shots;
    std::vector<Mix> mixes;
    std::string music;
};

}  // namespace crown
