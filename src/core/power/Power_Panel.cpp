/*
 * Holds the army's counts and the rebels' force in shared state, changes them through purchases,
 * daily growth and fights, and draws them. Awake loads the stored numbers, while the limits are
 * derived from the domains whenever a count is refreshed. A change to one kind goes through its
 * count method, which caps where there is a limit, draws and stores, and then through
 * AR_Suma_TMP_Update for the totals. Power_EveryDay runs the realm's daily steps, and the
 * remaining screen methods mostly pass calls on to the linked domain, people and vassal panels,
 * doing nothing when the link is null.
 */
#include "power/Power_Panel.h"

#include <algorithm>
#include <string>

#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "power/Power_Buy_Army_Button.h"
#include "power/YDomaine_Panel.h"
#include "power/YPeople_Panel.h"
#include "power/YVassals_Panel.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

namespace {

// What each kind of soldier costs to hire.
constexpr int kPrice[4] = {0, 10, 30, 60};

void store(Process& process, const char* key, int value) {
    process.prefs().SetInt(key, value);
}

}  // namespace

Power_Panel::Power_Panel(Process& process)
    : process_(process), s_(process.state<Power_Panel::Shared>()) {}

// The limits are not loaded, because they follow from the domains: AR_Peasent_Count and
// AR_Regular_Count work them out.
void Power_Panel::Awake() {
    PrefStore& prefs = process_.prefs();
    s_.amount_peasant = prefs.GetInt("amount_peasant");
    s_.amount_regular = prefs.GetInt("amount_regular");
    s_.amount_soldat = prefs.GetInt("amount_soldat");
    s_.rebel_force = prefs.GetInt("rebel_force");
    for (int n = 1; n <= 7; ++n)
        s_.rebel_is[n - 1] = prefs.GetInt("rebel_is_" + std::to_string(n)) > 0;
}

// The two notices are just switched on here; Open_Army_Panel switches them off once there is a
// selo or a castle.
void Power_Panel::Start() {
    const YDomaine_Panel::Shared& d = process_.state<YDomaine_Panel::Shared>();
    if (d.amount_selo == 0) ui::show(P_need_selo, true);
    if (d.amount_castle == 0) ui::show(P_need_castle, true);
    Open_Update();
    Army_More_Buttons(process_.state<Data_Money::Shared>().titul);
    Finance_Result(process_);
}

// -- Strength, upkeep, money ------------------------------------------------------------------

int Power_Panel::Streng_Army() const {
    // The third entry of book_and_picture raises each weight by half. For 100 peasants, 10
    // regulars and 2 professionals the strength is 400 + 120 + 60 = 580, and 600 + 180 + 90 = 870
    // with it.
    const bool book = process_.state<Buy_Panel::Shared>().book_and_picture[2];
    return sat_sum({sat_mul(book ? 6 : 4, s_.amount_peasant),
                    sat_mul(book ? 18 : 12, s_.amount_regular),
                    sat_mul(book ? 45 : 30, s_.amount_soldat)});
}

// A peasant costs 1 a day, a regular 2 and a professional 30, so 100, 10 and 2 of them cost 100 +
// 20 + 60 = 180.
int Power_Panel::Army_Cost() const {
    return sat_sum(
        {s_.amount_peasant, sat_mul(2, s_.amount_regular), sat_mul(30, s_.amount_soldat)});
}

int Power_Panel::Amount_Domains(const Process& process) {
    return YDomaine_Panel::Amount_Domains(process);
}

int Power_Panel::Domains_Glory_Cost() const {
    return YDomaine_Panel::Glory_Lose(process_);
}

// Static, so the figures can be refreshed without a panel. The difference comes last because it
// uses the two values just written.
void Power_Panel::Finance_Result(Process& process) {
    Shared& s = process.state<Power_Panel::Shared>();
    s.stat_income = YPeople_Panel::Tax_All_Income(process);
    s.stat_loses = YDomaine_Panel::All_Loses_Money(process);
    s.stat_netprofit = sat_sub(s.stat_income, s.stat_loses);
}

// Results 1 to 3 take a share of each kind scaled by `advantage`; result 0 ignores it. With result
// 2, advantage 0.75 and 100 soldiers of each kind, 30 peasants, 15 regulars and 7 professionals
// are lost, since fractions are cut off.
void Power_Panel::Army_Lose(int result_battle, float advantage) {
    int& P = s_.amount_peasant;
    int& R = s_.amount_regular;
    int& S = s_.amount_soldat;
    // However strong the enemy, no kind loses more soldiers than it has.
    const auto lose = [advantage](int count, float share) {
        // The lower bound of 0 keeps a negative advantage from adding soldiers.
        return std::max(
            0, std::min(checked_trunc(static_cast<float>(count) * share * advantage), count));
    };
    switch (result_battle) {
        // Regulars are the one kind with survivors here: of 7, 5.6 is cut to 5 lost and 2 remain.
        case 0:
            P = 0;
            R = sat_sub(R, checked_trunc(static_cast<float>(R) * 0.8f));
            S = 0;
            break;
        case 1:
            P = sat_sub(P, lose(P, 0.2f));
            R = sat_sub(R, lose(R, 0.1f));
            S = sat_sub(S, lose(S, 0.05f));
            break;
        case 2:
            P = sat_sub(P, lose(P, 0.4f));
            R = sat_sub(R, lose(R, 0.2f));
            S = sat_sub(S, lose(S, 0.1f));
            break;
        case 3:
            P = sat_sub(P, lose(P, 0.6f));
            R = sat_sub(R, lose(R, 0.4f));
            S = sat_sub(S, lose(S, 0.4f));
            break;
        default:
            break;
    }
    // The new counts are stored but not drawn; the labels follow with the next count refresh, for
    // instance in Open_Army_Panel.
    store(process_, "amount_peasant", P);
    store(process_, "amount_regular", R);
    store(process_, "amount_soldat", S);
}

// -- Buying and dismissing --------------------------------------------------------------------

void Power_Panel::AR_Buy_Button(bool buy_or_sell, int amount_people, int type) {
    // A purchase counts only when Money_Method returns true, so without Data_Script nothing can be
    // bought, while dismissing still works. A type other than 1 to 3 changes no count.
    const int n = amount_people;
    if (type == 3) {
        int& c = s_.amount_soldat;
        bool changed = false;
        // Dismissing pays nothing back and stops at 0, so a step larger than the count just
        // empties it.
        if (!buy_or_sell) {
            c = std::max(sat_sub(c, n), 0);
            changed = true;
        } else if (Data_Script && Data_Script->Money_Method(sat_mul(n, kPrice[3]))) {
            c = sat_add(c, n);
            changed = true;
        }
        if (changed) AR_Soldat_TMP_Update();
    } else if (type == 1 || type == 2) {
        // A reference into the shared state, so the assignments below change the army itself and
        // the update at the end stores it.
        int& c = type == 1 ? s_.amount_peasant : s_.amount_regular;
        const int L = type == 1 ? s_.limit_peasant : s_.limit_regular;
        const int p = kPrice[type];
        bool changed = false;
        // The sum is made in 64 bits so that a large count plus a step cannot overflow before the
        // comparison. With 270 peasants, a limit of 300 and a step of 50, 30 are bought for 300
        // and the count becomes 300.
        if (buy_or_sell && static_cast<long long>(c) + n > L) {
            // Only the soldiers that fit are paid for; a count above its limit is credited.
            if (Data_Script && Data_Script->Money_Method(sat_mul(sat_sub(L, c), p))) {
                c = L;
                changed = true;
            }
        } else if (!buy_or_sell) {
            c = std::max(sat_sub(c, n), 0);
            changed = true;
        } else if (Data_Script && Data_Script->Money_Method(sat_mul(n, p))) {
            c = sat_add(c, n);
            changed = true;
        }
        if (changed) type == 1 ? AR_Peasent_TMP_Update() : AR_Regular_TMP_Update();
    }
    Army_Statistic();
}

// The count goes first because it may cut the number that the totals then add up. The other two
// kinds follow the same order.
void Power_Panel::AR_Peasent_TMP_Update() {
    AR_Peasent_Count();
    AR_Suma_TMP_Update();
}

void Power_Panel::AR_Regular_TMP_Update() {
    AR_Regular_Count();
    AR_Suma_TMP_Update();
}

void Power_Panel::AR_Soldat_TMP_Update() {
    AR_Soldat_Count();
    AR_Suma_TMP_Update();
}

// Each selo holds 100 peasants. If the domains shrink from 3 to 2, a count of 250 is cut to 200,
// and because the cut count is stored, the surplus does not return with a regained selo.
void Power_Panel::AR_Peasent_Count() {
    s_.limit_peasant = sat_mul(100, process_.state<YDomaine_Panel::Shared>().amount_selo);
    s_.amount_peasant = std::min(s_.amount_peasant, s_.limit_peasant);
    shown_.peasant.Set(AR_Peasant_number_text_TMP, s_.amount_peasant, s_.limit_peasant, {}, [&] {
        return std::to_string(s_.amount_peasant) + "/" + std::to_string(s_.limit_peasant);
    });
    store(process_, "amount_peasant", s_.amount_peasant);
}

// A town holds 100 regulars and a castle 500, so 2 towns and 1 castle allow 700. The count is cut
// and stored as for peasants.
void Power_Panel::AR_Regular_Count() {
    const YDomaine_Panel::Shared& d = process_.state<YDomaine_Panel::Shared>();
    s_.limit_regular = sat_add(sat_mul(100, d.amount_town), sat_mul(500, d.amount_castle));
    s_.amount_regular = std::min(s_.amount_regular, s_.limit_regular);
    shown_.regular.Set(AR_Regular_number_text_TMP, s_.amount_regular, s_.limit_regular, {}, [&] {
        return std::to_string(s_.amount_regular) + "/" + std::to_string(s_.limit_regular);
    });
    store(process_, "amount_regular", s_.amount_regular);
}

// Professionals have no limit, so money alone holds their number down.
void Power_Panel::AR_Soldat_Count() {
    shown_.soldat.Set(AR_Soldat_number_text_TMP, s_.amount_soldat,
                      [&] { return std::to_string(s_.amount_soldat); });
    store(process_, "amount_soldat", s_.amount_soldat);
}

// Works from the counts as they stand, so callers refresh those first.
void Power_Panel::AR_Suma_TMP_Update() {
    const int people = sat_sum({s_.amount_peasant, s_.amount_regular, s_.amount_soldat});
    shown_.people.Set(AR_Suma_people_text_TMP, people,
                      [&] { return FormatNumberWithSpaces(people); });
    const int strength = Streng_Army();
    shown_.strength.Set(AR_Suma_streng_text_TMP, strength,
                        [&] { return FormatNumberWithSpaces(strength); });
    const int cost = Army_Cost();
    shown_.cost.Set(AR_Suma_cost_text_TMP, cost,
                    [&] { return "- " + FormatNumberWithSpaces(cost); });
    if (Data_Script) Data_Script->Minus_Money_Recalculation();
    Streng_Whole_TMP();
}

void Power_Panel::Streng_Whole_TMP() {
    // Without the money panel the soldiers' own strength stands in for the whole.
    const int s = Data_Script ? Data_Script->Streng_ALL() : Streng_Army();
    // Both labels show the same number: formatted once when either needs it.
    std::string text;
    // Returns a reference to the local `text`, which is valid only until this method ends.
    const auto format = [&]() -> const std::string& {
        if (text.empty()) text = FormatNumberWithSpaces(s);
        return text;
    };
    shown_.battle_strength.Set(Battle_P_whole_streng_TMP, s, format);
    shown_.power_strength.Set(PowArm_All_TMP, s, format);
}

// Draws the three strengths from the shared state without computing them, so they must be up to
// date before the call.
void Power_Panel::Army_Statistic() {
    const int all = sat_sum({s_.your_army, s_.friend_army, s_.vassal_army});
    shown_.your.Set(Str_Your_TMP, s_.your_army,
                    [&] { return FormatNumberWithSpaces(s_.your_army); });
    shown_.friends.Set(Str_Friend_TMP, s_.friend_army,
                       [&] { return FormatNumberWithSpaces(s_.friend_army); });
    shown_.vassal.Set(Str_Vassal_TMP, s_.vassal_army,
                      [&] { return FormatNumberWithSpaces(s_.vassal_army); });
    shown_.all.Set(Str_ALL_TMP, all, [all] { return FormatNumberWithSpaces(all); });
}

void Power_Panel::Army_More_Buttons(int titul) {
    struct Steps {
        int first, second, third;
    };
    const Steps steps = titul == 7   ? Steps{10, 50, 400}
                        : titul == 8 ? Steps{50, 100, 1000}
                        : titul == 9 ? Steps{100, 500, 2000}
                                     : Steps{0, 0, 0};
    // A first step of 0 marks a title without its own steps; the buttons then keep the amounts
    // they already have.
    if (steps.first > 0) {
        for (std::size_t i = 0; i < First_Button.size(); ++i) {
            First_Button[i]->amount = steps.first;
            // The loop runs over the first row, so the other two rows may be shorter.
            if (i < Second_Button.size()) Second_Button[i]->amount = steps.second;
            if (i < Three_Button.size()) Three_Button[i]->amount = steps.third;
        }
    }
    // Runs for every title, so that buttons with unchanged amounts get their text too.
    for (const auto* row : {&First_Button, &Second_Button, &Three_Button}) {
        for (Power_Buy_Army_Button* b : *row) b->TMP_Update();
    }
    if (titul >= 7) {
        for (ui::Node* n : Old_Battle) ui::show(n, false);
    }
}

// -- The days ---------------------------------------------------------------------------------

void Power_Panel::Army_Produce() {
    // Growth of 8 peasants per selo and 10 regulars per castle is added without a check, and the
    // count methods below cut it to the limit. With 2 selo, 195 peasants grow to 211 and are cut
    // to 200. Professionals do not grow.
    const YDomaine_Panel::Shared& d = process_.state<YDomaine_Panel::Shared>();
    s_.amount_peasant = sat_add(s_.amount_peasant, sat_mul(8, d.amount_selo));
    s_.amount_regular = sat_add(s_.amount_regular, sat_mul(10, d.amount_castle));
    // Both counts first, then the totals once.
    AR_Peasent_Count();
    AR_Regular_Count();
    AR_Suma_TMP_Update();
}

void Power_Panel::Power_EveryDay() {
    // The money result is taken before the vassals, people and domains have their day. Rebel_Open
    // comes last so that it draws any change those steps make to the rebel force.
    Finance_Result(process_);
    if (YVassals_Sript) YVassals_Sript->Vassal_Panel_EveryDay();
    if (YPeople_Sript) YPeople_Sript->People_EveryDay();
    YDomaine_Panel::DOM_Calculate(process_);
    Rebel_Open();
}

// -- Rebels -----------------------------------------------------------------------------------

void Power_Panel::Rebel_Change(Process& process, int army_plus, int type_rebels) {
    // A type outside 1 to 7 still adds to the force but marks no slot.
    Shared& s = process.state<Power_Panel::Shared>();
    s.rebel_force = sat_add(s.rebel_force, army_plus);
    process.prefs().SetInt("rebel_force", s.rebel_force);
    if (type_rebels >= 1 && type_rebels <= 7) s.rebel_is[type_rebels - 1] = true;
}

// The two buttons exclude each other: one shows at a force of 0 or below, the other above it.
void Power_Panel::Rebel_Open() {
    shown_.rebels.Set(Rebels_Army_TMP, s_.rebel_force,
                      [this] { return FormatNumberWithSpaces(s_.rebel_force); });
    ui::show(Rebel_Vi_Button, s_.rebel_force <= 0);
    ui::show(Rebel_Atak_Button, s_.rebel_force > 0);
}

void Power_Panel::Rebel_Attack() {
    const int strength = Data_Script ? Data_Script->Streng_ALL() : Streng_Army();
    // Without strength there is no fight, which also keeps the division below from dividing by
    // zero.
    if (strength > 0) {
        const float a = static_cast<float>(s_.rebel_force) / static_cast<float>(strength);
        // Stronger rebels win but are worn down by the full strength, measured before the losses:
        // 1500 against 1000 leaves 500. At equal strength the ratio is 1 and the realm wins.
        if (a > 1.0f) {
            s_.rebel_force = sat_sub(s_.rebel_force, strength);
            store(process_, "rebel_force", s_.rebel_force);
            Army_Lose(0, a);
        } else if (a > 0.0f) {
            // The closer the fight, the heavier the losses: a ratio of 0.9 gives result 3, 0.6
            // gives 2, and 0.5 or less gives 1.
            Army_Lose(a > 0.8f ? 3 : a > 0.5f ? 2 : 1, a);
            Rebel_Exterminate();
        }
    }
    Rebel_Open();
}

// Clears memory and store together; a flag left in the store would bring the rebellion back at the
// next Awake.
void Power_Panel::Rebel_Exterminate() {
    for (int n = 1; n <= 7; ++n) {
        s_.rebel_is[n - 1] = false;
        // The temporary string lives until the end of the whole statement, so the pointer stays
        // valid during the call.
        store(process_, ("rebel_is_" + std::to_string(n)).c_str(), 0);
    }
    s_.rebel_force = 0;
    store(process_, "rebel_force", 0);
}

// -- The screens ------------------------------------------------------------------------------

void Power_Panel::Open_Update() {
    Streng_Whole_TMP();
    const bool empire = Amount_Domains(process_) > 0;
    ui::show(Need_Imperia, !empire);
    for (ui::Node* n : Imperia_Lines) ui::show(n, empire);
    if (empire && YDomaine_Sript) YDomaine_Sript->People_PowPanel_TMP();
    // False as well when no vassal panel is linked, which is what allows the unchecked call on the
    // next line.
    const bool vassals = YVassals_Sript && YVassals_Sript->Vassal_Is();
    if (vassals) YVassals_Sript->Vassal_PowPanel_TMP();
    ui::show(Need_Vassal, !vassals);
    for (ui::Node* n : Vassal_Lines) ui::show(n, vassals);
    Rebel_Open();
    ui::show(Rebel_Button, s_.rebel_force > 0);
    if (YPeople_Sript) YPeople_Sript->Open_YPeople();
}

// The counts come before the totals, so that limits changed by new or lost domains are applied
// before anything is summed.
void Power_Panel::Open_Army_Panel() {
    const YDomaine_Panel::Shared& d = process_.state<YDomaine_Panel::Shared>();
    if (d.amount_selo > 0) ui::show(P_need_selo, false);
    if (d.amount_castle > 0) ui::show(P_need_castle, false);
    Army_Statistic();
    AR_Peasent_Count();
    AR_Regular_Count();
    AR_Soldat_Count();
    AR_Suma_TMP_Update();
}

void Power_Panel::Open_YDomaine_Panel() {
    if (YDomaine_Sript) YDomaine_Sript->Open_Domaine_Panel();
}

void Power_Panel::Open_YPeople_Panel() {
    if (YPeople_Sript) YPeople_Sript->Open_YPeople();
}
void Power_Panel::Open_YVasal_Panel() {
    if (YVassals_Sript) YVassals_Sript->Vassal_Panel_Open();
}

// The change is signed: the TT_Minus methods pass -1 through here, and the TT_Plus ones the amount
// they are given.
void Power_Panel::DOM_Selo_TMP_Update(int number_change) {
    if (YDomaine_Sript) YDomaine_Sript->Selo_Change(number_change);
}
void Power_Panel::DOM_Town_TMP_Update(int number_change) {
    if (YDomaine_Sript) YDomaine_Sript->Town_Change(number_change);
}
void Power_Panel::DOM_Castle_TMP_Update(int number_change) {
    if (YDomaine_Sript) YDomaine_Sript->Castle_Change(number_change);
}
void Power_Panel::VAS_Amount_TMP_Update(int type, int number_change) {
    if (YVassals_Sript) YVassals_Sript->Change_Vassal_Fields(type, number_change);
}
void Power_Panel::TT_Plus_Selo(int pluus) {
    DOM_Selo_TMP_Update(pluus);
}
void Power_Panel::TT_Plus_Town(int pluus) {
    DOM_Town_TMP_Update(pluus);
}
void Power_Panel::TT_Plus_Castle(int pluus) {
    DOM_Castle_TMP_Update(pluus);
}
void Power_Panel::TT_Minus_Selo() {
    DOM_Selo_TMP_Update(-1);
}
void Power_Panel::TT_Minus_Town() {
    DOM_Town_TMP_Update(-1);
}
void Power_Panel::TT_Minus_Castle() {
    DOM_Castle_TMP_Update(-1);
}

}  // namespace crown
