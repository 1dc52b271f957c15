#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "common/Format.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "shop/Buy_Panel.h"
#include "trade/Business_Panel.h"

namespace crown {
namespace {

using namespace game_nodes;

TEST(Statistics, LoadKeepsStoredValuesAndFloorsTheReserve) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("amount_health", 150);  // above the reserve: kept until the next setter
        p.SetInt("amount_glory", 1500);
        p.SetInt("amount_money", 1000000);
        p.SetInt("day_of_game", 12);
    });
    EXPECT_EQ(w.stats().health, 150);
    EXPECT_EQ(w.stats().zapas_health, 100);
    EXPECT_EQ(w.prefs->GetInt("zapas_health"), 100);  // written back at once
    EXPECT_EQ(w.text(kGloryText), "1 500");
    EXPECT_EQ(w.text(kMoneyText), "1 000 000");
    EXPECT_EQ(w.stats().day, 12);
    w.data().SetHealth(w.stats().health);
    EXPECT_EQ(w.stats().health, 100);
}

TEST(Statistics, SpendOrEarnRefusesWhenShortAndChangesNothing) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("amount_money", 99);
        p.SetInt("amount_health", 80);
        p.SetInt("amount_glory", 10);
    });
    Data_Money& d = w.data();
    EXPECT_FALSE(d.Money_Method(100));
    EXPECT_EQ(w.stats().money, 99);
    EXPECT_EQ(w.text(kMoneyText), "99");
    EXPECT_TRUE(d.Money_Method(99));
    EXPECT_EQ(w.stats().money, 0);
    EXPECT_TRUE(w.events().empty());  // reaching 0 is not running out
    EXPECT_TRUE(d.Money_Method(0));
    EXPECT_TRUE(d.Money_Method(-500));
    EXPECT_EQ(w.prefs->GetInt("amount_money"), 500);
    EXPECT_EQ(w.text(kMoneyText), "500");

    EXPECT_TRUE(d.Health_Method(-1000));  // earnings stop at the reserve
    EXPECT_EQ(w.stats().health, 100);
    EXPECT_FALSE(d.Health_Method(101));
    EXPECT_FALSE(d.Glory_Method(11));
    EXPECT_TRUE(d.Glory_Method(10));
    EXPECT_EQ(w.prefs->GetInt("amount_glory"), 0);

    // Sums that would pass the 32-bit range stop at its end instead of wrapping.
    EXPECT_TRUE(d.Money_Method(INT_MIN));
    EXPECT_EQ(w.stats().money, INT_MAX);
    EXPECT_TRUE(d.Money_Method(-5));
    EXPECT_EQ(w.stats().money, INT_MAX);
}

TEST(Statistics, LabelsShowTheirNumberAgainAfterAnotherWriter) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("amount_health", 60);
        p.SetInt("amount_glory", 1500);
        p.SetInt("amount_money", 1000);
    });
    Data_Money& d = w.data();
    for (const char* id : {kHealthText, kGloryText, kMoneyText, kReportHealth}) {
        w.scene().label(id).SetText("stale");
    }
    // The same numbers again: each label is written back all the same.
    d.SetHealth(60);
    EXPECT_TRUE(d.Glory_Method(0));
    EXPECT_TRUE(d.Money_Method(0));
    EXPECT_EQ(w.text(kHealthText), "60");
    EXPECT_EQ(w.text(kGloryText), "1 500");
    EXPECT_EQ(w.text(kMoneyText), "1 000");
    // Two days with the same balance: the report's line is written back too.
    for (int day = 0; day < 2; ++day) {
        w.stats().propan_plus_health = 5;
        w.stats().propan_minus_health = 0;
        w.scene().label(kReportHealth).SetText("stale");
        d.NewDay();
        EXPECT_EQ(w.text(kReportHealth), "+5");
    }
}

TEST(Statistics, ZeroHandlersQueueTheirEventsAndLeaveZero) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("amount_health", 50);
        p.SetInt("amount_money", 10);
    });
    Data_Money& d = w.data();
    d.SetMoney(-5);
    d.SetHealth(-1);
    d.SetGlory(-7);
    d.SetHealth(150);  // above the reserve: cut without an event
    EXPECT_EQ(w.events(), (std::vector<int>{6, 4, 5}));
    EXPECT_EQ(w.stats().money, 0);
    EXPECT_EQ(w.stats().glory, 0);
    EXPECT_EQ(w.stats().health, 100);
    EXPECT_EQ(w.prefs->GetInt("amount_money"), 0);

    Data_Money::SetZapasHealth(*w.process, 40);
    EXPECT_EQ(w.stats().zapas_health, 100);
    Data_Money::SetZapasHealth(*w.process, 250);
    EXPECT_EQ(w.stats().health, 100);  // the new bound waits for the next setter
    d.Health_Method(-500);
    EXPECT_EQ(w.stats().health, 250);
}

TEST(Statistics, ALowerReserveCutsHealthAtOnce) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("zapas_health", 500);
        p.SetInt("amount_health", 400);
    });
    // Moving to a smaller home: health follows the reserve down, stored and shown.
    Data_Money::SetZapasHealth(*w.process, 150);
    EXPECT_EQ(w.stats().zapas_health, 150);
    EXPECT_EQ(w.stats().health, 150);
    EXPECT_EQ(w.prefs->GetInt("amount_health"), 150);
    EXPECT_EQ(w.text(kHealthText), "150");
    Data_Money::SetZapasHealth(*w.process, 40);  // the floor of 100 is the bound
    EXPECT_EQ(w.stats().health, 100);
    EXPECT_EQ(w.text(kHealthText), "100");
    EXPECT_TRUE(w.events().empty());

    // Without a scene there is no label, but the bound holds all the same.
    TestWorld bare;
    bare.process->state<Data_Money::Shared>().health = 300;
    Data_Money::SetZapasHealth(*bare.process, 120);
    EXPECT_EQ(bare.process->state<Data_Money::Shared>().health, 120);
    EXPECT_EQ(bare.prefs->GetInt("amount_health"), 120);
}

TEST(Statistics, AskDialogShowsItsTextAndCloses) {
    GameWorld w;
    w.stats().ask_messeges[1] = "What each day brings";
    w.click(kAskPlus);
    EXPECT_TRUE(w.shown(kAskPanel));
    EXPECT_EQ(w.text(kAskText), "What each day brings");
    w.click(kAskMinus);  // no text loaded for this one
    EXPECT_EQ(w.text(kAskText), "");
    w.click(kAskClose);
    EXPECT_FALSE(w.shown(kAskPanel));
    w.data().Open_Ask(99);  // beyond the table: an empty text, no fault
    EXPECT_EQ(w.text(kAskText), "");
}

TEST(Statistics, EveryHelpButtonOpensItsOwnTextOnItsScreen) {
    const struct {
        const char* button;
        int number;
        std::vector<const char*> taps;  // the way to the button's screen
    } cases[] = {
        {kAskHealth, 4, {}},
        {kAskGlory, 5, {}},
        {kAskMoney, 6, {}},
        {kAskTitul, 7, {}},
        {kAskGoods, 8, {"game/tabs/being"}},
        {kAskEstate, 8, {"game/tabs/belong"}},
        {kAskBooks, 9, {"game/tabs/belong"}},
        {kAskWorkshops, 10, {"game/tabs/business"}},
        {kAskWork, 11, {"game/tabs/work"}},
        {kAskStanding, 12, {"game/tabs/work"}},
        {kAskShift, 11, {"game/tabs/work", "game/work/row_13", "game/buy/work_button"}},
        {kAskTable,
         13,
         {"game/tabs/work", "game/work/row_13", "game/buy/work_button", "game/shift/choice/table"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        GameWorld w({}, [](MemoryTextResources& r) {
            std::string keys;
            for (int i = 1; i <= 29; ++i) {
                keys += "ask_" + std::to_string(i) + " = help " + std::to_string(i) + "\n";
            }
            r.Put("localization/English/English", keys);
        });
        for (const char* tap : c.taps) w.click(tap);
        w.click(c.button);
        EXPECT_TRUE(w.shown(kAskPanel));
        EXPECT_EQ(w.text(kAskText), "help " + std::to_string(c.number));
        w.click(kAskClose);
        EXPECT_FALSE(w.shown(kAskPanel));
    }
}

TEST(Titles, LadderFromHouseBuildingsDomainsAndWars) {
    const struct {
        int house, villages, domains, king_win, imperator, titul, glory, limit;
    } cases[] = {
        {0, 5, 100, 1, 1, 1, 0, 100},   // no house: nothing else counts
        {1, 5, 100, 1, 1, 2, 10, 300},  // the first house stops the count
        {2, 0, 0, 0, 0, 3, 50, 1000},
        {3, 1, 0, 0, 1, 4, 100, 5000},  // the emperor's story needs a domain
        {2, 0, 1, 0, 0, 5, 200, 5000},
        {2, 0, 4, 0, 0, 5, 200, 5000},
        {2, 0, 5, 0, 0, 6, 500, 5000},
        {2, 0, 20, 0, 0, 6, 500, 5000},
        {2, 0, 21, 0, 0, 7, 1000, 5000},
        {2, 0, 70, 0, 0, 7, 1000, 5000},
        {2, 0, 71, 0, 0, 8, 1500, 5000},
        {2, 0, 100, 0, 0, 8, 1500, 5000},
        {2, 0, 3, 1, 0, 8, 1500, 5000},
        {2, 0, 1, 0, 1, 9, 3000, 5000},
        {5, 1, 100, 1, 1, 9, 3000, 5000},
    };
    for (const auto& c : cases) {
        GameWorld w([&](PrefStore& p) {
            p.SetInt("stuff_and_being8", c.house);
            p.SetInt("selo_number", c.villages);
            p.SetInt("amount_town", c.domains);
            p.SetInt("king_win", c.king_win);
            p.SetInt("imperator_story", c.imperator);
        });
        SCOPED_TRACE(testing::Message() << "house " << c.house << " domains " << c.domains);
        EXPECT_EQ(w.stats().titul, c.titul);
        EXPECT_EQ(w.stats().titul_glory, c.glory);
        EXPECT_EQ(w.process->state<Business_Panel::Shared>().borrow_titul_limit, c.limit);
        EXPECT_EQ(w.text(kPlusGlory), FormatNumberWithSpaces(c.glory));
    }
}

TEST(Titles, RisesAreAnnouncedOnceAndNotOnTheFirstDay) {
    // Money for the houses' upkeep, so that no day runs out of it.
    GameWorld w([](PrefStore& p) { p.SetInt("amount_money", 1000); });
    EXPECT_EQ(w.stats().titul, 1);
    w.process->state<Buy_Panel::Shared>().stuff_and_being[7] = 1;  // the first house, bought today
    w.click(kNextDay);
    // First new day since loading: title 2 is recorded, nothing announced.
    EXPECT_EQ(w.stats().titul, 2);
    EXPECT_EQ(w.stats().titul_event, 2);
    EXPECT_TRUE(w.shown_events().empty());
    EXPECT_EQ(w.stats().propan_plus_glory, 10);
    w.click(kReportClose);

    w.process->state<Buy_Panel::Shared>().stuff_and_being[7] = 2;
    w.process->state<YDomaine_Panel::Shared>().amount_selo = 21;  // from title 2 straight to 7
    w.click(kNextDay);
    EXPECT_EQ(w.stats().titul, 7);
    EXPECT_EQ(w.shown_events(), (std::vector<int>{13}));
    w.click(kReportClose);

    // A fall and a regain is not announced again.
    w.process->state<YDomaine_Panel::Shared>().amount_selo = 0;
    w.click(kNextDay);
    w.click(kReportClose);
    w.process->state<YDomaine_Panel::Shared>().amount_selo = 21;
    w.click(kNextDay);
    EXPECT_TRUE(w.shown_events().empty());
}

TEST(Balance, StandingWorkAndItsSources) {
    const struct {
        int work, plus_glory, plus_money, minus_health;
    } cases[] = {{0, 0, 0, 0}, {1, 80, 80, 80}, {2, 10, 0, 50}};
    for (const auto& c : cases) {
        GameWorld w([&](PrefStore& p) { p.SetInt("caravan_server_work", c.work); });
        SCOPED_TRACE(c.work);
        EXPECT_EQ(w.stats().propan_plus_glory, c.plus_glory);
        EXPECT_EQ(w.stats().propan_plus_money, c.plus_money);
        EXPECT_EQ(w.stats().propan_minus_health, c.minus_health);
        EXPECT_EQ(w.text(kMinusHealth), std::to_string(c.minus_health));
    }

    // Hired service pays twice the player's own strength; the realm's result goes to one side.
    GameWorld w([](PrefStore& p) {
        p.SetInt("caravan_server_work", 2);
        p.SetInt("stuff_and_being5", 2);
        p.SetInt("book_and_picture2", 1);
    });
    w.process->state<Buy_Panel::Shared>().streng_data[4][1] = 40;  // the weapon owned
    w.process->state<Buy_Panel::Shared>().streng_data[8][1] = 15;  // the book of war
    w.process->state<Power_Panel::Shared>().stat_netprofit = -300;
    w.data().Parametrs_Recalculation();
    EXPECT_EQ(w.data().StrengPerson(), 55);
    EXPECT_EQ(w.stats().propan_plus_money, 110);
    EXPECT_EQ(w.stats().propan_minus_money, 300);
    w.process->state<Power_Panel::Shared>().stat_netprofit = 300;
    w.data().Parametrs_Recalculation();
    EXPECT_EQ(w.stats().propan_plus_money, 410);
    EXPECT_EQ(w.stats().propan_minus_money, 0);

    // Upkeep of the owned goods and workshops, from the shop's table.
    w.process->state<Buy_Panel::Shared>().stuff_and_being = {1, 0, 0, 0, 2, 0, 0, 3};
    w.process->state<Buy_Panel::Shared>().business_workshop = {0, 4};
    w.process->state<Buy_Panel::Shared>().moneylost_data[0][0] = 5;
    w.process->state<Buy_Panel::Shared>().moneylost_data[4][1] = 7;
    w.process->state<Buy_Panel::Shared>().moneylost_data[7][2] = 100;
    w.process->state<Buy_Panel::Shared>().moneylost_data[11][3] = 1000;
    w.data().Minus_Money_Recalculation();
    EXPECT_EQ(w.text(kMinusMoney), "1 112");
}

TEST(DayReport, SignsSpacingAndApplication) {
    const struct {
        int dh, dg, dm;
        const char *health, *glory, *money;
    } cases[] = {
        {0, 0, 0, "0", "0", "0"},
        {30, 1500, -2000, "+30", "+1 500", "-2 000"},
        {-1500, 1, -1, "-1500", "+1", "-1"},
        {1, -2000000, 2000000, "+1", "-2 000 000", "+2 000 000"},
    };
    for (const auto& c : cases) {
        // The day's money cost is counted again before the report (the army's refresh), so it
        // comes from a real source: a loan, whose interest is a tenth of it.
        GameWorld w([&c](PrefStore& p) {
            p.SetInt("amount_health", 60);
            p.SetInt("amount_glory", 100);
            p.SetInt("amount_money", 1000);
            p.SetInt("day_of_game", 5);
            p.SetInt("borrow_amount", 10 * std::max(-c.dm, 0));
        });
        auto& s = w.stats();
        s.propan_plus_health = std::max(c.dh, 0);
        s.propan_minus_health = std::max(-c.dh, 0);
        s.propan_plus_glory = std::max(c.dg, 0);
        s.propan_minus_glory = std::max(-c.dg, 0);
        s.propan_plus_money = std::max(c.dm, 0);
        w.data().NewDay();
        EXPECT_EQ(w.text(kReportHealth), c.health);
        EXPECT_EQ(w.text(kReportGlory), c.glory);
        EXPECT_EQ(w.text(kReportMoney), c.money);
        EXPECT_EQ(w.text(kReportDay), "Day 5");
        EXPECT_EQ(s.health, std::clamp(60 + c.dh, 0, 100));
        EXPECT_EQ(s.glory, std::max(100 + c.dg, 0));
        EXPECT_EQ(s.money, std::max(1000 + c.dm, 0));
    }
}

TEST(NewDay, SequenceShowsTheReportCountsTheDayAndClosesBack) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("day_of_game", 99);
        p.SetInt("amount_money", 0);
    });
    w.process->state<Power_Panel::Shared>().stat_netprofit =
        -50;  // the report will drive money below zero
    w.data().Parametrs_Recalculation();
    w.high().current_panel = 3;
    w.high().ShowOnly(3);
    w.clock().SetTimerDay(13.0f);
    w.click(kNextDay);

    EXPECT_TRUE(w.shown("game/day_report"));
    EXPECT_FALSE(w.shown(kTopBar));
    EXPECT_FALSE(w.shown("game/work"));
    EXPECT_EQ(w.text(kReportDay), "Day 99");  // the day that has just ended
    EXPECT_EQ(w.stats().day, 100);
    EXPECT_EQ(w.prefs->GetInt("day_of_game"), 100);
    EXPECT_EQ(w.clock().TimerDay(), 0.0f);
    // Running out of money comes before the hundredth-day news.
    EXPECT_EQ(w.shown_events(), (std::vector<int>{6, 3}));
    ASSERT_EQ(w.audio->shots.size(), 1u);
    EXPECT_EQ(w.audio->shots[0].clip, "newday");
    EXPECT_EQ(w.audio->shots[0].volume, 0.5f);
    EXPECT_FALSE(w.clock().running());

    // The report waits for its close button: no second day comes by itself.
    w.frames(5.0);
    EXPECT_EQ(w.stats().day, 100);
    w.click(kReportClose);
    EXPECT_TRUE(w.shown("game/work"));
    EXPECT_TRUE(w.shown(kTopBar));
    EXPECT_FALSE(w.shown("game/day_report"));
    EXPECT_TRUE(w.clock().running());
}

TEST(NewDay, TheClockEndsTheDayOnlyWhenTheHoursAreSpent) {
    GameWorld w;
    w.frames(10.0);  // real time alone spends no hours
    EXPECT_EQ(w.stats().day, 0);
    w.clock().SetTimerDay(w.clock().TimerDay() + 12.0f);
    w.frames(2.0);
    EXPECT_EQ(w.stats().day, 0);
    EXPECT_FLOAT_EQ(w.scene().ui().image(kImageTime).fill(), 0.5f);
    w.clock().SetTimerDay(w.clock().TimerDay() + 12.0f);
    EXPECT_EQ(w.clock().TimerDay(), 24.0f);
    w.frames(1.05);  // within a second of the second shift
    EXPECT_EQ(w.stats().day, 1);
    EXPECT_TRUE(w.shown("game/day_report"));
    // A start without its stop makes a second check; it still brings only one new day.
    w.click(kReportClose);
    w.clock().Begin_Timer();
    w.clock().SetTimerDay(30.0f);
    w.frames(3.0);
    EXPECT_EQ(w.stats().day, 2);
}

TEST(NewDay, EverySeventhClosedReportRecordsTheGame) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("save_current", 2);
        p.SetInt("day_of_game", 1);
    });
    for (int i = 1; i <= 8; ++i) {
        w.click(kNextDay);
        w.click(kReportClose);
        // The slot keeps the day of the seventh close, not of the eighth.
        EXPECT_EQ(w.prefs->GetInt("day_of_game2"), i >= 7 ? 8 : 0) << "close " << i;
        EXPECT_EQ(w.prefs->GetInt("save_be1"), i >= 7 ? 1 : 0);
    }
    EXPECT_FALSE(w.prefs->HasKey("day_of_game1"));
    EXPECT_FALSE(w.prefs->HasKey("day_of_game3"));
}

TEST(NewDay, PendingTutorialKeepsTheClockStopped) {
    GameWorld w([](PrefStore& p) { p.SetInt("instruction", 1); });
    EXPECT_FALSE(w.clock().running());
    w.clock().SetTimerDay(24.0f);
    w.frames(3.0);
    EXPECT_EQ(w.stats().day, 0);
}

}  // namespace
}  // namespace crown
