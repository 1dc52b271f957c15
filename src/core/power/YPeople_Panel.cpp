/*
 * Runs the daily life of three groups of people: their size, their loyalty, the tax they pay and
 * their revolts. Each day a group's size moves by its planned change, new changes are planned,
 * loyalty shifts and may start a rebellion, and then the tax is recalculated and the group saved.
 * Moving a tax slider feeds the same figures: it sets the group's tax and its daily loyalty
 * change, and for the third group its growth too. Room for people comes from the domains' shared
 * state, while rebel flags and finance totals live in Power_Panel's. Methods number the groups 1
 * to 3 but the arrays start at 0, so most of them subtract one.
 */
#include "power/YPeople_Panel.h"

#include <cstring>
#include <string>

#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "power/B_Tech_Panel.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

namespace {

// Joins a prefix and a group number, so "rebel_is_" and 2 give "rebel_is_2".
std::string group_key(const char* prefix, int g) {
    return prefix + std::to_string(g);
}

// The keys of the three groups, spelled once.
const std::array<std::string, 3>& amount_keys() {
    // Built on first use and returned by reference, so the daily save does not assemble these
    // strings again.
    static const std::array<std::string, 3> keys{"p_amount_1", "p_amount_2", "p_amount_3"};
    return keys;
}
const std::array<std::string, 3>& loyalty_keys() {
    // Unlike the amount keys, these have no underscore before the digit. Existing saves are read
    // by these exact names, so the spelling must stay.
    static const std::array<std::string, 3> keys{"p_loyalty1", "p_loyalty2", "p_loyalty3"};
    return keys;
}

}  // namespace

YPeople_Panel::YPeople_Panel(Process& process)
    : process_(process), s_(process.state<YPeople_Panel::Shared>()) {}

void YPeople_Panel::Awake() {
    PrefStore& prefs = process_.prefs();
    s_.tax_level_1 = prefs.GetInt("tax_level_1");
    s_.tax_level_2 = prefs.GetInt("tax_level_2");
    s_.tax_level_3 = prefs.GetInt("tax_level_3");
    for (int i = 0; i < 3; ++i) {
        // The live value and the copy of what the store holds start out equal, so store_group
        // writes nothing until a value really moves.
        s_.stored_amount[i] = s_.p_amount[i] = prefs.GetInt(amount_keys()[i]);
        s_.stored_loyalty[i] = s_.p_loyalty[i] = prefs.GetFloat(loyalty_keys()[i]);
    }
    // Planned changes are not saved. The state belongs to Process and not to this panel, so they
    // are cleared explicitly and stay 0 until growth or a slider sets them.
    s_.p_amount_change = {};
    s_.p_loyalty_change = {};
}

void YPeople_Panel::Start() {
    s_.sum_people = sat_sum({s_.p_amount[0], s_.p_amount[1], s_.p_amount[2]});
    B_Tech_Panel::Corruption(process_);
    s_.p_loyalty[0] = 1.0f;
}

// Returns a reference so that Tax_Slider can assign through it. Any number other than 1 or 2
// selects the third group, so callers check the range first.
int& YPeople_Panel::tax_level(Shared& s, int g) {
    return g == 1 ? s.tax_level_1 : g == 2 ? s.tax_level_2 : s.tax_level_3;
}

// -- Taxes ------------------------------------------------------------------------------------

void YPeople_Panel::OneTax_Calculate(Process& process, int type_people) {
    if (type_people < 1 || type_people > 3) return;
    Shared& s = process.state<YPeople_Panel::Shared>();
    int& tax = type_people == 1 ? s.tax_1 : type_people == 2 ? s.tax_2 : s.tax_3;
    // A group in revolt pays nothing. The tax is set to 0 explicitly, as the sums and the label
    // would otherwise keep the earlier amount.
    if (process.state<Power_Panel::Shared>().rebel_is[type_people - 1]) {
        tax = 0;
        return;
    }
    const float k = type_people == 1 ? TAX_K1 : type_people == 2 ? TAX_K2 : 1.0f;
    // The product is cut to a whole number: 1001 workers at level 3 give 3 * 0.125 * 1001 =
    // 375.375, so 375.
    tax = checked_trunc(static_cast<float>(tax_level(s, type_people)) * k *
                        static_cast<float>(s.p_amount[type_people - 1]));
}

// No income at all before learning 1 is known. Otherwise it refreshes tax_1 to tax_3 as well as
// returning their sum, and Lost_All_Money relies on that before it asks for the corruption.
int YPeople_Panel::Tax_All_Income(Process& process) {
    if (!B_Tech_Panel::TrueYes(process, 1)) return 0;
    for (int g = 1; g <= 3; ++g) OneTax_Calculate(process, g);
    const Shared& s = process.state<YPeople_Panel::Shared>();
    return sat_sum({s.tax_1, s.tax_2, s.tax_3});
}

int YPeople_Panel::Corruotion_Lost(Process& process) {
    const Shared& s = process.state<YPeople_Panel::Shared>();
    // Indexed by tax level, with losses starting at level 5. A tax of 1000 at level 6 with
    // coruption_k at 1 loses 200, and at level 10 it loses 500.
    static constexpr double kShare[11] = {0, 0, 0, 0, 0, 0.1, 0.2, 0.3, 0.4, 0.45, 0.5};
    int loss = 0;
    for (int g = 1; g <= 3; ++g) {
        const int level = g == 1 ? s.tax_level_1 : g == 2 ? s.tax_level_2 : s.tax_level_3;
        // Skips the levels without a loss and also keeps the index inside the table.
        if (level < 5 || level > 10) continue;
        const int tax = g == 1 ? s.tax_1 : g == 2 ? s.tax_2 : s.tax_3;
        const float k = s.coruption_k * static_cast<float>(tax);
        loss = sat_add(loss, checked_trunc(static_cast<double>(k) * kShare[level]));
    }
    return loss;
}

// -- Growth -----------------------------------------------------------------------------------

void YPeople_Panel::People_Growth(Process& process) {
    Shared& s = process.state<YPeople_Panel::Shared>();
    const YDomaine_Panel::Shared& d = process.state<YDomaine_Panel::Shared>();
    const int limits[2] = {d.limit_p_peasant, d.limit_p_worker};
    for (int i = 0; i < 2; ++i) {
        const int a = s.p_amount[i], L = limits[i];
        // A group over its room shrinks by a tenth of its own size, while one below it grows by a
        // tenth of the room. With room for 5000, a group of 6000 plans -600 and one of 4800 plans
        // +500, which People_Change then cuts off at 5000.
        s.p_amount_change[i] = a > L ? -(a / 10) : a == L ? 0 : L / 10;
    }
    const int a = s.p_amount[2], L3 = d.limit_p_worker / 2;
    // Growth here also depends on the tax level. With workers' room of 3200 the base is 40, giving
    // +80 at level 0, nothing at level 5 and -80 at level 10. People_Change sets no upper bound
    // for this group, so an overshoot is worked off by the shrinking branch.
    s.p_amount_change[2] = a > L3 ? -(a / 10)
                           : a == L3
                               ? 0
                               : checked_trunc((2.0f - 0.4f * static_cast<float>(s.tax_level_3)) *
                                               static_cast<float>(d.limit_p_worker / 80));
}

void YPeople_Panel::People_Change(Process& process, int type, int change) {
    if (type < 1 || type > 3) return;
    Shared& s = process.state<YPeople_Panel::Shared>();
    const YDomaine_Panel::Shared& d = process.state<YDomaine_Panel::Shared>();
    const int i = type - 1;
    // Has to be tested before the change is added, while the group still counts as empty.
    if (s.p_amount[i] == 0) s.p_loyalty[i] = 100.0f;  // newcomers arrive loyal
    s.p_amount[i] = sat_add(s.p_amount[i], change);
    // An emptied group also drops its planned change, so a leftover decline is not carried on; the
    // next People_Growth plans afresh.
    if (s.p_amount[i] <= 0) {
        s.p_amount[i] = 0;
        s.p_amount_change[i] = 0;
    } else if (type == 1 && s.p_amount[i] > d.limit_p_peasant) {
        s.p_amount[i] = d.limit_p_peasant;
        s.p_amount_change[i] = 0;
    } else if (type == 2 && s.p_amount[i] > d.limit_p_worker) {
        s.p_amount[i] = d.limit_p_worker;
        s.p_amount_change[i] = 0;
    }
}

// -- Loyalty and rebellion --------------------------------------------------------------------

void YPeople_Panel::PeopleOne_TaxLoyalty(int type_people) {
    if (type_people < 1 || type_people > 3) return;
    // Level 4 is the balance point: level 2 gives +1 a day, level 4 gives 0 and level 10 gives -3.
    s_.p_loyalty_change[type_people - 1] =
        2.0f - 0.5f * static_cast<float>(tax_level(s_, type_people));
}

// Takes an index from 0 to 2, unlike its neighbours, which take 1 to 3; hence the added one when
// it calls the rebellion.
void YPeople_Panel::PeopleOne_LoyalEveryDay(int type_people) {
    float& loyalty = s_.p_loyalty[type_people];
    loyalty += s_.p_loyalty_change[type_people];
    if (loyalty > 100.0f) loyalty = 100.0f;
    // Exactly 0 does not yet cause a revolt. Loyalty restarts at 20 so that the group does not
    // rise again the very next day; at -3 a day it drops below 0 on the seventh.
    if (loyalty < 0.0f) {
        PeopleOne_Rebelion(type_people + 1);
        loyalty = 20.0f;
    }
}

void YPeople_Panel::PeopleOne_Rebelion(int type_people) {
    const int i = type_people - 1;
    ui::show(Rebels_Close[i], true);
    // The flag must be set before OneTax_Calculate, which reads it to bring the tax to 0. The
    // finances follow after that, so they work with the lost tax.
    process_.state<Power_Panel::Shared>().rebel_is[i] = true;
    process_.prefs().SetInt(group_key("rebel_is_", type_people), 1);
    OneTax_Calculate(process_, type_people);
    OneTax_TMP_Update(type_people);
    Power_Panel::Finance_Result(process_);
    Incomes_TMP_Update();
    if (Data_Script) Data_Script->Plus_Money_Recalculation();
    // Rebels per member of each group: 300 people of the third group send 1500. The group's own
    // size is not reduced here.
    static constexpr int kJoin[3] = {1, 2, 5};
    Power_Panel::Rebel_Change(process_, sat_mul(s_.p_amount[i], kJoin[i]), type_people);
}

// Sets each cover from its flag, both to show and to hide, so a flag cleared elsewhere removes the
// cover at the next day or opening.
void YPeople_Panel::Rebelion_Every() {
    const auto& rebels = process_.state<Power_Panel::Shared>().rebel_is;
    for (int i = 0; i < 3; ++i) ui::show(Rebels_Close[i], rebels[i]);
}

// -- The day ----------------------------------------------------------------------------------

void YPeople_Panel::store_group(int g) {
    const int i = g - 1;
    // The copy must follow each write. If it stayed at 100 after 120 was saved, a later return to
    // 100 would look unchanged and never reach the store.
    if (s_.p_amount[i] != s_.stored_amount[i]) {
        process_.prefs().SetInt(amount_keys()[i], s_.p_amount[i]);
        s_.stored_amount[i] = s_.p_amount[i];
    }
    // Loyalties compare by their bits, as the store does: a NaN is written once, not daily.
    if (std::memcmp(&s_.p_loyalty[i], &s_.stored_loyalty[i], sizeof(float)) != 0) {
        process_.prefs().SetFloat(loyalty_keys()[i], s_.p_loyalty[i]);
        s_.stored_loyalty[i] = s_.p_loyalty[i];
    }
}

void YPeople_Panel::People_EveryDay() {
    for (int g = 1; g <= 3; ++g) {
        // The change planned earlier is applied before new ones are made. People_Growth plans for
        // all three groups on each pass, so groups 2 and 3 use a plan made within this call, while
        // group 1 uses the one left from before.
        People_Change(process_, g, s_.p_amount_change[g - 1]);
        People_Growth(process_);
        PeopleOne_LoyalEveryDay(g - 1);
        // Follows the size change and a possible revolt, so the tax reflects both. Saving comes
        // last in the pass to catch the final size and loyalty.
        OneTax_Calculate(process_, g);
        OneTax_TMP_Update(g);
        store_group(g);
    }
    Rebelion_Every();
}

// -- The screen -------------------------------------------------------------------------------

void YPeople_Panel::Tax_Slider(int tax_type) {
    if (tax_type < 1 || tax_type > 3 || !Tax_Slider_[tax_type - 1]) return;
    // The slider's position is cut to a whole level, so 4.9 counts as 4.
    tax_level(s_, tax_type) = checked_trunc(Tax_Slider_[tax_type - 1]->value());
    process_.prefs().SetInt(group_key("tax_level_", tax_type), tax_level(s_, tax_type));
    // Only the third group's growth depends on its tax level, so only its slider needs a new plan.
    // The 2 passed below is that group's array index.
    if (tax_type == 3) {
        People_Growth(process_);
        Amount_Change_Plain(2);
    }
    OneTax_Calculate(process_, tax_type);
    OneTax_TMP_Update(tax_type);
    // Sets the loyalty change that People_Changes_TMP displays next, so the two calls must keep
    // this order.
    PeopleOne_TaxLoyalty(tax_type);
    People_Changes_TMP(tax_type);
    Power_Panel::Finance_Result(process_);
    Incomes_TMP_Update();
    if (Data_Script) Data_Script->Plus_Money_Recalculation();
}

void YPeople_Panel::Incomes_TMP_Update() {
    const Power_Panel::Shared& p = process_.state<Power_Panel::Shared>();
    shown_.income.Set(Income_TMP, p.stat_income,
                      [&] { return FormatNumberWithSpaces(p.stat_income); });
    shown_.loses.Set(Loses_TMP, p.stat_loses, [&] { return FormatNumberWithSpaces(p.stat_loses); });
    shown_.result.Set(FinResult_TMP, p.stat_netprofit,
                      [&] { return FormatNumberWithSpaces(p.stat_netprofit); });
}

void YPeople_Panel::OneTax_TMP_Update(int type_people) {
    if (type_people < 1 || type_people > 3) return;
    const int tax = type_people == 1 ? s_.tax_1 : type_people == 2 ? s_.tax_2 : s_.tax_3;
    shown_.tax[type_people - 1].Set(Tax_TMP[type_people - 1], tax,
                                    [tax] { return FormatNumberWithSpaces(tax); });
}

void YPeople_Panel::People_Changes_TMP(int type_people) {
    const int i = type_people - 1;
    // The separator is part of the displayed text, so it is handed over together with the value.
    const std::string sep = process_.decimal_separator();
    shown_.loyalty_change[i].Set(P_Loyalty_Change_TMP[i], s_.p_loyalty_change[i], 0.0, sep,
                                 [&] { return format_shortest(s_.p_loyalty_change[i], sep); });
    shown_.amount_change_spaced[i].Set(P_Amount_Change_TMP[i], s_.p_amount_change[i], [&] {
        return FormatNumberWithSpaces(s_.p_amount_change[i]);
    });
    Sum_People_Update();
}

void YPeople_Panel::People_Open_TMP() {
    const std::string sep = process_.decimal_separator();
    for (int i = 0; i < 3; ++i) {
        shown_.loyalty[i].Set(P_Loyalty_TMP[i], s_.p_loyalty[i], 0.0, sep,
                              [&] { return format_shortest(s_.p_loyalty[i], sep); });
        shown_.loyalty_change[i].Set(P_Loyalty_Change_TMP[i], s_.p_loyalty_change[i], 0.0, sep,
                                     [&] { return format_shortest(s_.p_loyalty_change[i], sep); });
        shown_.amount[i].Set(P_Amount_TMP[i], s_.p_amount[i],
                             [&] { return FormatNumberWithSpaces(s_.p_amount[i]); });
        Amount_Change_Plain(i);
    }
    Sum_People_Update();
}

void YPeople_Panel::Amount_Change_Plain(int i) {
    shown_.amount_change[i].Set(P_Amount_Change_TMP[i], s_.p_amount_change[i],
                                [&] { return std::to_string(s_.p_amount_change[i]); });
}

// Besides the label this updates the shared total, which the domains panel reads for the power
// screen without adding up the groups itself.
void YPeople_Panel::Sum_People_Update() {
    s_.sum_people = sat_sum({s_.p_amount[0], s_.p_amount[1], s_.p_amount[2]});
    shown_.sum.Set(Sum_People_TMP, s_.sum_people,
                   [this] { return FormatNumberWithSpaces(s_.sum_people); });
}

void YPeople_Panel::Open_YPeople() {
    Incomes_TMP_Update();
    People_Open_TMP();
    Rebelion_Every();
    const int levels[3] = {s_.tax_level_1, s_.tax_level_2, s_.tax_level_3};
    for (int i = 0; i < 3; ++i) {
        if (Tax_Slider_[i]) Tax_Slider_[i]->SetValue(static_cast<float>(levels[i]));
    }
    // The cover follows the same learning check that makes Tax_All_Income return 0, so it is up
    // exactly while no tax is collected for lack of learning.
    ui::show(Need_1_Tech, !B_Tech_Panel::TrueYes(process_, 1));
}

}  // namespace crown
