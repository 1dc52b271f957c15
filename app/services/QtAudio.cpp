/*
 * Plays the game's clips and music through QSoundEffect objects. The constructor fills a map of
 * voice pools from the sound files in the resources, and that map is also the list of known names:
 * one-shots and music are both looked up in it. Each mixer group has a gain that is applied when a
 * sound starts and again when the group's level changes.
 */
#include "QtAudio.h"

#include <QAudioDevice>
#include <QDir>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace crown {

namespace {

// Taps can come faster than a clip ends; beyond this many at once the oldest is cut short.
constexpr std::size_t kVoicesPerClip = 4;

QUrl clip_url(const std::string& clip) {
    return QUrl(QStringLiteral("qrc:/HumbleCrown/sounds/%1.wav").arg(QString::fromStdString(clip)));
}

// Written so that NaN fails the comparison and becomes silence.
float clamp_volume(float v) {
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
}

}  // namespace

float mixer_gain(float decibels) {
    // The negated test sends NaN to silence too. Above the floor, 0 dB gives 1 and -20 dB gives
    // 0.1; levels over 0 dB give more than 1 and are clamped where they are used.
    if (!(decibels > -80.0f)) return 0.0f;
    return static_cast<float>(std::pow(10.0, decibels / 20.0));
}

QtAudio::QtAudio(Log& log) : log_(log) {
    const QStringList files =
        QDir(kSoundsResourceDir).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) log_.Warning("audio: no sound clips in the resources");
    for (const QString& file : files) {
        // Cuts off ".wav", so "bell.wav" is known as "bell".
        const std::string clip = file.chopped(4).toStdString();
        // One voice per clip up front loads its samples, which later voices share.
        Pool& pool = pools_[clip];
        pool.voices.push_back({make_effect(clip), 1.0f});
    }
}

// Defined here, where QSoundEffect is a complete type; the header only declares it, and the owning
// pointers need the full type to delete it.
QtAudio::~QtAudio() = default;

std::unique_ptr<QSoundEffect> QtAudio::make_effect(const std::string& clip) {
    auto effect = std::make_unique<QSoundEffect>();
    QSoundEffect* raw = effect.get();
    // Connected before the source is set, so an early load error is not missed. The effect is its
    // own context, so the connection ends with it.
    QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw, clip] {
        if (raw->status() == QSoundEffect::Error) {
            warn_once("load:" + clip, "audio: cannot load sound clip '" + clip + "'");
        }
    });
    effect->setSource(clip_url(clip));
    return effect;
}

// The returned reference lasts only until the pool grows, as adding a voice may move the others.
QtAudio::Voice& QtAudio::free_voice(const std::string& clip, Pool& pool) {
    for (Voice& v : pool.voices) {
        if (!v.effect->isPlaying()) return v;
    }
    if (pool.voices.size() < kVoicesPerClip) {
        pool.voices.push_back({make_effect(clip), 1.0f});
        return pool.voices.back();
    }
    // Every voice is busy: restart the one whose turn it is.
    Voice& oldest = pool.voices[pool.next];
    // With four voices busy the turns go 0, 1, 2, 3 and back to 0.
    pool.next = (pool.next + 1) % pool.voices.size();
    oldest.effect->stop();
    return oldest;
}

void QtAudio::PlayOneShot(std::string_view clip, float volume) {
    const auto found = pools_.find(clip);
    if (found == pools_.end()) {
        warn_once("clip:" + std::string(clip),
                  "audio: unknown sound clip '" + std::string(clip) + "'");
        return;
    }
    volume = clamp_volume(volume);
    // A silent request returns before it can take a voice from a clip that is heard.
    if (volume == 0.0f || sound_gain_ == 0.0f) return;
    Voice& voice = free_voice(found->first, found->second);
    // The volume asked for is kept apart from the gain, so a later change can be worked out
    // afresh: 0.5 at gain 0.4 plays at 0.2, and at gain 1 returns to 0.5.
    voice.volume = volume;
    voice.effect->setVolume(clamp_volume(sound_gain_ * volume));
    voice.effect->play();
}

void QtAudio::SetMixerVolume(std::string_view parameter, float decibels) {
    const float gain = mixer_gain(decibels);
    if (parameter == kSoundMix) {
        sound_gain_ = gain;
        // Clips already sounding follow the slider too.
        for (auto& [name, pool] : pools_) {
            for (Voice& v : pool.voices) v.effect->setVolume(clamp_volume(gain * v.volume));
        }
    } else if (parameter == kMusicMix) {
        music_gain_ = gain;
        if (music_) music_->setVolume(clamp_volume(gain));
    } else {
        warn_once("mix:" + std::string(parameter),
                  "audio: unknown mixer group '" + std::string(parameter) + "'");
    }
}

// An unknown track leaves the current one playing, and an empty name stops the music.
void QtAudio::PlayMusic(std::string_view clip) {
    if (clip == music_name_) return;  // the same track carries on without restarting
    if (clip.empty()) {
        if (music_) music_->stop();
        music_name_.clear();
        return;
    }
    const auto found = pools_.find(clip);
    if (found == pools_.end()) {
        warn_once("clip:" + std::string(clip),
                  "audio: unknown music track '" + std::string(clip) + "'");
        return;
    }
    music_name_ = found->first;
    if (music_) music_->stop();
    music_ = make_effect(music_name_);
    music_->setLoopCount(QSoundEffect::Infinite);
    music_->setVolume(clamp_volume(music_gain_));
    music_->play();
}

std::vector<std::string> QtAudio::clips() const {
    std::vector<std::string> names;
    for (const auto& [name, pool] : pools_) names.push_back(name);
    return names;
}

void QtAudio::warn_once(const std::string& key, const std::string& message) {
    // insert reports true only for a new key. One-shots and music share the "clip:" prefix, so a
    // name unknown to both is logged once.
    if (warned_.insert(key).second) log_.Warning(message);
}

std::unique_ptr<Audio> make_qt_audio(Log& log) {
    // Without a sound card Qt's players report "playing" forever or crash; stay silent instead.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        log.Debug("audio: offscreen platform, sound is off");
        return std::make_unique<NullAudio>();
    }
    if (QMediaDevices::audioOutputs().isEmpty()) {
        log.Debug("audio: no audio output, sound is off");
        return std::make_unique<NullAudio>();
    }
    return std::make_unique<QtAudio>(log);
}

}  // namespace crown
