#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"

class QSoundEffect;

namespace crown {

// Linear gain of a mixer group level: 10^(dB/20), and silence at -80 dB or below.
float mixer_gain(float decibels);

// Where the game's sound clips live in the resources.
inline constexpr const char* kSoundsResourceDir = ":/HumbleCrown/sounds";

// Sound through Qt Multimedia. Every clip found as qrc:/HumbleCrown/sounds/<clip>.wav is
// preloaded; one-shots play on a small pool of voices per clip so quick repeats overlap, and the
// music loops on a voice of its own. Unknown clip names are logged once and ignored.
class QtAudio final : public Audio {
public:
    explicit QtAudio(Log& log);
    ~QtAudio() override;
    QtAudio(const QtAudio&) = delete;
    QtAudio& operator=(const QtAudio&) = delete;

    void PlayOneShot(std::string_view clip, float volume) override;
    void SetMixerVolume(std::string_view parameter, float decibels) override;
    void PlayMusic(std::string_view clip) override;

    // Names of the clips found in the resources.
    std::vector<std::string> clips() const;
    // The sound group's linear gain.
    float sound_gain() const { return sound_gain_; }
    // The music group's linear gain.
    float music_gain() const { return music_gain_; }
    // The track that is looping; "" when the music is stopped.
    const std::string& music() const { return music_name_; }

private:
    // One voice of a clip and the volume it was asked to play at.
    struct Voice {
        std::unique_ptr<QSoundEffect> effect;
        float volume = 1.0f;
    };
    // The voices of one clip; more are added, up to a few, while all are busy.
    struct Pool {
        std::vector<Voice> voices;
        std::size_t next = 0;
    };

    std::unique_ptr<QSoundEffect> make_effect(const std::string& clip);
    Voice& free_voice(const std::string& clip, Pool& pool);
    // Logs `message` the first time `key` comes up; later ones stay quiet.
    void warn_once(const std::string& key, const std::string& message);

    Log& log_;
    std::map<std::string, Pool, std::less<>> pools_;
    std::unique_ptr<QSoundEffect> music_;
    std::string music_name_;
    float sound_gain_ = 1.0f;
    float music_gain_ = 1.0f;
    std::set<std::string> warned_;
};

// The game's audio service: QtAudio when the machine can play sound, and silence (NullAudio)
// under the offscreen platform or when there is no audio output, where Qt's players misbehave.
std::unique_ptr<Audio> make_qt_audio(Log& log);

}  // namespace crown
