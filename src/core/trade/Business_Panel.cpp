/*
 * Runs the villages and towns, which either sell their yield for money or keep it as goods, and
 * the bank's loan. Both holdings share one set of routines, which work on a Kind bound to the
 * fields and labels of one of them. A change of number or mode ends in Profit_TMP_Update, which
 * redraws the yield and has Data_Money recalculate the income; a change of the loan goes through
 * store_loan in the same way for the interest. Awake must have read the stored counts and debt
 * before Start computes prices and limits from them.
 */
#include "trade/Business_Panel.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/Format.h"
#include "common/Numeric.h"
#include "common/Text.h"
#include "engine/Process.h"
#include "family/Family_Panel.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "trade/Market_Trade.h"

namespace crown {

Business_Panel::Business_Panel(Process& process)
    : process_(process), s_(process.state<Business_Panel::Shared>()) {}

void Business_Panel::Awake() {
    PrefStore& prefs = process_.prefs();
    s_.selo_number = prefs.GetInt("selo_number");
    s_.town_number = prefs.GetInt("town_number");
    // A debt below nothing would pay interest to the player.
    borrow_amount = prefs.GetInt("borrow_amount");
    if (borrow_amount < 0) {
        borrow_amount = 0;
        prefs.SetInt("borrow_amount", 0);
    }
}

// Prices come first because buying charges the price last calculated. The loan's limit is set
// before its line and buttons, which both read it.
void Business_Panel::Start() {
    Selo_Cost_Calculate();
    Town_Cost_Calculate();
    ui::set_text(Selo_produce_TMP, "+" + std::to_string(SELO_PRODUCE));
    ui::set_text(Town_produce_TMP, "+" + std::to_string(TOWN_PRODUCE));
    ui::set_text(Selo_number_text_TMP, FormatNumberWithSpaces(s_.selo_number));
    ui::set_text(Town_number_text_TMP, FormatNumberWithSpaces(s_.town_number));
    Selo_Produce_Mod(1);
    Town_Produce_Mod(1);
    Borrow_Limit();
    Borrow_Update();
    Borrow_Button_Check();
}

// Binds the village's state, prices and widgets into one Kind. The initializers are positional, so
// they must keep the order of Kind's members. Kind is passed by value, but its references write
// straight through to the shared counts and to this panel's prices.
Business_Panel::Kind Business_Panel::selo() {
    return {s_.selo_number,       s_.selo_on_markert, SELO_PRODUCE,     SELO_COST,    36000,
            "selo_number",        selo_buy,           selo_sell,        Selo_Buy_TMP, Selo_Sell_TMP,
            Selo_number_text_TMP, Selo_profit_TMP,    Selo_produce_TMP, selo_house,   selo_markert};
}

Business_Panel::Kind Business_Panel::town() {
    return {s_.town_number,       s_.town_on_markert, TOWN_PRODUCE,     TOWN_COST,    28000,
            "town_number",        town_buy,           town_sell,        Town_Buy_TMP, Town_Sell_TMP,
            Town_number_text_TMP, Town_profit_TMP,    Town_produce_TMP, town_house,   town_markert};
}

int Business_Panel::Amount_Buildings() const {
    return sat_add(s_.selo_number, s_.town_number);
}

// -- Buying and selling -----------------------------------------------------------------------

// Flat up to 99 owned; from the hundredth on, 400 more for each one owned beyond it.
void Business_Panel::cost_calculate(Kind k) {
    // step_base makes the slope meet the flat price at 100 owned. For villages 400 * 100 - 36000 =
    // 4000, the flat cost, and 101 owned gives 4400; for towns 400 * 100 - 28000 = 12000.
    k.buy = k.number <= 99 ? k.cost : sat_sub(sat_mul(400, k.number), k.step_base);
    // Selling pays three quarters of the current buying price: 3000 for a village at 4000, 9000
    // for a town at 12000.
    k.sell = checked_trunc(static_cast<double>(k.buy) * 0.75);
    ui::set_text(k.buy_TMP, s_.buy_locale + " -" + std::to_string(k.buy));
    ui::set_text(k.sell_TMP, s_.sell_locale + " " + std::to_string(k.sell));
}

void Business_Panel::Selo_Cost_Calculate() {
    cost_calculate(selo());
}

void Business_Panel::Town_Cost_Calculate() {
    cost_calculate(town());
}

// Charges the price worked out by the last cost_calculate and counts the new holding only if
// Money_Method accepts the payment. The price is recalculated afterwards, as it depends on the
// number owned.
void Business_Panel::buy(Kind k) {
    if (Data_Script && Data_Script->Money_Method(k.buy)) {
        k.number = sat_add(k.number, 1);
        process_.prefs().SetInt(k.key, k.number);
        ui::set_text(k.number_TMP, FormatNumberWithSpaces(k.number));
        Profit_TMP_Update();
    }
    cost_calculate(k);
}

// A negative amount passed to Money_Method pays the player. The price used belongs to the number
// owned before the sale, so the count drops after the payment; with none owned nothing is paid.
void Business_Panel::sell(Kind k) {
    if (k.number > 0 && Data_Script) {
        Data_Script->Money_Method(-k.sell);
        --k.number;
        process_.prefs().SetInt(k.key, k.number);
        ui::set_text(k.number_TMP, FormatNumberWithSpaces(k.number));
        Profit_TMP_Update();
    }
    cost_calculate(k);
}

void Business_Panel::Selo_Buy() {
    buy(selo());
}
void Business_Panel::Selo_Sell() {
    sell(selo());
}
void Business_Panel::Town_Buy() {
    buy(town());
}
void Business_Panel::Town_Sell() {
    sell(town());
}

// -- The yield --------------------------------------------------------------------------------

void Business_Panel::produce_mod(Kind k, int choice) {
    // Written through the reference into the shared state, so it must come before
    // Profit_TMP_Update, which reads the flag there. The button of the mode now in force is
    // disabled, leaving the other one to switch back.
    k.on_market = choice != 0;
    if (k.house) k.house->SetInteractable(k.on_market);
    if (k.market) k.market->SetInteractable(!k.on_market);
    if (k.profit_TMP) k.profit_TMP->SetColor(k.on_market ? kActiveText : kInactiveText);
    if (k.produce_TMP) k.produce_TMP->SetColor(k.on_market ? kInactiveText : kActiveText);
    Profit_TMP_Update();
}

void Business_Panel::Selo_Produce_Mod(int choice) {
    produce_mod(selo(), choice);
}

void Business_Panel::Town_Produce_Mod(int choice) {
    produce_mod(town(), choice);
}

// Adds the shares up rather than multiplying them: workshop 2 alone gives 0.35 + 0.3 = 0.65 of the
// market price. A workshop number outside the table adds nothing, and neither does a book or
// family script that is not set.
float Business_Panel::Profit_K() const {
    const int workshop = process_.state<Buy_Panel::Shared>().business_workshop[0];
    float k = workshop >= 0 && workshop < static_cast<int>(PERSENT_PROFIT.size())
                  ? PERSENT_PROFIT[workshop]
                  : 0.0f;
    k += 0.3f;
    if (BP_Script) k += BP_Script->ProPan_Plus_Money_Mod();
    if (Family_Script) k += Family_Script->Business_Modificator();
    return k;
}

void Business_Panel::Profit_TMP_Update() {
    const float k = Profit_K();
    const float wheat = Market_Script ? Market_Script->Wheat_Produce_Price() : 0.0f;
    const float tools = Market_Script ? Market_Script->Tools_Produce_Price() : 0.0f;
    // Profit of one village and one town a day. At a wheat price of 2 and a factor of 0.3 a
    // village brings 2 * 15 * 0.3 = 9.
    float w = wheat * static_cast<float>(SELO_PRODUCE) * k;
    float t = tools * static_cast<float>(TOWN_PRODUCE) * k;
    const std::string sep = process_.decimal_separator();
    ui::set_text(Selo_profit_TMP, "+" + format_f1(w, sep));
    ui::set_text(Town_profit_TMP, "+" + format_f1(t, sep));
    // Zeroed after the labels are written, so a holding that keeps its yield still shows what it
    // would earn but adds nothing to the total.
    if (!s_.selo_on_markert) w = 0.0f;
    if (!s_.town_on_markert) t = 0.0f;
    // The extra 0.001 keeps a float sum that lands just under a whole number from losing a coin
    // when it is cut.
    Produce_Panel_TMP(checked_trunc(w * static_cast<float>(s_.selo_number) +
                                    t * static_cast<float>(s_.town_number) + 0.001f));
    if (Data_Script) Data_Script->Plus_Money_Recalculation();
}

void Business_Panel::Produce_Panel_TMP(int money) {
    const int wheat = s_.selo_on_markert ? 0 : sat_mul(SELO_PRODUCE, s_.selo_number);
    const int tools = s_.town_on_markert ? 0 : sat_mul(TOWN_PRODUCE, s_.town_number);
    ui::set_text(Produce_wheat_TMP, std::to_string(wheat));
    ui::set_text(Produce_tools_TMP, std::to_string(tools));
    ui::set_text(Produce_money_TMP, std::to_string(money));
    // Say so when tomorrow's yield will not all find room in the storehouse.
    if (Market_Script) {
        // With room for 500 and 450 held, four villages keeping 60 wheat raise the warning; a
        // yield of exactly 50 does not.
        const int room =
            std::max(0, sat_sub(Market_Script->Capacity(), Market_Script->Units_Held()));
        ui::show(storehouse_full, sat_add(wheat, tools) > room);
    }
}

// Sums the same income as Profit_TMP_Update but touches no label, so it can be asked for at any
// time. Holdings that keep their yield count as zero.
int Business_Panel::Business_Profit() const {
    const float k = Profit_K();
    const float wheat = Market_Script ? Market_Script->Wheat_Produce_Price() : 0.0f;
    const float tools = Market_Script ? Market_Script->Tools_Produce_Price() : 0.0f;
    const float w = s_.selo_on_markert ? wheat * static_cast<float>(SELO_PRODUCE) : 0.0f;
    const float t = s_.town_on_markert ? tools * static_cast<float>(TOWN_PRODUCE) : 0.0f;
    return checked_trunc(
        k * (w * static_cast<float>(s_.selo_number) + t * static_cast<float>(s_.town_number)) +
        0.001f);
}

// Hands over the full yield of the holdings that keep theirs; Market_Trade cuts it to the room
// left.
void Business_Panel::Produce_InDay() {
    const int wheat = s_.selo_on_markert ? 0 : sat_mul(SELO_PRODUCE, s_.selo_number);
    const int tools = s_.town_on_markert ? 0 : sat_mul(TOWN_PRODUCE, s_.town_number);
    if (Market_Script) Market_Script->Produce_InDay(wheat, tools);
}

// -- The loan ---------------------------------------------------------------------------------

void Business_Panel::Borrow_Titul_Limit(Process& process, int limit) {
    process.state<Business_Panel::Shared>().borrow_titul_limit = limit;
}

void Business_Panel::Borrow_Limit() {
    s_.borrow_limit =
        sat_add(s_.borrow_titul_limit, Family_Script ? Family_Script->Bank_Limit() : 0);
}

void Business_Panel::Borrow_Update() {
    borrow_amount_text_.Set(borrow_amount_TMP, borrow_amount, s_.borrow_limit, {}, [&] {
        return FormatNumberWithSpaces(borrow_amount) + " / " +
               FormatNumberWithSpaces(s_.borrow_limit);
    });
    Borrow_PerSent();
}

void Business_Panel::Borrow_PerSent() {
    // A tenth of the debt, cut to whole coins: 255 owed costs 25 a day, and a debt of 9 costs
    // nothing. It is set before Data_Money recalculates the expenses.
    s_.loan_persent = checked_trunc(borrow_interest * static_cast<float>(borrow_amount));
    persent_text_.Set(persent_TMP, s_.loan_persent,
                      [&] { return FormatNumberWithSpaces(s_.loan_persent); });
    if (Data_Script) Data_Script->Minus_Money_Recalculation();
}

void Business_Panel::Borrow_Input_End() {
    const std::optional<int> typed =
        borrow_input_TMP ? parse_whole(borrow_input_TMP->text()) : std::nullopt;
    // Text that is no whole number, or lies outside 0 to 100000, counts as 0, and the box is
    // rewritten to match what the buttons will use.
    if (!typed || *typed < 0 || *typed > kMaxTyped) {
        borrow_input_amount = 0;
        if (borrow_input_TMP) borrow_input_TMP->SetText("0");
    } else {
        borrow_input_amount = *typed;
    }
    Borrow_Button_Check();
}

// Repaying needs both a debt and a purse at least as large as the amount typed. Borrowing compares
// the new total in 64 bits, so a large sum cannot wrap around and pass the limit.
void Business_Panel::Borrow_Button_Check() {
    const int money = process_.state<Data_Money::Shared>().money;
    if (repay_button) {
        repay_button->SetInteractable(borrow_amount >= borrow_input_amount &&
                                      money >= borrow_input_amount);
    }
    if (borrow_button) {
        borrow_button->SetInteractable(
            static_cast<std::int64_t>(borrow_input_amount) + borrow_amount <= s_.borrow_limit);
    }
}

// Called once the money and the debt have both changed, because the button check reads both.
// Borrow_Update also brings the day's interest in line with the new debt.
void Business_Panel::store_loan() {
    Borrow_Update();
    Borrow_Button_Check();
    process_.prefs().SetInt("borrow_amount", borrow_amount);
}

void Business_Panel::Borrow_Button() {
    // With a limit of 100 and 60 owed, 40 more is granted and 41 refused. Passing this test also
    // means the addition below fits an int.
    if (static_cast<std::int64_t>(borrow_input_amount) + borrow_amount > s_.borrow_limit ||
        !Data_Script) {
        return;
    }
    Data_Script->Money_Method(-borrow_input_amount);
    borrow_amount += borrow_input_amount;
    store_loan();
}

void Business_Panel::Repay_Button() {
    // Money_Method stands last in the condition, so nothing is charged when the amount exceeds the
    // debt. That test also keeps the debt from going below zero.
    if (borrow_amount < borrow_input_amount || !Data_Script ||
        !Data_Script->Money_Method(borrow_input_amount)) {
        return;
    }
    borrow_amount -= borrow_input_amount;
    store_loan();
}

// -- Words ------------------------------------------------------------------------------------

void Business_Panel::UpdateLocale(Process& process) {
    Shared& s = process.state<Business_Panel::Shared>();
    // The words change only with the key file; a day with the same file has nothing to do.
    if (s.texts.unchanged(process)) return;
    // Both words are updated before they are copied to the market, which keeps its own pair for
    // the trade box.
    s.texts.apply(process, 0, s.buy_locale);
    s.texts.apply(process, 1, s.sell_locale);
    Market_Trade::Locale_BuySell(process, s.buy_locale, s.sell_locale);
    Market_Trade::Locale_Trade(process);
    Rumors_Update(process);
}

// A rumour's word the language lacks is no word at all, never the last language's.
void Business_Panel::Rumors_Update(Process& process) {
    Shared& s = process.state<Business_Panel::Shared>();
    std::array<std::string, 7> words;
    // The index follows the key order of rumour_texts: no change, up and down, then the four
    // strengths. The two calls below split the words at that point.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!s.rumour_texts.apply(process, i, words[i])) words[i].clear();
    }
    Market_Trade::Rumors_Locale_1(process, words[0], words[1], words[2]);
    Market_Trade::Rumors_Locale_2(process, words[3], words[4], words[5], words[6]);
}

}  // namespace crown
