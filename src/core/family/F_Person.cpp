/*
 * Draws one family card through its cycle of free, working, resting and free again. Nothing here
 * counts the days: the caller lowers active_day and idle_day, refreshes the number with Text_Timer
 * and picks the moment for Resting and AfterResting.
 */
#include "family/F_Person.h"

namespace crown {

void F_Person::Working() {
    active_day = kDays;
    _activation = true;
    if (Desription) Desription->SetColor(active_color);
    if (Timer_TMP) {
        Timer_TMP->SetColor(green_color);
        Timer_TMP->SetText(std::to_string(kDays));
    }
    if (activator) activator->SetSprite(timer_sprite);
    if (Active_Button) Active_Button->SetInteractable(false);
}

void F_Person::Resting() {
    idle_day = kDays;
    if (Desription) Desription->SetColor(disactive_color);
    if (Timer_TMP) {
        Timer_TMP->SetColor(red_color);
        Timer_TMP->SetText(std::to_string(idle_day));
    }
}

void F_Person::AfterResting() {
    ui::set_text(Timer_TMP, " ");
    if (activator) activator->SetSprite(activator_sprite);
    if (Active_Button) Active_Button->SetInteractable(true);
}

void F_Person::Text_Timer() {
    // Days of work win over days of rest. With both at 0 the old number stays until Resting or
    // AfterResting replaces it.
    if (active_day > 0) {
        ui::set_text(Timer_TMP, std::to_string(active_day));
    } else if (idle_day > 0) {
        ui::set_text(Timer_TMP, std::to_string(idle_day));
    }
}

void F_Person::Text_Update(const std::string& name, const std::string& type, const std::string& des,
                           const std::string& icon) {
    ui::set_text(Name_TMP, name);
    ui::set_text(Type_TMP, type);
    ui::set_text(Desription, des);
    if (person_icon) person_icon->SetSprite(icon);
    if (Active_Button) Active_Button->SetInteractable(true);
    // Reads type_friend, so the caller sets that field before it calls Text_Update.
    Activator_or_Girl();
}

void F_Person::Activator_or_Girl() {
    if (activator)
        activator->SetSprite(type_friend == kGirlfriend ? girlUP_sprite : activator_sprite);
}

}  // namespace crown
