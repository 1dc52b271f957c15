/*
 * Checks how an occupation is chosen, given up and restored by clicking buttons on the work tab
 * and reading the results back. The choice lives in the saved key caravan_server_work: 0 is none,
 * 1 the caravan, 2 the hired army. Each test seeds the saved keys in the lambda given to
 * GameWorld, opens the tab, clicks, and then compares the stored number and, in places, the
 * visible buttons and propan_minus_health, which is 80 with the caravan, 50 with the army and 0
 * with neither.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "shop/Buy_Panel.h"
#include "work/Work_Panel.h"

namespace crown {
namespace {

TEST(WorkChoices, CaravanNeedsGloryBothWaysAndAHorseToTakeIt) {
    const struct {
        int glory, horse;
        // 499 glory with a horse fails on the glory alone, 500 without a horse fails on the horse
        // alone, and 500 with one succeeds, so the glory limit is inclusive.
        int stored;
    } cases[] = {{499, 1, 0}, {500, 0, 0}, {500, 1, 1}};
    for (const auto& c : cases) {
        GameWorld w([&](PrefStore& p) {
            p.SetInt("amount_glory", c.glory);
            p.SetInt("stuff_and_being7", c.horse);
        });
        w.click("game/tabs/work");
        w.click("game/work/caravan_choose");
        EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), c.stored) << c.glory << " " << c.horse;
        EXPECT_EQ(w.shown("game/work/caravan_refuse"), c.stored == 1);
    }

    // Held, and then the glory runs low: the caravan cannot be left either.
    GameWorld w([](PrefStore& p) {
        p.SetInt("caravan_server_work", 1);
        p.SetInt("amount_glory", 100);
        p.SetInt("stuff_and_being7", 2);
    });
    // The panel already holds the saved choice once the world is built, before its tab is opened.
    EXPECT_TRUE(w.scene().get<Work_Panel>().caravan);
    w.click("game/tabs/work");
    w.click("game/work/caravan_refuse");
    EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 1);
}

TEST(WorkChoices, ARestoredChoiceShowsOneButtonPerOccupation) {
    const struct {
        int stored;
        bool caravan, server;  // held after the restore
        const char* leave;     // the one button that gives it up
    } cases[] = {{0, false, false, nullptr},
                 {1, true, false, "game/work/caravan_refuse"},
                 {2, false, true, "game/work/server_refuse"}};
    for (const auto& c : cases) {
        GameWorld w([&](PrefStore& p) {
            p.SetInt("caravan_server_work", c.stored);
            p.SetInt("amount_glory", 600);
            p.SetInt("stuff_and_being7", 1);
        });
        w.click("game/tabs/work");
        EXPECT_EQ(w.shown("game/work/caravan_choose"), !c.caravan) << c.stored;
        EXPECT_EQ(w.shown("game/work/caravan_refuse"), c.caravan) << c.stored;
        EXPECT_EQ(w.shown("game/work/server_choose"), !c.server) << c.stored;
        EXPECT_EQ(w.shown("game/work/server_refuse"), c.server) << c.stored;
        // With nothing held there is no button that gives it up, so the row for 0 ends here.
        if (!c.leave) continue;
        w.click(c.leave);
        EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 0) << c.stored;
        EXPECT_EQ(w.stats().propan_minus_health, 0) << c.stored;
        for (const char* id : {"game/work/caravan_choose", "game/work/server_choose"}) {
            EXPECT_TRUE(w.shown(id)) << c.stored << " " << id;
        }
        for (const char* id : {"game/work/caravan_refuse", "game/work/server_refuse"}) {
            EXPECT_FALSE(w.shown(id)) << c.stored << " " << id;
        }
    }
}

TEST(WorkChoices, ARiderWhoSoldTheHorseCanStillGiveTheCaravanUp) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("amount_glory", 600);
        p.SetInt("amount_money", 0);
        p.SetInt("stuff_and_being7", 1);
    });
    // Entry 6 prices row_7, whose count is stuff_and_being7. It is set after the world is built
    // because the seeding lambda reaches only the saved keys. With 100 here and no money at the
    // start, the sale below brings in 50.
    w.process->state<Buy_Panel::Shared>().cost_data[6] = {100, 0, 0, 0, 0};
    w.click("game/tabs/work");
    w.click("game/work/caravan_choose");
    ASSERT_EQ(w.prefs->GetInt("caravan_server_work"), 1);
    EXPECT_EQ(w.stats().propan_minus_health, 80);

    w.click("game/tabs/belong");
    w.click("game/belong/row_7");
    // The horse is owned, so this click sells it: the count goes from 1 to 0.
    w.click("game/buy/buy_button");
    ASSERT_EQ(w.prefs->GetInt("stuff_and_being7"), 0);
    EXPECT_EQ(w.stats().money, 50);

    w.click("game/tabs/work");
    w.click("game/work/caravan_refuse");
    EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 0);
    EXPECT_EQ(w.stats().propan_minus_health, 0);
    EXPECT_TRUE(w.shown("game/work/caravan_choose"));
    // Riding out again still wants a horse.
    w.click("game/work/caravan_choose");
    EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 0);
    EXPECT_FALSE(w.shown("game/work/caravan_refuse"));
}

TEST(WorkChoices, TheHiredArmyReplacesTheCaravanAndTogglesBack) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("caravan_server_work", 1);
        p.SetInt("amount_glory", 600);
        p.SetInt("stuff_and_being7", 1);
    });
    w.click("game/tabs/work");
    EXPECT_TRUE(w.shown("game/work/caravan_refuse"));
    // The caravan is not refused first, so this click alone must move the key from 1 to 2 and swap
    // the buttons.
    w.click("game/work/server_choose");
    EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 2);
    EXPECT_TRUE(w.shown("game/work/caravan_choose"));
    EXPECT_FALSE(w.shown("game/work/caravan_refuse"));
    EXPECT_EQ(w.stats().propan_minus_health, 50);  // the balance follows at once
    EXPECT_EQ(w.stats().propan_plus_glory, 10);
    w.click("game/work/server_refuse");
    EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 0);
    EXPECT_EQ(w.stats().propan_minus_health, 0);
    w.click("game/work/caravan_choose");
    w.click("game/work/caravan_refuse");
    EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 0);
}

}  // namespace
}  // namespace crown
