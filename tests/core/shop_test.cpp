#include <gtest/gtest.h>

#include "GameWorld.h"
#include "common/Numeric.h"
#include "shop/Buy_Item.h"
#include "shop/Buy_Panel.h"
#include "shop/ShopTables.h"
#include "work/WorkNewShulte.h"

namespace crown {
namespace {

// A game with a small made-up catalogue: row 1 food, row 5 weapons, row 8 homes, row 9 books.
struct ShopWorld : GameWorld {
    explicit ShopWorld(int money)
        : GameWorld(
              [money](PrefStore& p) {
                  p.SetInt("amount_money", money);
                  p.SetInt("amount_health", 100);
              },
              [](MemoryTextResources& r) {
                  r.Put("localization/English/English", "no_locale = none");
              }) {
        auto& s = process->state<Buy_Panel::Shared>();
        s.health_data[0] = {5, 10, 15, 0, 0};
        s.glory_data[0] = {1, 2, 3, 0, 0};
        s.moneylost_data[0] = {2, 4, 6, 0, 0};
        s.cost_data[0] = {10, 30, 90, 0, 0};
        s.cost_data[4] = {1000, 0, 0, 0, 0};
        s.streng_data[4] = {20, 0, 0, 0, 0};
        s.health_data[7] = {150, 40, 0, 0, 0};
        s.glory_data[7] = {10, 0, 0, 0, 0};
        s.cost_data[7] = {400, 800, 0, 0, 0};
        s.cost_data[8] = {50, 0, 0, 0, 0};
        s.glory_data[8] = {7, 0, 0, 0, 0};
        s.names_data[0] = {"Scraps", "Bread", "Stew", "", ""};
        s.buy_locale = "Buy";
        s.sell_locale = "Sell";
        s.everyday_locale = "a day";
    }
    Buy_Panel& shop() const { return scene().get<Buy_Panel>(); }
    std::string buy_caption() const { return text("game/buy/buy_button/text"); }
};

TEST(Shop, BuyReplaceAndSellBackForHalf) {
    ShopWorld w(100);
    w.click("game/tabs/being");
    w.click("game/being/row_1");
    EXPECT_TRUE(w.shown("game/buy"));
    EXPECT_EQ(w.text("game/buy/name"), "Scraps");
    EXPECT_EQ(w.buy_caption(), "Buy: 10");
    EXPECT_EQ(w.text("game/buy/health/text"), "+5 a day");
    EXPECT_FALSE(w.shown("game/buy/left"));

    w.click("game/buy/buy_button");
    EXPECT_EQ(w.stats().money, 90);
    EXPECT_EQ(w.prefs->GetInt("stuff_and_being1"), 1);
    EXPECT_EQ(w.buy_caption(), "Sell");
    EXPECT_EQ(w.stats().propan_plus_health, 5);  // tomorrow's balance follows at once
    EXPECT_EQ(w.stats().propan_minus_money, 2);

    // The next item replaces the first without a refund; selling returns half the price.
    w.click("game/buy/right");
    EXPECT_TRUE(w.shown("game/buy/left"));
    w.click("game/buy/buy_button");
    EXPECT_EQ(w.stats().money, 60);
    EXPECT_EQ(w.prefs->GetInt("stuff_and_being1"), 2);
    w.click("game/buy/buy_button");
    EXPECT_EQ(w.stats().money, 75);
    EXPECT_EQ(w.prefs->GetInt("stuff_and_being1"), 0);
    EXPECT_EQ(w.stats().propan_plus_health, 0);

    // Too dear: the button cannot be pressed and a press changes nothing.
    w.click("game/buy/right");
    EXPECT_EQ(w.buy_caption(), "Buy: 90");
    EXPECT_FALSE(w.scene().button("game/buy/buy_button").interactable());
    w.shop().BP_Buy_Button();
    EXPECT_EQ(w.stats().money, 75);
    w.click("game/buy/back");
    EXPECT_TRUE(w.shown("game/being"));
}

TEST(Shop, BrowsingARowOfThree) {
    ShopWorld w(0);
    Buy_Panel& s = w.shop();
    s.BP_Change(1, 3, 0);
    s.BP_Left_Button_DeActive();
    s.BP_R_Button();
    EXPECT_TRUE(w.scene().ui().node("game/buy/left").active());
    EXPECT_TRUE(w.scene().ui().node("game/buy/right").active());
    s.BP_R_Button();
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().BP_current, 2);
    EXPECT_FALSE(w.scene().ui().node("game/buy/right").active());
    s.BP_L_Button();
    EXPECT_EQ(w.process->state<Buy_Panel::Shared>().BP_current, 1);
    EXPECT_TRUE(w.scene().ui().node("game/buy/right").active());
    // A cost of 0 leaves the button's caption as it was (item 1's).
    s.BP_Change(1, 5, 3);
    EXPECT_EQ(w.buy_caption(), "Buy: 30");
}

TEST(Shop, HomesRaiseTheReserveAndTheTitleBooksStay) {
    ShopWorld w(2000);
    w.click("game/tabs/belong");
    w.click("game/belong/row_9");  // no home yet: the books stay shut
    EXPECT_FALSE(w.shown("game/buy"));
    w.click("game/belong/row_8");
    EXPECT_EQ(w.text("game/buy/health/text"), " 150");  // the reserve word is not loaded here
    w.click("game/buy/buy_button");
    EXPECT_EQ(w.stats().zapas_health, 150);
    EXPECT_EQ(w.stats().propan_plus_glory, 10);
    w.data().Health_Method(-1000);
    EXPECT_EQ(w.stats().health, 150);
    w.click("game/buy/right");
    w.click("game/buy/buy_button");
    EXPECT_EQ(w.stats().zapas_health, 100);  // never below 100
    // The smaller home holds less health: the surplus goes at once, in the store and on top.
    EXPECT_EQ(w.stats().health, 100);
    EXPECT_EQ(w.prefs->GetInt("amount_health"), 100);
    EXPECT_EQ(w.text(game_nodes::kHealthText), "100");
    w.click("game/buy/back");
    w.click("game/belong/row_9");
    w.click("game/buy/buy_button");
    EXPECT_EQ(w.prefs->GetInt("book_and_picture1"), 1);
    const int money = w.stats().money;
    w.click("game/buy/buy_button");  // shows "Sell", but books are kept for good
    EXPECT_EQ(w.stats().money, money);
    EXPECT_EQ(w.prefs->GetInt("book_and_picture1"), 1);

    // The first house makes title 2 at the next day.
    w.click("game/buy/back");
    w.click(game_nodes::kNextDay);
    EXPECT_EQ(w.stats().titul, 3);  // the second house is "a better house"
}

TEST(Shop, ShortDescriptionsCountCharactersNotBytes) {
    const struct {
        const char* description;
        bool shown;
    } cases[] = {
        {"", false},   {"ok", false},    {"Ні", false},   // two letters, four bytes
        {"Ніч", true}, {"Day", true},    {"ok\r", true},  // a line's last cell keeps its return
        {"€", false},  {"日本語", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        ShopWorld w(0);
        w.prefs->SetInt("stuff_and_being1", 1);
        w.process->state<Buy_Panel::Shared>().descript_data[0][0] = c.description;
        // The item view hides the line; the card keeps what it showed.
        w.shop().BP_Change(1, 5, 0);
        EXPECT_EQ(w.scene().ui().node("game/buy/description").active(), c.shown);
        if (c.shown) {
            EXPECT_EQ(w.text("game/buy/description/text"), c.description);
        }
        Buy_Item card(*w.process, 1, 5);
        ui::Label& description = w.scene().ui().Add<ui::Label>("test/card/description");
        description.SetText("scene text");
        card.Desription = &description;
        card.Buy_Item_Start_Data();
        EXPECT_EQ(description.text(), c.shown ? c.description : "scene text");
    }
}

TEST(Shop, TheSmithsGoodsFollowTheBlacksmithPrice) {
    ShopWorld w(5000);
    // With no blacksmith among the friends the factor is 1.
    EXPECT_EQ(w.shop().Price(5, 0), 1000);
    EXPECT_EQ(checked_trunc(1000.0f * 0.9f), 900);
    EXPECT_EQ(checked_trunc(1000.0f * 0.79999995f), 799);
}

}  // namespace
}  // namespace crown

namespace crown {
namespace {

TEST(Shop, CardsShowWhatIsOwnedAndFadeWhenNothingIs) {
    ShopWorld w(100);
    auto& picture = w.scene().ui().image("game/being/row_1/image");
    // Nothing owned: the row's first item, faded, and the same word as the home screen.
    EXPECT_EQ(picture.color().a, 0.5f);
    EXPECT_EQ(picture.sprite(), "being_1");
    EXPECT_EQ(w.text("game/being/row_1/name"), "none");
    EXPECT_EQ(w.text(game_nodes::kPlayerFood), "none");
    EXPECT_EQ(w.text("game/business/row_12/name"), "none");
    EXPECT_EQ(w.scene().ui().image("game/business/row_12/image").sprite(), "business_5");
    w.click("game/tabs/being");
    w.click("game/being/row_1");
    w.click("game/buy/right");
    w.click("game/buy/buy_button");
    // The card that opened the view follows the purchase at once.
    EXPECT_EQ(picture.color().a, 1.0f);
    EXPECT_EQ(picture.sprite(), "being_2");
    EXPECT_EQ(w.text("game/being/row_1/name"), "Bread");
    w.click("game/buy/buy_button");
    // Sold: the card no longer names the item it had.
    EXPECT_EQ(picture.color().a, 0.5f);
    EXPECT_EQ(picture.sprite(), "being_1");
    EXPECT_EQ(w.text("game/being/row_1/name"), "none");
}

}  // namespace
}  // namespace crown

namespace crown {
namespace {

TEST(Shop, WorkRowsHandTheirTermsToTheShift) {
    ShopWorld w(0);
    auto& s = w.process->state<Buy_Panel::Shared>();
    s.moneylost_data[13][2] = 120;
    s.health_data[13][2] = 25;
    s.glory_data[13][2] = 4;
    s.cost_data[13][2] = 900;
    w.click("game/tabs/work");
    w.click("game/work/row_14");
    EXPECT_FALSE(w.shown("game/buy/buy_button"));
    EXPECT_TRUE(w.shown("game/buy/work_button"));
    w.click("game/buy/right");
    w.click("game/buy/right");
    EXPECT_EQ(s.type_work, 8);
    ui::Image& shift_picture = w.scene().ui().image("game/buy/image");
    const Buy_Panel::WorkTerms t = w.shop().Work_Transfer(&shift_picture);
    EXPECT_EQ(t.salary, 120);
    EXPECT_EQ(t.health_cost, 25);
    EXPECT_EQ(t.glory_profit, 4);
    EXPECT_EQ(t.glory_request, 900);
    EXPECT_EQ(t.type_work, 8);
    EXPECT_EQ(shift_picture.sprite(), "works_8");
    EXPECT_EQ(w.process->state<WorkNewShulte::Shared>().Work_LVL, 8);
}

}  // namespace
}  // namespace crown
