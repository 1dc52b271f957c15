#pragma once

#include <string>
#include <string_view>

namespace crown {

class PrefStore;

// The most characters (code points) a player's name keeps.
inline constexpr int kNameCharacters = 24;

// A name fit to show anywhere: valid UTF-8, no character that breaks a line or turns the
// writing direction, no more than two accents stacked on a letter, and at most kNameCharacters
// characters.
std::string clean_name(std::string_view name);

// The name stored under `key`, cleaned: a store from an older or damaged game may hold anything
// there. The stored text itself is left as it is.
std::string stored_name(const PrefStore& prefs, std::string_view key);

}  // namespace crown
