/*
 * Runs a shift from the shop and back: WorkOpen checks and charges it, ChoiceTypeWork sets up one
 * of two games, WorkStart begins it, WorkFinish pays and WorkExitAfterProfit moves the day on. The
 * clicker gathers a float total here, while WorkNewShulte leaves its whole sum in the shared
 * coints before calling WorkFinish. The day's clock stands still from opening to exit.
 * Money_Method and Glory_Method take costs, so gains are passed to them negated.
 */
#include "work/WorkClikerGame.h"

#include <cmath>

#include "ads/RewardedOfferButton.h"
#include "common/Format.h"
#include "common/Numeric.h"
#include "engine/Process.h"
#include "family/EventPanel.h"
#include "shell/AudioManager.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/GameDayTime.h"
#include "ui/Node.h"
#include "work/WorkNewShulte.h"
#include "work/WorkTimer.h"

namespace crown {

namespace {

std::string plus(int value) {
    return "+" + std::to_string(value);
}
// The whole part of a tapped total. Taps pay whole hundredths, so the total is taken to the
// hundredth it stands for first: a hundred taps of 0.04 sum to 3.9999998 in single precision,
// show as "4.00" and must pay 4.
int whole_part(float total) {
    return checked_trunc(std::round(static_cast<double>(total) * 100.0) / 100.0);
}

}  // namespace

WorkClikerGame::WorkClikerGame(Process& process)
    : process_(process), s_(process.state<WorkClikerGame::Shared>()) {}

void WorkClikerGame::Start() {
    time_work_offer = 0;
    // Taps stay off until WorkStart turns them on, and WorkFinish turns them off again.
    if (cliker_button) cliker_button->SetInteractable(false);
}

void WorkClikerGame::WorkOpen() {
    if (!BP_Script || !Data_Script) return;
    // The day's hours are spent: the day ends before anyone works again.
    if (DayTime_Script && DayTime_Script->TimerDay() >= GameDayTime::kDayHours) return;
    const Buy_Panel::WorkTerms terms = BP_Script->Work_Transfer(image_Cliker);
    salary = terms.salary;
    health_cost = terms.health_cost;
    s_.type_work = terms.type_work;

    // Glory is asked first, so a refused shift never touches health.
    if (process_.state<Data_Money::Shared>().glory < terms.glory_request) return;
    // The last check, and the one that charges: once health is taken nothing below may refuse the
    // shift.
    if (!Data_Script->Health_Method(health_cost)) return;

    ui::show(Work_Panel_CANVAS, true);
    ui::show(Buy_Panel_CANVAS, false);
    ui::show(choice_Panel, true);
    ui::show(menu_Panel, false);
    ui::show(description_finish, false);
    ui::show(exit_button, false);
    ui::show(exit_button_with, false);
    ui::show(reward_money, false);
    ui::show(begin_button, true);

    Data_Script->Glory_Method(-terms.glory_profit);

    // The shared state outlives a shift, so both tallies are cleared before either game is chosen.
    s_.coints = 0;
    s_.cliker_coints = 0.0f;
    ui::set_text(money_accumulation, "0");

    // Stopped after all refusals, since only WorkExitAfterProfit starts the clock again.
    if (DayTime_Script) DayTime_Script->Stop_Timer();
}

void WorkClikerGame::ChoiceTypeWork(int type_g) {
    ui::show(choice_Panel, false);
    ui::show(menu_Panel, true);
    type_gameplay = type_g;
    const bool clicker = type_g == 0;
    ui::show(Work_0_Cliker, clicker);
    ui::show(start_des_cliker, clicker);
    ui::show(Work_1_Table, !clicker);
    ui::show(start_des_table, !clicker);
    if (clicker) {
        // Kinds of work count from 1, the tables from 0: kind 3 reads index 2 and earns 0.08 a
        // tap. A kind outside 1 to 10 earns nothing.
        const int i = s_.type_work - 1;
        cliker_salary = i >= 0 && i < 10 ? cliker_salary_data[static_cast<std::size_t>(i)] : 0.0f;
        ui::set_text(money_perClick, s_.reward_locale + ": " +
                                         format_f2(cliker_salary, process_.decimal_separator()));
    } else {
        ui::set_text(money_perClick, s_.reward_locale + ": " + std::to_string(salary));
        // The label shows the whole salary, but the table pays by the number pressed, so the
        // salary is divided there by the level's cell count.
        WorkNewShulte::Shulte_Transfer(process_, salary);
    }
}

void WorkClikerGame::WorkStart() {
    ui::show(messedger, false);
    if (type_gameplay == 1) {
        if (Shulte_Script) Shulte_Script->StartWork();
    } else {
        // Only the clicker runs on the timer; the table ends when its last number is pressed.
        if (timer) timer->SetEnabled(true);
        if (cliker_button) cliker_button->SetInteractable(true);
    }
    ui::show(begin_button, false);
    ui::show(start_des_table, false);
    ui::show(start_des_cliker, false);
}

void WorkClikerGame::MoneyClick() {
    // The cap is not applied here, so the running total may show more than WorkFinish will pay.
    s_.cliker_coints += cliker_salary;
    ui::set_text(money_accumulation, format_f2(s_.cliker_coints, process_.decimal_separator()));
}

void WorkClikerGame::WorkFinish() {
    ui::show(messedger, true);
    ui::show(description_finish, true);
    if (type_gameplay == 1) {
        if (Data_Script) Data_Script->Money_Method(-s_.coints);
        ui::set_text(money_perClick, plus(s_.coints));
    } else {
        if (timer) timer->SetEnabled(false);
        if (cliker_button) cliker_button->SetInteractable(false);
        const int i = s_.type_work - 1;
        // Kind 1 reaches its cap of 30 after about 750 taps of 0.04. The capped total is written
        // back, so the offer in AdsOffer is also reckoned from it.
        if (i >= 0 && i < 10 &&
            s_.cliker_coints > cliker_max_salary_data[static_cast<std::size_t>(i)]) {
            s_.cliker_coints = cliker_max_salary_data[static_cast<std::size_t>(i)];
        }
        const int pay = whole_part(s_.cliker_coints);
        if (Data_Script) Data_Script->Money_Method(-pay);
        // The label that showed the rate now shows the shift's result.
        ui::set_text(money_perClick, plus(pay));
    }
    EventPanel::Work_Event(process_, s_.type_work);
    AdsOffer();
    if (audioManager) audioManager->Asound_AfterWork();
}

void WorkClikerGame::AdsOffer() {
    ++time_work_offer;
    // Finishes one and two get the plain exit; the third gets the offer and its own exit button,
    // and the count returns to 0.
    if (time_work_offer < kOfferEvery) {
        ui::show(exit_button, true);
        return;
    }
    ui::show(exit_button_with, true);
    ui::show(reward_money, true);
    // The clicker's total is multiplied before the fraction is dropped: 1.32 pays 1 but offers 5,
    // from 5.28, not 4. The table's sum is already whole, and its product saturates rather than
    // overflows.
    const int amount = type_gameplay == 1
                           ? sat_mul(kOfferFactor, s_.coints)
                           : whole_part(s_.cliker_coints * static_cast<float>(kOfferFactor));
    ui::set_text(reward_money_TMP, plus(amount));
    if (reward_ads) {
        reward_ads->Coins_Transfer(amount);
        reward_ads->LoadAd();
    }
    time_work_offer = 0;
}

void WorkClikerGame::WorkExitAfterProfit() {
    ui::show(Work_Panel_CANVAS, false);
    ui::show(Buy_Panel_CANVAS, true);
    if (DayTime_Script) {
        // The hours are added before the clock restarts, so it runs on from the later time, which
        // WorkOpen checks before the next shift.
        DayTime_Script->SetTimerDay(DayTime_Script->TimerDay() + kShiftHours);
        DayTime_Script->Begin_Timer();
    }
}

}  // namespace crown
