#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/PrefStore.h"

namespace crown {

// How a save slot keeps a key: not at all, as the key followed by the slot digit
// ("amount_health" then 2), or as the slot digit, the family's prefix and the index
// ("1type_friend3").
enum class SlotForm { None, Suffix, Prefix };

// What a new game writes into a key.
struct NewValue {
    enum Kind {
        Kept,     // left as the previous game had it
        Value,    // the value below
        ByClass,  // one of three values by the starting class
        ByBegin,  // written by the start of the game itself (the player's name)
        ByChoice  // chosen by the new game (the slot it records into)
    };
    Kind kind = Kept;
    PrefValue value = 0;
    int by_class[3] = {0, 0, 0};
};

// One entry of the catalogue: a single key, or a family of numbered keys prefix + first..last.
struct PrefKeyEntry {
    std::string name;  // the key, or the family's prefix
    PrefType type;
    NewValue new_game;
    SlotForm slot;
    bool family = false;
    int first = 0, last = 0;
};

// Every key the game keeps, its type, what a new game writes and whether slots copy it.
const std::vector<PrefKeyEntry>& pref_catalogue();

// One concrete key of the catalogue, with its entry.
struct PrefKey {
    std::string key;
    const PrefKeyEntry* entry;
    int index = 0;  // the number of a family's key; 0 for a single key
};
// Every concrete key, families spelled out.
std::vector<PrefKey> all_pref_keys();
// The key under which slot `slot` keeps `key` of entry `entry` (index used for families).
std::string slot_key(const PrefKeyEntry& entry, int index, int slot);

// A key that the save slots copy, with its three slot keys (slot 1 first).
struct SlotCopy {
    std::string key;
    PrefType type;
    std::string slot_keys[3];
};
// Every key the slots copy, in catalogue order; spelled out once for the whole program.
const std::vector<SlotCopy>& slot_copies();

// The copies that record the game into slot `slot` (1 to 3), and those that bring it back.
std::span<const PrefCopy> slot_record_copies(int slot);
std::span<const PrefCopy> slot_reproduce_copies(int slot);

// Copies one key's value between two keys, with its type.
void copy_pref(PrefStore& prefs, PrefType type, const std::string& from, const std::string& to);

}  // namespace crown
