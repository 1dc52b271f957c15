#pragma once

#include <array>
#include <string>
#include <string_view>

namespace crown::probe {

// Promises the probes can hold the game to only once a fix made elsewhere has landed. Each
// switch below is the one place that turns its checks and cases on; until then the probes run
// everything else and say what they left out.
enum class Fix {
    // A stored integer wider than 32 bits reads as the nearest 32-bit value, not its low bits.
    WideIntegers,
    // A stored float that is not finite (or does not fit a float) reads as 0.
    NonFiniteFloats,
    // The resource check reads every file whole and refuses what the game would half-read:
    // invalid UTF-8, rows or cells that differ from English, extra rows, negative prices.
    ResourcesWhole,
    // The resource check refuses special files (a FIFO, a link to /dev/zero) and oversized ones
    // without reading them. Off, those cases are not run at all: without it they hang or eat
    // memory.
    SpecialFiles,
    // A typed name is stored as valid UTF-8 of at most 24 characters.
    TypedNames,
};

struct FixSwitch {
    Fix fix;
    const char* name;  // as --with takes it
    bool landed;       // switch on when the fix is on main
    const char* what;
};

// THE LIST: set `landed` to true as each fix lands on main.
inline constexpr std::array<FixSwitch, 5> kFixes = {{
    {Fix::WideIntegers, "wide-integers", true, "stored integers wider than 32 bits read clamped"},
    {Fix::NonFiniteFloats, "non-finite-floats", true, "non-finite stored floats read as 0"},
    {Fix::ResourcesWhole, "resources-whole", true,
     "damaged resources (UTF-8, rows, cells, ranges) are refused"},
    {Fix::SpecialFiles, "special-files", true,
     "FIFOs, links to devices and oversized resources are refused unread"},
    {Fix::TypedNames, "typed-names", true,
     "typed names are stored as valid UTF-8 of at most 24 characters"},
}};

// Which of the promises a run holds the game to: the landed ones, plus any asked for.
class Fixes {
public:
    Fixes();
    bool on(Fix fix) const { return on_[static_cast<std::size_t>(fix)]; }
    // Turns one on by its name; false when there is no such name.
    bool Enable(std::string_view name);
    // Turns every one on.
    void EnableAll();

private:
    std::array<bool, kFixes.size()> on_{};
};

}  // namespace crown::probe
