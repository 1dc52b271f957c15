/*
 * Creates the nodes of the business menu, the building screen with its loan box and the
 * storehouse, and connects them to the business panel and the market. build_trade_nodes has to run
 * before wire_trade, which looks the nodes up by the same ids and adds none itself. The wiring
 * runs both ways: Business_Panel and Market_Trade receive pointers to the labels, images and
 * inputs, while clicks and finished edits come back to them as method calls. Both functions share
 * the scene and GameParts, whose localized list gathers the labels with fixed texts.
 */
#include <string>

#include "engine/Process.h"
#include "scenes/game/GameParts.h"
#include "trade/Business_Panel.h"
#include "trade/Goods_Trade.h"
#include "trade/Market_Trade.h"
#include "ui/UiModel.h"

namespace crown {

namespace {

// Path prefixes of the building screen and the storehouse. The tables below and wire_trade also
// spell these paths out in full, so a changed prefix has to be changed there too.
constexpr const char* kBuild = "game/business_build";
constexpr const char* kStore = "game/inventar";

// Fixed texts of the three business screens, by label.
struct Text {
    // Full path of the node, by which wire_trade can find it again.
    const char* id;
    // Key of the text, not the text itself; it is stored with the label or handed to add_caption.
    const char* key;
};
constexpr Text kTexts[] = {
    {"game/business/city_caption", "business_city"},
    {"game/business_build/selo/heading", "build_villages"},
    {"game/business_build/town/heading", "build_towns"},
    {"game/business_build/today/caption", "build_today"},
    {"game/business_build/storehouse_full", "build_storehouse_full"},
    {"game/business_build/loan/caption", "build_loan"},
    {"game/business_build/loan/owed_caption", "build_owed"},
    {"game/business_build/loan/interest_caption", "build_interest"},
    {"game/inventar/head/held", "inventar_held"},
    {"game/inventar/head/buy", "inventar_buy"},
    {"game/inventar/head/sell", "inventar_sell"},
    {"game/inventar/total_caption", "inventar_total"},
    {"game/inventar/value_caption", "inventar_value"},
    {"game/inventar/rumors_caption", "inventar_rumors"},
};
// Buttons whose caption is a fixed text. The buy and sell buttons are not listed, because their
// texts are plain labels handed to the panel and the market.
constexpr Text kButtons[] = {
    {"game/business_build/selo/house", "build_keep"},
    {"game/business_build/selo/market", "build_sell_produce"},
    {"game/business_build/town/house", "build_keep"},
    {"game/business_build/town/market", "build_sell_produce"},
    {"game/business_build/loan/borrow", "build_borrow"},
    {"game/business_build/loan/repay", "build_repay"},
    {"game/inventar/box/auto", "inventar_all"},
    {"game/inventar/rumor_1", "rumor_button_1"},
    {"game/inventar/rumor_2", "rumor_button_2"},
    {"game/inventar/rumor_3", "rumor_button_3"},
};
// What each rumour costs, in glory, as its button says.
constexpr const char* kRumourCosts[] = {"100", "1 000", "10 000"};

// Rows count from 1, so good_row(3) gives "game/inventar/goods_3". Building and wiring both use
// it, which keeps their ids the same.
std::string good_row(int n) {
    return std::string(kStore) + "/goods_" + std::to_string(n);
}

// Joins a screen's prefix and the rest of a path: at(kBuild, "selo/count") gives
// "game/business_build/selo/count".
std::string at(const char* panel, const std::string& rest) {
    return std::string(panel) + "/" + rest;
}

}  // namespace

// Adds the nodes in their starting state: notices, marks and the rumour table hidden, the inputs
// at "0". It touches neither the panel nor the market, so these need not exist yet for this step.
void build_trade_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    // The list holds a pointer to the label beside its key, so the label has to stay in place for
    // as long as the list is used.
    for (const Text& t : kTexts) parts.localized.emplace_back(&ui.Add<ui::Label>(t.id), t.key);
    for (const Text& b : kButtons) {
        ui.Add<ui::Button>(b.id);
        add_caption(scene, parts, b.id, b.key);
    }

    // The business menu: the city the player trades in.
    ui.Add<ui::Image>("game/business/city_image");
    ui.Add<ui::Label>("game/business/city_name");

    // Villages and towns: count, yield, prices and the way they use their yield.
    for (const char* kind : {"selo", "town"}) {
        for (const char* label : {"count", "profit", "produce"}) {
            ui.Add<ui::Label>(at(kBuild, std::string(kind) + "/" + label));
        }
        for (const char* button : {"buy", "sell"}) {
            // The button's own id is the stem of its text label, for example
            // "game/business_build/town/buy" and "game/business_build/town/buy/text".
            const std::string id = at(kBuild, std::string(kind) + "/" + button);
            ui.Add<ui::Button>(id);
            ui.Add<ui::Label>(id + "/text");
        }
    }
    for (const char* label : {"today/wheat", "today/tools", "today/money"}) {
        ui.Add<ui::Label>(at(kBuild, label));
    }
    // The loop over kTexts has already added this label, so it is only looked up here. It must
    // stay after that loop.
    ui.label("game/business_build/storehouse_full").SetActive(false);
    ui.Add<ui::Label>("game/business_build/loan/amount");
    ui.Add<ui::Label>("game/business_build/loan/interest");
    ui.Add<ui::InputField>("game/business_build/loan/input").SetText("0");

    // The storehouse: the city, ten goods rows, the totals, the trade box and the rumours.
    ui.Add<ui::Image>("game/inventar/city_image");
    ui.Add<ui::Label>("game/inventar/city_name");
    for (int n = 1; n <= Market_Trade::kGoods; ++n) {
        const std::string row = good_row(n);
        ui.Add<ui::Button>(row);
        // The name is the one fixed text of a row, with keys from "trade_goods_1" on. The amount
        // and the prices are left for Goods_Trade.
        parts.localized.emplace_back(&ui.Add<ui::Label>(row + "/name"),
                                     "trade_goods_" + std::to_string(n));
        for (const char* label : {"/amount", "/buy", "/sell"}) ui.Add<ui::Label>(row + label);
        ui.Add<ui::Image>(row + "/trend").SetActive(false);
        ui.Add<ui::Group>(row + "/chosen").SetActive(false);
    }
    ui.Add<ui::Label>("game/inventar/total");
    ui.Add<ui::Label>("game/inventar/value");
    ui.Add<ui::Image>("game/inventar/box/icon");
    ui.Add<ui::Label>("game/inventar/box/name");
    ui.Add<ui::InputField>("game/inventar/box/amount").SetText("0");
    for (const char* button : {"game/inventar/box/buy", "game/inventar/box/sell"}) {
        ui.Add<ui::Button>(button);
        ui.Add<ui::Label>(std::string(button) + "/text");
    }
    // The rumour buttons themselves come from kButtons. Rows count from 1 and the cost table from
    // 0, so button 3 shows kRumourCosts[2], "10 000". These are display strings private to this
    // file; changing them does not change what Rumors_Button does.
    for (int n = 1; n <= 3; ++n) {
        ui.Add<ui::Label>("game/inventar/rumor_" + std::to_string(n) + "/cost")
            .SetText(kRumourCosts[n - 1]);
    }
    ui.Add<ui::Group>("game/inventar/rumors").SetActive(false);
    ui.Add<ui::Image>("game/inventar/rumors/city_image");
    ui.Add<ui::Image>("game/inventar/rumors/good_image");
    ui.Add<ui::Label>("game/inventar/rumors/city");
    ui.Add<ui::Label>("game/inventar/rumors/news");
}

// Needs parts.business and parts.market to be set, as both are dereferenced, and the nodes to be
// built. It is meant to run once per scene: a second run would add listeners and goods rows again.
void wire_trade(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    Process& process = scene.process();

    Business_Panel& bp = *parts.business;
    bp.Selo_number_text_TMP = &ui.label("game/business_build/selo/count");
    bp.Town_number_text_TMP = &ui.label("game/business_build/town/count");
    bp.Selo_profit_TMP = &ui.label("game/business_build/selo/profit");
    bp.Town_profit_TMP = &ui.label("game/business_build/town/profit");
    bp.Selo_produce_TMP = &ui.label("game/business_build/selo/produce");
    bp.Town_produce_TMP = &ui.label("game/business_build/town/produce");
    bp.Selo_Buy_TMP = &ui.label("game/business_build/selo/buy/text");
    bp.Selo_Sell_TMP = &ui.label("game/business_build/selo/sell/text");
    bp.Town_Buy_TMP = &ui.label("game/business_build/town/buy/text");
    bp.Town_Sell_TMP = &ui.label("game/business_build/town/sell/text");
    bp.Produce_wheat_TMP = &ui.label("game/business_build/today/wheat");
    bp.Produce_tools_TMP = &ui.label("game/business_build/today/tools");
    bp.Produce_money_TMP = &ui.label("game/business_build/today/money");
    bp.borrow_amount_TMP = &ui.label("game/business_build/loan/amount");
    bp.persent_TMP = &ui.label("game/business_build/loan/interest");
    bp.storehouse_full = &ui.node("game/business_build/storehouse_full");
    bp.selo_house = &ui.button("game/business_build/selo/house");
    bp.selo_markert = &ui.button("game/business_build/selo/market");
    bp.town_house = &ui.button("game/business_build/town/house");
    bp.town_markert = &ui.button("game/business_build/town/market");
    bp.borrow_input_TMP = &ui.input("game/business_build/loan/input");
    bp.repay_button = &ui.button("game/business_build/loan/repay");
    bp.borrow_button = &ui.button("game/business_build/loan/borrow");
    // These copy the pointers as parts holds them now, so a part filled in later would not reach
    // the panel.
    bp.Data_Script = parts.data;
    bp.BP_Script = parts.shop;
    bp.Family_Script = parts.family;
    bp.Market_Script = parts.market;

    // The listeners capture a reference to the panel object itself, not to a local copy, so they
    // stay valid after this function returns, as long as the panel lives.
    ui.button("game/business_build/selo/buy").AddListener([&bp] { bp.Selo_Buy(); });
    ui.button("game/business_build/selo/sell").AddListener([&bp] { bp.Selo_Sell(); });
    ui.button("game/business_build/town/buy").AddListener([&bp] { bp.Town_Buy(); });
    ui.button("game/business_build/town/sell").AddListener([&bp] { bp.Town_Sell(); });
    // The argument picks the use of the yield: 0 for the button captioned build_keep, 1 for the
    // one captioned build_sell_produce. Villages and towns use the same two numbers.
    ui.button("game/business_build/selo/house").AddListener([&bp] { bp.Selo_Produce_Mod(0); });
    ui.button("game/business_build/selo/market").AddListener([&bp] { bp.Selo_Produce_Mod(1); });
    ui.button("game/business_build/town/house").AddListener([&bp] { bp.Town_Produce_Mod(0); });
    ui.button("game/business_build/town/market").AddListener([&bp] { bp.Town_Produce_Mod(1); });
    ui.button("game/business_build/loan/borrow").AddListener([&bp] { bp.Borrow_Button(); });
    ui.button("game/business_build/loan/repay").AddListener([&bp] { bp.Repay_Button(); });
    // The edited text is ignored here, because the panel already holds the field itself in
    // borrow_input_TMP.
    ui.input("game/business_build/loan/input").OnEndEdit([&bp](const std::string&) {
        bp.Borrow_Input_End();
    });

    Market_Trade& market = *parts.market;
    for (int n = 1; n <= Market_Trade::kGoods; ++n) {
        const std::string row = good_row(n);
        // Each goods row gets its own Goods_Trade, added to the scene, while the market only
        // receives a pointer to it.
        auto& goods = scene.add<Goods_Trade>(process);
        goods.amount_TMP = &ui.label(row + "/amount");
        goods.price_buy_TMP = &ui.label(row + "/buy");
        goods.price_sell_TMP = &ui.label(row + "/sell");
        goods.trend_image = &ui.image(row + "/trend");
        goods.chosen_mark = &ui.node(row + "/chosen");
        // The order of pushing matters: with an empty list at the start, row n lands at index n -
        // 1, so row 1 is goods_scripts[0].
        market.goods_scripts.push_back(&goods);
        // n is captured by value, since the loop variable is gone by the time of a click. The
        // market gets the number counted from 1, not the index.
        ui.button(row).AddListener([&market, n] { market.Trade_Box_Choice(n); });
    }
    // The city picture and name of the business menu belong to the market as well, next to the
    // storehouse's own pair, so both screens are filled from one place.
    market.city_image = &ui.image("game/business/city_image");
    market.city_TMP = &ui.label("game/business/city_name");
    market.inventar_city_image = &ui.image("game/inventar/city_image");
    market.inventar_city_TMP = &ui.label("game/inventar/city_name");
    market.inventar_amount_TMP = &ui.label("game/inventar/total");
    market.capitalization_TMP = &ui.label("game/inventar/value");
    market.box_amount_TMP = &ui.input("game/inventar/box/amount");
    market.box_sell_TMP = &ui.label("game/inventar/box/sell/text");
    market.box_buy_TMP = &ui.label("game/inventar/box/buy/text");
    market.icon_goods = &ui.image("game/inventar/box/icon");
    market.icon_goods_name = &ui.label("game/inventar/box/name");
    market.box_sell_button = &ui.button("game/inventar/box/sell");
    market.box_buy_button = &ui.button("game/inventar/box/buy");
    market.rumors_table = &ui.node("game/inventar/rumors");
    market.rumors_misto_image = &ui.image("game/inventar/rumors/city_image");
    market.rumors_good_image = &ui.image("game/inventar/rumors/good_image");
    market.rumors_misto_TMP = &ui.label("game/inventar/rumors/city");
    market.rumors_news_TMP = &ui.label("game/inventar/rumors/news");
    market.Data_Script = parts.data;

    // Selecting the field and ending the edit are separate calls to the market. The text passed at
    // the end is dropped, as box_amount_TMP gives access to the field.
    auto& amount = ui.input("game/inventar/box/amount");
    amount.OnSelect([&market] { market.Box_Input_Select(); });
    amount.OnEndEdit([&market](const std::string&) { market.Box_Input_End(); });
    ui.button("game/inventar/box/auto").AddListener([&market] { market.Box_Auto(); });
    ui.button("game/inventar/box/buy").AddListener([&market] { market.Box_Buy(); });
    ui.button("game/inventar/box/sell").AddListener([&market] { market.Box_Sell(); });
    for (int n = 1; n <= 3; ++n) {
        ui.button("game/inventar/rumor_" + std::to_string(n)).AddListener([&market, n] {
            market.Rumors_Button(n);
        });
    }
}

}  // namespace crown
