/*
 * Plays battles and map travel through the game's own buttons, with tables built here so that each
 * outcome is known beforehand. A card leads to a table row, the running variant picks one of four
 * lines in it, and the eight cells of that line supply the texts and prizes. WarWorld puts the
 * tables in place as the world is built; begin() then sets the army and opens the dialog, and
 * to_final() presses on to the result. The battle, map and market panels share state, which the
 * tests read along with the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "power/Power_Panel.h"
#include "trade/Market_Trade.h"
#include "war/BattleTables.h"
#include "war/Battle_Panel.h"
#include "war/Map_Panel.h"

namespace crown {
namespace {

// Story cells that name their own place ("s<row>.<variant>.<cell>") and prize cells that are
// their cell's index in the table, unless a test gives a prize line of its own.
std::string stories() {
    std::string t;
    for (int r = 1; r <= 11; ++r) {
        for (int v = 1; v <= 4; ++v) {
            for (int i = 0; i < 8; ++i) {
                t += "s" + std::to_string(r) + "." + std::to_string(v) + "." + std::to_string(i) +
                     (i < 7 ? "\t" : "\n");
            }
        }
    }
    return t;
}
// Row and variant count from 1, so the default of 0 matches no line and leaves a table of plain
// indexes.
std::string prizes(int row = 0, int variant = 0, const std::string& line = "") {
    std::string t;
    for (int r = 1; r <= 11; ++r) {
        for (int v = 1; v <= 4; ++v) {
            if (r == row && v == variant) {
                t += line + "\n";
                continue;
            }
            for (int i = 0; i < 8; ++i) {
                t += std::to_string(32 * (r - 1) + 8 * (v - 1) + i) + (i < 7 ? "\t" : "\n");
            }
        }
    }
    return t;
}
// Every card costs 5 health; card k meets an enemy of exactly 100 × k.
std::string cards() {
    std::string t;
    for (int k = 1; k <= 27; ++k) {
        // Cards 1 to 24 share rows 1 to 8 in threes, so card 8 gives 7 / 3 + 1 = 3. Cards 25, 26
        // and 27 have rows 9, 10 and 11 to themselves.
        const int row = k <= 24 ? (k - 1) / 3 + 1 : k - 16;
        // The last two columns hold the same number, which leaves no spread in the enemy's
        // strength.
        t += std::to_string(row) + "\t5\t" + std::to_string(100 * k) + "\t" +
             std::to_string(100 * k) + "\n";
    }
    return t;
}

struct WarWorld : GameWorld {
    explicit WarWorld(const std::function<void(PrefStore&)>& more = {},
                      const std::string& prize_table = prizes())
        : GameWorld(
              [&](PrefStore& p) {
                  p.SetInt("amount_health", 100);
                  p.SetInt("amount_glory", 10000);
                  p.SetInt("amount_money", 10000);
                  p.SetInt("current_tradecity", 5);
                  // The test's own values come last and so win over the defaults above.
                  if (more) more(p);
              },
              [&](MemoryTextResources& r) {
                  r.Put("localization/English/History_Battle", stories());
                  r.Put(kBattlePrizeResource, prize_table);
                  r.Put(kBattleCardsResource, cards());
              }) {}
    Battle_Panel& battle() const { return scene().get<Battle_Panel>(); }
    Map_Panel& map() const { return scene().get<Map_Panel>(); }
    std::string story() const { return text("game/battle/dialog/story"); }
    // Card k opened and begun with the player at `strength` (the whole army of professionals).
    void begin(int k, int strength) const {
        // Each soldier is worth 30 and the division drops the rest: 840 gives 28 soldiers and
        // exactly 840, while 100000 gives 3333 soldiers and 99990. Tests near a tie need multiples
        // of 30.
        process->state<Power_Panel::Shared>().amount_soldat = strength / 30;
        click("game/tabs/power");
        click("game/power/battle_button");
        click(("game/battle/card_" + std::to_string(k)).c_str());
        click("game/battle/dialog/begin_button");
    }
    // Presses continue until the final shows.
    void to_final() const {
        // The limit of six presses lets a dialog that never reaches its final fail the test's next
        // check instead of looping forever.
        for (int i = 0; i < 6 && !shown("game/battle/dialog/final_panel"); ++i) {
            click("game/battle/dialog/continue");
        }
    }
};

TEST(Battles, ARowAndVariantReadTheirOwnEightCells) {
    // Card 8 is row 3; the first ordinary battle after the start tells variant 2.
    WarWorld w;
    w.battle().shared().Variant = 1;
    w.begin(8, 3000);
    EXPECT_EQ(w.stats().health, 95);
    EXPECT_EQ(w.battle().shared().Variant, 2);
    EXPECT_EQ(w.story(), "s3.2.0");
    // Row 3, variant 2 starts at 32 × 2 + 8 × 1 = 72 and runs through 79.
    EXPECT_EQ(w.battle().current_prise[0], 72);
    EXPECT_EQ(w.battle().current_prise[7], 79);
    EXPECT_FALSE(w.clock().running());
}

TEST(Battles, TheStrongerSideWinsAndEqualStrengthLoses) {
    const struct {
        int card, strength;
        bool won;
    } cases[] = {{8, 840, true},   // 840 against 800
                 {3, 300, false},  // 300 against 300: a tie is lost
                 {8, 0, false}};   // nobody at all
    for (const auto& c : cases) {
        WarWorld w;
        w.begin(c.card, c.strength);
        w.to_final();
        EXPECT_EQ(w.shown("game/battle/dialog/victory"), c.won) << c.strength;
        EXPECT_EQ(w.shown("game/battle/dialog/defeat"), !c.won) << c.strength;
    }
}

TEST(Battles, ADefeatShowsItsLossesAndTakesTheArmy) {
    // Card 7 is also in row 3, and the first battle of a fresh world tells variant 1, so this line
    // replaces the one it reads.
    WarWorld w({}, prizes(3, 1, "-5000\t0\t0\t0\t-5000\t0\t0\t0"));
    w.begin(7, 0);
    // begin() set the soldiers to zero, so peasants are added afterwards to give the defeat
    // something to take.
    w.process->state<Power_Panel::Shared>().amount_peasant = 50;
    w.to_final();
    EXPECT_TRUE(w.shown("game/battle/dialog/defeat"));
    EXPECT_EQ(w.text("game/battle/dialog/glory"), "-5000");
    // Money is shown with a space between thousands, glory without one.
    EXPECT_EQ(w.text("game/battle/dialog/money"), "-5 000");
    EXPECT_EQ(w.text("game/battle/dialog/final_text"), "s3.1.4");
    EXPECT_EQ(w.stats().glory, 5000);
    EXPECT_EQ(w.stats().money, 5000);
    EXPECT_EQ(w.process->state<Power_Panel::Shared>().amount_peasant, 0);

    // Closing the dialog ends the day at the clock's next step.
    w.click("game/battle/dialog/final_button");
    EXPECT_FALSE(w.shown("game/battle/dialog"));
    EXPECT_EQ(w.clock().TimerDay(), 24.0f);
    w.frames(1.1);
    EXPECT_TRUE(w.shown("game/day_report"));
}

TEST(Battles, ABattleThatTheTablesDoNotHoldTakesNoHealth) {
    std::string cut = prizes();
    // Row 3 starts with the index 32 × 2 = 64. The + 1 keeps the line break that ends row 2, so
    // the rows before it stay whole.
    cut.resize(cut.find("\n64\t") + 1);  // rows 3 to 11 lost
    WarWorld w({}, cut);
    w.begin(8, 3000);
    // Card 8 needs row 3, so the battle does not begin: the 5 health are not taken, the dialog
    // stays on its first page and the clock runs on.
    EXPECT_EQ(w.stats().health, 100);
    EXPECT_TRUE(w.shown("game/battle/dialog/begin"));
    EXPECT_TRUE(w.clock().running());
}

TEST(Wars, EachBattleTellsTheStoryOfTheNextWin) {
    // The variant is one more than the stored wins and starts over after four: 2 gives 3, and 4
    // gives 1 again. A stored -1 also gives 1, where a plain remainder plus one would give 0.
    const struct { int stored, variant; } cases[] = {{0, 1}, {2, 3}, {4, 1}, {-1, 1}};
    for (const auto& c : cases) {
        WarWorld w([&](PrefStore& p) { p.SetInt("king_win", c.stored); });
        w.begin(25, 100000);
        EXPECT_EQ(w.battle().shared().Variant, c.variant) << c.stored;
        EXPECT_EQ(w.story(), "s9." + std::to_string(c.variant) + ".0");
    }
}

TEST(Wars, TheFourthKingsWinOpensTheEmpireOnceAndShowsTheLands) {
    // One win short of the four that open card 26.
    WarWorld w([](PrefStore& p) { p.SetInt("king_win", 3); });
    EXPECT_FALSE(w.scene().button("game/battle/card_26").interactable());
    EXPECT_TRUE(w.scene().ui().node("game/map/land_3").active());
    EXPECT_FALSE(w.scene().ui().node("game/map/land_4").active());
    w.begin(25, 100000);
    w.to_final();
    EXPECT_EQ(w.prefs->GetInt("king_win"), 4);
    // The fourth win queues a single event, and the fifth win further down must leave this list as
    // it is.
    EXPECT_EQ(w.events(), (std::vector<int>{1}));
    EXPECT_TRUE(w.scene().button("game/battle/card_26").interactable());
    EXPECT_FALSE(w.shown("game/battle/emp_need"));
    EXPECT_TRUE(w.scene().ui().node("game/map/land_4").active());
    EXPECT_EQ(w.scene().ui().image("game/battle/medal_king_4").color(), (ui::Color{1, 1, 1, 1}));
    // A fifth win queues nothing more.
    w.click("game/battle/dialog/final_button");
    w.begin(25, 100000);
    w.to_final();
    EXPECT_EQ(w.prefs->GetInt("king_win"), 5);
    EXPECT_EQ(w.events(), (std::vector<int>{1}));
}

TEST(Wars, AWonBattleOfTheThirdWarIsCounted) {
    WarWorld w([](PrefStore& p) { p.SetInt("imperator_story", 4); });
    EXPECT_TRUE(w.scene().button("game/battle/card_27").interactable());
    w.begin(27, 100000);
    w.to_final();
    EXPECT_TRUE(w.shown("game/battle/dialog/victory"));
    // A victory ends on cell 7 of its story line, where the defeat above ended on cell 4. Card 27
    // reads row 11.
    EXPECT_EQ(w.text("game/battle/dialog/final_text"), "s11.1.7");
    EXPECT_EQ(w.prefs->GetInt("africa_win"), 1);
    EXPECT_TRUE(w.scene().ui().node("game/map/land_9").active());
}

TEST(Map, OneRoadADayFromTheCityTheMarketTradesIn) {
    WarWorld w;
    // Collects the numbers of the lit cities in rising order, so the results can be compared as
    // plain lists.
    auto highlighted = [&w] {
        std::vector<int> on;
        for (int c = 1; c <= 11; ++c) {
            if (w.scene().ui().node("game/map/city_" + std::to_string(c)).active()) on.push_back(c);
        }
        return on;
    };
    // City 5 itself is lit along with 3, 7 and 8, the cities its roads lead to.
    EXPECT_EQ(highlighted(), (std::vector<int>{3, 5, 7, 8}));
    EXPECT_EQ(Map_Panel::Neighbours(1), std::vector<int>{2});
    EXPECT_EQ(Map_Panel::Neighbours(11), std::vector<int>{8});
    w.click("game/tabs/business");
    w.click("game/business/map_button");
    EXPECT_TRUE(w.shown("game/map/trade"));
    EXPECT_FALSE(w.shown("game/map/war"));
    w.click("game/map/city_7");
    // The day's road is used up, so only the city reached stays lit until the next day opens the
    // roads from there.
    EXPECT_EQ(highlighted(), std::vector<int>{7});
    EXPECT_EQ(w.prefs->GetInt("current_tradecity"), 7);
    // The market must follow the move at once, not only after the stored city is loaded again.
    EXPECT_EQ(w.process->state<Market_Trade::Shared>().current_city, 7);
    w.click("game/map/back");
    w.click(game_nodes::kNextDay);
    w.click(game_nodes::kReportClose);
    EXPECT_EQ(highlighted(), (std::vector<int>{5, 6, 7, 10}));
}

TEST(Map, TheFirstKingdomWonShowsTheRealmToo) {
    WarWorld w;
    // Land 0 brings land 1 with it, but goes no further.
    w.map().Kindoms_Lands(0);
    EXPECT_TRUE(w.scene().ui().node("game/map/land_0").active());
    EXPECT_TRUE(w.scene().ui().node("game/map/land_1").active());
    EXPECT_FALSE(w.scene().ui().node("game/map/land_2").active());
    // War mode: the realm's name, cleaned like the player's own, is stored.
    w.click("game/tabs/power");
    // Reached through the battle screen, the map opens in war mode; from the business screen it
    // opened for trade.
    w.click("game/power/battle_button");
    w.click("game/battle/map_button");
    EXPECT_TRUE(w.shown("game/map/empire"));
    auto& name = w.scene().ui().input("game/map/empire/input");
    name.Select();
    name.SetText("Vale\nof Ash");
    name.EndEdit();
    // The line break is removed, not turned into a space, so "Vale" and "of" run together while
    // the ordinary space before "Ash" stays.
    EXPECT_EQ(w.prefs->GetString("name_empire"), "Valeof Ash");
}

}  // namespace
}  // namespace crown
