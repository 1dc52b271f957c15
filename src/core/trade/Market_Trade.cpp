/*
 * Keeps the goods prices of the cities, the events that move them, the player's storehouse, the
 * trade box and the rumours. Awake loads the price table and the stored stock; each Trade_New_Day
 * then moves the prices, and the screens read them for the current city. The trade box works from
 * cached prices and sums, so a change of good, amount or stock passes through Trade_Box_Choice or
 * Trade_Box_Amount before the buttons are checked. Cities and goods are indexed from 0 in the
 * tables, but the current city is held as a number from 1.
 */
#include "trade/Market_Trade.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "trade/Goods_Trade.h"
#include "trade/MarketTable.h"
#include "ui/Node.h"

namespace crown {

namespace {

// Storage keys count goods from 0 while the sprites count from 1: good 0 is stored as
// "amount_goods_0" and drawn as "goods_1".
std::string goods_key(int good) {
    return "amount_goods_" + std::to_string(good);
}

std::string city_sprite(int city) {
    return "city_" + std::to_string(city);
}

std::string good_sprite(int good) {
    return "goods_" + std::to_string(good + 1);
}

// The daily step of an event of each strength, in steps of its good.
constexpr int kStepsOfStrength[5] = {0, 1, 4, 6, 12};

// What each rumour costs in glory.
constexpr int kRumourGlory[4] = {0, 100, 1000, 10000};

}  // namespace

// Cities come first and goods after them; Locale_Trade walks the names in this same order.
std::vector<std::string> Market_Trade::place_keys() {
    std::vector<std::string> keys;
    for (int c = 1; c <= kCities; ++c) keys.push_back("map_misto_t" + std::to_string(c));
    for (int g = 1; g <= kGoods; ++g) keys.push_back("trade_goods_" + std::to_string(g));
    return keys;
}

Market_Trade::Market_Trade(Process& process)
    : process_(process), s_(process.state<Market_Trade::Shared>()) {}

void Market_Trade::Awake() {
    std::vector<TableProblem> problems;
    // A resource that cannot be loaded becomes an empty table, which the reader reports as too
    // short, so this failure is logged like the others.
    const std::string table = process_.resources().Load(kMarketResource).value_or("");
    if (!read_market_table(table, s_, &problems)) {
        for (const auto& p : problems) {
            process_.log().Error(std::string(kMarketResource) + ", line " + std::to_string(p.line) +
                                 ": " + p.what);
        }
    }
    // Every scene begins at the base prices, with no event running.
    s_.price_current = s_.sell_price_base;
    // The goals are not reset here; a goal has meaning only while its event is active, and
    // Trade_Random sets both together.
    s_.price_activation = {};
    s_.price_mod = {};
    s_.trade_day = 0;

    PrefStore& prefs = process_.prefs();
    const int city = prefs.GetInt("current_tradecity");
    // The city is used as an index after subtracting 1, so a stored number out of range falls back
    // to the first city.
    s_.current_city = city >= 1 && city <= kCities ? city : 1;
    // A stock below nothing is no stock: it would sell for a debt and buy room that is not there.
    for (int g = 0; g < kGoods; ++g) {
        s_.amount_goods[g] = prefs.GetInt(goods_key(g));
        if (s_.amount_goods[g] < 0) {
            s_.amount_goods[g] = 0;
            store_goods(g);
        }
    }
}

void Market_Trade::Start() {
    Goods_TMP_Update();
    Trade_Box_Choice(1);
}

void Market_Trade::store_goods(int good) {
    process_.prefs().SetInt(goods_key(good), s_.amount_goods[good]);
}

// -- Prices and their events ------------------------------------------------------------------

float Market_Trade::Sell_Price(int good) const {
    return s_.price_current[s_.current_city - 1][good];
}

float Market_Trade::Buy_Price(int good) const {
    return Sell_Price(good) + s_.min_step[good];
}

float Market_Trade::Wheat_Produce_Price() const {
    return Sell_Price(0);
}

float Market_Trade::Tools_Produce_Price() const {
    return Sell_Price(1);
}

// Draws three events on every fourth call and moves the prices on each call, so a new event takes
// its first step on the day it is drawn.
void Market_Trade::Trade_New_Day() {
    ++s_.trade_day;
    if (s_.trade_day == 4) {
        for (int i = 0; i < 3; ++i) Trade_Random();
        s_.trade_day = 0;
    }
    Trade_Price_Current();
}

void Market_Trade::Trade_Random() {
    Random& random = process_.random();
    const int city = random.Range(0, kCities);
    const int good = random.Range(0, kGoods);
    // The upper bound is exclusive, so the strength runs from 0 to 4. The check below keeps it a
    // valid index for the step table.
    const int strength = random.Range(0, 5);
    if (city < 0 || city >= kCities || good < 0 || good >= kGoods || strength < 0 || strength > 4) {
        return;
    }
    // A draw that hits a pair with an event already running replaces its strength and goal, while
    // the price carries on from where it stands.
    s_.price_activation[city][good] = true;
    s_.price_mod[city][good] = strength;
    const float base = s_.sell_price_base[city][good];
    // Strength 0 has no gap row, so the rows are shifted by one: strength 3 takes gap_base[2].
    s_.price_goal[city][good] = strength == 0 ? base : base + s_.gap_base[strength - 1][good];
}

void Market_Trade::Trade_Price_Current() {
    for (int c = 0; c < kCities; ++c) {
        for (int g = 0; g < kGoods; ++g) {
            if (!s_.price_activation[c][g]) continue;
            const float step =
                s_.min_step[g] * static_cast<float>(kStepsOfStrength[s_.price_mod[c][g]]);
            const float base = s_.sell_price_base[c][g];
            float& current = s_.price_current[c][g];
            float& goal = s_.price_goal[c][g];
            // Comparing floats for equality works because a turned goal is a plain copy of the
            // base. Setting the price to the base also removes an overshoot below it.
            if (goal == base && current <= goal) {
                current = base;
                s_.price_activation[c][g] = false;
                s_.price_mod[c][g] = 0;
            } else if (goal != base && current >= goal) {
                goal = base;  // the event turns back; the price waits a day
            } else if (goal == base) {
                current -= step;
            } else {
                current += step;
            }
        }
    }
}

// -- The trade box ----------------------------------------------------------------------------

void Market_Trade::Trade_Box_Choice(int number) {
    // Takes the good's number from 1, as Inventory_Update also passes it.
    if (number < 1 || number > kGoods) return;
    s_.box_good_chosen = number - 1;
    const int g = s_.box_good_chosen;
    if (icon_goods) icon_goods->SetSprite(good_sprite(g));
    ui::set_text(icon_goods_name, s_.goods_names[g]);
    for (int i = 0; i < static_cast<int>(goods_scripts.size()); ++i) {
        if (goods_scripts[i]) goods_scripts[i]->Chosen(i == g);
    }
    // The prices are cached for the sums, and the sums must be ready before the button check,
    // which compares the money with box_buy_sum.
    box_sell = Sell_Price(g);
    box_buy = Buy_Price(g);
    Trade_Box_Amount();
    Box_Button_Check();
}

void Market_Trade::Trade_Box_Amount() {
    const float amount = static_cast<float>(s_.box_amount);
    // Each sum is cut to whole coins after multiplying: 3 units at 2.75 come to 8, not 8.25.
    // Box_Buy and Box_Sell use these stored sums, so the label and the payment agree.
    box_sell_sum = checked_trunc(box_sell * amount);
    box_buy_sum = checked_trunc(box_buy * amount);
    box_buy_text_.Set(box_buy_TMP, box_buy_sum, 0.0, s_.buy_locale,
                      [&] { return s_.buy_locale + " -" + FormatNumberWithSpaces(box_buy_sum); });
    box_sell_text_.Set(box_sell_TMP, box_sell_sum, 0.0, s_.sell_locale, [&] {
        return s_.sell_locale + " +" + FormatNumberWithSpaces(box_sell_sum);
    });
}

void Market_Trade::Box_Button_Check() {
    const int g = s_.box_good_chosen;
    if (box_sell_button) box_sell_button->SetInteractable(s_.amount_goods[g] >= s_.box_amount);
    if (box_buy_button) {
        // Added in 64 bits so that a large amount cannot wrap around and seem to fit. The count
        // and the limit are those of the last recount.
        const std::int64_t after = static_cast<std::int64_t>(s_.box_amount) +
                                   static_cast<std::int64_t>(s_.inventar_amount);
        const int money = process_.state<Data_Money::Shared>().money;
        box_buy_button->SetInteractable(after <= s_.inventar_limit && money >= box_buy_sum);
    }
}

// Whenever the amount goes back to 0 the sums follow it, so that a buy can never charge the sum
// of an amount that is no longer there.
void Market_Trade::Box_Input_Select() {
    s_.box_amount = 0;
    if (box_amount_TMP) box_amount_TMP->SetText("0");
    Trade_Box_Amount();
    Box_Button_Check();
}

void Market_Trade::Box_Input_End() {
    const std::optional<int> typed =
        box_amount_TMP ? parse_whole(box_amount_TMP->text()) : std::nullopt;
    // Text that is no whole number, or is out of range, becomes 0 in both the state and the box.
    // The sums are then redone before the buttons read them.
    if (!typed || *typed < 0 || *typed > kMaxTyped) {
        s_.box_amount = 0;
        if (box_amount_TMP) box_amount_TMP->SetText("0");
    } else {
        s_.box_amount = *typed;
    }
    Trade_Box_Amount();
    Box_Button_Check();
}

// The sums follow the amount filled in, so that a sale right after pays for what it sells.
void Market_Trade::Box_Auto() {
    s_.box_amount = s_.amount_goods[s_.box_good_chosen];
    if (box_amount_TMP) box_amount_TMP->SetText(std::to_string(s_.box_amount));
    Trade_Box_Amount();
    Box_Button_Check();
}

void Market_Trade::Box_Buy() {
    const int g = s_.box_good_chosen;
    const std::int64_t after =
        static_cast<std::int64_t>(s_.box_amount) + static_cast<std::int64_t>(s_.inventar_amount);
    // Room is tested before Money_Method, so a purchase that does not fit costs nothing. With a
    // limit of 500 and 480 held, 20 units fit and 21 do not.
    if (after <= s_.inventar_limit && Data_Script && Data_Script->Money_Method(box_buy_sum)) {
        s_.amount_goods[g] = sat_add(s_.amount_goods[g], s_.box_amount);
        store_goods(g);
    }
    // The recount runs even after a refused purchase and may itself change the stock, so the row
    // is drawn last.
    Inventory_Update();
    Box_Button_Check();
    show_row(g);
}

void Market_Trade::Box_Sell() {
    const int g = s_.box_good_chosen;
    // The stock is tested before the payment, so it cannot fall below zero, and units leave only
    // if Money_Method accepts the payment to the player.
    if (s_.amount_goods[g] >= s_.box_amount && Data_Script &&
        Data_Script->Money_Method(-box_sell_sum)) {
        s_.amount_goods[g] -= s_.box_amount;
        store_goods(g);
    }
    Inventory_Update();
    Box_Button_Check();
    show_row(g);
}

// -- The storehouse ---------------------------------------------------------------------------

int Market_Trade::Units_Held() const {
    // Summed in 64 bits and then limited to the int range, so several huge stocks cannot turn into
    // a negative count.
    std::int64_t total = 0;
    for (int units : s_.amount_goods) total += units;
    return saturate(total);
}

// A workshop of level 1 to 4 sets the capacity by itself; the 100 units are not added to it but
// apply when there is no such workshop.
int Market_Trade::Capacity() const {
    const Buy_Panel::Shared& shop = process_.state<Buy_Panel::Shared>();
    constexpr int kWorkshop[5] = {0, 500, 5000, 10000, 15000};
    const int workshop = shop.business_workshop[1];
    if (workshop >= 1 && workshop <= 4) return kWorkshop[workshop];
    return shop.stuff_and_being[6] > 0 ? 100 : 0;
}

// Recounts the stock and the room, then values what is left. The order matters: Inventory_Clean
// compares the two fresh numbers, and the worth is summed after it so that cleared goods no longer
// count.
void Market_Trade::Inventory_Update() {
    s_.inventar_amount = Units_Held();
    s_.inventar_limit = Capacity();
    Inventory_Clean();
    std::int64_t worth = 0;
    for (int g = 0; g < kGoods; ++g) {
        worth += checked_trunc(Sell_Price(g) * static_cast<float>(s_.amount_goods[g]));
    }
    s_.capitalization = saturate(worth);
    inventar_amount_text_.Set(inventar_amount_TMP, s_.inventar_amount, s_.inventar_limit, {}, [&] {
        return FormatNumberWithSpaces(s_.inventar_amount) + " / " +
               FormatNumberWithSpaces(s_.inventar_limit);
    });
    capitalization_text_.Set(capitalization_TMP, s_.capitalization,
                             [&] { return FormatNumberWithSpaces(s_.capitalization); });
    // Choosing the same good again refreshes its cached prices, sums and buttons; the number is
    // one above the index.
    Trade_Box_Choice(s_.box_good_chosen + 1);
}

// When more is held than fits, the whole stock goes, not just the excess, for one coin a unit.
// With a limit of 500, 600 units bring 600 coins and leave nothing, while exactly 500 are kept.
void Market_Trade::Inventory_Clean() {
    if (s_.inventar_amount <= s_.inventar_limit) return;
    for (int g = 0; g < kGoods; ++g) {
        if (Data_Script) Data_Script->Money_Method(-s_.amount_goods[g]);
        s_.amount_goods[g] = 0;
        store_goods(g);
    }
    s_.inventar_amount = 0;
    Goods_TMP_Update();
}

// The day's produce goes in with the storehouse as it stands now, not as the last look at the
// screen left it: before the screen was ever opened that would have been no room at all, and a
// count grown stale could ask for a negative amount. Whatever finds no room stays unmade.
void Market_Trade::Produce_InDay(int produce_wheat, int produce_tool) {
    const int limit = Capacity();
    int held = Units_Held();
    const auto put = [&](int good, int amount) {
        const int room = std::max(0, sat_sub(limit, held));
        // Cuts the amount to the room left and turns a negative one into 0.
        amount = std::clamp(amount, 0, room);
        if (amount == 0) return;
        s_.amount_goods[good] = sat_add(s_.amount_goods[good], amount);
        held = sat_add(held, amount);
        store_goods(good);
    };
    // Wheat goes in first and takes the room: with 50 free, 60 wheat and 10 tools leave 50 wheat
    // and no tools.
    put(0, produce_wheat);
    put(1, produce_tool);
    s_.inventar_amount = held;
    s_.inventar_limit = limit;
}

void Market_Trade::show_row(int good) {
    if (good < 0 || good >= static_cast<int>(goods_scripts.size()) || !goods_scripts[good]) return;
    Goods_Trade& row = *goods_scripts[good];
    row.G_TMP_Update(s_.amount_goods[good], Buy_Price(good), Sell_Price(good));
    // Equality marks a usual price dependably, because a finished event sets the price back to the
    // exact base.
    const float now = Sell_Price(good), usual = s_.sell_price_base[s_.current_city - 1][good];
    row.Trend(now > usual ? 1 : now < usual ? -1 : 0);
}

void Market_Trade::Goods_TMP_Update() {
    for (int g = 0; g < kGoods; ++g) show_row(g);
    show_city(inventar_city_image, inventar_city_TMP);
    Box_Button_Check();
}

// The rows are drawn before the recount; if the recount clears the stock, Inventory_Clean draws
// them again.
void Market_Trade::Trade_Open() {
    Goods_TMP_Update();
    Inventory_Update();
    Trade_Box_Amount();
    Box_Button_Check();
}

void Market_Trade::show_city(ui::Image* image, ui::Label* name) const {
    // The sprite takes the city's number from 1, while the name needs the index from 0.
    if (image) image->SetSprite(city_sprite(s_.current_city));
    ui::set_text(name, s_.city_names[s_.current_city - 1]);
}

void Market_Trade::Business_Menu_Open() {
    show_city(city_image, city_TMP);
}

// -- Words ------------------------------------------------------------------------------------

void Market_Trade::Locale_BuySell(Process& process, const std::string& buy,
                                  const std::string& sell) {
    Shared& s = process.state<Market_Trade::Shared>();
    s.buy_locale = buy;
    s.sell_locale = sell;
}

void Market_Trade::Locale_Trade(Process& process) {
    Shared& s = process.state<Market_Trade::Shared>();
    // One index runs through the cities and on into the goods, so the first good follows directly
    // after the last city.
    std::size_t i = 0;
    for (std::string& name : s.city_names) s.place_texts.apply(process, i++, name);
    for (std::string& name : s.goods_names) s.place_texts.apply(process, i++, name);
}

void Market_Trade::Rumors_Locale_1(Process& process, const std::string& rumors_nochange,
                                   const std::string& rumors_up, const std::string& rumors_down) {
    Shared& s = process.state<Market_Trade::Shared>();
    s.rumor_nochange = rumors_nochange;
    s.rumor_up = rumors_up;
    s.rumor_down = rumors_down;
}

void Market_Trade::Rumors_Locale_2(Process& process, const std::string& rumors_1,
                                   const std::string& rumors_2, const std::string& rumors_3,
                                   const std::string& rumors_4) {
    Shared& s = process.state<Market_Trade::Shared>();
    s.rumor_1 = rumors_1;
    s.rumor_2 = rumors_2;
    s.rumor_3 = rumors_3;
    s.rumor_4 = rumors_4;
}

// -- Rumours ----------------------------------------------------------------------------------

void Market_Trade::Rumors_Button(int button_number) {
    if (button_number < 1 || button_number > 3 || !Data_Script) return;
    // The glory is spent before the rumour is drawn, and a refusal shows nothing. The cost table
    // has an unused first entry so that the button number can index it: button 2 costs 1000.
    if (!Data_Script->Glory_Method(kRumourGlory[button_number])) return;
    if (button_number == 1) Rumors_Level_1();
    if (button_number == 2) Rumors_Level_2();
    if (button_number == 3) Rumors_Level_3();
}

// While an event climbs, its goal lies at or above the price; once it has turned, the goal is the
// base, below the falling price. Ask this of active events only, as other goals may be left over.
bool Market_Trade::rising(int city, int good) const {
    return s_.price_current[city][good] <= s_.price_goal[city][good];
}

int Market_Trade::active_count() const {
    int n = 0;
    for (const auto& city : s_.price_activation) {
        for (bool on : city) n += on ? 1 : 0;
    }
    return n;
}

// Finds the a-th active event, counting from 1 in table order. The countdown moves only on active
// pairs, and the outputs stay untouched when there are fewer than a.
bool Market_Trade::nth_active(int a, int& city, int& good) const {
    for (int c = 0; c < kCities; ++c) {
        for (int g = 0; g < kGoods; ++g) {
            if (s_.price_activation[c][g] && --a == 0) {
                city = c;
                good = g;
                return true;
            }
        }
    }
    return false;
}

void Market_Trade::Rumors_Level_1() {
    const int city = process_.random().Range(0, kCities);
    const int good = process_.random().Range(0, kGoods);
    if (city < 0 || city >= kCities || good < 0 || good >= kGoods) return;
    // The activity test comes first because the goal of an idle pair says nothing. This rumour
    // draws from all pairs, so it can well report no change.
    const std::string& news = !s_.price_activation[city][good] ? s_.rumor_nochange
                              : rising(city, good)             ? s_.rumor_up
                                                               : s_.rumor_down;
    Rumors_Table(city, good, s_.city_names[city], news);
}

// Picks evenly among the running events; the bound is exclusive, so 3 events need Range(1, 4). It
// returns false when none is running.
bool Market_Trade::draw_event(int& city, int& good) const {
    const int count = active_count();
    return count > 0 && nth_active(process_.random().Range(1, count + 1), city, good);
}

// With no event to tell of, the table shows a fixed city and good, both at index 5, with the
// no-change word.
void Market_Trade::Rumors_Quiet() {
    Rumors_Table(5, 5, s_.city_names[5], s_.rumor_nochange);
}

void Market_Trade::Rumors_Level_2() {
    int city = 0, good = 0;
    if (!draw_event(city, good)) return Rumors_Quiet();
    Rumors_Table(city, good, s_.city_names[city], rising(city, good) ? s_.rumor_up : s_.rumor_down);
}

void Market_Trade::Rumors_Level_3() {
    int city = 0, good = 0;
    if (!draw_event(city, good)) return Rumors_Quiet();
    const std::string* by_strength[5] = {&s_.rumor_down, &s_.rumor_1, &s_.rumor_2, &s_.rumor_3,
                                         &s_.rumor_4};
    const int strength = s_.price_mod[city][good];
    // The word for the strength is used only while the price climbs: strength 3 gives rumor_3. A
    // falling price gets the down word whatever its strength was.
    const std::string& news = rising(city, good) && strength >= 0 && strength <= 4
                                  ? *by_strength[strength]
                                  : s_.rumor_down;
    Rumors_Table(city, good, s_.city_names[city], news);
}

void Market_Trade::Rumors_Table(int misto, int goods, const std::string& rum_misto,
                                const std::string& rum_news) {
    ui::show(rumors_table, true);
    // City sprites count from 1, so the index is raised here; good_sprite raises its own.
    if (rumors_misto_image) rumors_misto_image->SetSprite(city_sprite(misto + 1));
    if (rumors_good_image) rumors_good_image->SetSprite(good_sprite(goods));
    ui::set_text(rumors_misto_TMP, rum_misto);
    ui::set_text(rumors_news_TMP, rum_news);
}

}  // namespace crown
