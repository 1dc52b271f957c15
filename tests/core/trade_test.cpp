#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "common/Format.h"
#include "shop/Buy_Panel.h"
#include "trade/Business_Panel.h"
#include "trade/MarketTable.h"
#include "trade/Market_Trade.h"

namespace crown {
namespace {

using Table = std::array<std::array<int, 10>, 16>;

// A market where every city buys every good at 10.00 with a step of 0.50, and events lift by 1,
// 3, 5 and 8 coins; Kingsford (city 5) sells wheat at 2.50 + 0.25 and tools at 20.00 + 1.00.
Table plain_market() {
    Table t{};
    for (int c = 0; c < 11; ++c) t[c].fill(1000);
    t[11].fill(50);
    t[12].fill(100);
    t[13].fill(300);
    t[14].fill(500);
    t[15].fill(800);
    t[4][0] = 250;
    t[11][0] = 25;
    t[4][1] = 2000;
    t[11][1] = 100;
    return t;
}

std::string text_of(const Table& t) {
    std::string s;
    for (const auto& row : t) {
        for (int g = 0; g < 10; ++g) s += std::to_string(row[g]) + (g < 9 ? "\t" : "\n");
    }
    return s;
}

constexpr const char* kWords =
    "business_buy = Buy\nbusiness_sell = Sell\n"
    "map_misto_t5 = Kingsford\nmap_misto_t6 = Ashvale\nmap_misto_t1 = Northmarch\n"
    "trade_goods_1 = wheat\ntrade_goods_3 = salt\ntrade_goods_6 = fish\n"
    "rumor_nochange = All quiet.\nrumor_up = Rising.\nrumor_down = Falling.\n"
    "rumor_level_1 = A little up.\nrumor_level_2 = Up.\nrumor_level_3 = Well up.\n"
    "rumor_level_4 = Soaring.\n";

// A game continued at Kingsford with the given money, glory and store, on the market above.
struct TradeWorld : GameWorld {
    explicit TradeWorld(int money, const std::function<void(PrefStore&)>& more = {},
                        const Table& table = plain_market())
        : GameWorld(
              [&](PrefStore& p) {
                  p.SetInt("amount_money", money);
                  p.SetInt("amount_health", 100);
                  p.SetInt("current_tradecity", 5);
                  if (more) more(p);
              },
              [&](MemoryTextResources& r) {
                  r.Put("localization/English/English", kWords);
                  r.Put(kMarketResource, text_of(table));
              }) {}
    Business_Panel& business() const { return scene().get<Business_Panel>(); }
    Market_Trade& market() const { return scene().get<Market_Trade>(); }
    Market_Trade::Shared& m() const { return process->state<Market_Trade::Shared>(); }
    Business_Panel::Shared& b() const { return process->state<Business_Panel::Shared>(); }
    void type(const char* id, const std::string& text) const {
        auto& field = scene().ui().input(id);
        field.Select();
        field.SetText(text);
        field.EndEdit();
        process->AfterInput();
    }
    void open_build() const {
        click("game/tabs/business");
        click("game/business/build_button");
    }
    void open_store() const {
        click("game/tabs/business");
        click("game/business/inventar_button");
    }
};

void own_horse(PrefStore& p) {
    p.SetInt("stuff_and_being7", 1);
}

TEST(MarketTable, ReadsHundredthsIntoTheCitiesStepsAndGaps) {
    Market_Trade::Shared m;
    Table t = plain_market();
    t[15][9] = -125;
    ASSERT_TRUE(read_market_table(text_of(t), m));
    EXPECT_FLOAT_EQ(m.sell_price_base[4][0], 2.5f);
    EXPECT_FLOAT_EQ(m.sell_price_base[10][9], 10.0f);
    EXPECT_FLOAT_EQ(m.min_step[0], 0.25f);
    EXPECT_FLOAT_EQ(m.gap_base[1][3], 3.0f);
    EXPECT_FLOAT_EQ(m.gap_base[3][9], -1.25f);

    // A short or broken table leaves the market as it was.
    std::vector<TableProblem> problems;
    std::string broken = text_of(plain_market());
    broken.replace(broken.find("1000"), 4, "ten");
    EXPECT_FALSE(read_market_table(broken, m, &problems));
    EXPECT_FALSE(read_market_table("1\t2\n", m));
    EXPECT_FLOAT_EQ(m.gap_base[3][9], -1.25f);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 1);
}

TEST(Business, VillagesAndTownsCostMoreFromTheHundredthOn) {
    const struct {
        int owned, buy, sell;
    } villages[] = {{0, 4000, 3000}, {99, 4000, 3000}, {100, 4000, 3000}, {120, 12000, 9000}},
      towns[] = {{99, 12000, 9000}, {100, 12000, 9000}, {101, 12400, 9300}};
    for (const auto& c : villages) {
        TradeWorld w(0, [&](PrefStore& p) { p.SetInt("selo_number", c.owned); });
        w.open_build();
        EXPECT_EQ(w.business().selo_buy, c.buy) << c.owned;
        EXPECT_EQ(w.text("game/business_build/selo/buy/text"), "Buy -" + std::to_string(c.buy));
        EXPECT_EQ(w.text("game/business_build/selo/sell/text"), "Sell " + std::to_string(c.sell));
    }
    for (const auto& c : towns) {
        TradeWorld w(0, [&](PrefStore& p) { p.SetInt("town_number", c.owned); });
        EXPECT_EQ(w.business().town_buy, c.buy) << c.owned;
        EXPECT_EQ(w.business().town_sell, c.sell) << c.owned;
    }
}

TEST(Business, BuyingAndSellingAVillageCountsAtOnceAndIsStored) {
    TradeWorld w(4500);
    w.open_build();
    w.click("game/business_build/selo/buy");
    EXPECT_EQ(w.stats().money, 500);
    EXPECT_EQ(w.prefs->GetInt("selo_number"), 1);
    EXPECT_EQ(w.text("game/business_build/selo/count"), "1");
    EXPECT_EQ(w.business().Amount_Buildings(), 1);
    // Not enough for a second: nothing changes.
    w.click("game/business_build/selo/buy");
    EXPECT_EQ(w.prefs->GetInt("selo_number"), 1);
    EXPECT_EQ(w.stats().money, 500);
    w.click("game/business_build/selo/sell");
    EXPECT_EQ(w.stats().money, 3500);
    EXPECT_EQ(w.prefs->GetInt("selo_number"), 0);
    // With none left, selling does nothing.
    w.click("game/business_build/selo/sell");
    EXPECT_EQ(w.stats().money, 3500);
}

TEST(Business, TenVillagesSellingWheatAtTwoFiftyEarn112ADay) {
    TradeWorld w(0, [](PrefStore& p) { p.SetInt("selo_number", 10); });
    EXPECT_FLOAT_EQ(w.business().Profit_K(), 0.3f);
    EXPECT_EQ(w.business().Business_Profit(), 112);  // 112.5: the half is dropped
    EXPECT_EQ(w.stats().propan_plus_money, 112);
    w.open_build();
    EXPECT_EQ(w.text("game/business_build/selo/profit"), "+11.3");  // 2.5 x 15 x 0.3 = 11.25
    EXPECT_EQ(w.text("game/business_build/today/money"), "112");
    EXPECT_EQ(w.text("game/business_build/today/wheat"), "0");

    // Keeping the wheat: no money, 150 wheat a day, and the colours swap.
    w.click("game/business_build/selo/house");
    EXPECT_EQ(w.business().Business_Profit(), 0);
    EXPECT_EQ(w.stats().propan_plus_money, 0);
    EXPECT_EQ(w.text("game/business_build/today/wheat"), "150");
    EXPECT_FALSE(w.scene().button("game/business_build/selo/house").interactable());
    EXPECT_TRUE(w.scene().button("game/business_build/selo/market").interactable());
    EXPECT_EQ(w.scene().label("game/business_build/selo/produce").color(),
              Business_Panel::kActiveText);
    EXPECT_EQ(w.scene().label("game/business_build/selo/profit").color(),
              Business_Panel::kInactiveText);
}

TEST(Business, KeptYieldFillsTheStorehouseAsFarAsItHasRoom) {
    // A horse holds 100; 40 fish are already there. Ten villages keep 150 wheat a day.
    TradeWorld w(0, [](PrefStore& p) {
        own_horse(p);
        p.SetInt("selo_number", 10);
        p.SetInt("amount_goods_5", 40);
    });
    w.open_build();
    w.click("game/business_build/selo/house");
    // The screen says the storehouse cannot take it all.
    EXPECT_TRUE(w.shown("game/business_build/storehouse_full"));
    // The storehouse was never opened this run: the yield goes in all the same, up to its room.
    w.business().Produce_InDay();
    EXPECT_EQ(w.m().amount_goods[0], 60);
    EXPECT_EQ(w.prefs->GetInt("amount_goods_0"), 60);
    // Full, and later over full (the horse sold): nothing more goes in, and nothing goes negative.
    w.business().Produce_InDay();
    EXPECT_EQ(w.m().amount_goods[0], 60);
    w.process->state<Buy_Panel::Shared>().stuff_and_being[6] = 0;
    w.business().Produce_InDay();
    EXPECT_EQ(w.m().amount_goods[0], 60);
}

TEST(Business, TheLoanCostsATenthADayAndStaysWithinTheLimit) {
    const struct { int owed, interest; } cases[] = {{1000, 100}, {7, 0}, {0, 0}};
    for (const auto& c : cases) {
        TradeWorld w(0, [&](PrefStore& p) { p.SetInt("borrow_amount", c.owed); });
        // The interest counts from the start, before the screen is ever opened.
        EXPECT_EQ(w.b().loan_persent, c.interest) << c.owed;
        EXPECT_EQ(w.stats().propan_minus_money, c.interest);
    }

    // A beggar may owe 100.
    TradeWorld w(50);
    w.open_build();
    EXPECT_EQ(w.b().borrow_limit, 100);
    EXPECT_EQ(w.text("game/business_build/loan/amount"), "0 / 100");
    w.type("game/business_build/loan/input", "101");
    EXPECT_FALSE(w.scene().button("game/business_build/loan/borrow").interactable());
    w.type("game/business_build/loan/input", "80");
    w.click("game/business_build/loan/borrow");
    EXPECT_EQ(w.stats().money, 130);
    EXPECT_EQ(w.prefs->GetInt("borrow_amount"), 80);
    EXPECT_EQ(w.text("game/business_build/loan/interest"), "8");
    EXPECT_EQ(w.stats().propan_minus_money, 8);
    EXPECT_FALSE(w.scene().button("game/business_build/loan/borrow").interactable());
    w.type("game/business_build/loan/input", "30");
    w.click("game/business_build/loan/repay");
    EXPECT_EQ(w.stats().money, 100);
    EXPECT_EQ(w.prefs->GetInt("borrow_amount"), 50);
    EXPECT_EQ(w.text("game/business_build/loan/amount"), "50 / 100");
    // More than owed cannot be repaid.
    w.type("game/business_build/loan/input", "60");
    EXPECT_FALSE(w.scene().button("game/business_build/loan/repay").interactable());
}

TEST(Business, ATitleOfTownsmanLendsAThousand) {
    // A cottage (row 8, item 2) makes a townsman.
    TradeWorld w(0, [](PrefStore& p) { p.SetInt("stuff_and_being8", 2); });
    w.open_build();
    EXPECT_EQ(w.stats().titul, 3);
    EXPECT_EQ(w.b().borrow_limit, 1000);
}

TEST(Trade, BadAmountsGoBackToZeroAndNeverReachTheMoney) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"-5", "0"},          {"abc", "0"},         {"100001", "0"},
                 {"1 000", "0"},       {"12abc", "0"},       {"", "0"},
                 {"99999999999", "0"}, {"100000", "100000"}, {" 25 ", " 25 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TradeWorld w(1000);
        w.open_build();
        w.type("game/business_build/loan/input", c.typed);
        EXPECT_EQ(w.scene().ui().input("game/business_build/loan/input").text(), c.shown);
        w.click("game/tabs/business");
        w.click("game/business/inventar_button");
        w.type("game/inventar/box/amount", c.typed);
        EXPECT_EQ(w.scene().ui().input("game/inventar/box/amount").text(), c.shown);
    }

    // A good amount, then a bad one: the buy must not charge the first amount's sum.
    TradeWorld w(1000, own_horse);
    w.open_store();
    w.type("game/inventar/box/amount", "10");
    EXPECT_EQ(w.text("game/inventar/box/buy/text"), "Buy -27");
    w.type("game/inventar/box/amount", "ten");
    EXPECT_EQ(w.text("game/inventar/box/buy/text"), "Buy -0");
    w.click("game/inventar/box/buy");
    EXPECT_EQ(w.stats().money, 1000);
}

TEST(Trade, BuyingAndSellingInTheStorehouse) {
    TradeWorld w(100, own_horse);
    w.open_store();
    EXPECT_EQ(w.text("game/inventar/city_name"), "Kingsford");
    EXPECT_EQ(w.text("game/inventar/goods_1/buy"), "2.75");
    EXPECT_EQ(w.text("game/inventar/goods_1/sell"), "2.50");
    EXPECT_TRUE(w.shown("game/inventar/goods_1/chosen"));
    EXPECT_EQ(w.text("game/inventar/box/name"), "wheat");
    // Ten units at 2.75 cost 27.
    w.type("game/inventar/box/amount", "10");
    w.click("game/inventar/box/buy");
    EXPECT_EQ(w.stats().money, 73);
    EXPECT_EQ(w.prefs->GetInt("amount_goods_0"), 10);
    EXPECT_EQ(w.text("game/inventar/goods_1/amount"), "10");
    EXPECT_EQ(w.text("game/inventar/total"), "10 / 100");
    EXPECT_EQ(w.text("game/inventar/value"), "25");
    // No room for 91 more; not the money for 30.
    w.type("game/inventar/box/amount", "91");
    EXPECT_FALSE(w.scene().button("game/inventar/box/buy").interactable());
    w.type("game/inventar/box/amount", "30");
    EXPECT_FALSE(w.scene().button("game/inventar/box/buy").interactable());
    // All of it, sold at 2.50.
    w.click("game/inventar/box/auto");
    EXPECT_EQ(w.text("game/inventar/box/sell/text"), "Sell +25");
    w.click("game/inventar/box/sell");
    EXPECT_EQ(w.stats().money, 98);
    EXPECT_EQ(w.prefs->GetInt("amount_goods_0"), 0);
    // Another row moves the box and its highlight.
    w.click("game/inventar/goods_3");
    EXPECT_EQ(w.text("game/inventar/box/name"), "salt");
    EXPECT_EQ(w.scene().ui().image("game/inventar/box/icon").sprite(), "goods_3");
    EXPECT_TRUE(w.shown("game/inventar/goods_3/chosen"));
    EXPECT_FALSE(w.shown("game/inventar/goods_1/chosen"));
}

// A row is formatted again only when its numbers move, so every way they can move must show.
TEST(Trade, TheGoodsRowsShowTheirNumbersAsTheyAreEachTimeTheStoreOpens) {
    TradeWorld w(100, own_horse);
    const auto reopen = [&] {
        w.click("game/inventar/back");
        w.click("game/business/inventar_button");
    };
    const auto row = [&](const char* what) {
        return w.text((std::string("game/inventar/goods_1/") + what).c_str());
    };
    w.open_store();
    EXPECT_EQ(row("buy"), "2.75");
    // A price moved, a label written over by something else, another decimal separator.
    w.m().price_current[4][0] = 3.0f;
    w.scene().label("game/inventar/goods_1/amount").SetText("7");
    reopen();
    EXPECT_EQ(row("buy"), "3.25");
    EXPECT_EQ(row("sell"), "3.00");
    EXPECT_EQ(row("amount"), "0");
    w.os->decimal_separator = ",";
    reopen();
    EXPECT_EQ(row("buy"), "3,25");
    EXPECT_EQ(row("sell"), "3,00");
    // Units held, and a price that compares equal to the last one but does not print alike.
    w.m().amount_goods[0] = 60;
    w.m().price_current[4][0] = 0.0f;
    reopen();
    w.m().price_current[4][0] = -0.0f;
    reopen();
    EXPECT_EQ(row("amount"), "60");
    EXPECT_EQ(row("sell"), format_f2(-0.0f, ","));
}

// The box's sums and the storehouse's count are made again only when what they show moves.
TEST(Trade, TheBoxAndTheCountFollowTheirNumbersAndWords) {
    TradeWorld w(100, own_horse);
    w.open_store();
    w.type("game/inventar/box/amount", "10");
    EXPECT_EQ(w.text("game/inventar/box/buy/text"), "Buy -27");
    // Other words for the same sum, and a count written over by something else.
    w.m().buy_locale = "Take";
    w.scene().label("game/inventar/total").SetText("?");
    w.click("game/inventar/goods_1");
    EXPECT_EQ(w.text("game/inventar/box/buy/text"), "Take -27");
    w.click("game/inventar/box/buy");
    EXPECT_EQ(w.text("game/inventar/total"), "10 / 100");
    w.scene().label("game/inventar/total").SetText("?");
    w.click("game/inventar/back");
    w.click("game/business/inventar_button");
    EXPECT_EQ(w.text("game/inventar/total"), "10 / 100");
}

TEST(Trade, AnOverfullStorehouseIsSoldOffAtACoinAUnit) {
    // 600 units held with the second storehouse workshop, which is then sold: the horse holds 100.
    TradeWorld w(0, [](PrefStore& p) {
        own_horse(p);
        p.SetInt("business_workshop2", 2);
        p.SetInt("amount_goods_2", 400);
        p.SetInt("amount_goods_9", 200);
    });
    w.open_store();
    EXPECT_EQ(w.text("game/inventar/total"), "600 / 5 000");
    EXPECT_EQ(w.stats().money, 0);
    w.process->state<Buy_Panel::Shared>().business_workshop[1] = 0;
    w.market().Inventory_Update();
    EXPECT_EQ(w.stats().money, 600);
    EXPECT_EQ(w.prefs->GetInt("amount_goods_2"), 0);
    EXPECT_EQ(w.prefs->GetInt("amount_goods_9"), 0);
    EXPECT_EQ(w.text("game/inventar/total"), "0 / 100");
    EXPECT_EQ(w.text("game/inventar/goods_3/amount"), "0");
}

// Prices of salt in Northmarch (base 10, step 0.5) on each new day of an event drawn there.
std::vector<float> event_days(TradeWorld& w, int strength, int days) {
    w.random->PushInt(0).PushInt(2).PushInt(strength);
    w.market().Trade_Random();
    std::vector<float> prices;
    for (int d = 0; d < days; ++d) {
        w.market().Trade_Price_Current();
        prices.push_back(w.m().price_current[0][2]);
    }
    return prices;
}

TEST(Trade, PriceEventsClimbTurnAndFallBack) {
    {
        // Strength 2 moves 2 a day toward 13: 12, 14, turns, 12, 10, ends at 10.
        TradeWorld w(0);
        EXPECT_EQ(event_days(w, 2, 6), (std::vector<float>{12, 14, 14, 12, 10, 10}));
        EXPECT_FALSE(w.m().price_activation[0][2]);
    }
    {
        // A negative gap ends within two days without moving the price.
        Table t = plain_market();
        t[12][2] = -100;
        TradeWorld w(0, {}, t);
        EXPECT_EQ(event_days(w, 1, 2), (std::vector<float>{10, 10}));
        EXPECT_FALSE(w.m().price_activation[0][2]);
    }
    {
        // Strength 0 over a price above the base holds it there, still running.
        TradeWorld w(0);
        event_days(w, 4, 1);  // 10 + 0.5 x 12 = 16
        EXPECT_EQ(event_days(w, 0, 3), (std::vector<float>{16, 16, 16}));
        EXPECT_TRUE(w.m().price_activation[0][2]);
    }
}

TEST(Trade, ThreeEventsStartOnEveryFourthNewDay) {
    TradeWorld w(0);
    for (int i = 0; i < 3; ++i) w.random->PushInt(i).PushInt(i).PushInt(3);
    for (int day = 1; day <= 3; ++day) w.market().Trade_New_Day();
    EXPECT_EQ(w.random->remaining(), 9u);
    w.market().Trade_New_Day();
    EXPECT_EQ(w.random->remaining(), 0u);
    EXPECT_TRUE(w.m().price_activation[2][2]);
    EXPECT_FLOAT_EQ(w.m().price_current[1][1], 10.0f + 6 * 1.0f);  // moved on the same day
}

TEST(Rumours, GloryBuysAnswersOfThreeDepths) {
    {
        // 99 glory buys nothing; 100 buys the cheapest, which may hear of nothing.
        TradeWorld w(0, [](PrefStore& p) { p.SetInt("amount_glory", 99); });
        w.open_store();
        w.click("game/inventar/rumor_1");
        EXPECT_FALSE(w.shown("game/inventar/rumors"));
        w.stats().glory = 100;
        w.random->PushInt(0).PushInt(2);
        w.click("game/inventar/rumor_1");
        EXPECT_EQ(w.stats().glory, 0);
        EXPECT_TRUE(w.shown("game/inventar/rumors"));
        EXPECT_EQ(w.text("game/inventar/rumors/city"), "Northmarch");
        EXPECT_EQ(w.text("game/inventar/rumors/news"), "All quiet.");
        EXPECT_EQ(w.scene().ui().image("game/inventar/rumors/good_image").sprite(), "goods_3");
    }
    {
        // With no event anywhere the dearer rumours name the sixth city and good.
        TradeWorld w(0, [](PrefStore& p) { p.SetInt("amount_glory", 11000); });
        w.open_store();
        w.click("game/inventar/rumor_2");
        EXPECT_EQ(w.text("game/inventar/rumors/city"), "Ashvale");
        EXPECT_EQ(w.scene().ui().image("game/inventar/rumors/city_image").sprite(), "city_6");
        EXPECT_EQ(w.scene().ui().image("game/inventar/rumors/good_image").sprite(), "goods_6");
        EXPECT_EQ(w.text("game/inventar/rumors/news"), "All quiet.");
        EXPECT_EQ(w.stats().glory, 10000);
    }
    const struct {
        const char* name;
        int strength, days;
        const char* level_2;
        const char* level_3;
    } cases[] = {
        {"a rise of strength 3", 3, 1, "Rising.", "Well up."},
        {"an event turned back", 1, 3, "Falling.", "Falling."},
        {"strength 0 at the base", 0, 0, "Rising.", "Falling."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TradeWorld w(0, [](PrefStore& p) { p.SetInt("amount_glory", 11000); });
        event_days(w, c.strength, c.days);
        w.open_store();
        w.random->PushInt(1);
        w.click("game/inventar/rumor_2");
        EXPECT_EQ(w.text("game/inventar/rumors/news"), c.level_2);
        w.random->PushInt(1);
        w.click("game/inventar/rumor_3");
        EXPECT_EQ(w.text("game/inventar/rumors/news"), c.level_3);
        EXPECT_EQ(w.text("game/inventar/rumors/city"), "Northmarch");
    }
}

TEST(Trade, TheCityTheGoodsAndTheLoanComeBackFromTheStore) {
    TradeWorld w(0, [](PrefStore& p) {
        p.SetInt("current_tradecity", 12);
        p.SetInt("amount_goods_9", 7);
        p.SetInt("amount_goods_4", -30);
        p.SetInt("borrow_amount", -5000);
    });
    EXPECT_EQ(w.m().current_city, 1);
    EXPECT_EQ(w.m().amount_goods[9], 7);
    // Nothing below zero is taken from a damaged store, and the store is put right.
    EXPECT_EQ(w.m().amount_goods[4], 0);
    EXPECT_EQ(w.prefs->GetInt("amount_goods_4"), 0);
    EXPECT_EQ(w.prefs->GetInt("borrow_amount"), 0);
    EXPECT_EQ(w.stats().propan_minus_money, 0);
    w.click("game/tabs/business");
    EXPECT_EQ(w.text("game/business/city_name"), "Northmarch");
    EXPECT_EQ(w.scene().ui().image("game/business/city_image").sprite(), "city_1");
}

}  // namespace
}  // namespace crown
