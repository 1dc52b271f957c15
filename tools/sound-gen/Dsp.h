#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace crown::sound {

// Every clip is mono at this rate.
inline constexpr int kSampleRate = 22050;

// Mono samples in -1..1 at kSampleRate.
using Buffer = std::vector<float>;

// Number of samples in `seconds` of sound, rounded to the nearest sample.
std::size_t samples_for(double seconds);

// Linear gain of a level in decibels.
double db_to_gain(double decibels);

// Frequency of a MIDI note number (69 is A4 = 440 Hz).
double midi_to_hz(double note);

// Deterministic white noise: the same seed gives the same samples on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    // Next sample, uniform in -1..1.
    float next();
    // Next value, uniform in 0..1.
    double uniform();

private:
    std::uint32_t state_;
};

// A two-pole state-variable filter whose cutoff may change every sample.
class Svf {
public:
    // The filter's three simultaneous outputs for one input sample.
    struct Out {
        float low;
        float band;
        float high;
    };
    // Filters one sample at `cutoff_hz` with resonance `q` (0.5 is gentle, 10 rings).
    Out process(float x, double cutoff_hz, double q);

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// A one-pole low-pass, for taking the edge off noise.
class OnePole {
public:
    explicit OnePole(double cutoff_hz);
    // Filters one sample.
    float process(float x);

private:
    double a_;
    double y_ = 0.0;
};

// A decaying sine added into a buffer; a pitch glide is optional.
struct Partial {
    double start = 0.0;       // seconds from the buffer's start
    double freq = 440.0;      // Hz once the glide has settled
    double amp = 1.0;         // peak amplitude
    double decay = 0.5;       // seconds for the amplitude to fall to 1/e
    double attack = 0.002;    // seconds of raised-cosine rise, so the onset never clicks
    double glide_from = 1.0;  // the pitch starts at freq * glide_from ...
    double glide_time = 0.0;  // ... and settles with this time constant (0: no glide)
    double phase = 0.0;       // starting phase in radians
};

// Adds `p` into `out`; with `wrap` the part that runs past the end continues at the start, so
// a looping buffer stays seamless.
void add_partial(Buffer& out, const Partial& p, bool wrap = false);

// A plucked string: harmonics with a pluck-position comb, higher ones fading faster.
struct Pluck {
    double start = 0.0;       // seconds
    double freq = 220.0;      // Hz
    double amp = 1.0;         // level of the fundamental
    double decay = 1.2;       // fundamental's 1/e time in seconds
    double release = -1.0;    // seconds after start when the string is damped (<0: rings on)
    double damp_time = 0.08;  // 1/e time once damped
    double position = 0.18;   // pluck point along the string, 0..0.5
    double brightness = 1.0;  // >1 keeps more upper harmonics
    double max_hz = 8000.0;   // highest harmonic kept
};

// Adds a plucked note into `out` (wrapping like add_partial).
void add_pluck(Buffer& out, const Pluck& p, bool wrap = false);

// A held note of fixed harmonics: shaped by attack and release, optionally fading, bending and
// with a gentle vibrato.
struct Tone {
    double start = 0.0;             // seconds
    double freq = 440.0;            // Hz at the start of the note
    double length = 0.5;            // seconds from start to the end of the release
    double amp = 1.0;               // overall level
    std::vector<double> harmonics;  // level of harmonic 1, 2, ...; empty means a pure sine
    double attack = 0.02;           // seconds of raised-cosine rise
    double release = 0.08;          // seconds of raised-cosine fall ending at `length`
    double decay = 0.0;             // 1/e time of a fade while held (0: steady)
    double bend = 0.0;              // semitones the pitch has moved by the end
    double vibrato = 0.0;           // vibrato depth as a fraction of the pitch
    double vibrato_rate = 5.0;      // Hz
    double max_hz = 9000.0;         // harmonics above this are left out
};

// Adds a held note into `out` (never wraps: tones are for one-shot clips).
void add_tone(Buffer& out, const Tone& t);

// Scales the buffer so its largest magnitude is `peak` (a silent buffer stays silent).
void normalize_peak(Buffer& buf, double peak);

// Raised-cosine fades at both ends; the first and last samples become exactly zero.
void apply_fades(Buffer& buf, double fade_in, double fade_out);

// Largest magnitude in the buffer.
double peak_of(const Buffer& buf);

// Root mean square of samples [begin, end).
double rms_of(const Buffer& buf, std::size_t begin, std::size_t end);

// A small room: parallel damped combs into all-passes, run around a looping buffer twice so
// the tail that leaves the end comes back in at the start. Returns dry + wet * reverb.
Buffer loop_reverb(const Buffer& dry, double wet, double feedback, double damping);

}  // namespace crown::sound
