/*
 * Builds sounds by adding voices into a caller's buffer, then shapes the whole. The add functions
 * sum onto what is already there, so voices can overlap and the total may pass 1 until
 * normalize_peak scales it. Voices share the same helpers: start_index and place turn times into
 * positions, and attack_gain shapes their edges. Levels and pitches advance by a per-sample
 * multiplier or running phase instead of being recomputed from time. Noise, Svf and OnePole carry
 * state from call to call, so each separate signal needs its own object.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace crown::sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Below this a decaying voice is inaudible, even after the clip is normalised.
constexpr double kSilent = 1e-5;

// Negative starts are pulled to 0, because a negative count cast to an unsigned type would become
// a huge index.
std::size_t start_index(double seconds) {
    return seconds <= 0.0 ? 0 : samples_for(seconds);
}

// Where a voice's sample `i` (counted from its start) lands, or -1 once it falls off the end.
std::ptrdiff_t place(const Buffer& out, std::size_t start, std::size_t i, bool wrap) {
    const std::size_t at = start + i;
    if (at < out.size()) return static_cast<std::ptrdiff_t>(at);
    if (!wrap || out.empty()) return -1;
    // The modulo also handles a start beyond the end: in a 1000-sample buffer, start 2300 with i
    // 50 lands on 350.
    return static_cast<std::ptrdiff_t>(at % out.size());
}

// Raised cosine from 0 at i = 0 through 0.5 halfway to 1 at `attack`. A zero attack returns 1
// before the division. Releases and fade-outs use it too, by counting i back from the end.
double attack_gain(std::size_t i, std::size_t attack) {
    if (i >= attack) return 1.0;
    return 0.5 * (1.0 - std::cos(std::numbers::pi * static_cast<double>(i) / attack));
}

}  // namespace

std::size_t samples_for(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Dividing by 20 makes this an amplitude ratio, not a power ratio: -6 dB gives about 0.501.
double db_to_gain(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

double midi_to_hz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float Noise::next() {
    return static_cast<float>(uniform() * 2.0 - 1.0);
}

// The shifts never turn a non-zero state into zero, and the constructor replaces a zero seed, so
// the sequence cannot get stuck. Dividing by 2^32 keeps the result below 1.
double Noise::uniform() {
    // xorshift32: tiny, fast, and identical everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
}

Svf::Out Svf::process(float x, double cutoff_hz, double q) {
    // The tangent below shoots up towards half the sample rate, so the cutoff stops at 0.45 of it,
    // 9922.5 Hz.
    const double fc = std::clamp(cutoff_hz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(std::numbers::pi * fc / kSampleRate);
    const double k = 1.0 / std::max(q, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both integrator states change only after v1 and v2 are worked out, since both of those need
    // the old values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
}

// The coefficient is the share of the remaining gap closed per sample: a 1000 Hz cutoff gives
// about 0.25.
OnePole::OnePole(double cutoff_hz) : a_(1.0 - std::exp(-kTwoPi * cutoff_hz / kSampleRate)) {}

float OnePole::process(float x) {
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
}

void add_partial(Buffer& out, const Partial& p, bool wrap) {
    // `decay` is a divisor below, so zero or less is turned away here.
    if (out.empty() || p.amp == 0.0 || p.decay <= 0.0) return;
    const std::size_t start = start_index(p.start);
    const std::size_t attack = samples_for(p.attack);
    // A voice never overlaps itself, however long it rings.
    const std::size_t limit = wrap ? out.size() : out.size() - std::min(start, out.size());
    // Per-sample multiplier that reaches 1/e after `decay` seconds: a 0.5 s decay takes 11025
    // samples.
    const double fall = std::exp(-1.0 / (p.decay * kSampleRate));

    if (p.glide_time <= 0.0 || p.glide_from == 1.0) {
        // A rotating phasor: one complex multiply per sample.
        std::complex<double> z = p.amp * std::polar(1.0, p.phase);
        const std::complex<double> w = std::polar(fall, kTwoPi * p.freq / kSampleRate);
        // std::norm is the squared magnitude, hence the squared threshold. From amplitude 1 the
        // voice stops after about 11.5 decay times.
        for (std::size_t i = 0; i < limit && std::norm(z) > kSilent * kSilent; ++i) {
            const std::ptrdiff_t at = place(out, start, i, wrap);
            if (at < 0) break;
            out[at] += static_cast<float>(z.imag() * attack_gain(i, attack));
            z *= w;
        }
        return;
    }

    double phase = p.phase;
    double level = p.amp;
    const double settle = std::exp(-1.0 / (p.glide_time * kSampleRate));
    // Pitch excess over `freq`, shrinking towards 0. With glide_from 1.5 it starts at 0.5 and is
    // about 0.18 after one glide_time.
    double offset = p.glide_from - 1.0;
    for (std::size_t i = 0; i < limit && level > kSilent; ++i) {
        const std::ptrdiff_t at = place(out, start, i, wrap);
        if (at < 0) break;
        out[at] += static_cast<float>(level * std::sin(phase) * attack_gain(i, attack));
        // Summing the phase step by step keeps the wave continuous while the pitch moves.
        phase += kTwoPi * p.freq * (1.0 + offset) / kSampleRate;
        offset *= settle;
        level *= fall;
    }
}

void add_pluck(Buffer& out, const Pluck& p, bool wrap) {
    if (out.empty() || p.amp == 0.0) return;
    const std::size_t start = start_index(p.start);
    const std::size_t attack = samples_for(0.003);
    // The largest size_t stands for "never damped", as the sample index does not reach it.
    const std::size_t release =
        p.release < 0.0 ? static_cast<std::size_t>(-1) : samples_for(p.release);
    const std::size_t limit = wrap ? out.size() : out.size() - std::min(start, out.size());
    // Gut strings are slightly stiff: upper harmonics sit a little sharp.
    constexpr double kStiffness = 1e-4;
    // Harmonic n falls as 1/n^exponent: brightness 1 puts the second at a quarter before the
    // position comb, brightness 2 at a half.
    const double exponent = 2.0 / std::max(p.brightness, 0.25);
    // Dividing by this gives the fundamental exactly `amp`, so `position` must not be 0.
    const double first = std::sin(std::numbers::pi * p.position);

    for (int n = 1;; ++n) {
        const double freq = n * p.freq * std::sqrt(1.0 + kStiffness * n * n);
        // The only way out of the loop, which relies on a positive `freq` rising with n.
        if (freq > p.max_hz || freq > 0.45 * kSampleRate) break;
        const double amp =
            p.amp * std::sin(std::numbers::pi * n * p.position) / (first * std::pow(n, exponent));
        // Skips rather than stops: the comb can silence one harmonic and leave later ones audible,
        // as position 0.5 does with the even ones.
        if (std::abs(amp) < kSilent) continue;
        const double decay = p.decay / (1.0 + 0.6 * (n - 1));
        // Damping can shorten a harmonic's ring but never lengthen it.
        const double damped = std::min(decay, p.damp_time);
        const double step = kTwoPi * freq / kSampleRate;
        std::complex<double> z(amp, 0.0);
        std::complex<double> w = std::polar(std::exp(-1.0 / (decay * kSampleRate)), step);
        for (std::size_t i = 0; i < limit && std::norm(z) > kSilent * kSilent; ++i) {
            // Only the multiplier changes; z keeps its level and phase, so damping starts without
            // a jump.
            if (i == release) w = std::polar(std::exp(-1.0 / (damped * kSampleRate)), step);
            const std::ptrdiff_t at = place(out, start, i, wrap);
            if (at < 0) break;
            out[at] += static_cast<float>(z.imag() * attack_gain(i, attack));
            z *= w;
        }
    }
}

void add_tone(Buffer& out, const Tone& t) {
    const std::size_t start = start_index(t.start);
    const std::size_t length = samples_for(t.length);
    const std::size_t attack = samples_for(t.attack);
    const std::size_t release = std::min(samples_for(t.release), length);
    const std::vector<double> pure = {1.0};
    const std::vector<double>& harmonics = t.harmonics.empty() ? pure : t.harmonics;
    const double fall = t.decay > 0.0 ? std::exp(-1.0 / (t.decay * kSampleRate)) : 1.0;
    double level = t.amp;
    double phase = 0.0;
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The release counts back from the last sample, where its gain is 0. The two gains
        // multiply, so attack and release may overlap in a short note.
        const double gain = attack_gain(i, attack) * attack_gain(length - 1 - i, release);
        double s = 0.0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            const double n = static_cast<double>(h + 1);
            // Tested against the starting pitch, so a bend or vibrato does not switch harmonics on
            // or off mid-note.
            if (n * t.freq > t.max_hz) break;
            s += harmonics[h] * std::sin(n * phase);
        }
        out[start + i] += static_cast<float>(level * gain * s);
        // Vibrato comes in slowly, the way a player settles into a long note.
        const double wobble =
            t.vibrato * std::min(1.0, time / 0.15) * std::sin(kTwoPi * t.vibrato_rate * time);
        // The bend grows evenly in semitones: with bend 12 the pitch is 1.41 times `freq` halfway
        // through.
        const double bend = std::pow(2.0, t.bend * (static_cast<double>(i) / length) / 12.0);
        phase += kTwoPi * t.freq * bend * (1.0 + wobble) / kSampleRate;
        level *= fall;
    }
}

void normalize_peak(Buffer& buf, double peak) {
    const double current = peak_of(buf);
    // Silence has no peak to divide by.
    if (current <= 0.0) return;
    const double scale = peak / current;
    for (float& s : buf) s = static_cast<float>(s * scale);
}

void apply_fades(Buffer& buf, double fade_in, double fade_out) {
    const std::size_t n = buf.size();
    const std::size_t in = std::min(samples_for(fade_in), n);
    const std::size_t out = std::min(samples_for(fade_out), n);
    for (std::size_t i = 0; i < in; ++i) buf[i] *= static_cast<float>(attack_gain(i, in));
    for (std::size_t j = 0; j < out; ++j) buf[n - 1 - j] *= static_cast<float>(attack_gain(j, out));
    // Zeroes the ends even when a fade length is 0; front() and back() need a non-empty buffer.
    if (n > 0) {
        buf.front() = 0.0f;
        buf.back() = 0.0f;
    }
}

double peak_of(const Buffer& buf) {
    double peak = 0.0;
    for (float s : buf) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double rms_of(const Buffer& buf, std::size_t begin, std::size_t end) {
    end = std::min(end, buf.size());
    if (begin >= end) return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(buf[i]) * buf[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

// `feedback` has to stay below 1 in size or the combs build up instead of dying away.
Buffer loop_reverb(const Buffer& dry, double wet, double feedback, double damping) {
    // Mutually prime delays (in samples at 22 050 Hz) keep the combs from ringing together.
    constexpr std::array<std::size_t, 4> kCombs = {557, 593, 641, 677};
    constexpr std::array<std::size_t, 2> kAllPasses = {277, 211};
    struct Comb {
        std::vector<double> line;
        std::size_t at = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t at = 0;
    };
    // Declared outside the lap loop so that the delay lines keep their contents from the first lap
    // into the second.
    std::array<Comb, kCombs.size()> combs;
    for (std::size_t c = 0; c < kCombs.size(); ++c) combs[c].line.assign(kCombs[c], 0.0);
    std::array<AllPass, kAllPasses.size()> passes;
    for (std::size_t a = 0; a < kAllPasses.size(); ++a) passes[a].line.assign(kAllPasses[a], 0.0);

    Buffer result = dry;
    const std::size_t n = dry.size();
    // The first lap only fills the room; the second, heard, lap carries the first lap's tail.
    for (std::size_t lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < n; ++i) {
            const double x = dry[i];
            double sum = 0.0;
            for (Comb& c : combs) {
                // Reading the slot before overwriting it yields the value from one full line ago,
                // 557 samples or about 25 ms in the first comb.
                const double y = c.line[c.at];
                // Low-pass inside the feedback path: a higher `damping` makes the highs die sooner
                // with each trip round.
                c.store = y * (1.0 - damping) + c.store * damping;
                c.line[c.at] = x + c.store * feedback;
                c.at = (c.at + 1) % c.line.size();
                sum += y;
            }
            double y = sum / static_cast<double>(combs.size());
            for (AllPass& a : passes) {
                const double held = a.line[a.at];
                a.line[a.at] = y + held * 0.5;
                a.at = (a.at + 1) % a.line.size();
                // The input passes straight through inverted, and the delayed copies follow it,
                // which thickens the echoes.
                y = held - y;
            }
            if (lap == 1) result[i] = static_cast<float>(dry[i] + wet * y);
        }
    }
    return result;
}

}  // namespace crown::sound
