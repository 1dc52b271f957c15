/*
 * Keeps the table of stored preference keys and derives from it the lists that copy the running
 * game into a save slot and back. build() fills the catalogue, all_pref_keys() spells its families
 * out, slot_copies() adds the three slot names to each copied key, and slot_plans() turns these
 * into source and target pairs for both directions. Later stages point into or view the earlier
 * ones, so the catalogue, the copies and the plans are function-local statics, built on first use
 * and constant afterwards.
 */
#include "session/PrefKeys.h"

namespace crown {

namespace {

// A default NewValue already has kind Kept; its zero value is only a filler and is not meant to be
// written.
NewValue kept() {
    return {};
}
// The argument's C++ type has to match the entry's PrefType, hence 1.0f and not 1 for sound_mix,
// and a std::string for text.
NewValue val(PrefValue v) {
    NewValue n;
    n.kind = NewValue::Value;
    n.value = std::move(v);
    return n;
}
// The three numbers land at indices 0, 1 and 2: for amount_money that is 100, 500 and 1000.
NewValue by_class(int a, int b, int c) {
    NewValue n;
    n.kind = NewValue::ByClass;
    n.by_class[0] = a;
    n.by_class[1] = b;
    n.by_class[2] = c;
    return n;
}
// For kinds whose value is settled elsewhere; value and by_class keep their zero defaults and
// carry no meaning.
NewValue special(NewValue::Kind k) {
    NewValue n;
    n.kind = k;
    return n;
}

// The braces fill PrefKeyEntry by position, so this list and the one in family() must follow the
// order of its fields.
PrefKeyEntry single(std::string name, PrefType type, NewValue nv, SlotForm slot) {
    return {std::move(name), type, std::move(nv), slot, false, 0, 0};
}
// Both ends of the range are included. The number is joined straight to the prefix, so a
// separating underscore has to be part of the prefix.
PrefKeyEntry family(std::string prefix, int first, int last, PrefType type, NewValue nv,
                    SlotForm slot) {
    return {std::move(prefix), type, std::move(nv), slot, true, first, last};
}

constexpr PrefType I = PrefType::Int;
constexpr PrefType F = PrefType::Float;
constexpr PrefType T = PrefType::Text;
constexpr SlotForm No = SlotForm::None;
constexpr SlotForm Suf = SlotForm::Suffix;
constexpr SlotForm Pre = SlotForm::Prefix;

// The order of the rows carries through to slot_copies() and both plans, so values are listed for
// copying in this order.
std::vector<PrefKeyEntry> build() {
    return {
        // The player and the day.
        single("amount_health", I, val(100), Suf),
        single("amount_glory", I, by_class(0, 500, 8000), Suf),
        single("amount_money", I, by_class(100, 500, 1000), Suf),
        single("zapas_health", I, val(100), Suf),
        single("day_of_game", I, val(1), Suf),
        single("titul_text", T, val(std::string()), Suf),
        single("name", T, special(NewValue::ByBegin), Suf),
        // Sessions and slots.
        single("cont_button", I, val(1), No),
        single("save_current", I, special(NewValue::ByChoice), No),
        family("save_be", 0, 2, I, kept(), No),
        // Settings and shell.
        single("instruction", I, val(1), Suf),
        single("music_mix", F, val(0.7f), No),
        single("sound_mix", F, val(1.0f), No),
        single("drop_down_locale", I, kept(), No),
        single("locale", I, kept(), No),
        single("inter_count", I, kept(), No),
        // The shop.
        family("stuff_and_being", 1, 8, I, val(0), Pre),
        family("business_workshop", 1, 2, I, val(0), Pre),
        family("book_and_picture", 1, 10, I, val(0), Pre),
        // Work, business and market.
        single("caravan_server_work", I, val(0), Suf),
        single("selo_number", I, val(0), Suf),
        single("town_number", I, val(0), Suf),
        single("borrow_amount", I, val(0), Suf),
        single("current_tradecity", I, val(5), Suf),
        family("amount_goods_", 0, 9, I, val(0), Pre),
        single("name_empire", T, val(std::string("Enter text ....")), No),
        // The family.
        single("parents", I, val(1), Suf),
        single("type_main_wife", I, val(0), Suf),
        family("type_friend", 2, 8, I, val(0), Pre),
        family("type_girlfriend", 2, 8, I, val(0), Pre),
        family("name_members_", 1, 8, T, kept(), No),
        // Power.
        single("amount_peasant", I, val(0), Suf),
        single("amount_regular", I, val(0), Suf),
        single("amount_soldat", I, val(0), Suf),
        single("rebel_force", I, val(0), Suf),
        family("rebel_is_", 1, 7, I, val(0), Pre),
        single("amount_selo", I, val(0), Suf),
        single("amount_town", I, val(0), Suf),
        single("amount_castle", I, val(0), Suf),
        single("amount_mer", I, val(0), Suf),
        single("amount_guber", I, val(0), Suf),
        // The slots keep the tax levels as single keys: "tax_level_1" then the slot digit.
        family("tax_level_", 1, 3, I, val(1), Suf),
        family("p_amount_", 1, 3, I, val(0), Pre),
        family("p_loyalty", 1, 3, F, val(100.0f), Pre),
        family("vas_fields_", 1, 4, I, val(0), Pre),
        family("vas_loyalty_", 1, 4, F, val(100.0f), Pre),
        family("tech_is_", 1, 14, I, val(0), Pre),
        single("tech_researching", I, val(0), Suf),
        single("researching_remnant", I, val(0), Suf),
        // Wars.
        single("king_win", I, val(0), Suf),
        single("imperator_story", I, val(0), Suf),
        single("africa_win", I, val(0), Suf),
    };
}

}  // namespace

// Entries keep their addresses for the rest of the program, which PrefKey::entry relies on.
const std::vector<PrefKeyEntry>& pref_catalogue() {
    static const std::vector<PrefKeyEntry> catalogue = build();
    return catalogue;
}

// Builds a new vector on each call, but the entry pointers in it refer to the static catalogue and
// so outlive the result.
std::vector<PrefKey> all_pref_keys() {
    std::vector<PrefKey> out;
    for (const PrefKeyEntry& s : pref_catalogue()) {
        if (!s.family) {
            out.push_back({s.name, &s});
            continue;
        }
        // The number is kept beside the finished key so that slot_key() can build the name again:
        // "amount_goods_" with 0 to 9 gives ten keys.
        for (int i = s.first; i <= s.last; ++i) out.push_back({s.name + std::to_string(i), &s, i});
    }
    return out;
}

// Type_friend with index 3 in slot 1 becomes "1type_friend3", while tax_level_ with index 2 in
// slot 3 becomes "tax_level_23". Form None would fall into the suffix branch, so slot_copies()
// drops such entries before calling.
std::string slot_key(const PrefKeyEntry& entry, int index, int slot) {
    const std::string digit = std::to_string(slot);
    const std::string key = entry.family ? entry.name + std::to_string(index) : entry.name;
    return entry.slot == SlotForm::Prefix ? digit + key : key + digit;
}

const std::vector<SlotCopy>& slot_copies() {
    static const std::vector<SlotCopy> copies = [] {
        std::vector<SlotCopy> out;
        for (const PrefKey& k : all_pref_keys()) {
            // Keys without a slot form, such as music_mix, are shared by all slots and never
            // copied.
            if (k.entry->slot == SlotForm::None) continue;
            SlotCopy c{k.key, k.entry->type, {}};
            // Slots count from 1 but the array from 0, so slot 3 is kept at index 2.
            for (int slot = 1; slot <= 3; ++slot) {
                c.slot_keys[slot - 1] = slot_key(*k.entry, k.index, slot);
            }
            // The vector may still move its strings while it grows, so views are taken only from
            // the finished static, in slot_plans().
            out.push_back(std::move(c));
        }
        return out;
    }();
    return copies;
}

namespace {

// Both directions for each slot, viewing the keys of slot_copies().
struct SlotPlans {
    std::vector<PrefCopy> record[3], reproduce[3];
};

// Here slots are indexed 0 to 2; the two public functions below take 1 to 3 and subtract one.
const SlotPlans& slot_plans() {
    static const SlotPlans plans = [] {
        SlotPlans p;
        for (int slot = 0; slot < 3; ++slot) {
            // The loop variable must stay a reference: the plans view its strings, and a local
            // copy would be gone after each pass.
            for (const SlotCopy& c : slot_copies()) {
                p.record[slot].push_back({c.key, c.slot_keys[slot], c.type});
                // The same pair with source and target swapped: for slot 2, amount_health goes to
                // amount_health2 when recording and comes back from it here.
                p.reproduce[slot].push_back({c.slot_keys[slot], c.key, c.type});
            }
        }
        return p;
    }();
    return plans;
}

}  // namespace

// The slot must be 1 to 3, as it becomes an array index unchecked. The span views static data and
// stays valid after the call.
std::span<const PrefCopy> slot_record_copies(int slot) {
    return slot_plans().record[slot - 1];
}

std::span<const PrefCopy> slot_reproduce_copies(int slot) {
    return slot_plans().reproduce[slot - 1];
}

// Reads and writes with the accessor of the same type, replacing what the target key held.
// PrefType::None copies nothing.
void copy_pref(PrefStore& prefs, PrefType type, const std::string& from, const std::string& to) {
    switch (type) {
        case PrefType::Int:
            prefs.SetInt(to, prefs.GetInt(from));
            break;
        case PrefType::Float:
            prefs.SetFloat(to, prefs.GetFloat(from));
            break;
        case PrefType::Text:
            prefs.SetString(to, prefs.GetString(from));
            break;
        case PrefType::None:
            break;
    }
}

}  // namespace crown
