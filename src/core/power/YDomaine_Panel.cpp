/*
 * Keeps the counts of villages, towns, castles and officials, and turns them into room for people,
 * fields to administer, lost glory and daily money costs. The counts are loaded from the store,
 * and the derived figures are recalculated in state held by Process, so static calculations and
 * the panel's own methods work on the same numbers. Changing a count saves it, updates the
 * finances and notifies the money display if there is one. Cost calculations depend on order:
 * taxes come before corruption, and the field totals before the glory or corruption that reads
 * them.
 */
#include "power/YDomaine_Panel.h"

#include <algorithm>
#include <string>

#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "power/B_Tech_Panel.h"
#include "power/Power_Panel.h"
#include "power/YPeople_Panel.h"
#include "stats/Data_Money.h"
#include "trade/Business_Panel.h"
#include "ui/Node.h"

namespace crown {

YDomaine_Panel::YDomaine_Panel(Process& process)
    : process_(process), s_(process.state<YDomaine_Panel::Shared>()) {}

// Loads only the five counts. Limits, fields and costs are not stored, so they stay at their
// previous values until Start works them out.
void YDomaine_Panel::Awake() {
    PrefStore& prefs = process_.prefs();
    s_.amount_selo = prefs.GetInt("amount_selo");
    s_.amount_town = prefs.GetInt("amount_town");
    s_.amount_castle = prefs.GetInt("amount_castle");
    s_.amount_mer = prefs.GetInt("amount_mer");
    s_.amount_guber = prefs.GetInt("amount_guber");
}

// The learning calls go first because DOM_Calculate reads limit_tech_worker and the corruption
// inside All_Loses_Money reads limit_mer and limit_guber, none of which this class sets. The cost
// total comes last, since it draws on all of them.
void YDomaine_Panel::Start() {
    B_Tech_Panel::Amount_Funcioner(process_);
    B_Tech_Panel::Limit_People(process_);
    DOM_Calculate(process_);
    Functioner_Fields(process_);
    process_.state<Power_Panel::Shared>().stat_loses = All_Loses_Money(process_);
}

// Counts only ruled domains; the business villages and towns in Business_Panel add people and
// fields but are not domains.
int YDomaine_Panel::Amount_Domains(const Process& process) {
    const Shared& s = process.state<YDomaine_Panel::Shared>();
    return sat_sum({s.amount_selo, s.amount_town, s.amount_castle});
}

// -- What the realm holds and costs -----------------------------------------------------------

void YDomaine_Panel::DOM_Calculate(Process& process) {
    Shared& s = process.state<YDomaine_Panel::Shared>();
    const Business_Panel::Shared& b = process.state<Business_Panel::Shared>();
    // With 3 villages, 1 town, 1 castle and 10 business villages the room is 1000 * 4 + 500 + 5 *
    // 10 = 4550 peasants.
    s.limit_p_peasant = sat_sum({sat_mul(1000, sat_add(s.amount_selo, s.amount_town)),
                                 sat_mul(500, s.amount_castle), sat_mul(5, b.selo_number)});
    // Castles give workers no room. At 1600 per town, 2 towns and 10 business towns hold 1600 * 2
    // + 4 * 10 = 3240.
    s.limit_p_worker =
        sat_add(sat_mul(s.limit_tech_worker, s.amount_town), sat_mul(4, b.town_number));
}

void YDomaine_Panel::Functioner_Fields(Process& process) {
    Shared& s = process.state<YDomaine_Panel::Shared>();
    const Business_Panel::Shared& b = process.state<Business_Panel::Shared>();
    // For example, 2 villages, 1 town and 1 castle cover 40 + 50 + 40 = 130 fields.
    s.field_suma =
        sat_sum({sat_mul(SELO_COST, s.amount_selo), sat_mul(TOWN_COST, s.amount_town),
                 sat_mul(CASTLE_COST, s.amount_castle), sat_mul(POLE_COST, b.selo_number),
                 sat_mul(WORSHOP_COST, b.town_number)});
    // The constant 10 lets a realm without officials hold a few fields, and keeps the limit above
    // zero for any count of mayors from 0 up.
    s.field_limit = sat_add(sat_mul(MER_FIELD, s.amount_mer), 10);
    if (s.amount_guber >= 1) {
        // Whole mayors per governor, ten at most. With 7 mayors and 2 governors k is 3, so the
        // limit is 710 + 100 * 3 * 2 = 1310; the seventh mayor adds nothing through the governors.
        const int k = std::min(safe_div(s.amount_mer, s.amount_guber), 10);
        s.field_limit = sat_add(s.field_limit, sat_mul(sat_mul(GUBER_FIELD, k), s.amount_guber));
    }
}

void YDomaine_Panel::Functioner_Glory(Process& process) {
    Functioner_Fields(process);
    Shared& s = process.state<YDomaine_Panel::Shared>();
    // Spare capacity earns no glory: a limit above the field total gives 0, not a negative loss.
    s.functioner_all_glory = std::max(0, sat_sub(s.field_suma, s.field_limit));
}

int YDomaine_Panel::Glory_Lose(Process& process) {
    Functioner_Glory(process);
    return process.state<YDomaine_Panel::Shared>().functioner_all_glory;
}

// Three mayors and one governor cost 300 + 1000 = 1300. The total is kept in the shared state,
// where Functioner_TMP picks it up without recalculating it.
void YDomaine_Panel::Functioner_Salary(Process& process) {
    Shared& s = process.state<YDomaine_Panel::Shared>();
    s.salary_mer = sat_mul(BASIC_SALARY_MER, s.amount_mer);
    s.salary_guber = sat_mul(BASIC_SALARY_GUBER, s.amount_guber);
    s.functioner_salary_cost = sat_add(s.salary_mer, s.salary_guber);
}

void YDomaine_Panel::Lost_All_Money(Process& process) {
    Shared& s = process.state<YDomaine_Panel::Shared>();
    // Must come first: once taxes are open, this call refreshes tax_1 to tax_3, which the high-tax
    // corruption below reads. Its sum is also the base for the administrative loss.
    const int taxes = YPeople_Panel::Tax_All_Income(process);
    s.coruption_high_tax = Coruption_High_Tax(process);
    s.coruption_low_admin = Coruption_LowAdmin(process, taxes);
    Functioner_Salary(process);
}

int YDomaine_Panel::All_Loses_Money(Process& process) {
    Lost_All_Money(process);
    const Shared& s = process.state<YDomaine_Panel::Shared>();
    return sat_sum({s.functioner_salary_cost, s.coruption_high_tax, s.coruption_low_admin});
}

// Uses the group taxes as last calculated and does not refresh them, so a caller wanting current
// figures calculates the taxes beforehand.
int YDomaine_Panel::Coruption_High_Tax(Process& process) {
    return YPeople_Panel::Corruotion_Lost(process);
}

// Fields beyond what the officials hold lose up to 30% of the taxes; officials beyond what the
// learning allows lose 2% each, ten at most.
int YDomaine_Panel::Coruption_LowAdmin(Process& process, int current_taxes) {
    Functioner_Fields(process);
    const Shared& s = process.state<YDomaine_Panel::Shared>();
    const int S = s.field_suma, L = s.field_limit, T = current_taxes;
    int loss = 0;
    // A limit below 1 skips this loss altogether, which also keeps the divisions below away from
    // zero.
    if (L < S && L >= 1) {
        const int d = S - L;
        // Above 1000 both sides are first cut to whole thousands, so the share moves in steps. A
        // limit of 2510 with 3710 fields gives 1200 / 1000 = 1 over 2, or 0.5; an excess under
        // 1000 gives 0 and costs nothing.
        const float r = L <= 1000 ? static_cast<float>(d) / static_cast<float>(L)
                                  : static_cast<float>(d / 1000) / static_cast<float>(L / 1000);
        if (r > 0.0f) {
            // The share is capped at 1. With taxes of 1000, a limit of 110 and 165 fields, r is 55
            // / 110 = 0.5 and the loss is 150; from twice the limit on it stays at 300.
            loss = r > 1.0f ? checked_trunc(static_cast<double>(T) * 0.3)
                            : checked_trunc(static_cast<double>(T) * 0.3 * static_cast<double>(r));
        }
    }
    // Each kind is floored at 0 on its own, so a free governor's post does not offset a surplus
    // mayor. Holding 7 mayors of 5 and 1 governor of 2 counts as 2, which at taxes of 1000 costs
    // 2000 * 0.02 = 40.
    const int surplus = sat_add(std::max(sat_sub(s.amount_mer, s.limit_mer), 0),
                                std::max(sat_sub(s.amount_guber, s.limit_guber), 0));
    const int counted = sat_mul(std::min(surplus, 10), T);
    return sat_add(loss, checked_trunc(static_cast<double>(counted) * 0.02));
}

// -- Domains won and lost ---------------------------------------------------------------------

void YDomaine_Panel::after_change(const char* key, int value) {
    process_.prefs().SetInt(key, value);
    Power_Panel::Finance_Result(process_);
    if (Data_Script) {
        Data_Script->Plus_Money_Recalculation();
        Data_Script->Minus_Glory_Recalculation();
    }
}

// Going from 3 villages to 5 sets the power screen's limit_peasant to 500 and passes 2000 peasants
// to People_Change, which applies its own bounds. A negative change takes people away at the same
// rate. A result of exactly 0 still takes this full path; only a negative one is replaced by 0.
void YDomaine_Panel::Selo_Change(int number_change) {
    const int a = sat_add(s_.amount_selo, number_change);
    if (a < 0) {
        s_.amount_selo = 0;
    } else {
        s_.amount_selo = a;
        process_.state<Power_Panel::Shared>().limit_peasant = sat_mul(100, a);
        ui::set_text(Domaine_Amount_TMP[0], std::to_string(a));
        YPeople_Panel::People_Change(process_, 1, sat_mul(1000, number_change));
    }
    after_change("amount_selo", s_.amount_selo);
}

void YDomaine_Panel::Town_Change(int number_change) {
    const int a = sat_add(s_.amount_town, number_change);
    if (a < 0) {
        s_.amount_town = 0;
    } else {
        s_.amount_town = a;
        // Regular troops depend on towns and castles together, so the other count has to be
        // included: 2 towns and 1 castle give 200 + 500 = 700. Castle_Change writes the same field
        // with the same formula, and the two must stay in step.
        process_.state<Power_Panel::Shared>().limit_regular =
            sat_add(sat_mul(100, a), sat_mul(500, s_.amount_castle));
        ui::set_text(Domaine_Amount_TMP[1], std::to_string(a));
        YPeople_Panel::People_Change(process_, 1, sat_mul(1000, number_change));
        YPeople_Panel::People_Change(process_, 2, sat_mul(1600, number_change));
    }
    after_change("amount_town", s_.amount_town);
}

void YDomaine_Panel::Castle_Change(int number_change) {
    const int a = sat_add(s_.amount_castle, number_change);
    if (a < 0) {
        s_.amount_castle = 0;
    } else {
        s_.amount_castle = a;
        process_.state<Power_Panel::Shared>().limit_regular =
            sat_add(sat_mul(500, a), sat_mul(100, s_.amount_town));
        ui::set_text(Domaine_Amount_TMP[2], std::to_string(a));
        // Matches the 500 peasants of room per castle in DOM_Calculate; workers are untouched
        // because castles give them none.
        YPeople_Panel::People_Change(process_, 1, sat_mul(500, number_change));
    }
    after_change("amount_castle", s_.amount_castle);
}

// -- Officials --------------------------------------------------------------------------------

void YDomaine_Panel::Functioner_BuySell(int type) {
    PrefStore& prefs = process_.prefs();
    if (type == 1) {
        s_.amount_mer = sat_add(s_.amount_mer, 1);
        prefs.SetInt("amount_mer", s_.amount_mer);
    } else if (type == 2 && s_.amount_mer > 0) {
        // The decrement comes before the value is passed, so the store receives the new count.
        prefs.SetInt("amount_mer", --s_.amount_mer);
    } else if (type == 3) {
        s_.amount_guber = sat_add(s_.amount_guber, 1);
        prefs.SetInt("amount_guber", s_.amount_guber);
    } else if (type == 4 && s_.amount_guber > 0) {
        prefs.SetInt("amount_guber", --s_.amount_guber);
    }
    // Incomes_TMP_Update only displays Power_Panel's figures and calculates nothing, so the
    // finances are settled before the labels are written.
    Power_Panel::Finance_Result(process_);
    Functioner_TMP();
    Incomes_TMP_Update();
    if (Data_Script) {
        Data_Script->Plus_Money_Recalculation();
        Data_Script->Minus_Glory_Recalculation();
        Data_Script->Minus_Money_Recalculation();
    }
}

// -- The screen -------------------------------------------------------------------------------

void YDomaine_Panel::Open_Domaine_Panel() {
    DOM_TMP_Update();
    NeedTech();
    Functioner_TMP();
    Incomes_TMP_Update();
}

void YDomaine_Panel::DOM_TMP_Update() {
    const Business_Panel::Shared& b = process_.state<Business_Panel::Shared>();
    // The order must match the labels in Domaine_Amount_TMP; the first three slots are also
    // written by Selo_Change, Town_Change and Castle_Change.
    const int counts[5] = {s_.amount_selo, s_.amount_town, s_.amount_castle, b.selo_number,
                           b.town_number};
    for (int i = 0; i < 5; ++i) {
        const int n = counts[i];
        shown_.counts[i].Set(Domaine_Amount_TMP[i], n, [n] { return FormatNumberWithSpaces(n); });
    }
    // The limits are derived from counts that may have changed since the last calculation, so they
    // are refreshed before the two labels read them.
    DOM_Calculate(process_);
    shown_.peasant_limit.Set(Peasant_Lim_TMP, s_.limit_p_peasant,
                             [this] { return FormatNumberWithSpaces(s_.limit_p_peasant); });
    shown_.worker_limit.Set(Worker_Lim_TMP, s_.limit_p_worker,
                            [this] { return FormatNumberWithSpaces(s_.limit_p_worker); });
}

// The covers keep the player from hiring those officials: their buttons stop with them, so the
// rule holds wherever the screen is played from.
void YDomaine_Panel::NeedTech() {
    // Learning 2 opens mayors and learning 3 governors. A cover is visible exactly when its
    // buttons are disabled.
    const bool mayors = B_Tech_Panel::TrueYes(process_, 2);
    const bool governors = B_Tech_Panel::TrueYes(process_, 3);
    ui::show(Functioner_Close_1, !mayors);
    ui::show(Functioner_Close_2, !governors);
    for (ui::Button* b : Mer_Buttons) b->SetInteractable(mayors);
    for (ui::Button* b : Guber_Buttons) b->SetInteractable(governors);
}

void YDomaine_Panel::Functioner_TMP() {
    // Refreshes the field total, the field limit and the lost glory in one call. The salary cost
    // shown further down is not part of it and comes from the last Functioner_Salary.
    Functioner_Glory(process_);
    shown_.mayors.Set(Functioner_Amount[0], s_.amount_mer, s_.limit_mer, {}, [this] {
        return std::to_string(s_.amount_mer) + " / " + std::to_string(s_.limit_mer);
    });
    shown_.governors.Set(Functioner_Amount[1], s_.amount_guber, s_.limit_guber, {}, [this] {
        return std::to_string(s_.amount_guber) + " / " + std::to_string(s_.limit_guber);
    });
    shown_.fields.Set(Fields_TMP, s_.field_suma, s_.field_limit, {}, [this] {
        return FormatNumberWithSpaces(s_.field_suma) + " / " +
               FormatNumberWithSpaces(s_.field_limit);
    });
    // Losses are shown as negative numbers, so 40 lost glory reads as -40. Functioner_Glory keeps
    // its result at 0 or more, so negating it cannot overflow.
    const int glory = -s_.functioner_all_glory, salary = -s_.functioner_salary_cost;
    shown_.glory_lose.Set(Glory_Lose_TMP, glory, [glory] { return FormatNumberWithSpaces(glory); });
    shown_.money_lose.Set(Money_Lose_TMP, salary,
                          [salary] { return FormatNumberWithSpaces(salary); });
}

void YDomaine_Panel::Incomes_TMP_Update() {
    const Power_Panel::Shared& p = process_.state<Power_Panel::Shared>();
    shown_.income.Set(Income_TMP, p.stat_income,
                      [&] { return FormatNumberWithSpaces(p.stat_income); });
    shown_.loses.Set(Loses_TMP, p.stat_loses, [&] { return FormatNumberWithSpaces(p.stat_loses); });
    shown_.result.Set(FinResult_TMP, p.stat_netprofit,
                      [&] { return FormatNumberWithSpaces(p.stat_netprofit); });
}

// Shows the fields, people and net profit as last calculated and refreshes none of them. These
// labels belong to another screen, so their last written values are kept apart from shown_.
void YDomaine_Panel::People_PowPanel_TMP() {
    const int people = process_.state<YPeople_Panel::Shared>().sum_people;
    const int net = process_.state<Power_Panel::Shared>().stat_netprofit;
    pow_fields_.Set(PowPanel_Fields_TMP, s_.field_suma,
                    [this] { return FormatNumberWithSpaces(s_.field_suma); });
    pow_people_.Set(PowPanel_People_TMP, people,
                    [people] { return FormatNumberWithSpaces(people); });
    pow_money_.Set(PowPanel_Money_TMP, net, [net] { return FormatNumberWithSpaces(net); });
}

}  // namespace crown
