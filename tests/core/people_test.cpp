/*
 * Checks taxes, loyalty, rebellion, growth and research in a game world started from seeded
 * preferences. Each test fills the store before the world comes up, then clicks through screens or
 * writes the process's shared state and calls a panel's method, and reads the result from that
 * state, the stats or the store. Groups count from one in keys and calls but from zero in the
 * state's arrays.
 */
#include <gtest/gtest.h>

#include <string>

#include <vector>
#include "GameWorld.h"
#include "power/B_Tech_Panel.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "power/YPeople_Panel.h"

namespace crown {
namespace {

// A realm whose first learning is known unless a test says otherwise.
struct PeopleWorld : GameWorld {
    // The test's own seeds run last, so they can overwrite health, money or the first learning. An
    // empty function is skipped, since calling one throws std::bad_function_call.
    explicit PeopleWorld(const std::function<void(PrefStore&)>& more = {}, bool taxes = true)
        : GameWorld([&](PrefStore& p) {
              p.SetInt("amount_health", 100);
              p.SetInt("amount_money", 1000);
              if (taxes) p.SetInt("tech_is_1", 1);
              if (more) more(p);
          }) {}
    YPeople_Panel::Shared& people() const { return process->state<YPeople_Panel::Shared>(); }
    YDomaine_Panel::Shared& realm() const { return process->state<YDomaine_Panel::Shared>(); }
    Power_Panel::Shared& power() const { return process->state<Power_Panel::Shared>(); }
    YPeople_Panel& panel() const { return scene().get<YPeople_Panel>(); }
};

TEST(People, TaxesComeWithTheFirstLearning) {
    auto groups = [](PrefStore& p) {
        p.SetInt("p_amount_1", 1000);
        p.SetInt("p_amount_2", 1600);
        p.SetInt("p_amount_3", 500);
        p.SetInt("tax_level_1", 4);
        p.SetInt("tax_level_2", 2);
        p.SetInt("tax_level_3", 3);
    };
    {
        PeopleWorld w(groups, /*taxes=*/false);
        EXPECT_EQ(YPeople_Panel::Tax_All_Income(*w.process), 0);
        EXPECT_EQ(w.power().stat_income, 0);
    }
    PeopleWorld w(groups);
    // Head count times level, over 20 for the first group and over 8 for the second: 1000 * 4 / 20
    // = 200 and 1600 * 2 / 8 = 400. The third pays 500 * 3 = 1500 in full.
    EXPECT_EQ(YPeople_Panel::Tax_All_Income(*w.process), 200 + 400 + 1500);
    EXPECT_EQ(w.power().stat_income, 2100);
    EXPECT_EQ(w.stats().propan_plus_money, 2100);
}

TEST(People, HighTaxesFeedCorruption) {
    PeopleWorld w;
    w.people().tax_level_2 = 10;
    // The loss is taken from this stored tax: half of 2000 times coruption_k, so 1000 at 1.0 and
    // 200 at 0.2. At level 4 the same 2000 loses nothing.
    w.people().tax_2 = 2000;
    for (const auto& [k, loss] : {std::pair{1.0f, 1000}, {0.2f, 200}}) {
        w.people().coruption_k = k;
        EXPECT_EQ(YPeople_Panel::Corruotion_Lost(*w.process), loss) << k;
    }
    w.people().tax_level_2 = 4;
    EXPECT_EQ(YPeople_Panel::Corruotion_Lost(*w.process), 0);
}

TEST(People, AHighTaxTurnsAGroupToRebellion) {
    PeopleWorld w([](PrefStore& p) {
        p.SetInt("p_amount_1", 100);
        p.SetInt("tax_level_1", 6);
    });
    EXPECT_EQ(w.people().p_loyalty[0], 1.0f);  // whatever was stored
    // Loyalty falls from 1.0 by 1.0 a day. The first day lands exactly on 0 and nobody rises; the
    // second starts the rebellion and leaves loyalty at 20.
    w.people().p_loyalty_change[0] = -1.0f;
    w.realm().limit_p_peasant = 100;
    w.panel().People_EveryDay();
    EXPECT_EQ(w.people().p_loyalty[0], 0.0f);
    EXPECT_FALSE(w.power().rebel_is[0]);
    w.panel().People_EveryDay();
    EXPECT_TRUE(w.power().rebel_is[0]);
    EXPECT_EQ(w.people().p_loyalty[0], 20.0f);
    EXPECT_EQ(w.power().rebel_force, 100);
    EXPECT_EQ(w.prefs->GetInt("rebel_is_1"), 1);
    EXPECT_EQ(w.people().tax_1, 0);  // rebels pay nothing
}

TEST(People, RebelsGainEachGroupByItsWeight) {
    PeopleWorld w([](PrefStore& p) {
        p.SetInt("p_amount_2", 400);
        p.SetInt("p_amount_3", 100);
    });
    // Room for exactly these workers, and a tax at which the townsfolk stand still.
    w.realm().limit_p_worker = 400;
    w.people().tax_level_3 = 5;
    // 0.5 less 1.0 passes below zero, so one day is enough here, where 1.0 in the test above
    // needed two.
    w.people().p_loyalty[1] = 0.5f;
    w.people().p_loyalty_change[1] = -1.0f;
    w.people().p_loyalty[2] = 0.5f;
    w.people().p_loyalty_change[2] = -1.0f;
    w.panel().People_EveryDay();
    // Group 2 counts double and group 3 fivefold: 400 * 2 and 100 * 5.
    EXPECT_EQ(w.power().rebel_force, 800 + 500);
}

TEST(Rebels, AnAttackEndsTheRebellionOrWeakensIt) {
    const struct {
        int rebels, left, peasants_left;
    } cases[] = {{900, 0, 100 - 54}, {1500, 500, 0}};
    for (const auto& c : cases) {
        // 100 peasants and 20 professionals: a strength of 1000.
        PeopleWorld w([&](PrefStore& p) {
            p.SetInt("amount_peasant", 100);
            p.SetInt("amount_soldat", 20);
            p.SetInt("rebel_force", c.rebels);
            p.SetInt("rebel_is_2", 1);
        });
        // The cases are worked out against a strength of exactly 1000, so any other ends the test
        // here. 900 rebels are beaten at the price of 54 peasants; 1500 keep 1500 - 1000 = 500 and
        // no peasant is left.
        ASSERT_EQ(w.data().Streng_ALL(), 1000);
        w.scene().get<Power_Panel>().Rebel_Attack();
        EXPECT_EQ(w.power().rebel_force, c.left) << c.rebels;
        EXPECT_EQ(w.power().amount_peasant, c.peasants_left) << c.rebels;
        EXPECT_EQ(w.power().rebel_is[1], c.left > 0);
    }
}

TEST(People, GroupsGrowTowardTheirRoom) {
    PeopleWorld w;
    auto& p = w.people();
    auto& d = w.realm();
    d.limit_p_worker = 3200;
    p.p_amount[2] = 0;
    // Level 5 is the balance, and each level away from it moves 3200 / 200 = 16 people: (5 - 1) *
    // 16 = 64, (5 - 8) * 16 = -48. The change is only recorded, so even an empty group can show a
    // loss.
    for (const auto& [level, change] : {std::pair{5, 0}, {1, 64}, {8, -48}}) {
        p.tax_level_3 = level;
        YPeople_Panel::People_Growth(*w.process);
        EXPECT_EQ(p.p_amount_change[2], change) << level;
    }
    // Over the room the group loses a tenth of itself, then grows back to the room and stops.
    d.limit_p_peasant = 4000;
    p.p_amount[0] = 5000;
    YPeople_Panel::People_Growth(*w.process);
    EXPECT_EQ(p.p_amount_change[0], -500);
    // People_Growth only works out the change; People_Change applies it. 5000 - 500 = 4500 is
    // still over the room and is cut to 4000.
    YPeople_Panel::People_Change(*w.process, 1, p.p_amount_change[0]);
    YPeople_Panel::People_Growth(*w.process);
    EXPECT_EQ(p.p_amount[0], 4000);  // the change is capped at the room
    EXPECT_EQ(p.p_amount_change[0], 0);
    // A growth of 400 is announced though only 100 places are free; 3900 + 400 = 4300 is cut when
    // applied.
    p.p_amount[0] = 3900;
    YPeople_Panel::People_Growth(*w.process);
    EXPECT_EQ(p.p_amount_change[0], 400);
    YPeople_Panel::People_Change(*w.process, 1, p.p_amount_change[0]);
    EXPECT_EQ(p.p_amount[0], 4000);
}

}  // namespace
}  // namespace crown

namespace crown {
namespace {

TEST(Techs, AResearchCompletesOnTheDayAfterItsLastAndKeepsOverARestart) {
    PeopleWorld w(
        [](PrefStore& p) {
            p.SetInt("amount_money", 20000);
            p.SetInt("amount_glory", 60000);
        },
        /*taxes=*/false);
    auto& tech = w.scene().get<B_Tech_Panel>();
    w.click("game/tabs/power");
    w.click("game/power/tech_button");
    EXPECT_TRUE(w.scene().button("game/tech/tech_1").interactable());
    EXPECT_FALSE(w.scene().button("game/tech/tech_2").interactable());
    EXPECT_TRUE(w.shown("game/tech/box/invite"));
    w.click("game/tech/box/button");
    EXPECT_EQ(w.stats().money, 10000);
    EXPECT_EQ(w.stats().glory, 10000);
    EXPECT_EQ(w.text("game/tech/box/timer_text"), "5");
    EXPECT_FALSE(w.scene().button("game/tech/box/button").interactable());
    // Five days bring the remnant from 5 to 0, but the learning is known only once another day
    // finds it there.
    for (int day = 1; day <= 5; ++day) tech.EveryDay_Tech();
    EXPECT_FALSE(B_Tech_Panel::TrueYes(*w.process, 1));
    EXPECT_EQ(w.prefs->GetInt("researching_remnant"), 0);
    // A restart keeps the research where it was.
    w.process->scenes().LoadNow(kGameScene);
    EXPECT_EQ(w.process->state<B_Tech_Panel::Shared>().tech_researching, 1);
    // The panel is looked up again, because tech was taken from the scene before the load.
    w.scene().get<B_Tech_Panel>().EveryDay_Tech();  // the sixth day
    EXPECT_TRUE(B_Tech_Panel::TrueYes(*w.process, 1));
    EXPECT_EQ(w.prefs->GetInt("tech_is_1"), 1);
    EXPECT_EQ(w.prefs->GetInt("tech_researching"), 0);
}

TEST(Techs, WhatIsKnownSetsTheRealmsRules) {
    const struct {
        std::vector<int> known;
        int mer, guber, workers;
        float corruption;
    } cases[] = {
        {{2, 3, 4}, 20, 2, 1600, 1.0f},
        {{5, 8}, 0, 0, 1600, 0.5f},
        {{14}, 0, 0, 2400, 1.0f},
        {{11}, 0, 0, 2000, 1.0f},
    };
    for (const auto& c : cases) {
        PeopleWorld w([&](PrefStore& p) {
            for (int n : c.known) p.SetInt("tech_is_" + std::to_string(n), 1);
            p.SetInt("tech_is_6", 7);  // a flag that is neither 0 nor 1 knows nothing
        });
        EXPECT_EQ(w.realm().limit_mer, c.mer);
        EXPECT_EQ(w.realm().limit_guber, c.guber);
        EXPECT_EQ(w.realm().limit_tech_worker, c.workers);
        EXPECT_EQ(w.people().coruption_k, c.corruption);
    }
    // The last technology waits for both the twelfth and the fourteenth.
    PeopleWorld w([](PrefStore& p) {
        // Number 14 is left out, so 13 meets only one of its two conditions while 14 itself is
        // open.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
            p.SetInt("tech_is_" + std::to_string(n), 1);
        }
    });
    w.click("game/tabs/power");
    w.click("game/power/tech_button");
    EXPECT_FALSE(w.scene().button("game/tech/tech_13").interactable());
    EXPECT_TRUE(w.scene().button("game/tech/tech_14").interactable());
    EXPECT_TRUE(w.shown("game/tech/tech_14/shadow"));
}

}  // namespace
}  // namespace crown
