/*
 * Holds back the game's sound until Start() makes the real one, then passes calls straight to it.
 * Until then a newer volume or track replaces the older one, so Start() replays only the latest
 * wishes. The loaders below fetch the real sound from a library and fall back to silence.
 */
#include "DeferredAudio.h"

#include <QCoreApplication>
#include <QLibrary>

#include <algorithm>

namespace crown {

void DeferredAudio::PlayOneShot(std::string_view clip, float volume) {
    if (real_) real_->PlayOneShot(clip, volume);
}

void DeferredAudio::SetMixerVolume(std::string_view parameter, float decibels) {
    if (real_) {
        real_->SetMixerVolume(parameter, decibels);
        return;
    }
    auto it = std::find_if(mixes_.begin(), mixes_.end(),
                           [&](const Mix& m) { return m.parameter == parameter; });
    if (it != mixes_.end()) {
        it->decibels = decibels;
    } else {
        mixes_.push_back({std::string(parameter), decibels});
    }
}

void DeferredAudio::PlayMusic(std::string_view clip) {
    if (real_) {
        real_->PlayMusic(clip);
        return;
    }
    music_ = std::string(clip);
}

void DeferredAudio::Start() {
    if (real_) return;
    real_ = factory_ ? factory_() : nullptr;
    // real_ is never null after this, so a failed load is not tried again.
    if (!real_) real_ = std::make_unique<NullAudio>();
    // The volumes first, so the music starts at its own.
    for (const Mix& m : mixes_) real_->SetMixerVolume(m.parameter, m.decibels);
    if (!music_.empty()) real_->PlayMusic(music_);
    mixes_.clear();
    music_.clear();
}

std::unique_ptr<Audio> load_qt_audio(Log& log) {
    return load_qt_audio(log, QCoreApplication::applicationDirPath());
}

std::unique_ptr<Audio> load_qt_audio(Log& log, const QString& folder) {
    using Make = Audio* (*)(Log*);
    // QLibrary adds the platform's prefix and suffix, and its destructor does not unload the
    // library.
    QLibrary module(folder + QStringLiteral("/crown_audio"));
    // The cast must match the exported function's signature by hand; the compiler cannot check it.
    auto make = reinterpret_cast<Make>(module.resolve("crown_make_qt_audio"));
    if (!make) {
        log.Warning("audio: cannot load the sound module: " + module.errorString().toStdString());
        return std::make_unique<NullAudio>();
    }
    // The module stays loaded for the rest of the run: the sound's code lives in it.
    return std::unique_ptr<Audio>(make(&log));
}

}  // namespace crown
