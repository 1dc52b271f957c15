/*
 * Moves one vassal through his days and weighs him against his lord. TMP_Update has Loyalty_Change
 * work out a daily rate and writes the card; Vasssal_EveryDay only adds the rate last worked out.
 * The comparison also leaves the lord's army in the shared state, where Grade reads it for
 * PosNeg_Demand, so it has to run before them.
 */
#include "power/YVassals_One.h"

#include <string>

#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "platform/Random.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "ui/Node.h"

namespace crown {

namespace {

// The store's keys of the four vassals, spelled once.
const std::string& fields_key(int n) {
    static const std::string keys[] = {"vas_fields_1", "vas_fields_2", "vas_fields_3",
                                       "vas_fields_4"};
    return keys[n - 1];
}
const std::string& loyalty_key(int n) {
    static const std::string keys[] = {"vas_loyalty_1", "vas_loyalty_2", "vas_loyalty_3",
                                       "vas_loyalty_4"};
    return keys[n - 1];
}

bool valid(int n) {
    return n >= 1 && n <= 4;
}

}  // namespace

YVassals_One::YVassals_One(Process& process)
    : process_(process), s_(process.state<YVassals_One::Shared>()) {}

void YVassals_One::store_fields() {
    if (valid(type_vassal)) process_.prefs().SetInt(fields_key(type_vassal), amount_fields);
}

void YVassals_One::store_loyalty() {
    if (!valid(type_vassal) || loyalty == stored_loyalty_) return;
    process_.prefs().SetFloat(loyalty_key(type_vassal), loyalty);
    stored_loyalty_ = loyalty;
}

void YVassals_One::Vassal_Power() {
    vassal_power = sat_mul(COST_ONE_POWER, amount_fields);
}

void YVassals_One::Loyalty_Change() {
    float c = 1.0f;
    s_.y_fields = process_.state<YDomaine_Panel::Shared>().field_suma;
    s_.y_power = Power_Script ? Power_Script->Streng_Army() : 0;
    const int F = amount_fields, P = vassal_power;
    if (F >= 1000) c -= 0.4f;
    if (P >= 1000) c -= 0.4f;
    // Whole-number ratios; a vassal with no land or no power gets 0, the harshest band. Take 30
    // fields and 1200 power against 200 fields and an army of 5000: the ratios 6 and 4 cost 0.2
    // each, power over 1000 costs 0.4, and +0.2 a day is left.
    const int rf = F > 0 ? s_.y_fields / F : 0;
    if (rf <= 3) {
        c -= 0.4f;
    } else if (rf <= 10) {
        c -= 0.2f;
    }
    const int rp = P > 0 ? s_.y_power / P : 0;
    if (rp <= 3) {
        c -= 0.4f;
    } else if (rp <= 10) {
        c -= 0.2f;
    }
    loyalty_change = c;
}

int YVassals_One::Grade() const {
    const int q = vassal_power > 0 ? s_.y_power / vassal_power : 0;
    return q <= 2 ? 2 : q <= 4 ? 3 : q <= 10 ? 4 : 5;
}

void YVassals_One::PosNeg_Demand() {
    const int money = sat_mul(COST_ONE_FIELD, amount_fields);
    const float b = static_cast<float>(Grade());
    // The two arrays run in different orders: the costs belong to the panel's buttons 1, 2, 4 and
    // 5, the loyalty changes to 2, 3, 5 and 6.
    s_.PosNeg_Cost = {money, vassal_power, money, vassal_power};
    s_.PosNeg_LChange = {b, 10.0f, b, 10.0f};
}

void YVassals_One::TMP_Update() {
    Loyalty_Change();
    const std::string sep = process_.decimal_separator();
    shown_.fields.Set(fields_TMP, amount_fields, [this] { return std::to_string(amount_fields); });
    shown_.power.Set(power_TMP, vassal_power, [this] { return std::to_string(vassal_power); });
    shown_.change.Set(loyalty_changeTMP, loyalty_change, 0.0, sep,
                      [&] { return format_f1(loyalty_change, sep); });
    shown_.loyalty.Set(loyalty_TMP, loyalty, 0.0, sep, [&] {
        return loyalty >= 100.0f ? format_shortest(loyalty, sep) : format_f1(loyalty, sep);
    });
}

void YVassals_One::Vasssal_EveryDay() {
    loyalty += loyalty_change;
    if (loyalty < 0.0f) {
        Vassal_Rebbel();
    } else if (loyalty > 100.0f) {
        loyalty = 100.0f;
    }

    live_vassal += 1;
    vassal_power = sat_add(vassal_power, vassal_power_growth);
    if (live_vassal >= 5) {
        live_vassal = 0;
        Vasssal_Life();
    }

    // A counter of 5 reaches 0 on the fifth call with the flag still up; the sixth call drops it.
    if (day_of_mobilize <= 0) {
        day_of_mobilize = 0;
        mobilization_yes = false;
    } else {
        day_of_mobilize -= 1;
    }
}

void YVassals_One::Vasssal_Life() {
    // Has to come first: it wipes out the old drift, and the new step is a tenth of the fresh
    // power, so 30 fields give 1200 and a step of 120.
    Vassal_Power();
    const int d = process_.random().Range(0, 100);
    const int step = vassal_power / 10;
    vassal_power_growth = d < 30 ? -step : d <= 70 ? 0 : step;
}

void YVassals_One::Vassal_Rebbel() {
    if (loyalty >= 0.0f) return;
    loyalty = 20.0f;
    rebelion = true;
    const int slot = type_vassal + 3;
    Power_Panel::Rebel_Change(process_, vassal_power, slot);
    process_.prefs().SetInt("rebel_is_" + std::to_string(slot), 1);
    // 50 fields leave 25; 20 or fewer leave none. The power follows the smaller land at the next
    // Vasssal_Life.
    amount_fields = amount_fields > 20 ? amount_fields / 2 : 0;
    store_fields();
}

}  // namespace crown
