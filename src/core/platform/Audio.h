#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crown {

// Sound output: one-shot clips and the mixer's named volumes.
class Audio {
public:
    virtual ~Audio() = default;
    // Plays a clip once at `volume` (0..1).
    virtual void PlayOneShot(std::string_view clip, float volume) = 0;
    // Sets a named mixer volume in decibels ("Music", "Sound").
    virtual void SetMixerVolume(std::string_view parameter, float decibels) = 0;
};

// Plays nothing: for machines without sound and for runs that do not care.
class NullAudio final : public Audio {
public:
    void PlayOneShot(std::string_view, float) override {}
    void SetMixerVolume(std::string_view, float) override {}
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
    std::vector<Shot> shots;
    std::vector<Mix> mixes;
};

}  // namespace crown
