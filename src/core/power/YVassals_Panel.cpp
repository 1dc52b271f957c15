/*
 * Loads the four vassals, passes each day on to them and turns the player's buttons into changes
 * of land, loyalty, money, glory and army. Changes made here go through Change_Vassal_Fields and
 * Change_Vassal_Loyal, which clamp, store and deal with a vassal who is left landless or rebels.
 * The land flags and the summed vassal army live in process-wide state, so they have to be rebuilt
 * whenever land, power or a call to arms changes. Opening the screen refreshes every card, and
 * choosing a vassal then fills the shared prices before they are drawn.
 */
#include "power/YVassals_Panel.h"

#include <algorithm>
#include <string>

#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "platform/Log.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "power/YVassals_One.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

namespace {

// The labels of the demands' loyalty changes and costs, with their signs.
std::string signed_number(const char* sign, int value) {
    return std::string(sign) + FormatNumberWithSpaces(value);
}

}  // namespace

YVassals_Panel::YVassals_Panel(Process& process)
    : process_(process), s_(process.state<YVassals_Panel::Shared>()) {}

// Turns the 1-based number used throughout into an array index. Out of range or unwired gives
// nullptr, so callers test the result, and vassal_current may stay 0 until a choice is made.
YVassals_One* YVassals_Panel::vassal(int n) const {
    return n >= 1 && n <= kVassals ? Vassals_Sripts[n - 1] : nullptr;
}

void YVassals_Panel::Awake() {
    PrefStore& prefs = process_.prefs();
    for (int n = 1; n <= kVassals; ++n) {
        YVassals_One* v = vassal(n);
        if (v == nullptr) continue;
        // Set before anything is stored: store_fields and store_loyalty build their key from it
        // and write nothing while it is 0.
        v->type_vassal = n;
        const int stored = prefs.GetInt("vas_fields_" + std::to_string(n));
        v->amount_fields = std::max(stored, 0);
        // Land below nothing is a damaged store: none, and the store says so too.
        if (stored < 0) v->store_fields();
        v->loyalty = prefs.GetFloat("vas_loyalty_" + std::to_string(n));
        v->store_loyalty();
        Vassal_Not_Close(n);
        v->Vassal_Power();
        process_.log().Debug("Vassals_Sripts[i - 1].amount_fields  " +
                             std::to_string(v->amount_fields));
    }
    // Nobody is under arms after a load, whatever the last scene had called up.
    Vassal_Mobilize();
}

void YVassals_Panel::Vassal_Not_Close(int n) {
    YVassals_One* v = vassal(n);
    if (v == nullptr) return;
    const bool land = v->amount_fields > 0;
    // Vassal_Is answers from these flags alone, so each change of amount_fields has to be followed
    // by a call to this method.
    s_.vassals_is[n - 1] = land;
    ui::show(Vassals[n - 1], land);
    ui::show(PoPanel_Vassal_Abesce[n - 1], !land);
    if (!land) {
        // Also replaces the 20 that Vassal_Rebbel leaves when the revolt cost him his last field.
        v->loyalty = 100.0f;
        v->store_loyalty();
    }
}

bool YVassals_Panel::Vassal_Is() const {
    for (bool is : s_.vassals_is) {
        if (is) return true;
    }
    return false;
}

void YVassals_Panel::Vassal_Mobilize() {
    // Summed afresh, so expired calls to arms drop out and the day's drift in power is taken in.
    int army = 0;
    for (YVassals_One* v : Vassals_Sripts) {
        if (v != nullptr && v->mobilization_yes) army = sat_add(army, v->vassal_power);
    }
    process_.state<Power_Panel::Shared>().vassal_army = army;
}

// -- The days ---------------------------------------------------------------------------------

void YVassals_Panel::Vassal_Panel_EveryDay() {
    for (int n = 1; n <= kVassals; ++n) {
        YVassals_One* v = vassal(n);
        if (v == nullptr) continue;
        // Within a day only a rebellion changes the land, so a difference from this figure means
        // he rose. Loyalty is stored after that check, once any reset to 100 is done.
        const int fields = v->amount_fields;
        v->Vasssal_EveryDay();
        // A rebel who kept no land is gone, like any vassal left without fields.
        if (v->amount_fields != fields) Vassal_Not_Close(n);
        v->store_loyalty();
    }
    Vassal_Mobilize();
}

// -- The screen -------------------------------------------------------------------------------

void YVassals_Panel::Vassal_Panel_Open() {
    const auto& rebels = process_.state<Power_Panel::Shared>().rebel_is;
    for (int n = 1; n <= kVassals; ++n) {
        YVassals_One* v = vassal(n);
        if (v == nullptr) continue;
        // Comes before any choice can be made, because it also refreshes the lord's army that
        // Grade divides by.
        v->TMP_Update();
        if (v->amount_fields <= 0) {
            ui::show(Vassals[n - 1], false);
        } else {
            // Vassal n sits at index n + 2, one below the slot n + 3 that Vassal_Rebbel reports:
            // vassal 1 has slot 4 and index 3.
            v->rebelion = rebels[n + 2];
            ui::show(Vassals[n - 1], !v->rebelion);
        }
    }
    vassal_choosen = false;
    ui::show(Positive_Panel, false);
    ui::show(Negative_Panel, false);
    None_Update();
}

void YVassals_Panel::None_Update() {
    bool any = false;
    // Reads the cards' visibility as it stands, so None_Update has to run after the cards have
    // been shown or hidden.
    for (ui::Node* card : Vassals) any = any || (card != nullptr && card->active());
    ui::show(No_Vassals, !any);
}

void YVassals_Panel::Choice_Vassal(int num) {
    if (vassal(num) == nullptr) return;
    vassal_current = num;
    // Works as a toggle: the first tap singles out a card and opens both panels, the next goes
    // back to the list, whichever number it carries.
    if (!vassal_choosen) {
        for (ui::Node* card : Vassals) ui::show(card, false);
        ui::show(Vassals[num - 1], true);
        ui::show(Positive_Panel, true);
        ui::show(Negative_Panel, true);
        vassal_choosen = true;
        // These three go in order: the prices are shared by all vassals, so they must be filled
        // for this one before the labels read them.
        vassal(num)->PosNeg_Demand();
        Demand_TMP_Update();
        Examine_PosNeg();
    } else {
        ui::show(Positive_Panel, false);
        ui::show(Negative_Panel, false);
        // A rebel's card stays hidden until the screen opens after his rebellion has ended.
        for (int n = 1; n <= kVassals; ++n) {
            const YVassals_One* v = vassal(n);
            ui::show(Vassals[n - 1], v != nullptr && v->amount_fields > 0 && !v->rebelion);
        }
        vassal_choosen = false;
    }
    None_Update();
}

void YVassals_Panel::Demand_TMP_Update() {
    const YVassals_One::Shared& s = process_.state<YVassals_One::Shared>();
    const std::string sep = process_.decimal_separator();
    for (int i = 0; i < 4; ++i) {
        // The first two entries are what the player gives, the last two what he gains; loyalty
        // moves the opposite way, hence the swapped signs below.
        ui::set_text(PosNeg_Cost[i], signed_number(i < 2 ? "- " : "+ ", s.PosNeg_Cost[i]));
        ui::set_text(PosNeg_LChange[i],
                     (i < 2 ? "+ " : "- ") + format_shortest(s.PosNeg_LChange[i], sep));
    }
}

void YVassals_Panel::Examine_PosNeg() {
    // All off first, so that no button stays live when there is no current vassal.
    for (ui::Button* b : PosNeg_Buttons) {
        if (b != nullptr) b->SetInteractable(false);
    }
    const YVassals_One* v = vassal(vassal_current);
    if (v == nullptr) return;
    const Data_Money::Shared& stats = process_.state<Data_Money::Shared>();
    // In the order of buttons 1 to 6. A vassal with 30 fields and 1200 power asks 600 money for
    // the first and 1200 glory for the second; the third needs a village domain to give away.
    const bool clickable[6] = {
        stats.money >= sat_mul(YVassals_One::COST_ONE_FIELD, v->amount_fields),
        stats.glory >= v->vassal_power,
        process_.state<YDomaine_Panel::Shared>().amount_selo > 0,
        true,
        !v->mobilization_yes,
        true,
    };
    for (int i = 0; i < 6; ++i) {
        if (PosNeg_Buttons[i] != nullptr) PosNeg_Buttons[i]->SetInteractable(clickable[i]);
    }
}

void YVassals_Panel::Positiv_Negative_Button(int num) {
    const int v_num = vassal_current;
    YVassals_One* v = vassal(v_num);
    if (v == nullptr || num < 1 || num > 6) return;
    // Price and grade are taken before the switch, so they match the labels the player saw.
    // Whether he can afford it is decided by Examine_PosNeg, not here.
    const int money = sat_mul(YVassals_One::COST_ONE_FIELD, v->amount_fields);
    const float b = static_cast<float>(v->Grade());
    switch (num) {
        case 1:
            if (Data_Script) Data_Script->Money_Method(money);
            Change_Vassal_Loyal(v_num, 2.0f);
            break;
        case 2:
            if (Data_Script) Data_Script->Glory_Method(v->vassal_power);
            Change_Vassal_Loyal(v_num, b);
            break;
        case 3:
            Change_Vassal_Fields(v_num, kLandTrade);
            if (Power_Script) Power_Script->DOM_Selo_TMP_Update(-1);
            Change_Vassal_Loyal(v_num, 10.0f);
            if (Data_Script) {
                Data_Script->Plus_Money_Recalculation();
                Data_Script->Minus_Glory_Recalculation();
            }
            break;
        case 4:
            if (Data_Script) Data_Script->Money_Method(-money);
            Change_Vassal_Loyal(v_num, -2.0f);
            break;
        case 5: {
            v->day_of_mobilize = kMobilizeDays;
            // Flag and army are set before loyalty drops: if that drop starts a revolt,
            // Vassal_Mobilize rebuilds the sum from the flags. Adding directly counts him once
            // because the button is off while the flag is up.
            v->mobilization_yes = true;
            int& army = process_.state<Power_Panel::Shared>().vassal_army;
            army = sat_add(army, v->vassal_power);
            Change_Vassal_Loyal(v_num, -b);
            break;
        }
        case 6:
            Change_Vassal_Fields(v_num, -kLandTrade);
            if (Power_Script) Power_Script->DOM_Selo_TMP_Update(1);
            Change_Vassal_Loyal(v_num, -10.0f);
            if (Data_Script) {
                Data_Script->Plus_Money_Recalculation();
                Data_Script->Minus_Glory_Recalculation();
            }
            break;
    }
    // Prices follow the new land at once: 30 fields becoming 50 move the money price from 600 to
    // 1000. The power price waits for the next Vasssal_Life.
    v->PosNeg_Demand();
    Demand_TMP_Update();
    Examine_PosNeg();
    v->TMP_Update();
    // Reopening drops the choice and takes the rebel's card off the screen.
    if (v->rebelion) Vassal_Panel_Open();
}

void YVassals_Panel::Change_Vassal_Fields(int vassal_num, int field_change) {
    YVassals_One* v = vassal(vassal_num);
    if (v == nullptr) return;
    // Land stops at none: 12 fields less 20 leave 0, and Vassal_Not_Close then retires him.
    v->amount_fields = std::max(sat_add(v->amount_fields, field_change), 0);
    v->store_fields();
    Vassal_Not_Close(vassal_num);
}

void YVassals_Panel::Change_Vassal_Loyal(int vassal_num, float loayal_change) {
    YVassals_One* v = vassal(vassal_num);
    if (v == nullptr) return;
    v->loyalty += loayal_change;
    // Vassal_Rebbel may take his land and resets his loyalty, so flags and army are rebuilt before
    // the mood spreads. The rebel is soured too: from 6, a demand of 10 gives -4, which becomes 20
    // and then 15 if he keeps land.
    if (v->loyalty < 0.0f) {
        v->Vassal_Rebbel();
        Vassal_Not_Close(vassal_num);
        Vassal_Mobilize();
        Vasssal_BadMood();
    } else if (v->loyalty > 100.0f) {
        v->loyalty = 100.0f;
    }
    v->store_loyalty();
}

// A rebellion sours every vassal's mood; whoever it pushes below nothing rises at his next day.
void YVassals_Panel::Vasssal_BadMood() {
    for (YVassals_One* v : Vassals_Sripts) {
        if (v == nullptr) continue;
        // Subtracted directly, not through Change_Vassal_Loyal, so one revolt cannot set off a
        // chain of others within the same call.
        v->loyalty -= 5.0f;
        v->store_loyalty();
    }
}

void YVassals_Panel::Vassal_PowPanel_TMP() {
    const std::string sep = process_.decimal_separator();
    for (int n = 1; n <= kVassals; ++n) {
        // Only reads: the change shown is the one Loyalty_Change last worked out.
        const YVassals_One* v = vassal(n);
        if (v == nullptr) continue;
        pow_loyalty_[n - 1].Set(PoPanel_loyalty[n - 1], v->loyalty, 0.0, sep,
                                [&] { return format_f1(v->loyalty, sep); });
        pow_change_[n - 1].Set(PoPanel_change_loyalty[n - 1], v->loyalty_change, 0.0, sep,
                               [&] { return format_f1(v->loyalty_change, sep); });
    }
}

}  // namespace crown
