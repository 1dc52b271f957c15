#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "power/Power_Buy_Army_Button.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "power/YPeople_Panel.h"
#include "shop/Buy_Panel.h"
#include "trade/Business_Panel.h"

namespace crown {
namespace {

// A realm continued from the store, with money to spend.
struct RealmWorld : GameWorld {
    explicit RealmWorld(const std::function<void(PrefStore&)>& more = {})
        : GameWorld([&](PrefStore& p) {
              p.SetInt("amount_health", 100);
              p.SetInt("amount_money", 100000);
              if (more) more(p);
          }) {}
    Power_Panel& power() const { return scene().get<Power_Panel>(); }
    YDomaine_Panel& domains() const { return scene().get<YDomaine_Panel>(); }
    Power_Panel::Shared& army() const { return process->state<Power_Panel::Shared>(); }
    YDomaine_Panel::Shared& realm() const { return process->state<YDomaine_Panel::Shared>(); }
    void open_army() const {
        click("game/tabs/power");
        click("game/power/army_button");
    }
};

TEST(Army, PurchasesStayWithinTheLimits) {
    {
        // No village: the limit is 0, the payment of nothing succeeds and nobody comes.
        RealmWorld w;
        w.open_army();
        EXPECT_TRUE(w.shown("game/army/need_village"));
        w.click("game/army/peasant/buy_3");
        EXPECT_EQ(w.army().amount_peasant, 0);
        EXPECT_EQ(w.stats().money, 100000);
        EXPECT_EQ(w.text("game/army/peasant/count"), "0/0");
    }
    {
        // One village holds 100: a step of 100 over 35 charges only the 65 that fit.
        RealmWorld w([](PrefStore& p) {
            p.SetInt("amount_selo", 1);
            p.SetInt("amount_peasant", 35);
        });
        w.open_army();
        EXPECT_FALSE(w.shown("game/army/need_village"));
        w.click("game/army/peasant/buy_3");
        EXPECT_EQ(w.stats().money, 100000 - 650);
        EXPECT_EQ(w.army().amount_peasant, 100);
        EXPECT_EQ(w.prefs->GetInt("amount_peasant"), 100);
        EXPECT_EQ(w.text("game/army/peasant/count"), "100/100");
    }
    {
        // Above a limit that shrank since the last refresh, a purchase credits the difference.
        RealmWorld w([](PrefStore& p) {
            p.SetInt("amount_selo", 1);
            p.SetInt("amount_peasant", 130);
        });
        w.army().limit_peasant = 100;
        w.power().AR_Buy_Button(true, 1, 1);
        EXPECT_EQ(w.stats().money, 100000 + 300);
        EXPECT_EQ(w.army().amount_peasant, 100);
    }
    {
        // Dismissing more than there are leaves none and pays nothing back.
        RealmWorld w([](PrefStore& p) { p.SetInt("amount_soldat", 12); });
        w.power().AR_Buy_Button(false, 50, 3);
        EXPECT_EQ(w.army().amount_soldat, 0);
        EXPECT_EQ(w.stats().money, 100000);
        // Professionals know no limit, but want their pay up front.
        w.stats().money = 100;
        w.power().AR_Buy_Button(true, 2, 3);
        EXPECT_EQ(w.army().amount_soldat, 0);
        w.power().AR_Buy_Button(true, 1, 3);
        EXPECT_EQ(w.army().amount_soldat, 1);
        EXPECT_EQ(w.stats().money, 40);
    }
}

TEST(Army, StrengthUpkeepAndLosses) {
    RealmWorld w([](PrefStore& p) {
        p.SetInt("amount_peasant", 10);
        p.SetInt("amount_regular", 10);
        p.SetInt("amount_soldat", 10);
    });
    EXPECT_EQ(w.power().Streng_Army(), 460);
    w.process->state<Buy_Panel::Shared>().book_and_picture[2] = true;  // the book of learning
    EXPECT_EQ(w.power().Streng_Army(), 690);
    EXPECT_EQ(w.power().Army_Cost(), 330);
    EXPECT_EQ(w.stats().propan_minus_money, 330);

    const struct {
        int result;
        float advantage;
        int p, r, s, left_p, left_r, left_s;
    } losses[] = {{2, 0.5f, 1000, 500, 100, 800, 450, 95},
                  {0, 7.0f, 50, 999, 3, 0, 200, 0},
                  {3, 1.0f, 10, 10, 10, 4, 6, 6},
                  {5, 1.0f, 10, 10, 10, 10, 10, 10}};
    for (const auto& c : losses) {
        w.army().amount_peasant = c.p;
        w.army().amount_regular = c.r;
        w.army().amount_soldat = c.s;
        w.power().Army_Lose(c.result, c.advantage);
        EXPECT_EQ(w.army().amount_peasant, c.left_p) << c.result;
        EXPECT_EQ(w.army().amount_regular, c.left_r) << c.result;
        EXPECT_EQ(w.army().amount_soldat, c.left_s) << c.result;
        EXPECT_EQ(w.prefs->GetInt("amount_regular"), c.left_r);
    }
}

TEST(Army, StepButtonsWidenWithTheTitle) {
    RealmWorld w;
    const struct {
        int titul;
        const char *small, *large;
    } cases[] = {{6, "+1", "+100"}, {8, "+50", "+1000"}, {9, "+100", "+2000"}};
    for (const auto& c : cases) {
        w.power().Army_More_Buttons(c.titul);
        EXPECT_EQ(w.text("game/army/regular/buy_1/text"), c.small) << c.titul;
        EXPECT_EQ(w.text("game/army/regular/buy_3/text"), c.large) << c.titul;
    }
    EXPECT_EQ(w.text("game/army/soldat/sell_2/text"), "-500");
}

TEST(Army, ANewDayRaisesSoldiersFromVillagesAndCastles) {
    RealmWorld w([](PrefStore& p) {
        p.SetInt("amount_selo", 3);
        p.SetInt("amount_castle", 2);
        p.SetInt("amount_peasant", 290);
    });
    w.click(game_nodes::kNextDay);
    EXPECT_EQ(w.army().amount_peasant, 300);  // 290 + 24, held to 300 by three villages
    EXPECT_EQ(w.army().amount_regular, 20);
    EXPECT_EQ(w.prefs->GetInt("amount_regular"), 20);
}

TEST(Domains, FieldsOfficialsAndTheirCosts) {
    {
        RealmWorld w;
        YDomaine_Panel::Functioner_Glory(*w.process);
        EXPECT_EQ(w.realm().field_suma, 0);
        EXPECT_EQ(w.realm().field_limit, 10);
        EXPECT_EQ(w.realm().functioner_all_glory, 0);
        EXPECT_EQ(YDomaine_Panel::Coruption_LowAdmin(*w.process, 1000), 0);
    }
    {
        RealmWorld w([](PrefStore& p) {
            p.SetInt("amount_selo", 3);
            p.SetInt("amount_town", 1);
            p.SetInt("amount_castle", 1);
            p.SetInt("selo_number", 2);
        });
        EXPECT_EQ(w.power().Domains_Glory_Cost(), 142);
        EXPECT_EQ(w.realm().field_suma, 152);
        EXPECT_EQ(w.stats().propan_minus_glory, 142);
        w.click("game/tabs/power");
        EXPECT_FALSE(w.shown("game/power/need_domains"));
        EXPECT_EQ(w.text("game/power/fields"), "152");
        w.click("game/power/domains_button");
        EXPECT_EQ(w.text("game/domains/fields"), "152 / 10");
        EXPECT_EQ(w.text("game/domains/glory_lose"), "-142");
        EXPECT_EQ(w.text("game/domains/count_4"), "2");
        EXPECT_EQ(w.text("game/domains/peasant_limit"), "4 510");
        // Without the learning of government the covers stop the hiring.
        EXPECT_TRUE(w.shown("game/domains/mayor_cover"));
        EXPECT_FALSE(w.scene().button("game/domains/mayor_hire").clickable());
    }
    const struct { int mer, guber, limit; } limits[] = {{12, 1, 2210}, {25, 2, 4510}, {3, 1, 610}};
    for (const auto& c : limits) {
        RealmWorld w([&](PrefStore& p) {
            p.SetInt("amount_mer", c.mer);
            p.SetInt("amount_guber", c.guber);
        });
        YDomaine_Panel::Functioner_Fields(*w.process);
        EXPECT_EQ(w.realm().field_limit, c.limit) << c.mer;
    }
}

TEST(Domains, CorruptionByPoorAdministrationAndSurplusOfficials) {
    RealmWorld w;
    auto& d = w.realm();
    const struct {
        int selo, mer, guber, limit_mer;
        int taxes, loss;
    } cases[] = {
        {60, 11, 0, 11, 1000, 0},  // 1200 fields, 1110 held: (90 / 1000) is 0
        {15, 0, 0, 0, 1000, 300},  // 300 fields, 10 held: far beyond, 30%
        {1, 0, 0, 0, 1000, 300},   // 20 fields, 10 held: r = 1, still 30%
        {6, 1, 0, 1, 1000, 27},    // 120 fields, 110 held: r = 1/11 of 30%
        {0, 3, 0, 0, 1000, 60},    // three surplus mayors: 2% each
        {0, 15, 0, 0, 1000, 200},  // fifteen count as ten
        {0, 3, 0, 3, 1000, 0},     // within the learning's limit
    };
    for (const auto& c : cases) {
        d.amount_selo = c.selo;
        d.amount_mer = c.mer;
        d.amount_guber = c.guber;
        d.limit_mer = c.limit_mer;
        EXPECT_EQ(YDomaine_Panel::Coruption_LowAdmin(*w.process, c.taxes), c.loss)
            << c.selo << " villages, " << c.mer << " mayors";
    }
}

TEST(Domains, ChangesStopAtNothingAndOfficialsCostTheirSalary) {
    RealmWorld w;
    w.domains().Selo_Change(-1);
    EXPECT_EQ(w.realm().amount_selo, 0);
    EXPECT_EQ(w.prefs->GetInt("amount_selo"), 0);
    w.domains().Town_Change(2);
    EXPECT_EQ(w.realm().amount_town, 2);
    EXPECT_EQ(w.army().limit_regular, 200);
    EXPECT_EQ(w.prefs->GetInt("amount_town"), 2);
    EXPECT_EQ(w.stats().propan_minus_glory, 90);  // 100 fields, 10 held

    // Hiring costs nothing at once but a salary a day; dismissing none does nothing.
    w.domains().Functioner_BuySell(1);
    w.domains().Functioner_BuySell(3);
    w.domains().Functioner_BuySell(4);
    w.domains().Functioner_BuySell(4);
    EXPECT_EQ(w.prefs->GetInt("amount_mer"), 1);
    EXPECT_EQ(w.prefs->GetInt("amount_guber"), 0);
    EXPECT_EQ(w.army().stat_loses, 100);  // a mayor's salary; no taxes to corrupt
    EXPECT_EQ(w.stats().propan_minus_money, w.army().stat_loses);
    EXPECT_EQ(w.stats().propan_minus_glory, 0);
}

// The power screens write a number only when it has moved since they last wrote it; whatever else
// would make its text differ has it written afresh: another writer of the same label, a new
// decimal separator, the same number shown another way.
TEST(PowerScreens, ANumberIsWrittenAgainWheneverItsTextWouldDiffer) {
    RealmWorld w([](PrefStore& p) {
        p.SetInt("amount_selo", 1200);
        p.SetInt("vas_fields_1", 100);
        p.SetFloat("vas_loyalty_1", 42.5f);
    });
    w.click("game/tabs/power");
    // The villages: with spaces on the domains' screen, plainly when their number changes.
    w.click("game/power/domains_button");
    EXPECT_EQ(w.text("game/domains/count_1"), "1 200");
    w.click("game/domains/back");
    w.power().DOM_Selo_TMP_Update(0);
    EXPECT_EQ(w.text("game/domains/count_1"), "1200");
    w.click("game/power/domains_button");
    EXPECT_EQ(w.text("game/domains/count_1"), "1 200");
    w.click("game/domains/back");

    // A vassal's loyalty on the power screen, with the device's separator of the moment.
    EXPECT_EQ(w.text("game/power/vassal_1/loyalty"), "42.5");
    w.os->decimal_separator = ",";
    w.click("game/power/army_button");
    w.click("game/army/back");
    EXPECT_EQ(w.text("game/power/vassal_1/loyalty"), "42,5");

    // A group's growth: plain when the people's screen opens, with spaces once a tax moves.
    w.process->state<YPeople_Panel::Shared>().p_amount_change[0] = 1600;
    w.click("game/power/people_button");
    EXPECT_EQ(w.text("game/people/group_1/amount_change"), "1600");
    w.scene().get<YPeople_Panel>().Tax_Slider(1);
    EXPECT_EQ(w.text("game/people/group_1/amount_change"), "1 600");
    w.click("game/people/back");
    w.click("game/power/people_button");
    EXPECT_EQ(w.text("game/people/group_1/amount_change"), "1600");
}

}  // namespace
}  // namespace crown
