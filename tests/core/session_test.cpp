/*
 * Checks how a player's life is kept in the preference store and moved between live keys and save
 * slots. The key catalogue gives each key's type and the form of its slot copy; Saves_Record
 * copies live keys into the current slot, and Saves_Reproduce brings a slot back. The menu tests
 * prepare a store, start the process over it, then read back keys and labels. A scene requested by
 * a button arrives at the end of a frame, so frames are run before the new scene is inspected.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "GameWorld.h"
#include "scenes/game/GameNodes.h"
#include "session/Main_Menu.h"
#include "session/PrefKeys.h"
#include "session/Reload_DATA.h"
#include "session/TestMode.h"

namespace crown {
namespace {

// An entry is a single key or a numbered family, and a family counts last - first + 1 keys: 37
// singles and 93 family keys make the 130 checked further down. The two copied totals go by slot
// form, not by family, so 32 + 79 = 111 keys have a copy in each slot.
TEST(PrefCatalogue, CountsAndKeyShapes) {
    int singles = 0, families = 0, family_keys = 0, copied_single = 0, copied_family = 0;
    for (const PrefKeyEntry& s : pref_catalogue()) {
        const int n = s.family ? s.last - s.first + 1 : 1;
        (s.family ? families : singles) += 1;
        if (s.family) family_keys += n;
        if (s.slot == SlotForm::Suffix) copied_single += n;
        if (s.slot == SlotForm::Prefix) copied_family += n;
    }
    EXPECT_EQ(singles, 37);
    EXPECT_EQ(families, 15);
    EXPECT_EQ(family_keys, 93);
    EXPECT_EQ(copied_single, 32);
    EXPECT_EQ(copied_family, 79);

    std::set<std::string> keys;
    for (const PrefKey& k : all_pref_keys()) EXPECT_TRUE(keys.insert(k.key).second) << k.key;
    EXPECT_EQ(keys.size(), 130u);
    for (const char* k : {"p_loyalty1", "p_amount_1", "vas_loyalty_1", "type_friend2", "save_be0",
                          "amount_goods_0", "tech_is_14", "book_and_picture10"}) {
        EXPECT_TRUE(keys.count(k)) << k;
    }
    auto entry = [](const char* name) -> const PrefKeyEntry& {
        for (const PrefKeyEntry& s : pref_catalogue()) {
            if (s.name == name) return s;
        }
        throw std::logic_error(name);
    };
    // The arguments are the entry, the number within the family and the slot. In the suffix form
    // the slot follows the number, so number 1 in slot 2 gives tax_level_12; in the prefix form it
    // goes in front, as in 1type_friend3. A single key passes 0, which does not appear in its
    // name.
    EXPECT_EQ(slot_key(entry("tax_level_"), 1, 2), "tax_level_12");
    EXPECT_EQ(slot_key(entry("type_friend"), 3, 1), "1type_friend3");
    EXPECT_EQ(slot_key(entry("stuff_and_being"), 8, 3), "3stuff_and_being8");
    EXPECT_EQ(slot_key(entry("amount_health"), 0, 2), "amount_health2");
    EXPECT_EQ(entry("p_loyalty").type, PrefType::Float);
}

// The menu over a store prepared by the test.
struct MenuWorld : TestWorld {
    explicit MenuWorld(const std::function<void(PrefStore&)>& prepare = {},
                       const std::string& english = {}) {
        // The store is filled before Start because the menu reads it while starting. The english
        // text goes in after the playable files so that it wins over theirs.
        if (prepare) prepare(*prefs);
        put_playable_files();
        if (!english.empty()) resources->Put("localization/English/English", english);
        EXPECT_TRUE(process->Start());
    }
    Main_Menu& menu() const { return scene().get<Main_Menu>(); }
    std::string text(const std::string& id) const { return scene().label(id).text(); }
    // A new life through the menu's own buttons.
    void new_game(const std::string& name, int difficulty = 0) {
        // Begin cannot be pressed on a fresh panel, so the steps before it have to be gone through
        // first. A failed ASSERT leaves just this helper, not the calling test.
        menu().NewGame_Sure_Open();
        menu().NewGame_Open();
        auto& field = scene().ui().input("menu/newgame_panel/name_input");
        field.Select();
        field.SetText(name);
        field.EndEdit();
        menu().Difficulty_Button(difficulty);
        ASSERT_TRUE(scene().button("menu/newgame_panel/begin").Click());
        frames(0.05);
    }
};

TEST(MainMenu, FreshStoreOffersOnlyANewGameInSlotOne) {
    MenuWorld w;
    EXPECT_FALSE(w.scene().button("menu/continue_button").interactable());
    EXPECT_FALSE(w.scene().button("menu/saves_button").interactable());
    EXPECT_EQ(w.text("menu/saves_panel/slot_1/titul"), "Empty");  // left as the scene had it
    EXPECT_FALSE(w.scene().button("menu/newgame_panel/begin").interactable());
    w.new_game("");  // an empty name is accepted
    EXPECT_EQ(w.scene().name(), kGameScene);
    EXPECT_EQ(w.prefs->GetInt("save_current"), 1);
    EXPECT_EQ(w.prefs->GetString("name"), "");
    EXPECT_EQ(w.prefs->GetInt("cont_button"), 1);
}

TEST(MainMenu, AnUnslottedGameIsAdoptedIntoSlotOne) {
    // A set cont_button without save_current is a game that belongs to no slot. Start gives it
    // slot 1 and records it there, which the copied day proves.
    MenuWorld w([](PrefStore& p) {
        p.SetInt("cont_button", 1);
        p.SetString("name", "Ada");
        p.SetInt("day_of_game", 12);
        p.SetString("titul_text", "Peasant");
    });
    EXPECT_EQ(w.prefs->GetInt("save_current"), 1);
    // The used flags count from 0 while slots and their copied keys count from 1: slot 1 has
    // save_be0 and day_of_game1.
    EXPECT_EQ(w.prefs->GetInt("save_be0"), 1);
    EXPECT_EQ(w.prefs->GetInt("day_of_game1"), 12);
    EXPECT_EQ(w.text("menu/saves_panel/slot_1/name"), "Ada");
    EXPECT_EQ(w.text("menu/saves_panel/slot_1/day"), "day 12");
    EXPECT_EQ(w.text("menu/saves_panel/slot_1/titul"), "Peasant");
    EXPECT_EQ(w.text("menu/saves_panel/slot_2/name"), " ");
    EXPECT_EQ(w.text("menu/saves_panel/slot_2/titul"), "Empty");
    EXPECT_TRUE(w.scene().button("menu/continue_button").interactable());

    // Continuing drops the parents' card; picking an empty slot asks for a new game.
    w.menu().Save_Slot_Button(3);
    EXPECT_TRUE(w.scene().ui().node("menu/newgame_sure").active());
    w.menu().Menu_Continue();
    EXPECT_EQ(w.prefs->GetInt("parents"), 0);
}

TEST(MainMenu, NewGamesTakeSlotsInOrderAndTheThirdIsReplaced) {
    MenuWorld w;
    for (int expected : {1, 2, 3, 3}) {
        // LoadNow swaps the scene at once, so each round starts from a newly loaded menu. With
        // slots 1 to 3 in use, the fourth new game takes slot 3 again.
        w.process->scenes().LoadNow(kMainMenuScene);
        w.new_game("Ada");
        EXPECT_EQ(w.prefs->GetInt("save_current"), expected);
        Main_Menu::Saves_Record(*w.process);  // the slot is used from its first recording
    }
    EXPECT_EQ(w.prefs->GetInt("save_be2"), 1);
}

TEST(MainMenu, StartingClassesAndTheirUnlockTotals) {
    // The unlocks go by the days of the live game and of slot 1 added together: 50 + 50 = 100
    // opens the peasant where 99 does not, and 120 + 80 = 200 opens the craftsman where 199 does
    // not.
    const struct {
        int live_day, slot1_day, peasant, craftsman;
    } cases[] = {{99, 0, 0, 0}, {50, 50, 1, 0}, {120, 79, 1, 0}, {120, 80, 1, 1}};
    for (const auto& c : cases) {
        MenuWorld w([&](PrefStore& p) {
            p.SetInt("day_of_game", c.live_day);
            p.SetInt("day_of_game1", c.slot1_day);
        });
        w.menu().NewGame_Difficulty_Open();
        EXPECT_EQ(w.scene().button("menu/newgame_panel/difficulty/peasant").active(), c.peasant);
        EXPECT_EQ(w.scene().button("menu/newgame_panel/difficulty/craftsman").active(),
                  c.craftsman);
    }

    const struct {
        int cls, glory, money;
    } classes[] = {{0, 0, 100}, {1, 500, 500}, {2, 8000, 1000}, {7, 0, 100}};
    for (const auto& c : classes) {
        // These values differ from what a new game writes, to tell resetting from keeping:
        // music_mix and stuff_and_being8 go to 0.7 and 0, while locale and name_members_3 stay as
        // they were.
        MenuWorld w([](PrefStore& p) {
            p.SetFloat("music_mix", 0.1f);
            p.SetInt("locale", 30);
            p.SetString("name_members_3", "Bran");
            p.SetInt("stuff_and_being8", 4);
        });
        w.menu().NewGame_Data(c.cls);
        EXPECT_EQ(w.prefs->GetInt("amount_glory"), c.glory);
        EXPECT_EQ(w.prefs->GetInt("amount_money"), c.money);
        EXPECT_EQ(w.prefs->GetInt("amount_health"), 100);
        EXPECT_EQ(w.prefs->GetInt("day_of_game"), 1);
        EXPECT_EQ(w.prefs->GetInt("stuff_and_being8"), 0);
        EXPECT_EQ(w.prefs->GetInt("tax_level_2"), 1);
        EXPECT_EQ(w.prefs->GetFloat("p_loyalty3"), 100.0f);
        EXPECT_EQ(w.prefs->GetFloat("music_mix"), 0.7f);
        EXPECT_EQ(w.prefs->GetFloat("sound_mix"), 1.0f);
        EXPECT_EQ(w.prefs->GetInt("current_tradecity"), 5);
        EXPECT_EQ(w.prefs->GetInt("instruction"), 1);
        EXPECT_EQ(w.prefs->GetString("name_empire"), "Enter text ....");
        EXPECT_EQ(w.prefs->GetInt("locale"), 30);  // kept
        EXPECT_EQ(w.prefs->GetString("name_members_3"), "Bran");
    }
}

// Names a player could type, or an older or damaged store could hold, and what the game keeps
// and shows of each: valid UTF-8 only, at most 24 characters, no character that steers layout.
struct HostileName {
    const char* what;
    std::string typed;
    std::string kept;
};
// The table below is built from this string at start-up. Such objects are initialised in the order
// they stand in the source, so this one has to stay above the table.
const std::string kFffd = "\uFFFD";
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
// The limit counts code points, not bytes: 24 letters of four bytes each are kept, and 13 pairs of
// letter and mark, 26 code points, are cut to 12 pairs. A letter keeps two marks at most, so a
// stack of 20 comes down to 2. In the first row FF, the C3 without its second byte and the cut-off
// E2 82 become one U+FFFD each. Its literal is split because the hex escape would otherwise take
// the following a as another digit.
const HostileName kHostileNames[] = {
    {"invalid bytes",
     "Ad\xFF\xC3"
     "a\xE2\x82",
     "Ad" + kFffd + kFffd + "a" + kFffd},
    {"10 kB of stray bytes", "A" + std::string(10000, '\x80'), "A" + repeat(kFffd, 23)},
    {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", repeat(kFffd, 5)},
    {"right-to-left override left open", "\u202ESir Evil", "Sir Evil"},
    {"stray isolates and embeddings", "\u2066\u202BAda\u2069\u202C\u2069", "Ada"},
    {"line breaks and tabs", "Ada\nof\tKingsford\r\u2028", "AdaofKingsford"},
    {"24 wide letters", repeat("\u0429", 24), repeat("\u0429", 24)},
    {"25 letters", repeat("W", 25), repeat("W", 24)},
    {"24 letters beyond 16 bits", repeat("\U0001F451", 24), repeat("\U0001F451", 24)},
    {"a stack of combining marks", "Z" + repeat("\u0301", 20) + "a", "Z\u0301\u0301a"},
    {"two marks on a letter", "Vi\u1EC7t Nam e\u0323\u0302", "Vi\u1EC7t Nam e\u0323\u0302"},
    {"letters with combining marks", repeat("e\u0301", 13), repeat("e\u0301", 12)},
    {"right-to-left letters", "\u05E9\u05DC\u05D5\u05DD", "\u05E9\u05DC\u05D5\u05DD"},
    {"empty", "", ""},
};

TEST(PlayerName, TypedNamesAreKeptValidShortAndIsolatedInTheLoadQuestion) {
    for (const HostileName& c : kHostileNames) {
        SCOPED_TRACE(c.what);
        MenuWorld w({}, "saves_sure_text\tLoad the life of {1} from slot {0}?\n");
        w.new_game(c.typed);
        EXPECT_EQ(w.prefs->GetString("name"), c.kept);
        EXPECT_EQ(w.text(game_nodes::kPlayerName), c.kept);
        // Back in the menu with the game recorded: its slot and the question to load it.
        Main_Menu::Saves_Record(*w.process);
        w.process->scenes().LoadNow(kMainMenuScene);
        EXPECT_EQ(w.text("menu/saves_panel/slot_1/name"), c.kept);
        w.menu().Save_Slot_Button(1);
        // U+2068 and U+2069 isolate the name, so that a right-to-left one cannot reorder the
        // sentence around it. They are added for display; the stored name and the slot label do
        // not have them.
        EXPECT_EQ(w.text("menu/saves_sure/text"),
                  "Load the life of \u2068" + c.kept + "\u2069 from slot 1?");
    }
}

TEST(PlayerName, NamesStoredByOlderGamesAreMadeSafeOnReading) {
    for (const HostileName& c : kHostileNames) {
        SCOPED_TRACE(c.what);
        MenuWorld w(
            [&](PrefStore& p) {
                // The names go straight into the store, past the input field, both as the live
                // name and as slot 1's copy. save_current and save_be0 mark the slot as current
                // and used, so the menu has it to show.
                p.SetInt("cont_button", 1);
                p.SetInt("save_current", 1);
                p.SetInt("save_be0", 1);
                p.SetString("name", c.typed);
                p.SetString("name1", c.typed);
            },
            "saves_sure_text\t{1}?\n");
        EXPECT_EQ(w.text("menu/saves_panel/slot_1/name"), c.kept);
        w.menu().Save_Slot_Button(1);
        EXPECT_EQ(w.text("menu/saves_sure/text"), "\u2068" + c.kept + "\u2069?");
        w.menu().Menu_Continue();
        w.frames(0.05);
        ASSERT_EQ(w.scene().name(), kGameScene);
        EXPECT_EQ(w.text(game_nodes::kPlayerName), c.kept);
        // Reading changes nothing in the store.
        EXPECT_EQ(w.prefs->GetString("name1"), c.typed);
    }
}

TEST(SaveSlots, RecordAndReproduceEveryCopiedKeyWithItsType) {
    MenuWorld w;
    PrefStore& p = *w.prefs;
    p.SetInt("save_current", 2);
    int n = 0;
    // Each copied key gets its own number, so values swapped between keys of one type would show.
    // The quarter is exact in a float, which allows comparing for equality, and would be lost if
    // the value passed through an int.
    auto value_for = [](const PrefKey& k, int n) -> PrefValue {
        switch (k.entry->type) {
            case PrefType::Float:
                return static_cast<float>(n) + 0.25f;
            case PrefType::Text:
                return "text " + std::to_string(n);
            default:
                return n;
        }
    };
    auto write = [&](const std::string& key, const PrefValue& v) {
        if (const int* i = std::get_if<int>(&v)) p.SetInt(key, *i);
        if (const float* f = std::get_if<float>(&v)) p.SetFloat(key, *f);
        if (const auto* t = std::get_if<std::string>(&v)) p.SetString(key, *t);
    };
    for (const PrefKey& k : all_pref_keys()) {
        if (k.entry->slot != SlotForm::None) write(k.key, value_for(k, ++n));
    }
    // These three are not copied to slots. Two are changed again after the recording and must keep
    // the later value; inter_count is left at 17 to show that neither copy touches it.
    p.SetFloat("music_mix", 0.3f);
    p.SetString("name_empire", "Westmark");
    p.SetInt("inter_count", 17);
    Main_Menu::Saves_Record(*w.process);
    EXPECT_EQ(p.GetInt("save_be1"), 1);

    // Change every live key, then bring slot 2 back.
    for (const PrefKey& k : all_pref_keys()) {
        // Overwriting the live keys makes sure that the values checked later come from slot 2's
        // copies.
        if (k.entry->slot != SlotForm::None) write(k.key, value_for(k, 9999));
    }
    p.SetInt("save_current", 1);
    p.SetFloat("music_mix", 0.9f);
    p.SetString("name_empire", "Eastmark");
    Main_Menu::Saves_Reproduce(*w.process, 2);
    // Counting restarts and skips the same keys as when they were written, so the n-th copied key
    // is again expected to hold the value made from n.
    n = 0;
    for (const PrefKey& k : all_pref_keys()) {
        if (k.entry->slot == SlotForm::None) continue;
        const PrefValue want = value_for(k, ++n);
        EXPECT_EQ(p.TypeOf(k.key), k.entry->type) << k.key;
        if (const int* i = std::get_if<int>(&want)) {
            EXPECT_EQ(p.GetInt(k.key), *i) << k.key;
        } else if (const float* f = std::get_if<float>(&want)) {
            EXPECT_EQ(p.GetFloat(k.key), *f) << k.key;
        } else if (const auto* t = std::get_if<std::string>(&want)) {
            EXPECT_EQ(p.GetString(k.key), *t) << k.key;
        }
    }
    EXPECT_EQ(p.GetInt("save_current"), 2);
    EXPECT_EQ(p.GetFloat("music_mix"), 0.9f);  // not a slot's business
    EXPECT_EQ(p.GetString("name_empire"), "Eastmark");
    EXPECT_EQ(p.GetInt("inter_count"), 17);
    EXPECT_FALSE(p.HasKey("music_mix2"));
}

TEST(DeveloperReset, PresetsRewriteTheCoreAndReload) {
    // The preset must clear the first three of these and leave type_main_wife at 2.
    GameWorld w([](PrefStore& p) {
        p.SetInt("stuff_and_being8", 3);
        p.SetInt("caravan_server_work", 1);
        p.SetInt("amount_peasant", 40);
        p.SetInt("type_main_wife", 2);
    });
    w.scene().get<Reload_DATA>().Reloud_Duke();
    w.frames(0.05);
    const struct {
        const char* key;
        int value;
    } want[] = {{"amount_money", 27000},    {"amount_glory", 20000}, {"selo_number", 20},
                {"town_number", 4},         {"amount_selo", 5},      {"amount_town", 1},
                {"amount_castle", 1},       {"day_of_game", 1},      {"stuff_and_being8", 0},
                {"caravan_server_work", 0}, {"amount_peasant", 0},   {"type_main_wife", 2}};
    for (const auto& k : want) EXPECT_EQ(w.prefs->GetInt(k.key), k.value) << k.key;
    EXPECT_EQ(w.prefs->GetString("name"), Reload_DATA::kDefaultName);
    EXPECT_NE(std::string(Reload_DATA::kDefaultName), TestMode::AccessName());
    // The new scene read the keys: no house, so title 1 whatever the domains.
    EXPECT_EQ(w.stats().money, 27000);
    EXPECT_EQ(w.stats().titul, 1);
}

TEST(TestMode, OnlyTheExactAccessNameShowsTheTestButtons) {
    const struct {
        const char* name;
        bool shown;
    } cases[] = {{"Qbrix", true}, {"qbrix", false}, {"Qbrix ", false}, {"", false}};
    for (const auto& c : cases) {
        GameWorld w([&](PrefStore& p) { p.SetString("name", c.name); });
        EXPECT_EQ(w.scene().ui().node("game/player/test_money").active(), c.shown) << c.name;
        EXPECT_EQ(w.scene().ui().node("game/player/developer_button").active(), c.shown);
    }
    // The access name is a setting.
    setenv(TestMode::kAccessNameVariable, "Mirela", 1);
    GameWorld w([](PrefStore& p) { p.SetString("name", "Mirela"); });
    // Removed as soon as the world is built, so that later tests do not inherit the name. The
    // buttons shown by then still work.
    unsetenv(TestMode::kAccessNameVariable);
    EXPECT_TRUE(w.scene().ui().node("game/player/test_money").active());
    w.click("game/player/test_money");
    w.click("game/player/test_health");
    EXPECT_EQ(w.stats().money, 1000000);
    EXPECT_EQ(w.stats().health, 100);
    w.click("game/player/developer_button");
    EXPECT_TRUE(w.shown("game/developer"));
}

}  // namespace
}  // namespace crown
