#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Dsp.h"

namespace crown::sound {

// Loudest sample of every clip, in dBFS: loud enough on a phone, with headroom for overlaps.
inline constexpr double kPeakDb = -6.0;

// The music loop's tempo and length: 16 bars of three beats at 72 beats a minute (40 s).
inline constexpr double kMusicBpm = 72.0;
inline constexpr int kMusicBeats = 48;

// One of the game's sounds, ready to be written out.
struct Clip {
    std::string name;    // file name without ".wav"; the game plays it by this name
    Buffer samples;      // mono at kSampleRate, peaking at kPeakDb
    bool loops = false;  // the end runs on into the start (the music)
};

// Names of every clip, in the order they are generated.
const std::vector<std::string>& clip_names();

// Synthesises the named clip; nothing for a name that is not one of clip_names().
std::optional<Clip> make_clip(std::string_view name);

}  // namespace crown::sound
