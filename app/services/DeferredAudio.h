#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace crown {

// The game's sound until the real one is up: it remembers the music asked for and the mixer's
// volumes and hands them over when Start() brings the real sound in, so the first frame does not
// wait for the sound system. Clips asked for before that are not played.
class DeferredAudio final : public Audio {
public:
    using Factory = std::function<std::unique_ptr<Audio>()>;
    explicit DeferredAudio(Factory factory) : factory_(std::move(factory)) {}

    void PlayOneShot(std::string_view clip, float volume) override;
    void SetMixerVolume(std::string_view parameter, float decibels) override;
    void PlayMusic(std::string_view clip) override;

    // Makes the real sound (once) and gives it the music and the volumes asked for so far.
    void Start();
    bool started() const { return real_ != nullptr; }

private:
    struct Mix {
        std::string parameter;
        float decibels;
    };
    Factory factory_;
    std::unique_ptr<Audio> real_;
    std::vector<Mix> mixes_;  // not stored: the last volume of each group, until Start()
    std::string music_;       // not stored: the track asked for, until Start()
};

// The game's sound through Qt Multimedia, which lives in a module of its own (crown_audio) next
// to the program so that it is loaded after the first frame, not before the game starts. Returns
// silence when the module cannot be loaded, saying why in the log.
std::unique_ptr<Audio> load_qt_audio(Log& log, const QString& folder);
std::unique_ptr<Audio> load_qt_audio(Log& log);

}  // namespace crown
