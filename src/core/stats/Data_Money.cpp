/*
 * Keeps the player's statistics and runs the change from one day to the next. The numbers live in
 * process-wide shared state, and the setters bound them, store them and refresh their labels.
 * Gains and costs are worked out ahead by the recalculation methods; NewDay applies the figures
 * standing at that moment through report(), then prepares the next ones. The title, recounted from
 * possessions, feeds the daily glory, the loan limit and the advertising rewards, so it has to be
 * recounted before those are computed.
 */
#include "stats/Data_Money.h"

#include <algorithm>
#include <string>

#include "ads/InterstitialAds.h"
#include "ads/RewardedAdsButton.h"
#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "engine/Scene.h"
#include "family/EventPanel.h"
#include "family/Family_Panel.h"
#include "hunt/Ohota_Panel.h"
#include "localization/Locale.h"
#include "power/B_Tech_Panel.h"
#include "power/Power_Panel.h"
#include "shell/AudioManager.h"
#include "shell/High_Panel_Opening.h"
#include "shop/Buy_Panel.h"
#include "stats/GameDayTime.h"
#include "stats/Player_Panel.h"
#include "trade/Business_Panel.h"
#include "ui/Node.h"
#include "ui/Shown.h"
#include "war/Map_Panel.h"

namespace crown {

Data_Money::Data_Money(Process& process)
    : process_(process), s_(process.state<Data_Money::Shared>()) {}

void Data_Money::show(ui::Shown& shown, ui::Label* label, int value) {
    shown.Set(label, value, [value] { return FormatNumberWithSpaces(value); });
}

void Data_Money::Awake() {
    PrefStore& prefs = process_.prefs();
    // Straight from the store: the bounds apply from the next setter on.
    s_.health = prefs.GetInt("amount_health");
    s_.glory = prefs.GetInt("amount_glory");
    s_.money = prefs.GetInt("amount_money");
    // The reserve's floor without the setter's cut, so the stored health stays as it was too.
    s_.zapas_health = std::max(prefs.GetInt("zapas_health"), 100);
    // Written back at once, so that the store and the shared state agree on the floor.
    prefs.SetInt("zapas_health", s_.zapas_health);
    s_.day = prefs.GetInt("day_of_game");
    s_.ads_inter_count = prefs.GetInt("inter_count");
    show(shown_.health, health_text, s_.health);
    show(shown_.glory, glory_text, s_.glory);
    show(shown_.money, money_text, s_.money);
}

void Data_Money::Start() {
    // Zero means that no title is recorded yet. Titul_Count gives at least 1, so the mark cannot
    // be mistaken for a real title.
    s_.titul_event = 0;
    if (process_.prefs().GetInt("instruction") == 1 && Instruction_object != nullptr) {
        Instruction_object->SetActive(true);
    }
    // This recounts the title, which Ads_Calculation uses to choose its rewards, so the two calls
    // must keep this order.
    UpdateLocaleData();
    Ads_Calculation();
}

int Data_Money::Health() const {
    return s_.health;
}
int Data_Money::Glory() const {
    return s_.glory;
}
int Data_Money::Money() const {
    return s_.money;
}
int Data_Money::ZapasHealth() const {
    return s_.zapas_health;
}

// Only a value below zero runs the handler; landing exactly on 0 is silent. The handler runs first
// and the bounds are applied after it. With a reserve of 100, setting 130 keeps 100, while setting
// -5 announces event row 4 and keeps 0.
void Data_Money::SetHealth(int v) {
    s_.health = v;
    if (v < 0) {
        Health_Zero();
        s_.health = 0;
    }
    if (s_.health > s_.zapas_health) s_.health = s_.zapas_health;
    process_.prefs().SetInt("amount_health", s_.health);
    show(shown_.health, health_text, s_.health);
}

void Data_Money::SetGlory(int v) {
    s_.glory = v;
    if (v < 0) {
        Glory_Zero();
        s_.glory = 0;
    }
    process_.prefs().SetInt("amount_glory", s_.glory);
    show(shown_.glory, glory_text, s_.glory);
}

void Data_Money::SetMoney(int v) {
    s_.money = v;
    if (v < 0) {
        Money_Zero();
        // Assigned after Money_Zero, so whatever the field holds when the handler returns, 0 is
        // what gets stored and shown.
        s_.money = 0;
    }
    process_.prefs().SetInt("amount_money", s_.money);
    show(shown_.money, money_text, s_.money);
}

void Data_Money::SetZapasHealth(Process& process, int v) {
    Shared& s = process.state<Data_Money::Shared>();
    s.zapas_health = std::max(v, 100);
    process.prefs().SetInt("zapas_health", s.zapas_health);
    // A smaller home cannot hold more health than it keeps: cut it now, not at the next setter.
    if (s.health <= s.zapas_health) return;
    s.health = s.zapas_health;
    process.prefs().SetInt("amount_health", s.health);
    Scene* scene = process.scene();
    // State and store are already up to date here. The hub is looked up only to refresh its label,
    // so having no scene or no hub loses nothing else.
    Data_Money* hub = scene != nullptr ? scene->find<Data_Money>() : nullptr;
    if (hub != nullptr) hub->show(hub->shown_.health, hub->health_text, s.health);
}

// A price is accepted only if the result is 0 or more, so spending this way does not set off
// Money_Zero. With 50 in hand, a price of 80 is refused, 50 leaves 0, and -30 earns up to 80. The
// saturating subtraction keeps a large earning from overflowing.
bool Data_Money::Money_Method(int price) {
    if (s_.money < price) return false;
    SetMoney(sat_sub(s_.money, price));
    return true;
}

bool Data_Money::Glory_Method(int price) {
    if (s_.glory < price) return false;
    SetGlory(sat_sub(s_.glory, price));
    return true;
}

bool Data_Money::Health_Method(int price) {
    if (s_.health < price) return false;
    // Earnings above the reserve are lost: with health 70, a reserve of 100 and a price of -50,
    // health becomes 100, not 120.
    SetHealth(std::min(sat_sub(s_.health, price), s_.zapas_health));
    return true;
}

// Event rows 4, 5 and 6 tell the player that health, glory or money ran out.
void Data_Money::Health_Zero() {
    if (Event_Script) Event_Script->Event_Only_Text_Promt(4);
}

void Data_Money::Glory_Zero() {
    if (Event_Script) Event_Script->Event_Only_Text_Promt(5);
}

void Data_Money::Money_Zero() {
    // Unpaid soldiers desert first: the heaviest of the army's losses.
    if (Power_Script) Power_Script->Army_Lose(0, 0.0f);
    if (Event_Script) Event_Script->Event_Only_Text_Promt(6);
}

// Each of rows 4 to 6 counts only the level now owned, not the levels below it: level 3 in row 4
// adds streng_data[4][2]. Level 0, or one outside 1 to 5, adds nothing and keeps the column index
// in range. The sum is 64-bit and is cut to int only at the end.
int Data_Money::StrengPerson() const {
    const Buy_Panel::Shared& shop = process_.state<Buy_Panel::Shared>();
    std::int64_t sum = 0;
    for (int position = 4; position <= 6; ++position) {
        const int level = shop.stuff_and_being[position];
        if (level > 0 && level <= 5) sum += shop.streng_data[position][level - 1];
    }
    if (shop.book_and_picture[1]) sum += shop.streng_data[8][1];
    return saturate(sum);
}

// More than a query: it also refreshes friend_army and your_army in the shared army state.
// your_army joins the army's strength with the player's own, while family and vassals enter only
// the returned total.
int Data_Money::Streng_ALL() {
    Power_Panel::Shared& army = process_.state<Power_Panel::Shared>();
    const int f = Family_Script ? Family_Script->Streng_Family() : 0;
    army.friend_army = f;
    const int a = Power_Script ? Power_Script->Streng_Army() : 0;
    const int p = StrengPerson();
    army.your_army = sat_add(a, p);
    return sat_sum({a, p, f, army.vassal_army});
}

void Data_Money::Open_Ask(int number_ask) {
    if (Ask_Panel) Ask_Panel->SetActive(true);
    // Help buttons pass their own number; anything outside the table shows an empty text.
    const bool known = number_ask >= 0 && number_ask < static_cast<int>(s_.ask_messeges.size());
    if (ask_text) ask_text->SetText(known ? s_.ask_messeges[number_ask] : std::string());
}

void Data_Money::Close_Ask() {
    if (Ask_Panel) Ask_Panel->SetActive(false);
}

// The title climbs step by step and later lines override earlier ones. House level 1 ends at title
// 2 whatever else is owned, and titles from 5 up need house level 2 or more and at least one
// domain, even when king_win or imperator_story is set. House level 3 with no buildings and 25
// domains goes 3, 5, 7. Villages and towns matter only for telling 3 from 4.
void Data_Money::Titul_Count(Process& process) {
    Data_Money::Shared& s = process.state<Data_Money::Shared>();
    const int h = process.state<Buy_Panel::Shared>().stuff_and_being[7];
    const int b = sat_add(process.state<Business_Panel::Shared>().selo_number,
                          process.state<Business_Panel::Shared>().town_number);
    const int d = Power_Panel::Amount_Domains(process);
    s.titul = 1;
    if (h == 1) {
        s.titul = 2;
        return;
    }
    if (h < 1) return;
    s.titul = 3;
    if (b >= 1) s.titul = 4;
    if (d < 1) return;
    s.titul = 5;
    if (d >= 5 && d <= 20) s.titul = 6;
    if (d >= 21 && d <= 70) s.titul = 7;
    if (d > 70) s.titul = 8;
    if (d <= 70 && process.prefs().GetInt("king_win") >= 1) s.titul = 8;
    if (process.prefs().GetInt("imperator_story") >= 1) s.titul = 9;
}

// Each row pairs a title's daily glory with its loan limit, and title t sits at index t - 1: title
// 3 gives 50 glory and a limit of 1000. A title outside 1 to 9, such as the initial 0, gives no
// glory and leaves the loan limit as it was.
void Data_Money::Titul_Glory(Process& process) {
    struct Row {
        int glory, limit;
    };
    static constexpr Row kTable[] = {{0, 100},     {10, 300},    {50, 1000},
                                     {100, 5000},  {200, 5000},  {500, 5000},
                                     {1000, 5000}, {1500, 5000}, {3000, 5000}};
    const int t = process.state<Data_Money::Shared>().titul;
    if (t < 1 || t > 9) {
        process.state<Data_Money::Shared>().titul_glory = 0;
        return;
    }
    process.state<Data_Money::Shared>().titul_glory = kTable[t - 1].glory;
    Business_Panel::Borrow_Titul_Limit(process, kTable[t - 1].limit);
}

void Data_Money::Titul_Event() {
    if (s_.titul_event == 0) {
        // The first new day after loading records the title without announcing it.
        Plus_Glory_Recalculation();
        s_.titul_event = s_.titul;
        return;
    }
    // titul_event never goes down here, so a title lost and regained is not announced again. With
    // 5 recorded, falling to 3 and returning to 5 stays silent, while reaching 6 shows row 12.
    if (s_.titul_event >= s_.titul) return;
    s_.titul_event = s_.titul;
    Plus_Glory_Recalculation();
    // Titles 2 to 9 are announced by event rows 8 to 15.
    if (Event_Script) Event_Script->Event_Only_Text_Promt(s_.titul + 6);
    if (s_.titul >= 7) {
        if (Map_Script) Map_Script->King_Lands(0);
        if (Power_Script) Power_Script->Army_More_Buttons(s_.titul);
    }
}

// The order matters: Plus_Glory_Recalculation reloads caravan_server_work from the store, and the
// money gains and health costs after it read that copy. Run earlier, they would use the previous
// kind of work.
void Data_Money::Parametrs_Recalculation() {
    Plus_Health_Recalculation();
    Plus_Glory_Recalculation();
    Plus_Money_Recalculation();
    Minus_Health_Recalculation();
    Minus_Glory_Recalculation();
    Minus_Money_Recalculation();
}

void Data_Money::Plus_Health_Recalculation() {
    const int shop = BP_Script ? BP_Script->ProPan_Plus_Health() : 0;
    const int family = Family_Script ? Family_Script->ProPan_Health() : 0;
    const int s = sat_add(shop, family);
    // The health modificator is a share added to 1, so its neutral value is 0; the glory one is
    // the whole multiplier, so its neutral value is 1. A base of 40 becomes 60 with a health
    // factor of 0.5 or a glory factor of 1.5.
    const float factor = Family_Script ? Family_Script->Health_Modificator() : 0.0f;
    s_.propan_plus_health = checked_trunc((1.0f + factor) * static_cast<float>(s));
    show(shown_.plus_health, propan_plus_health_text, s_.propan_plus_health);
}

void Data_Money::Plus_Glory_Recalculation() {
    s_.caravan_server_work = process_.prefs().GetInt("caravan_server_work");
    int g = BP_Script ? BP_Script->ProPan_Plus_Glory() : 0;
    Titul_Glory(process_);
    g = sat_add(g, s_.titul_glory);
    if (s_.caravan_server_work == 1) g = sat_add(g, CARAVAN_SALARY_GLORY);
    if (s_.caravan_server_work == 2) g = sat_add(g, SERVANT_SALARY_GLORY);
    const float factor = Family_Script ? Family_Script->Glory_Modificator() : 1.0f;
    s_.propan_plus_glory = checked_trunc(factor * static_cast<float>(g));
    show(shown_.plus_glory, propan_plus_glory_text, s_.propan_plus_glory);
}

void Data_Money::Plus_Money_Recalculation() {
    int m = 0;
    if (s_.caravan_server_work == 1) m = CARAVAN_SALARY_MONEY;
    if (s_.caravan_server_work == 2) m = sat_mul(2, StrengPerson());
    if (Business_Script) m = sat_add(m, Business_Script->Business_Profit());
    // stat_netprofit is split by sign: a profit is counted here, a loss in
    // Minus_Money_Recalculation, so it never enters both sides.
    const int net = process_.state<Power_Panel::Shared>().stat_netprofit;
    if (net > 0) m = sat_add(m, net);
    if (Family_Script) m = sat_add(m, Family_Script->Parents_Profit());
    s_.propan_plus_money = m;
    show(shown_.plus_money, propan_plus_money_text, s_.propan_plus_money);
}

void Data_Money::Minus_Health_Recalculation() {
    s_.propan_minus_health = s_.caravan_server_work == 1   ? CARAVAN_COST_HEALTH
                             : s_.caravan_server_work == 2 ? SERVANT_COST_HEALTH
                                                           : 0;
    show(shown_.minus_health, propan_minus_health_text, s_.propan_minus_health);
}

void Data_Money::Minus_Glory_Recalculation() {
    s_.propan_minus_glory = Power_Script ? Power_Script->Domains_Glory_Cost() : 0;
    show(shown_.minus_glory, propan_minus_glory_text, s_.propan_minus_glory);
}

// Upkeep is charged for the level owned, and levels outside 1 to 5 cost nothing. Possessions 0 to
// 7 use the cost rows of the same number, but the two workshops use rows 10 and 11:
// business_workshop[1] at level 2 adds moneylost_data[11][1].
void Data_Money::Minus_Money_Recalculation() {
    const Buy_Panel::Shared& shop = process_.state<Buy_Panel::Shared>();
    std::int64_t e = 0;
    for (int r = 1; r <= 8; ++r) {
        const int c = shop.stuff_and_being[r - 1];
        if (c > 0 && c <= 5) e += shop.moneylost_data[r - 1][c - 1];
    }
    for (int w = 1; w <= 2; ++w) {
        const int c = shop.business_workshop[w - 1];
        if (c > 0 && c <= 5) e += shop.moneylost_data[9 + w][c - 1];
    }
    if (Power_Script) e += Power_Script->Army_Cost();
    const int net = process_.state<Power_Panel::Shared>().stat_netprofit;
    // Subtracting the negative net raises the cost: a net of -30 adds 30.
    if (net < 0) e -= static_cast<std::int64_t>(net);
    e += process_.state<Business_Panel::Shared>().loan_persent;
    s_.propan_minus_money = saturate(e);
    show(shown_.minus_money, propan_minus_money_text, s_.propan_minus_money);
}

std::vector<std::string> Data_Money::locale_keys() {
    // Position is the contract here: UpdateLocaleData applies key 0 to the day word and key n to
    // ask text n, so a new key must not shift these.
    std::vector<std::string> keys{day_locKey};
    for (int n = 1; n <= 29; ++n) keys.push_back("ask_" + std::to_string(n));
    return keys;
}

void Data_Money::UpdateLocaleData() {
    Titul_Count(process_);
    // The check spares only the hub's own texts; the panels below are refreshed on each call.
    if (!s_.texts.unchanged(process_)) {
        s_.texts.apply(process_, 0, s_.day_locale);
        for (std::size_t n = 1; n <= 29; ++n) s_.texts.apply(process_, n, s_.ask_messeges[n]);
    }
    Buy_Panel::UpdateLocale(process_);
    Player_Panel::UpdateLocale(process_);
    Business_Panel::UpdateLocale(process_);
    Family_Panel::UpdateLocale(process_);
    B_Tech_Panel::UpdateLocale(process_);
    Ohota_Panel::Update_Locale(process_);
}

// The order carries the logic. The title is recounted before the rewards and Titul_Event use it,
// and report() runs before the day number rises, so it shows the day just ended. The balance is
// recalculated after the events, so the next day's figures start from the state they leave.
void Data_Money::NewDay() {
    if (High_Script) High_Script->NewDay_Open();
    process_.state<GameDayTime::Shared>().time = 0.0f;
    UpdateLocaleData();
    if (Family_Script) Family_Script->Active_Checking();
    if (Power_Script) Power_Script->Army_Produce();
    if (Tech_Script) Tech_Script->EveryDay_Tech();
    if (Power_Script) Power_Script->Power_EveryDay();
    if (Ohota_Script) Ohota_Script->New_Day();
    report();
    s_.day = sat_add(s_.day, 1);
    process_.prefs().SetInt("day_of_game", s_.day);
    Ads_Reloud_10();
    Ads_Calculation();
    Ads_InterShow();
    Titul_Event();
    // Row 3 marks the hundredth day.
    if (s_.day == 100 && Event_Script) Event_Script->Event_Only_Text_Promt(3);
    if (Event_Script) Event_Script->Open_Event();
    if (audioManager) audioManager->Asound_NewDay();
    Parametrs_Recalculation();
    if (CutScene_canvas) CutScene_canvas->SetActive(false);
}

void Data_Money::report() {
    if (Day_newday) Day_newday->SetText(s_.day_locale + " " + std::to_string(s_.day));
    if (Day_titul) Day_titul->SetText(process_.state<Player_Panel::Shared>().titul_locale);
    // All three differences are fixed before any setter runs, so nothing the zero handlers do can
    // change what this day pays. Gains of 80 against costs of 130 show -50; health of 30 would
    // then fall to -20, which sets off Health_Zero and ends at 0. A difference of 0 is shown
    // without a sign.
    const int dh = sat_sub(s_.propan_plus_health, s_.propan_minus_health);
    const int dg = sat_sub(s_.propan_plus_glory, s_.propan_minus_glory);
    const int dm = sat_sub(s_.propan_plus_money, s_.propan_minus_money);
    // Health shows plain digits, glory and money their groups of three; gains carry a "+".
    shown_.day_health.Set(Day_health, dh,
                          [dh] { return (dh >= 1 ? "+" : "") + std::to_string(dh); });
    shown_.day_glory.Set(Day_glory, dg,
                         [dg] { return (dg >= 1 ? "+" : "") + FormatNumberWithSpaces(dg); });
    shown_.day_money.Set(Day_money, dm,
                         [dm] { return (dm >= 1 ? "+" : "") + FormatNumberWithSpaces(dm); });
    SetHealth(sat_add(s_.health, dh));
    SetGlory(sat_add(s_.glory, dg));
    SetMoney(sat_add(s_.money, dm));
}

void Data_Money::TestHealth() {
    Health_Method(-1000);
}
void Data_Money::TestGlory() {
    Glory_Method(-100000);
}
void Data_Money::TestMoney() {
    Money_Method(-1000000);
}

void Data_Money::Ads_Rewarded_Button(int variant) {
    s_.rewared_sort = variant;
}

// The amounts are those of the latest Ads_Calculation, negated because a negative price earns.
// Health pays a whole reserve, which the cap turns into a full refill. Any kind other than 1 to 3,
// including the initial 0, pays nothing.
void Data_Money::Ads_Pay_Reward() {
    switch (s_.rewared_sort) {
        case 1:
            Health_Method(-s_.rewared_health);
            break;
        case 2:
            Glory_Method(-s_.rewared_glory);
            break;
        case 3:
            Money_Method(-s_.rewared_money);
            break;
        default:
            break;
    }
}

void Data_Money::Ads_Calculation() {
    // Glory and money by title; a title outside 2 to 9 pays as a beggar.
    struct Reward {
        int glory, money;
    };
    static constexpr Reward kByTitul[10] = {
        {500, 500},      {500, 500},       {5000, 1000},     {10000, 7000},    {40000, 15000},
        {100000, 30000}, {100000, 100000}, {100000, 100000}, {100000, 300000}, {100000, 300000},
    };
    // The title is the index itself, so entry 0 is never chosen: title 4 pays 40000 glory and
    // 15000 money.
    const Reward r = kByTitul[s_.titul >= 2 && s_.titul <= 9 ? s_.titul : 1];
    s_.rewared_health = s_.zapas_health;
    s_.rewared_glory = r.glory;
    s_.rewared_money = r.money;
    // The labels change only with the reserve or the title, seldom from one day to the next.
    const std::array<int, 3> rewards{s_.rewared_health, s_.rewared_glory, s_.rewared_money};
    // ads_shown_ belongs to this hub and starts at -1, a value no reward takes, so a new scene's
    // labels are filled on the first call even if the shared rewards have not changed.
    if (rewards == ads_shown_) return;
    ads_shown_ = rewards;
    if (rewared_health_TMP) rewared_health_TMP->SetText("+" + std::to_string(s_.rewared_health));
    if (rewared_glory_TMP) rewared_glory_TMP->SetText("+" + std::to_string(s_.rewared_glory));
    if (rewared_money_TMP) rewared_money_TMP->SetText("+" + std::to_string(s_.rewared_money));
}

void Data_Money::Ads_Reloud_10() {
    // NewDay raises the day before calling this, so the load falls on the days numbered 10, 20 and
    // so on.
    if (s_.day % 10 != 0) return;
    for (RewardedAdsButton* b : Ads_rewarded) {
        if (b) b->LoadAd();
    }
}

// Counting from 0, the first advertisement falls on the 50th call. The count then restarts at 1,
// not 0, so later ones come 49 calls apart. A stored count still negative after the step also
// counts as due, which brings it back into range.
void Data_Money::Ads_InterShow() {
    s_.ads_inter_count = sat_add(s_.ads_inter_count, 1);
    if (s_.ads_inter_count > 49 || s_.ads_inter_count < 0) {
        s_.ads_inter_count = 1;
        if (UA_Inter) UA_Inter->ShowAd();
    }
    process_.prefs().SetInt("inter_count", s_.ads_inter_count);
}

}  // namespace crown
