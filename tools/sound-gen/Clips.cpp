#include "Clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace crown::sound {

namespace {

constexpr double kPi = std::numbers::pi;

// Fades the ends so nothing clicks, then brings the peak to the common level.
Buffer finish(Buffer b, double fade_in, double fade_out) {
    apply_fades(b, fade_in, fade_out);
    normalize_peak(b, db_to_gain(kPeakDb));
    return b;
}

// Filtered noise shaped by `env` (0..1 over the clip's own time) through a band-pass whose centre
// follows `centre` (Hz over the same time): the body of every whoosh.
template <class Env, class Centre>
void add_whoosh(Buffer& out, double start, double length, double amp, double q, std::uint32_t seed,
                Env env, Centre centre) {
    Noise noise(seed);
    Svf filter;
    // Air, not hiss: the top of the band is rolled off again.
    OnePole soften(2500.0);
    const std::size_t first = samples_for(start);
    const std::size_t n = samples_for(length);
    for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
        const double x = static_cast<double>(i) / n;
        const float band = soften.process(filter.process(noise.next(), centre(x), q).band);
        out[first + i] += static_cast<float>(amp * env(x) * band);
    }
}

// A soft wooden tap: three quickly damped modes of a small block and a breath of contact noise.
Buffer click() {
    Buffer b(samples_for(0.09));
    add_partial(b, {.freq = 740.0, .amp = 1.0, .decay = 0.018, .attack = 0.001});
    add_partial(b, {.freq = 1630.0, .amp = 0.4, .decay = 0.010, .attack = 0.001});
    add_partial(b, {.freq = 2750.0, .amp = 0.15, .decay = 0.006, .attack = 0.001});
    Noise noise(0xC11C);
    OnePole soften(2000.0);
    for (std::size_t i = 0; i < samples_for(0.02); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        b[i] += static_cast<float>(0.3 * soften.process(noise.next()) * std::exp(-t / 0.004));
    }
    return finish(std::move(b), 0.001, 0.02);
}

// One stroke of a small glass-like chime.
void add_chime(Buffer& b, double start, double freq, double amp) {
    add_partial(b, {.start = start, .freq = freq, .amp = amp, .decay = 0.35, .attack = 0.004});
    add_partial(
        b, {.start = start, .freq = 2.0 * freq, .amp = 0.2 * amp, .decay = 0.15, .attack = 0.004});
    add_partial(
        b, {.start = start, .freq = 3.0 * freq, .amp = 0.05 * amp, .decay = 0.07, .attack = 0.004});
}

// A gentle rising fourth, E5 then A5.
Buffer menu() {
    Buffer b(samples_for(0.65));
    add_chime(b, 0.0, midi_to_hz(76), 0.8);
    add_chime(b, 0.12, midi_to_hz(81), 1.0);
    return finish(std::move(b), 0.002, 0.08);
}

// A quick airy sweep up and back down.
Buffer arrow() {
    Buffer b(samples_for(0.32));
    add_whoosh(
        b, 0.0, 0.32, 1.0, 1.3, 0xA770,
        [](double x) { return std::pow(std::sin(kPi * std::pow(x, 0.7)), 2.0); },
        [](double x) { return 450.0 + 1350.0 * std::sin(kPi * x); });
    return finish(std::move(b), 0.01, 0.03);
}

// Harmonics of a soft brass voice.
const std::vector<double>& brass() {
    static const std::vector<double> h = {1.0, 0.7, 0.5, 0.33, 0.2, 0.12, 0.07, 0.04};
    return h;
}

// G4 C5 E5 climbing to a held G5 over a C major chord, with a bell-like sparkle.
Buffer win() {
    Buffer b(samples_for(1.2));
    const double step = 0.13;
    const int climb[] = {67, 72, 76};
    for (int k = 0; k < 3; ++k) {
        add_tone(b, {.start = k * step,
                     .freq = midi_to_hz(climb[k]),
                     .length = step + 0.03,
                     .amp = 0.8,
                     .harmonics = brass(),
                     .attack = 0.015,
                     .release = 0.04});
    }
    const double top = 3 * step;
    const double held = 1.2 - top;
    add_tone(b, {.start = top,
                 .freq = midi_to_hz(79),
                 .length = held,
                 .amp = 1.0,
                 .harmonics = brass(),
                 .attack = 0.02,
                 .release = 0.35,
                 .decay = 0.9,
                 .vibrato = 0.004});
    for (int note : {72, 76}) {
        add_tone(b, {.start = top,
                     .freq = midi_to_hz(note),
                     .length = held,
                     .amp = 0.35,
                     .harmonics = brass(),
                     .attack = 0.03,
                     .release = 0.35,
                     .decay = 0.9});
    }
    add_partial(b, {.start = top, .freq = midi_to_hz(91), .amp = 0.12, .decay = 0.3});
    return finish(std::move(b), 0.002, 0.05);
}

// A mellow voice stepping down G3 F3 Eb3 to a long C3 that sags and fades.
Buffer lose() {
    Buffer b(samples_for(1.2));
    const std::vector<double> mellow = {1.0, 0.3, 0.18, 0.06, 0.04};
    const int steps[] = {55, 53, 51};
    const double step = 0.22;
    for (int k = 0; k < 3; ++k) {
        add_tone(b, {.start = k * step,
                     .freq = midi_to_hz(steps[k]),
                     .length = step + 0.04,
                     .amp = 0.8,
                     .harmonics = mellow,
                     .attack = 0.04,
                     .release = 0.06});
    }
    const double last = 3 * step;
    add_tone(b, {.start = last,
                 .freq = midi_to_hz(48),
                 .length = 1.2 - last,
                 .amp = 1.0,
                 .harmonics = mellow,
                 .attack = 0.04,
                 .release = 0.3,
                 .decay = 0.6,
                 .bend = -0.5,
                 .vibrato = 0.003,
                 .vibrato_rate = 4.5});
    return finish(std::move(b), 0.002, 0.05);
}

// One stroke of a bronze bell: the classic bell partials, the higher ones dying sooner.
void add_bell(Buffer& b, double start, double prime, double amp) {
    struct Mode {
        double ratio, level, decay;
    };
    const Mode modes[] = {{0.5, 0.35, 1.1}, {1.0, 0.5, 0.8},  {1.2, 0.3, 0.6},  {1.5, 0.2, 0.5},
                          {2.0, 0.6, 0.45}, {3.0, 0.2, 0.25}, {4.0, 0.08, 0.15}};
    for (const Mode& m : modes) {
        add_partial(b, {.start = start,
                        .freq = prime * m.ratio,
                        .amp = amp * m.level,
                        .decay = m.decay,
                        .attack = 0.0015});
    }
}

// A large bell and an answering smaller one.
Buffer newday() {
    Buffer b(samples_for(1.0));
    add_bell(b, 0.0, midi_to_hz(72), 1.0);
    add_bell(b, 0.3, midi_to_hz(79), 0.6);
    return finish(std::move(b), 0.002, 0.2);
}

// A handful of coins dropping into a purse, each a short metallic ting on a pentatonic pitch.
Buffer afterwork() {
    Buffer b(samples_for(0.7));
    Noise rng(0xC015);
    const double times[] = {0.0, 0.06, 0.13, 0.17, 0.26, 0.33, 0.45};
    const double pitches[] = {midi_to_hz(91), midi_to_hz(93), midi_to_hz(96), midi_to_hz(98)};
    for (std::size_t k = 0; k < std::size(times); ++k) {
        const double t = times[k] + 0.01 * rng.uniform();
        const double f = pitches[static_cast<std::size_t>(rng.uniform() * 4.0) % 4];
        const double amp = 1.0 - 0.09 * static_cast<double>(k);
        const double ratios[] = {1.0, 1.52, 2.13, 2.68};
        const double levels[] = {1.0, 0.35, 0.18, 0.08};
        const double decays[] = {0.09, 0.06, 0.04, 0.03};
        for (int m = 0; m < 4; ++m) {
            if (f * ratios[m] > 9000.0) continue;
            add_partial(b, {.start = t,
                            .freq = f * ratios[m],
                            .amp = amp * levels[m],
                            .decay = decays[m],
                            .attack = 0.001});
        }
    }
    return finish(std::move(b), 0.002, 0.1);
}

// The string snapping straight (its pitch settling as it does) and the arrow leaving.
Buffer bow_loose() {
    Buffer b(samples_for(0.45));
    for (int n = 1; n <= 6; ++n) {
        add_partial(b, {.freq = 130.0 * n,
                        .amp = 1.0 / std::pow(n, 1.3),
                        .decay = 0.12 / (1.0 + 0.5 * (n - 1)),
                        .attack = 0.001,
                        .glide_from = 1.15,
                        .glide_time = 0.03});
    }
    add_partial(b, {.freq = 70.0,
                    .amp = 0.5,
                    .decay = 0.04,
                    .attack = 0.001,
                    .glide_from = 1.5,
                    .glide_time = 0.02});
    add_whoosh(
        b, 0.015, 0.35, 1.2, 1.2, 0xB0A5,
        [](double x) { return std::pow(std::sin(kPi * std::pow(x, 0.4)), 2.0); },
        [](double x) { return 1800.0 - 1300.0 * x; });
    return finish(std::move(b), 0.001, 0.06);
}

// Wood under strain: an uneven train of stick-slip ticks, each ringing the limb's body modes,
// swelling and settling.
Buffer bow_drawn() {
    const double length = 0.5;
    Buffer b(samples_for(length));
    Noise rng(0xB0D1);
    for (double t = 0.03; t < 0.45;) {
        const double x = t / 0.48;
        const double strength = std::pow(std::sin(kPi * x), 1.5) * (0.6 + 0.4 * rng.uniform());
        const double detune = 1.0 + 0.03 * (rng.uniform() - 0.5);
        add_partial(b, {.start = t,
                        .freq = 420.0 * detune,
                        .amp = strength,
                        .decay = 0.012,
                        .attack = 0.0008});
        add_partial(b, {.start = t,
                        .freq = 1130.0 * detune,
                        .amp = 0.5 * strength,
                        .decay = 0.008,
                        .attack = 0.0008});
        add_partial(b, {.start = t,
                        .freq = 2250.0 * detune,
                        .amp = 0.2 * strength,
                        .decay = 0.005,
                        .attack = 0.0008});
        // The ticks come faster as the wood gives, slower as it holds.
        const double rate = 45.0 + 35.0 * rng.uniform() + 15.0 * std::sin(2.0 * kPi * 3.0 * t);
        t += 1.0 / rate;
    }
    return finish(std::move(b), 0.01, 0.05);
}

// A low body blow: a falling thump and a muffled slap of noise.
Buffer hit_body() {
    Buffer b(samples_for(0.3));
    add_partial(b, {.freq = 110.0,
                    .amp = 1.0,
                    .decay = 0.07,
                    .attack = 0.002,
                    .glide_from = 1.8,
                    .glide_time = 0.03});
    add_partial(b, {.freq = 190.0,
                    .amp = 0.35,
                    .decay = 0.04,
                    .attack = 0.002,
                    .glide_from = 1.6,
                    .glide_time = 0.03});
    Noise noise(0xB0D7);
    Svf muffle;
    for (std::size_t i = 0; i < samples_for(0.15); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float low = muffle.process(noise.next(), 500.0, 0.7).low;
        b[i] += static_cast<float>(0.6 * low * std::exp(-t / 0.02));
    }
    return finish(std::move(b), 0.002, 0.05);
}

// A harder, higher knock: a short crack of band-passed noise, woody modes and a lighter thump.
Buffer hit_head() {
    Buffer b(samples_for(0.28));
    add_partial(b, {.freq = 160.0,
                    .amp = 0.8,
                    .decay = 0.05,
                    .attack = 0.001,
                    .glide_from = 1.6,
                    .glide_time = 0.025});
    add_partial(b, {.freq = 880.0, .amp = 0.35, .decay = 0.03, .attack = 0.001});
    add_partial(b, {.freq = 1420.0, .amp = 0.2, .decay = 0.02, .attack = 0.001});
    Noise noise(0x4EAD);
    Svf crack;
    for (std::size_t i = 0; i < samples_for(0.06); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float band = crack.process(noise.next(), 1900.0, 1.5).band;
        b[i] += static_cast<float>(1.0 * band * std::exp(-t / 0.007));
    }
    return finish(std::move(b), 0.001, 0.04);
}

// One note of the tune: where it starts and how long it is held, in beats.
struct Note {
    double beat;
    double beats;
    int midi;
};

// A slow tune in D dorian, two eight-bar phrases that come home to D.
const std::vector<Note>& tune() {
    // clang-format off
    static const std::vector<Note> notes = {
        {0, 2, 69},  {2, 1, 67},                               // bar 1
        {3, 1, 65},  {4, 1, 64},      {5, 1, 62},              // bar 2
        {6, 1, 64},  {7, 1, 65},      {8, 1, 67},              // bar 3
        {9, 3, 69},                                            // bar 4
        {12, 2, 72}, {14, 1, 71},                              // bar 5
        {15, 1, 69}, {16, 1, 67},     {17, 1, 65},             // bar 6
        {18, 1.5, 67}, {19.5, 0.5, 65}, {20, 1, 64},           // bar 7
        {21, 3, 62},                                           // bar 8
        {24, 2, 74}, {26, 1, 72},                              // bar 9
        {27, 2, 69}, {29, 1, 67},                              // bar 10
        {30, 1, 65}, {31, 1, 67},     {32, 1, 69},             // bar 11
        {33, 3, 64},                                           // bar 12
        {36, 1, 65}, {37, 1, 67},     {38, 1, 69},             // bar 13
        {39, 1, 72}, {40, 1, 71},     {41, 1, 69},             // bar 14
        {42, 1, 67}, {43, 1, 65},     {44, 1, 64},             // bar 15
        {45, 2, 62},                                           // bar 16, then a breath
    };
    // clang-format on
    return notes;
}

// Root of each bar's open-fifth accompaniment.
constexpr int kBarRoots[16] = {50, 50, 48, 45, 50, 48, 48, 50, 50, 50, 53, 45, 50, 45, 48, 50};

// A calm loop: a lute-like tune over soft open fifths on a low string and a steady D-A drone, in
// a small room. Every part that rings past the end is folded back to the start, and the drone
// completes a whole number of cycles, so the loop has no seam.
Buffer music() {
    const double beat = 60.0 / kMusicBpm;
    const double total = kMusicBeats * beat;
    Buffer b(samples_for(total));
    Noise rng(0x5EED);

    for (const Note& n : tune()) {
        const bool downbeat = std::fmod(n.beat, 3.0) == 0.0;
        const double start = n.beat * beat;
        add_pluck(b,
                  {.start = start,
                   .freq = midi_to_hz(n.midi),
                   .amp = (downbeat ? 0.9 : 0.72) + 0.08 * rng.uniform(),
                   .decay = 1.4,
                   .release = n.beats * beat + 0.25,
                   .damp_time = 0.12,
                   .position = 0.2,
                   .brightness = 1.2,
                   .max_hz = 6000.0},
                  true);
    }
    for (int bar = 0; bar < 16; ++bar) {
        const double start = bar * 3 * beat;
        // The last bar lets go early so the loop comes round on a quiet string.
        const double held = bar == 15 ? 2 * beat : 3 * beat + 0.1;
        const int root = kBarRoots[bar];
        add_pluck(b,
                  {.start = start,
                   .freq = midi_to_hz(root),
                   .amp = 0.5,
                   .decay = 2.0,
                   .release = held,
                   .damp_time = 0.15,
                   .position = 0.3,
                   .brightness = 0.8,
                   .max_hz = 4000.0},
                  true);
        add_pluck(b,
                  {.start = start + beat,
                   .freq = midi_to_hz(root + 7),
                   .amp = 0.28,
                   .decay = 1.5,
                   .release = held - beat,
                   .damp_time = 0.15,
                   .position = 0.3,
                   .brightness = 0.8,
                   .max_hz = 4000.0},
                  true);
    }

    // The drone: whole numbers of cycles per loop, read from one table so the last sample
    // leads exactly into the first.
    const std::size_t n = b.size();
    std::vector<float> sine(n);
    for (std::size_t i = 0; i < n; ++i) sine[i] = static_cast<float>(std::sin(2.0 * kPi * i / n));
    struct Drone {
        double hz;
        double level;
        std::uint64_t swell_cycles;  // slow breathing of the level, in cycles per loop
    };
    const Drone drones[] = {
        {midi_to_hz(38), 0.10, 5}, {midi_to_hz(38) + 0.1, 0.06, 3}, {midi_to_hz(45), 0.07, 7}};
    const double harmonics[] = {1.0, 0.5, 0.3, 0.18, 0.1, 0.05};
    for (const Drone& d : drones) {
        const auto cycles = static_cast<std::uint64_t>(std::llround(d.hz * total));
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t k = i;
            double s = 0.0;
            for (std::uint64_t h = 1; h <= std::size(harmonics); ++h) {
                s += harmonics[h - 1] * sine[(h * cycles * k) % n];
            }
            const double swell = 1.0 + 0.2 * sine[(d.swell_cycles * k) % n];
            b[i] += static_cast<float>(d.level * swell * s);
        }
    }

    b = loop_reverb(b, 0.35, 0.78, 0.35);
    normalize_peak(b, db_to_gain(kPeakDb));
    return b;
}

struct Recipe {
    const char* name;
    Buffer (*make)();
    bool loops;
};

constexpr Recipe kRecipes[] = {
    {"click", click, false},         {"menu", menu, false},
    {"arrow", arrow, false},         {"win", win, false},
    {"lose", lose, false},           {"newday", newday, false},
    {"afterwork", afterwork, false}, {"bow_loose", bow_loose, false},
    {"bow_drawn", bow_drawn, false}, {"hit_body", hit_body, false},
    {"hit_head", hit_head, false},   {"music", music, true},
};

}  // namespace

const std::vector<std::string>& clip_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Recipe& r : kRecipes) v.emplace_back(r.name);
        return v;
    }();
    return names;
}

std::optional<Clip> make_clip(std::string_view name) {
    for (const Recipe& r : kRecipes) {
        if (name == r.name) return Clip{r.name, r.make(), r.loops};
    }
    return std::nullopt;
}

}  // namespace crown::sound
