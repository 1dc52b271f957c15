/*
 * Runs the menu over a preference store that holds one live game under plain keys and up to three
 * recorded games under numbered ones. Continuing uses the live keys as they are, loading first
 * copies a slot over them, and a new game writes starting values into them; each path then loads
 * the game scene, which finds its state in the store. The key "save_current" ties the live game to
 * its slot, and the members save_be and save_current are the menu's own copies, read in Start.
 * Slots are numbered from 1, but their flags and arrays count from 0.
 */
#include "session/Main_Menu.h"

#include <string>

#include "common/Numeric.h"
#include "common/Text.h"
#include "engine/Process.h"
#include "localization/Locale.h"
#include "session/PlayerName.h"
#include "session/PrefKeys.h"
#include "ui/Node.h"

namespace crown {

namespace {
// Lets callers pass a panel the scene never set; nothing happens then.
void show(ui::Group* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

// Both values are read first because Save_Slots_Start decides by them whether there is a game
// without a slot.
void Main_Menu::Start() {
    PrefStore& prefs = process_.prefs();
    cont_button_yes = prefs.GetInt("cont_button");
    save_current = prefs.GetInt("save_current");
    show(cut_scene, false);
    if (cont_button) cont_button->SetInteractable(cont_button_yes == 1);
    Save_Slots_Start();
    show_difficulty();
}

// Takes the slot from the store and not from a member, since it is static and also runs where no
// menu exists. The live keys are only read, so the game can go on afterwards.
void Main_Menu::Saves_Record(Process& process) {
    PrefStore& prefs = process.prefs();
    const int s = prefs.GetInt("save_current");
    // Only the three slots exist; a game without one has nowhere to go.
    if (s < 1 || s > 3) {
        process.log().Warning("no save slot to record into (save_current " + std::to_string(s) +
                              ")");
        return;
    }
    // The flag counts from 0: slot 2 is marked by "save_be1".
    const std::string flag = "save_be" + std::to_string(s - 1);
    if (prefs.GetInt(flag) == 0) prefs.SetInt(flag, 1);
    prefs.Copy(slot_record_copies(s));
}

// Overwrites the live keys that have a counterpart in the slot. What they held before survives
// only if it was recorded into a slot.
void Main_Menu::Saves_Reproduce(Process& process, int k_save) {
    PrefStore& prefs = process.prefs();
    prefs.SetInt("save_current", k_save);
    if (k_save >= 1 && k_save <= 3) {
        prefs.Copy(slot_reproduce_copies(k_save));
        return;
    }
    // For a number outside 1 to 3 there is no use of the ready list; the name of each slot key is
    // worked out one by one. Keys without a slot form are passed over and keep their live value.
    for (const PrefKey& k : all_pref_keys()) {
        if (k.entry->slot == SlotForm::None) continue;
        copy_pref(prefs, k.entry->type, slot_key(*k.entry, k.index, k_save), k.key);
    }
}

void Main_Menu::Menu_Continue() {
    show(cut_scene, true);
    // Written before LoadScene so that the game scene finds it.
    process_.prefs().SetInt("parents", 0);
    process_.scenes().LoadScene(kGameScene);
}

void Main_Menu::fill(ui::Label* target, const std::string& key, const std::string& a,
                     const std::string& b) {
    if (target == nullptr) return;
    std::string text;
    if (!Resours::Localization::lookup(process_, key, text)) return;
    // The second value goes in last, so a player's name containing "{0}" is shown as typed. The
    // first value is not protected that way, since a "{1}" inside it would be replaced; the
    // callers here pass a slot number there.
    text = replace_all(replace_all(text, "{0}", a), "{1}", b);
    target->SetText(text);
}

int Main_Menu::next_slot() const {
    // Slots are taken in the order 1, 2, 3; with all three used, a new game replaces the third.
    return !save_be[0] ? 1 : (!save_be[1] && !save_be[2]) ? 2 : 3;
}

void Main_Menu::show_newgame_sure() {
    const int slot = next_slot();
    // With only slot 1 used the slot is 2 and its flag is false, which gives the free wording.
    // With all three used it is 3 and its flag is true, so the text warns of replacing.
    fill(newgame_sure_text, save_be[slot - 1] ? "newgame_sure_replace" : "newgame_sure_free",
         std::to_string(slot));
    show(newgame_sure, true);
}

void Main_Menu::NewGame_Sure_Open() {
    show_newgame_sure();
}
void Main_Menu::NewGame_Sure_Exit() {
    show(newgame_sure, false);
}

void Main_Menu::NewGame_Open() {
    // The question is answered: the name dialog takes its place.
    show(newgame_sure, false);
    show(newgame_panel, true);
}

void Main_Menu::NewGame_Input_Select() {
    if (enter_text) enter_text->SetText("");
}

void Main_Menu::NewGame_Input_End() {
    // The field shows what the game will keep.
    person_name = clean_name(inputField ? inputField->text() : std::string());
    if (inputField) inputField->SetText(person_name);
    // What counts is that the edit has ended, not what was typed.
    if (button_begin) button_begin->SetInteractable(true);
}

void Main_Menu::NewGame_Difficulty_Open() {
    show(difficulty_panel, true);
    PrefStore& prefs = process_.prefs();
    // Adds the days of the live game and of the three slots. With 60 live, 50 in slot 1 and
    // nothing else the total is 110, which shows the first button but not the second. Buttons are
    // only ever switched on here, never off.
    const int total = sat_sum({prefs.GetInt("day_of_game"), prefs.GetInt("day_of_game1"),
                               prefs.GetInt("day_of_game2"), prefs.GetInt("day_of_game3")});
    if (total >= 100 && Peasant_button) Peasant_button->SetActive(true);
    if (total >= 200 && Craftsman_button) Craftsman_button->SetActive(true);
}

void Main_Menu::Difficulty_Button(int difficulty_enter) {
    // Stored unchecked; NewGame_Data brings it into range before using it as an index.
    difficulty = difficulty_enter;
    show_difficulty();
}

void Main_Menu::show_difficulty() {
    if (difficulty_text == nullptr) return;
    // Starts from the text already shown, so the label keeps it if the lookup writes nothing.
    std::string text = difficulty_text->text();
    Resours::Localization::lookup(process_, "class_" + std::to_string(difficulty), text);
    difficulty_text->SetText(text);
}

void Main_Menu::Game_Begin() {
    // Stored before the starting values, so the key table must not give "name" one of its own, or
    // the player's choice would be lost.
    process_.prefs().SetString("name", person_name);
    NewGame_Data(difficulty);
    show(cut_scene, true);
    process_.scenes().LoadScene(kGameScene);
}

void Main_Menu::NewGame_Data(int difficulty_enter) {
    PrefStore& prefs = process_.prefs();
    // Only assigns the slot. Its recorded contents stay untouched here and are replaced when
    // Saves_Record next runs.
    prefs.SetInt("save_current", next_slot());
    // Keeps the index into by_class valid: 2 stays 2, while 7 or -1 becomes 0.
    const int cls = difficulty_enter >= 0 && difficulty_enter <= 2 ? difficulty_enter : 0;
    for (const PrefKey& k : all_pref_keys()) {
        // Keys of a kind handled by neither branch keep their value from the game before.
        const NewValue& nv = k.entry->new_game;
        if (nv.kind == NewValue::ByClass) {
            prefs.SetInt(k.key, nv.by_class[cls]);
        } else if (nv.kind == NewValue::Value) {
            // The variant holds one type at a time, so at most one of these three lines writes,
            // and the type held picks the setter.
            if (const int* i = std::get_if<int>(&nv.value)) prefs.SetInt(k.key, *i);
            if (const float* f = std::get_if<float>(&nv.value)) prefs.SetFloat(k.key, *f);
            if (const auto* t = std::get_if<std::string>(&nv.value)) prefs.SetString(k.key, *t);
        }
    }
}

void Main_Menu::Save_Slots_Start() {
    // Must come first, because the adoption below changes save_be[0] and a later read would be
    // needed to see it.
    Save_Slots_Memory();
    if (button_saves) button_saves->SetInteractable(true);
    if (save_current == 0) {
        if (cont_button_yes == 1) {
            // A game exists but never had a slot: it becomes slot 1.
            save_current = 1;
            // Saves_Record reads the slot from the store, so the member alone would not do; with 0
            // still stored it would only log a warning.
            process_.prefs().SetInt("save_current", 1);
            save_be[0] = true;
            process_.prefs().SetInt("save_be0", 1);
            Saves_Record(process_);
        } else {
            if (button_saves) button_saves->SetInteractable(false);
            // With no game at all the slot lines keep the texts the scene gave them.
            return;
        }
    }
    // Runs after the recording above, so an adopted game already shows its name and day.
    for (int i = 0; i < 3; ++i) Save_Slots_Text(i);
}

void Main_Menu::Save_Slots_Memory() {
    for (int s = 1; s <= 3; ++s) {
        save_be[s - 1] = process_.prefs().GetInt("save_be" + std::to_string(s - 1)) == 1;
    }
}

void Main_Menu::Save_Slots_Text(int i) {
    if (i < 0 || i > 2) return;
    PrefStore& prefs = process_.prefs();
    // The keys count from 1: index 1 reads "name2" and "day_of_game2".
    const std::string n = std::to_string(i + 1);
    std::string name = " ", day = " ", titul = "Empty";
    if (save_be[i]) {
        name = stored_name(prefs, "name" + n);
        day = "day " + std::to_string(prefs.GetInt("day_of_game" + n));
        titul = prefs.GetString("titul_text" + n);
    }
    if (name_save[i]) name_save[i]->SetText(name);
    if (day_save[i]) day_save[i]->SetText(day);
    if (titul_save[i]) titul_save[i]->SetText(titul);
}

void Main_Menu::Save_Slot_Open() {
    show(saves_panel, true);
}
void Main_Menu::Save_Slot_Exit() {
    show(saves_panel, false);
}

void Main_Menu::Save_Slot_Button(int save_number) {
    if (save_number < 1 || save_number > 3) return;
    if (save_be[save_number - 1]) {
        // Changes the member only. If the question is cancelled, the store still names the live
        // game's slot.
        save_current = save_number;
        // Isolated, a name written right to left cannot reorder the question around it.
        fill(saves_sure_text, "saves_sure_text", std::to_string(save_number),
             bidi_isolate(stored_name(process_.prefs(), "name" + std::to_string(save_number))));
        show(saves_sure, true);
    } else {
        // The slot tapped is not passed on; next_slot decides. With nothing used yet, a tap on
        // slot 3 asks about slot 1.
        show_newgame_sure();
        show(saves_panel, false);
    }
}

void Main_Menu::Save_Sure_Exit() {
    show(saves_sure, false);
}

void Main_Menu::Save_Load() {
    show(cut_scene, true);
    // The copy has to be finished before the scene is loaded, as the game starts from the live
    // keys.
    Saves_Reproduce(process_, save_current);
    process_.scenes().LoadScene(kGameScene);
}

}  // namespace crown
