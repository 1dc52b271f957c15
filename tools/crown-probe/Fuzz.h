#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Fixes.h"

namespace crown::probe {

// What a fuzz run did and found.
struct FuzzFigures {
    int cases = 0;
    int played = 0;   // the game started on them and played its actions soundly
    int refused = 0;  // the game refused them, naming the file and line
    int skipped = 0;  // left out until a fix lands
    long long actions = 0;
    std::vector<std::string> failures;
};

// How a fuzz run plays.
struct FuzzRun {
    std::uint64_t seed = 1;
    long actions = 1000;  // soak actions on each case the game starts on
    bool full = false;    // every key at every extreme, rather than a rotation of them
    int part = 1, parts = 1;
    int jobs = 1;
    std::filesystem::path assets;
};

// Every key of the catalogue at extreme values written straight into the SQLite file (negative,
// 0, the 32-bit limits, wider than 32 bits, NaN and infinities, another type, 10 kB of text,
// invalid UTF-8, NULL, an unknown type): the store reads each by the typing rules, and the game
// plays soundly on them.
FuzzFigures fuzz_keys(const FuzzRun& run, const Fixes& fixes);

// Every resource file damaged in turn (cut short, fields removed or moved, odd line ends,
// invalid UTF-8, wrong numbers, a FIFO, a link to /dev/zero, ...): the check refuses it naming
// the file and a line, or the game plays soundly on it; it never crashes or hangs.
FuzzFigures fuzz_files(const FuzzRun& run, const Fixes& fixes);

}  // namespace crown::probe
