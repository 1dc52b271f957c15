#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Clips.h"
#include "Wav.h"

namespace crown::sound {
namespace {

// Every clip, generated once for the whole suite (the music takes a moment).
const std::vector<Clip>& all_clips() {
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> v;
        for (const std::string& name : clip_names()) v.push_back(*make_clip(name));
        return v;
    }();
    return clips;
}

// A clip as the game hears it: the 16-bit samples, back in -1..1.
std::vector<double> heard(const Clip& clip) {
    std::vector<double> x;
    for (std::int16_t s : to_pcm16(clip.samples)) x.push_back(s / 32767.0);
    return x;
}

double peak(const std::vector<double>& x, std::size_t begin, std::size_t end) {
    double p = 0.0;
    for (std::size_t i = begin; i < end; ++i) p = std::max(p, std::abs(x[i]));
    return p;
}

double dbfs(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
}

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::string tag_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

// The value below which `share` of the values fall.
double percentile(std::vector<double> v, double share) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(share * (v.size() - 1))];
}

TEST(SoundGen, MakesEveryClipTheGamePlaysAtItsLength) {
    struct Expected {
        double min_s, max_s;
    };
    const std::map<std::string, Expected> expected = {
        {"click", {0.05, 0.15}},    {"menu", {0.3, 0.9}},       {"arrow", {0.15, 0.5}},
        {"win", {1.0, 1.4}},        {"lose", {1.0, 1.4}},       {"newday", {0.8, 1.2}},
        {"afterwork", {0.5, 0.9}},  {"bow_loose", {0.25, 0.7}}, {"bow_drawn", {0.3, 0.8}},
        {"hit_body", {0.15, 0.45}}, {"hit_head", {0.15, 0.45}}, {"music", {30.0, 60.0}},
    };
    ASSERT_EQ(all_clips().size(), expected.size());
    for (const Clip& clip : all_clips()) {
        SCOPED_TRACE(clip.name);
        const auto it = expected.find(clip.name);
        ASSERT_NE(it, expected.end());
        const double seconds = static_cast<double>(clip.samples.size()) / kSampleRate;
        EXPECT_GE(seconds, it->second.min_s);
        EXPECT_LE(seconds, it->second.max_s);
        EXPECT_EQ(clip.loops, clip.name == "music");
    }
    EXPECT_FALSE(make_clip("rooster").has_value());
    EXPECT_FALSE(make_clip("").has_value());
}

TEST(SoundGen, WavFileIsMonoPcmWithTheSamplesLittleEndian) {
    const std::vector<std::int16_t> pcm = {0, 1, -1, 32767, -32768};
    const std::vector<std::uint8_t> wav = encode_wav(pcm, 22050);
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(tag_at(wav, 0), "RIFF");
    EXPECT_EQ(u32_at(wav, 4), wav.size() - 8);
    EXPECT_EQ(tag_at(wav, 8), "WAVE");
    EXPECT_EQ(tag_at(wav, 12), "fmt ");
    EXPECT_EQ(u32_at(wav, 16), 16u);
    EXPECT_EQ(u16_at(wav, 20), 1u);  // PCM
    EXPECT_EQ(u16_at(wav, 22), 1u);  // mono
    EXPECT_EQ(u32_at(wav, 24), 22050u);
    EXPECT_EQ(u32_at(wav, 28), 44100u);
    EXPECT_EQ(u16_at(wav, 32), 2u);
    EXPECT_EQ(u16_at(wav, 34), 16u);
    EXPECT_EQ(tag_at(wav, 36), "data");
    EXPECT_EQ(u32_at(wav, 40), 10u);
    const std::vector<std::uint8_t> data(wav.begin() + 44, wav.end());
    EXPECT_EQ(data, (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x00, 0xff, 0xff, 0xff, 0x7f, 0x00,
                                               0x80}));

    // Out-of-range samples clamp instead of wrapping round to the other sign.
    EXPECT_EQ(to_pcm16({1.5f, -1.5f, 0.5f}), (std::vector<std::int16_t>{32767, -32768, 16384}));

    for (const Clip& clip : all_clips()) {
        SCOPED_TRACE(clip.name);
        const auto bytes = encode_wav(to_pcm16(clip.samples), kSampleRate);
        EXPECT_EQ(u32_at(bytes, 24), static_cast<std::uint32_t>(kSampleRate));
        EXPECT_EQ(u32_at(bytes, 40), clip.samples.size() * 2);
        EXPECT_EQ(bytes.size(), 44 + clip.samples.size() * 2);
    }
}

TEST(SoundGen, EveryClipPeaksAtMinusSixDecibelsAndStaysSoft) {
    const double limit = db_to_gain(kPeakDb) + 1.0 / 32767.0;
    for (const Clip& clip : all_clips()) {
        SCOPED_TRACE(clip.name);
        const std::vector<double> x = heard(clip);
        const double p = peak(x, 0, x.size());
        EXPECT_LE(p, limit);
        EXPECT_GE(dbfs(p), kPeakDb - 0.5);
        // Little energy above 5 kHz: nothing hisses or stings when tapped over and over.
        Svf split;
        double high = 0.0;
        double all = 0.0;
        for (double s : x) {
            const double h = split.process(static_cast<float>(s), 5000.0, 0.707).high;
            high += h * h;
            all += s * s;
        }
        EXPECT_LT(high / all, 0.05);
    }
}

TEST(SoundGen, OneShotsFadeInAndOutOfSilence) {
    const std::size_t ms = kSampleRate / 1000;
    for (const Clip& clip : all_clips()) {
        if (clip.loops) continue;
        SCOPED_TRACE(clip.name);
        const std::vector<double> x = heard(clip);
        const std::size_t n = x.size();
        EXPECT_EQ(x.front(), 0.0);
        EXPECT_EQ(x.back(), 0.0);
        // The onset rises over more than a fraction of a millisecond ...
        EXPECT_LT(dbfs(peak(x, 0, ms / 4)), -20.0);
        // ... and the last milliseconds are all but silent.
        EXPECT_LT(dbfs(peak(x, n - 2 * ms, n)), -40.0);
    }
}

TEST(SoundGen, MusicLoopJoinsWithoutASeam) {
    const auto music =
        std::find_if(all_clips().begin(), all_clips().end(), [](const Clip& c) { return c.loops; });
    ASSERT_NE(music, all_clips().end());
    const std::vector<double> x = heard(*music);
    const std::size_t n = x.size();
    ASSERT_GT(n, 3u);
    // Across the seam the wave should move and bend no more than it does at a typical moment
    // inside the track; an arbitrary cut almost always does.
    std::vector<double> steps;
    std::vector<double> bends;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        steps.push_back(std::abs(x[i] - x[i - 1]));
        bends.push_back(std::abs(x[i + 1] - 2.0 * x[i] + x[i - 1]));
    }
    const double step = std::abs(x[0] - x[n - 1]);
    const double bend = std::max(std::abs(x[0] - 2.0 * x[n - 1] + x[n - 2]),
                                 std::abs(x[1] - 2.0 * x[0] + x[n - 1]));
    EXPECT_LE(step, percentile(steps, 0.9));
    EXPECT_LE(bend, percentile(bends, 0.9));
    // The first play starts from near silence too.
    EXPECT_LT(dbfs(std::abs(x[0])), -30.0);
    // No dead air: the drone carries every second of the loop.
    for (std::size_t s = 0; s + kSampleRate <= n; s += kSampleRate) {
        EXPECT_GT(dbfs(rms_of(music->samples, s, s + kSampleRate)), -40.0) << "at " << s;
    }
}

TEST(SoundGen, SameSamplesEveryRun) {
    for (const Clip& clip : all_clips()) {
        SCOPED_TRACE(clip.name);
        EXPECT_EQ(make_clip(clip.name)->samples, clip.samples);
    }
}

}  // namespace
}  // namespace crown::sound
