// The game's sound comes in after the first frame: what the game asked for until then is handed
// over, and the sound module beside the game loads.
#include <gtest/gtest.h>

#include "services/DeferredAudio.h"

namespace {

TEST(DeferredAudio, HandsTheMusicAndTheLastVolumesOverWhenItStarts) {
    auto recording = std::make_unique<crown::RecordingAudio>();
    crown::RecordingAudio* real = recording.get();
    int made = 0;
    crown::DeferredAudio audio([&] {
        ++made;
        return std::move(recording);
    });
    audio.SetMixerVolume(crown::kMusicMix, -20);
    audio.SetMixerVolume(crown::kSoundMix, -5);
    audio.SetMixerVolume(crown::kMusicMix, -10);
    audio.PlayMusic("menu");
    audio.PlayOneShot("click", 1);  // before the first frame: not played
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(audio.started());

    audio.Start();
    audio.Start();
    EXPECT_EQ(made, 1);
    ASSERT_EQ(real->mixes.size(), 2u);
    EXPECT_EQ(real->mixes[0].parameter, crown::kMusicMix);
    EXPECT_EQ(real->mixes[0].decibels, -10);
    EXPECT_EQ(real->mixes[1].parameter, crown::kSoundMix);
    EXPECT_EQ(real->music, "menu");
    EXPECT_TRUE(real->shots.empty());

    // From then on every request goes straight through.
    audio.PlayOneShot("click", 0.5f);
    audio.PlayMusic("");
    audio.SetMixerVolume(crown::kSoundMix, 0);
    ASSERT_EQ(real->shots.size(), 1u);
    EXPECT_EQ(real->shots[0].clip, "click");
    EXPECT_EQ(real->music, "");
    EXPECT_EQ(real->mixes.size(), 3u);
}

TEST(DeferredAudio, StaysSilentWhenNoSoundCanBeMade) {
    crown::DeferredAudio audio([] { return std::unique_ptr<crown::Audio>(); });
    audio.PlayMusic("menu");
    audio.Start();
    EXPECT_TRUE(audio.started());
    audio.PlayOneShot("click", 1);
}

TEST(SoundModule, LoadsFromBesideTheGameAndSaysWhenItIsMissing) {
    crown::CapturedLog log;
    auto audio = crown::load_qt_audio(log, QStringLiteral(CROWN_AUDIO_MODULE_DIR));
    ASSERT_NE(audio, nullptr);
    audio->SetMixerVolume(crown::kSoundMix, 0);
    audio->PlayOneShot("click", 1);
    EXPECT_FALSE(log.Contains("cannot load the sound module"));

    crown::CapturedLog missing;
    auto silent = crown::load_qt_audio(missing, QStringLiteral("/nonexistent"));
    ASSERT_NE(silent, nullptr);
    silent->PlayMusic("menu");
    EXPECT_TRUE(missing.Contains("cannot load the sound module"));
}

}  // namespace
