#include <gtest/gtest.h>

#include "GameWorld.h"
#include "work/Work_Panel.h"

namespace crown {
namespace {

TEST(WorkChoices, CaravanNeedsGloryAndAHorseBothWays) {
    const struct {
        int glory, horse;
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
    EXPECT_TRUE(w.scene().get<Work_Panel>().caravan);
    w.click("game/tabs/work");
    w.click("game/work/caravan_refuse");
    EXPECT_EQ(w.prefs->GetInt("caravan_server_work"), 1);
}

TEST(WorkChoices, TheHiredArmyReplacesTheCaravanAndTogglesBack) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("caravan_server_work", 1);
        p.SetInt("amount_glory", 600);
        p.SetInt("stuff_and_being7", 1);
    });
    w.click("game/tabs/work");
    EXPECT_TRUE(w.shown("game/work/caravan_refuse"));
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
