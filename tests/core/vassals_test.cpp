/*
 * Runs the vassals inside a whole game world, from stored fields and loyalty through the daily
 * drift to demands and rebellion. Tests seed the preference store before the world loads, then
 * call the panels directly or click through days, and read the results from shared state, card
 * texts and the store. Fields give a vassal his power at 40 each, loyalty falling below zero makes
 * him a rebel, and a vassal without fields drops off the cards. The vassal, power and domain
 * panels share state, so an action on one is checked on the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "power/YVassals_One.h"
#include "power/YVassals_Panel.h"

namespace crown {
namespace {

// A realm whose vassals hold the fields and loyalties a test gives them.
struct VassalWorld : GameWorld {
    // The defaults are written before the test's own values, so a test can override health or
    // money by setting the same key again.
    explicit VassalWorld(const std::function<void(PrefStore&)>& more = {})
        : GameWorld([&](PrefStore& p) {
              p.SetInt("amount_health", 100);
              p.SetInt("amount_money", 1000);
              if (more) more(p);
          }) {}
    YVassals_Panel& panel() const { return scene().get<YVassals_Panel>(); }
    // Vassals are numbered from 1 in ids and store keys, but the panel's array starts at 0.
    YVassals_One& vassal(int n) const { return *panel().Vassals_Sripts[n - 1]; }
    Power_Panel::Shared& power() const { return process->state<Power_Panel::Shared>(); }
    YDomaine_Panel::Shared& realm() const { return process->state<YDomaine_Panel::Shared>(); }
    std::string card(int n, const char* rest = "") const {
        return "game/vassals/vassal_" + std::to_string(n) + rest;
    }
    bool card_shown(int n) const { return scene().ui().node(card(n)).active(); }
    void new_day() const {
        click(game_nodes::kNextDay);
        click(game_nodes::kReportClose);
    }
};

TEST(Vassals, LoadingShowsTheLandedAndForgetsTheLandless) {
    VassalWorld w([](PrefStore& p) {
        p.SetInt("vas_fields_1", 100);
        p.SetFloat("vas_loyalty_1", 42.5f);
        p.SetInt("vas_fields_3", -5);  // a damaged store, mended
        p.SetFloat("vas_loyalty_3", 7.0f);
    });
    EXPECT_EQ(w.vassal(1).amount_fields, 100);
    // Power is not stored here but worked out on loading: 100 fields × 40 = 4000.
    EXPECT_EQ(w.vassal(1).vassal_power, 4000);
    EXPECT_EQ(w.vassal(1).loyalty, 42.5f);
    EXPECT_EQ(w.vassal(1).loyalty_change, 0.0f);  // until the card is first refreshed
    EXPECT_TRUE(w.card_shown(1));
    EXPECT_FALSE(w.card_shown(3));
    EXPECT_EQ(w.vassal(3).amount_fields, 0);
    // The mended values go back to the store as well: no fields instead of -5, and the loyalty of
    // 7 is replaced by the full 100.
    EXPECT_EQ(w.prefs->GetInt("vas_fields_3"), 0);
    EXPECT_EQ(w.prefs->GetFloat("vas_loyalty_3"), 100.0f);
    EXPECT_TRUE(w.panel().Vassal_Is());
    EXPECT_TRUE(w.scene().ui().node("game/power/vassal_3/absent").active());
    EXPECT_FALSE(w.scene().ui().node("game/power/vassal_1/absent").active());
}

TEST(Vassals, LoyaltyDriftsByHowTheyCompareWithTheirLord) {
    const struct {
        int fields, power, lord_fields, lord_soldiers;
        const char* drift;
        int grade;
    } cases[] = {
        // rf = 20, rp = 0: 1.0 - 0.4 - 0.4
        {500, 20000, 10000, 500, "0.2", 2},
        // rf = 2, rp = 1, both over a thousand: 1.0 - 4 × 0.4
        {1500, 60000, 3000, 3334, "-0.6", 2},
        // rf = 5, rp = 12, but a power over a thousand: 1.0 - 0.4 - 0.2
        {100, 4000, 500, 1600, "0.4", 5},
    };
    for (const auto& c : cases) {
        VassalWorld w([&](PrefStore& p) {
            p.SetInt("vas_fields_2", c.fields);
            p.SetFloat("vas_loyalty_2", 100.0f);
            p.SetInt("amount_soldat", c.lord_soldiers);  // 30 strength each
        });
        // The lord's fields and the vassal's power are set after loading and before TMP_Update,
        // which works out the drift from them.
        w.realm().field_suma = c.lord_fields;
        YVassals_One& v = w.vassal(2);
        v.vassal_power = c.power;
        v.TMP_Update();
        // The ratios are whole-number divisions. In the first case 500 soldiers give 15000 against
        // the vassal's 20000, so rp is 0; in the second 3334 give 100020 against 60000, so rp is
        // 1.
        EXPECT_EQ(w.process->state<YVassals_One::Shared>().y_power, c.lord_soldiers * 30);
        EXPECT_EQ(w.text("game/vassals/vassal_2/loyalty_change"), c.drift) << c.fields;
        EXPECT_EQ(v.Grade(), c.grade) << c.fields;
        EXPECT_EQ(w.text("game/vassals/vassal_2/fields"), std::to_string(c.fields));
        EXPECT_EQ(w.text("game/vassals/vassal_2/loyalty"), "100");
    }
}

TEST(Vassals, PowerReturnsEveryFifthDayAndDrifts) {
    VassalWorld w([](PrefStore& p) { p.SetInt("vas_fields_1", 100); });
    YVassals_One& v = w.vassal(1);
    // Two draws are queued, one for each fifth day: 29 turns the growth to a fall and 80 to a
    // rise. The step is 400, a tenth of the full 4000.
    w.random->PushInt(29).PushInt(80);
    std::vector<int> powers;
    for (int day = 0; day < 10; ++day) {
        v.Vasssal_EveryDay();
        powers.push_back(v.vassal_power);
    }
    // Days 1-4 keep the power of the load; day 5 resets it and draws a fall, day 10 a rise.
    EXPECT_EQ(powers,
              (std::vector<int>{4000, 4000, 4000, 4000, 4000, 3600, 3200, 2800, 2400, 4000}));
    // The second draw has set a rise, but it first shows in the power on the day after, so day 10
    // itself still reads 4000.
    EXPECT_EQ(v.vassal_power_growth, 400);
}

TEST(Vassals, ACallToArmsLastsFiveNewDays) {
    VassalWorld w([](PrefStore& p) {
        p.SetInt("vas_fields_1", 100);
        p.SetFloat("vas_loyalty_1", 50.0f);
    });
    w.panel().Vassal_Panel_Open();
    w.panel().Choice_Vassal(1);
    // Taken before the call, so that the vassal's 4000 can be told apart from the lord's own
    // strength.
    const int alone = w.data().Streng_ALL();
    // Demands are numbered from 1, so button 5 is PosNeg_Buttons[4].
    w.panel().Positiv_Negative_Button(5);
    EXPECT_EQ(w.power().vassal_army, 4000);
    EXPECT_EQ(w.data().Streng_ALL(), alone + 4000);
    EXPECT_FALSE(w.panel().PosNeg_Buttons[4]->interactable());  // once at a time
    for (int day = 1; day <= 5; ++day) {
        w.new_day();
        EXPECT_EQ(w.power().vassal_army, 4000) << "day D + " << day;
    }
    // The army outlasts five new days and goes home on the sixth.
    w.new_day();
    EXPECT_EQ(w.power().vassal_army, 0);
    EXPECT_FALSE(w.vassal(1).mobilization_yes);
}

TEST(Vassals, TakingMoneyFromADisloyalVassalStartsARebellion) {
    for (int n : {1, 2}) {
        VassalWorld w([&](PrefStore& p) {
            for (int i = 1; i <= 4; ++i) {
                p.SetInt("vas_fields_" + std::to_string(i), 600);
                p.SetFloat("vas_loyalty_" + std::to_string(i), 50.0f);
            }
            // Written after the loop, so it replaces the 50 of the chosen vassal only. The demand
            // for money costs 2 loyalty, which takes 1.5 below zero.
            p.SetFloat("vas_loyalty_" + std::to_string(n), 1.5f);
        });
        w.panel().Vassal_Panel_Open();
        w.panel().Choice_Vassal(n);
        // The price is 600 fields × 20 = 12 000. The price labels do not share the buttons'
        // numbers: cost_3 belongs to button 4.
        EXPECT_EQ(w.text("game/vassals/cost_3"), "+ 12 000");
        w.panel().Positiv_Negative_Button(4);
        // Vassals follow three other rebel slots. Vassal 1 is slot 4 in the store, which is index
        // 3 in rebel_is.
        const std::string slot = std::to_string(n + 3);
        EXPECT_EQ(w.stats().money, 1000 + 12000);
        // The rebel keeps half of his 600 fields, and his loyalty starts again at 15.
        EXPECT_EQ(w.vassal(n).amount_fields, 300);
        EXPECT_EQ(w.prefs->GetInt("vas_fields_" + std::to_string(n)), 300);
        EXPECT_EQ(w.prefs->GetFloat("vas_loyalty_" + std::to_string(n)), 15.0f);
        EXPECT_TRUE(w.power().rebel_is[n + 2]);
        EXPECT_EQ(w.prefs->GetInt("rebel_is_" + slot), 1);
        // The force is counted from the 600 fields he held before the halving: 24000, not 12000.
        EXPECT_EQ(w.power().rebel_force, 600 * 40);
        for (int other = 1; other <= 4; ++other) {
            // The rebellion costs each of the other vassals 5 loyalty: 50 becomes 45.
            if (other != n) EXPECT_EQ(w.vassal(other).loyalty, 45.0f) << other;
        }
        // The rebel's card is gone and the demands closed.
        EXPECT_FALSE(w.card_shown(n));
        EXPECT_TRUE(w.card_shown(n == 1 ? 2 : 1));
        EXPECT_FALSE(w.scene().ui().node("game/vassals/positive").active());
        // Choosing another vassal and going back to the list keeps the rebel away.
        const int other = n == 1 ? 2 : 1;
        w.panel().Choice_Vassal(other);
        // Choosing the same vassal a second time closes the choice and returns to the list.
        w.panel().Choice_Vassal(other);
        EXPECT_FALSE(w.card_shown(n));
        EXPECT_TRUE(w.card_shown(other));
    }
}

TEST(Vassals, ASmallRebelKeepsNoLandAndVanishes) {
    VassalWorld w([](PrefStore& p) {
        p.SetInt("vas_fields_1", 15);
        p.SetFloat("vas_loyalty_1", 0.1f);
    });
    // The drift is set by hand so that the daily update takes 0.1 to below zero without any demand
    // being made.
    w.vassal(1).loyalty_change = -1.0f;
    w.panel().Vassal_Panel_EveryDay();
    // A rebel with 600 fields kept 300, but one with 15 is left with none, not 7. He still raises
    // his rebel slot.
    EXPECT_EQ(w.vassal(1).amount_fields, 0);
    EXPECT_EQ(w.prefs->GetInt("vas_fields_1"), 0);
    EXPECT_TRUE(w.power().rebel_is[3]);
    EXPECT_FALSE(w.panel().Vassal_Is());
    // The power panel's nodes are read after a refresh by Open_Update.
    w.scene().get<Power_Panel>().Open_Update();
    EXPECT_TRUE(w.scene().ui().node("game/power/need_vassal").active());
    EXPECT_FALSE(w.scene().ui().node("game/power/vassal_1").active());
    w.panel().Vassal_Panel_Open();
    EXPECT_FALSE(w.card_shown(1));
    EXPECT_TRUE(w.scene().ui().node("game/vassals/none").active());
}

TEST(Vassals, DemandsArePricedAndClickableByTheRules) {
    VassalWorld w([](PrefStore& p) {
        p.SetInt("vas_fields_3", 100);
        p.SetFloat("vas_loyalty_3", 60.0f);
        // The money is one short of the first price, while the glory of 4000 exactly meets the
        // second, which is enough to enable its button.
        p.SetInt("amount_money", 1999);
        p.SetInt("amount_glory", 4000);
        p.SetInt("amount_selo", 1);
    });
    w.panel().Vassal_Panel_Open();
    w.panel().Choice_Vassal(3);
    EXPECT_FALSE(w.card_shown(1));
    EXPECT_TRUE(w.card_shown(3));
    EXPECT_TRUE(w.scene().ui().node("game/vassals/negative").active());
    // Only the first entry names std::pair; the plain braces after it take their type from that
    // one.
    for (const auto& [id, text] : {std::pair{"game/vassals/cost_1", "- 2 000"},
                                   {"game/vassals/cost_2", "- 4 000"},
                                   {"game/vassals/cost_4", "+ 4 000"},
                                   {"game/vassals/change_1", "+ 2"},
                                   {"game/vassals/change_2", "+ 10"},
                                   {"game/vassals/change_3", "- 2"},
                                   {"game/vassals/change_4", "- 10"}}) {
        EXPECT_EQ(w.text(id), text) << id;
    }
    const bool clickable[6] = {false, true, true, true, true, true};  // 1 999 < 2 000
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.panel().PosNeg_Buttons[i]->interactable(), clickable[i]) << i + 1;
    }
    // Glory for loyalty, then land for a village domain.
    w.panel().Positiv_Negative_Button(2);
    EXPECT_EQ(w.stats().glory, 0);
    EXPECT_EQ(w.vassal(3).loyalty, 62.0f);
    // The glory is spent, so the same demand cannot be made twice.
    EXPECT_FALSE(w.panel().PosNeg_Buttons[1]->interactable());
    w.panel().Positiv_Negative_Button(3);
    // The village domain turns into 20 fields, and loyalty rises by 10 from 62. With no village
    // left the button goes dead.
    EXPECT_EQ(w.vassal(3).amount_fields, 120);
    EXPECT_EQ(w.realm().amount_selo, 0);
    EXPECT_EQ(w.vassal(3).loyalty, 72.0f);
    EXPECT_FALSE(w.panel().PosNeg_Buttons[2]->interactable());
    // Seizing more land than he has leaves him none, and the lord still gains a domain.
    w.panel().Change_Vassal_Fields(3, -110);
    w.panel().Positiv_Negative_Button(6);
    EXPECT_EQ(w.vassal(3).amount_fields, 0);
    EXPECT_EQ(w.realm().amount_selo, 1);
    // Gone: loyal again, less the seizure that came after.
    EXPECT_EQ(w.vassal(3).loyalty, 90.0f);
    // Choosing again shows every vassal with land: none.
    w.panel().Choice_Vassal(3);
    EXPECT_FALSE(w.card_shown(3));
    EXPECT_FALSE(w.scene().ui().node("game/vassals/positive").active());
}

TEST(Vassals, AWarPrizeGivesAVassalLand) {
    VassalWorld w;
    EXPECT_FALSE(w.panel().Vassal_Is());
    // The war prize goes through the power panel, yet the vassal panel and the store must both
    // show it at once.
    w.scene().get<Power_Panel>().VAS_Amount_TMP_Update(2, 500);
    EXPECT_TRUE(w.panel().Vassal_Is());
    EXPECT_EQ(w.prefs->GetInt("vas_fields_2"), 500);
    EXPECT_EQ(w.vassal(2).vassal_power, 0);  // raised at his next fifth day
    w.scene().get<Power_Panel>().Open_Update();
    EXPECT_FALSE(w.scene().ui().node("game/power/need_vassal").active());
    EXPECT_EQ(w.text("game/power/vassal_2/loyalty"), "100.0");
}

}  // namespace
}  // namespace crown
