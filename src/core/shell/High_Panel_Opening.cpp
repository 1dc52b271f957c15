/*
 * Switches the game screen's panels and refreshes the scripts behind them. Main tabs go through
 * ShowOnly(), while sub-panels trade places with their parent through open_child() and
 * close_child(). current_panel records where the player is, and NewDay_Exit() uses it to bring
 * that panel back and refresh it. Settings, the map and the day report do not change it, so it
 * goes on naming the panel from before. Script pointers are tested before use, so a scene may
 * leave them null.
 */
#include "shell/High_Panel_Opening.h"

#include "engine/Process.h"
#include "hunt/Ohota_Panel.h"
#include "localization/DropDownLocale.h"
#include "power/B_Tech_Panel.h"
#include "power/Power_Panel.h"
#include "session/Main_Menu.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/GameDayTime.h"
#include "stats/Player_Panel.h"
#include "trade/Business_Panel.h"
#include "trade/Market_Trade.h"
#include "ui/Node.h"
#include "war/Map_Panel.h"

namespace crown {

// An index out of range or an unset canvas is ignored, which lets callers switch panels without
// checking what the scene provides.
void High_Panel_Opening::set_panel(int k, bool on) {
    if (k >= 0 && k < kPanels && canvas[k] != nullptr) canvas[k]->SetActive(on);
}

void High_Panel_Opening::show_bars(bool on) {
    ui::show(High_canvas, on);
    ui::show(tab_bar, on);
}

// Leaves current_panel to the caller, so the day report and the map can take the screen without
// losing the player's place. An index outside 0 to 21 hides every panel.
void High_Panel_Opening::ShowOnly(int k) {
    for (int i = 0; i < kPanels; ++i) set_panel(i, i == k);
}

// Touches only these two panels, so any other panel that is showing stays on screen. Use it when
// the parent is the one visible.
void High_Panel_Opening::open_child(int child, int parent) {
    set_panel(child, true);
    set_panel(parent, false);
    current_panel = child;
}

// The reverse of open_child(): the parent returns and becomes current_panel again.
void High_Panel_Opening::close_child(int child, int parent) {
    set_panel(parent, true);
    set_panel(child, false);
    current_panel = parent;
}

void High_Panel_Opening::Player_Panel() {
    ShowOnly(kPlayer);
    if (player_Script) player_Script->Open_Player_Panel();
    current_panel = kPlayer;
}

void High_Panel_Opening::Being_Panel() {
    ShowOnly(kBeing);
    current_panel = kBeing;
}

void High_Panel_Opening::Belong_Panel() {
    ShowOnly(kBelong);
    current_panel = kBelong;
}

void High_Panel_Opening::Work_Panel() {
    ShowOnly(kWork);
    current_panel = kWork;
}

void High_Panel_Opening::Business_Panel() {
    ShowOnly(kBusiness);
    current_panel = kBusiness;
    if (Market_Script) Market_Script->Business_Menu_Open();
    if (Business_Script) {
        Business_Script->Borrow_Limit();
        Business_Script->Borrow_Update();
    }
}

void High_Panel_Opening::Power_Panel() {
    ShowOnly(kPower);
    if (power_panel_Script) power_panel_Script->Open_Update();
    current_panel = kPower;
}

void High_Panel_Opening::Buy_Panel_Open() {
    ShowOnly(kBuy);
    current_panel = kBuy;
}

// Finds the way back from the shop row in Buy_Panel's shared state, not from current_panel, which
// Buy_Panel_Open() has already set to kBuy.
void High_Panel_Opening::Buy_Panel_Exit() {
    const int row = process_.state<Buy_Panel::Shared>().BP_row;
    // Row 8 leads to kBelong and row 12 to kBusiness; a row outside 1 to 14, such as 0, leads to
    // the home screen.
    const int back = row >= 1 && row <= 6     ? kBeing
                     : row >= 7 && row <= 10  ? kBelong
                     : row >= 11 && row <= 12 ? kBusiness
                     : row >= 13 && row <= 14 ? kWork
                                              : kPlayer;
    ShowOnly(back);
    current_panel = back;
}

// Stops the day timer until Settings_Exit() starts it again, so the two must be called as a pair.
void High_Panel_Opening::Settings() {
    set_panel(kSettings, true);
    if (DrDown_Script) DrDown_Script->Start_DropDown_Locale();
    if (DayTime_Script) DayTime_Script->Stop_Timer();
    set_panel(kPlayer, false);
}

void High_Panel_Opening::Settings_Exit() {
    set_panel(kPlayer, true);
    // The language may have changed while the settings were open: the home screen shows the
    // new texts at once rather than at its next opening.
    if (player_Script) player_Script->Open_Player_Panel();
    if (DayTime_Script) DayTime_Script->Begin_Timer();
    set_panel(kSettings, false);
}

void High_Panel_Opening::Family_Panel_Open() {
    open_child(kFamily, kPlayer);
}
void High_Panel_Opening::Family_Panel_Exit() {
    close_child(kFamily, kPlayer);
}
void High_Panel_Opening::Developer_Panel_Open() {
    open_child(kDeveloper, kPlayer);
}
void High_Panel_Opening::Developer_Panel_Exit() {
    close_child(kDeveloper, kPlayer);
}

// The slot is recorded before the menu scene is loaded. The cover stays up, since this scene is
// being left.
void High_Panel_Opening::Save_and_Exit() {
    if (CutScene_canvas) CutScene_canvas->SetActive(true);
    Main_Menu::Saves_Record(process_);
    process_.scenes().LoadScene(kMainMenuScene);
}

void High_Panel_Opening::Ohota_Panel() {
    if (Ohota_Script) Ohota_Script->OpenOhotaPanel();
    open_child(kHunt, kWork);
}

void High_Panel_Opening::Ohota_Exit() {
    close_child(kHunt, kWork);
}

void High_Panel_Opening::Business_Build() {
    open_child(kBusinessBuild, kBusiness);
    if (Business_Script) {
        // The prices carry the buy and sell words, and the loan's limit follows the title, which
        // may have risen since the business screen was opened: both as they are today.
        Business_Script->Selo_Cost_Calculate();
        Business_Script->Town_Cost_Calculate();
        Business_Script->Profit_TMP_Update();
        Business_Script->Borrow_Limit();
        Business_Script->Borrow_Update();
        Business_Script->Borrow_Button_Check();
    }
}

void High_Panel_Opening::Business_Build_Exit() {
    close_child(kBusinessBuild, kBusiness);
}

void High_Panel_Opening::Business_Inventar() {
    set_panel(kInventar, true);
    set_panel(kBusiness, false);
    if (Market_Script) {
        Market_Script->Goods_TMP_Update();
        Market_Script->Inventory_Update();
    }
    current_panel = kInventar;
}

void High_Panel_Opening::Business_Inventar_Exit() {
    close_child(kInventar, kBusiness);
}

// The cut-scene cover hides the swap of bars and panels and is lowered once the map has been set
// up. The day timer then stays stopped until Map_Panel_Exit().
void High_Panel_Opening::Map_Panel_Open(int war) {
    if (CutScene_canvas) CutScene_canvas->SetActive(true);
    show_bars(false);
    ShowOnly(kMap);
    if (Map_Script) Map_Script->Map_Panel_Open(war);
    if (CutScene_canvas) CutScene_canvas->SetActive(false);
    if (DayTime_Script) DayTime_Script->Stop_Timer();
}

void High_Panel_Opening::Map_Panel_Exit() {
    if (CutScene_canvas) CutScene_canvas->SetActive(true);
    show_bars(true);
    set_panel(kMap, false);
    // The map's war_notrade flag picks the way back: the battle panel when set, otherwise the
    // business panel with its market menu refreshed. Without a map script the business panel is
    // used too.
    if (Map_Script && Map_Script->war_notrade) {
        set_panel(kBattle, true);
    } else {
        set_panel(kBusiness, true);
        if (Market_Script) Market_Script->Business_Menu_Open();
    }
    if (CutScene_canvas) CutScene_canvas->SetActive(false);
    if (DayTime_Script) DayTime_Script->Begin_Timer();
}

// Ends in the same state as open_child(kBattle, kPower), with the strength text refreshed before
// the parent is hidden.
void High_Panel_Opening::Battle_Panel() {
    set_panel(kBattle, true);
    if (power_panel_Script) power_panel_Script->Streng_Whole_TMP();
    set_panel(kPower, false);
    current_panel = kBattle;
}

void High_Panel_Opening::Battle_Panel_Exit() {
    close_child(kBattle, kPower);
    if (power_panel_Script) {
        power_panel_Script->Open_Update();
        // The titul is read from shared state on each call, so the army buttons follow its present
        // value and not the one from when the panel opened.
        power_panel_Script->Army_More_Buttons(process_.state<Data_Money::Shared>().titul);
    }
}

void High_Panel_Opening::Power_Army() {
    open_child(kArmy, kPower);
    if (power_panel_Script) {
        power_panel_Script->Open_Army_Panel();
        power_panel_Script->Army_More_Buttons(process_.state<Data_Money::Shared>().titul);
    }
}

void High_Panel_Opening::Power_Army_Exit() {
    close_child(kArmy, kPower);
    if (power_panel_Script) {
        power_panel_Script->Open_Update();
        power_panel_Script->Army_More_Buttons(process_.state<Data_Money::Shared>().titul);
    }
}

void High_Panel_Opening::Power_Domain() {
    open_child(kDomains, kPower);
    if (power_panel_Script) power_panel_Script->Open_YDomaine_Panel();
}

void High_Panel_Opening::Power_People() {
    open_child(kPeople, kPower);
    if (power_panel_Script) power_panel_Script->Open_YPeople_Panel();
}

void High_Panel_Opening::Power_Vassal() {
    open_child(kVassals, kPower);
    if (power_panel_Script) power_panel_Script->Open_YVasal_Panel();
}

void High_Panel_Opening::Power_Tech() {
    open_child(kTech, kPower);
    if (B_Tech_Script) B_Tech_Script->Open_Tech_Panel();
}

void High_Panel_Opening::Power_Rebel() {
    open_child(kRebels, kPower);
}

// Common way back for the domains, people, vassals, tech and rebels panels, refreshing the
// overview once it is visible. The battle and army panels have exits of their own because they
// also update the army buttons.
void High_Panel_Opening::power_back(int child) {
    close_child(child, kPower);
    if (power_panel_Script) power_panel_Script->Open_Update();
}

void High_Panel_Opening::Power_Domain_Exit() {
    power_back(kDomains);
}
void High_Panel_Opening::Power_People_Exit() {
    power_back(kPeople);
}
void High_Panel_Opening::Power_Vassal_Exit() {
    power_back(kVassals);
}
void High_Panel_Opening::Power_Tech_Exit() {
    power_back(kTech);
}
void High_Panel_Opening::Power_Rebel_Exit() {
    power_back(kRebels);
}

// Leaves current_panel as it is; NewDay_Exit_Technical() needs it to know which panel to show
// again.
void High_Panel_Opening::NewDay_Open() {
    if (CutScene_canvas) CutScene_canvas->SetActive(true);
    show_bars(false);
    ShowOnly(kDayReport);
    if (CutScene_canvas) CutScene_canvas->SetActive(false);
}

// Raises the cover and leaves it up, because NewDay_Exit() goes on working behind it and lowers it
// at the end. A caller using this step alone has to lower the cover itself.
void High_Panel_Opening::NewDay_Exit_Technical() {
    set_panel(kDayReport, false);
    if (CutScene_canvas) CutScene_canvas->SetActive(true);
    show_bars(true);
    set_panel(current_panel, true);
}

// Six calls only count; the seventh sets the counter back to 0 and records the game, so the next
// record comes seven reports later.
void High_Panel_Opening::NewDay_Exit_Save() {
    ++save_week_number;
    if (save_week_number == 7) {
        save_week_number = 0;
        Main_Menu::Saves_Record(process_);
    }
}

// The order matters: the panel is restored first, then the game may be recorded, and only then do
// the map, production and trade steps run. A record made here is therefore taken before those
// steps.
void High_Panel_Opening::NewDay_Exit() {
    NewDay_Exit_Technical();
    NewDay_Exit_Save();
    if (Map_Script) Map_Script->Misto_Way();
    if (Business_Script) Business_Script->Produce_InDay();
    if (Market_Script) Market_Script->Trade_New_Day();
    // The panel is already visible, but its contents date from before the new day, so panels with
    // a case here are refreshed. The home screen goes through Player_Panel(), which also hides all
    // other panels.
    switch (current_panel) {
        case kPlayer:
            Player_Panel();
            break;
        case kPower:
            if (power_panel_Script) power_panel_Script->Open_Update();
            break;
        case kInventar:
            if (Market_Script) Market_Script->Trade_Open();
            break;
        case kArmy:
            if (power_panel_Script) power_panel_Script->Open_Army_Panel();
            break;
        case kDomains:
            if (power_panel_Script) power_panel_Script->Open_YDomaine_Panel();
            break;
        case kPeople:
            if (power_panel_Script) power_panel_Script->Open_YPeople_Panel();
            break;
        case kVassals:
            if (power_panel_Script) power_panel_Script->Open_YVasal_Panel();
            break;
        default:
            break;  // shown again as it was
    }
    // The timer starts again only after the day's steps and the refresh are done, and the cover is
    // lowered last.
    if (DayTime_Script) DayTime_Script->Begin_Timer();
    if (CutScene_canvas) CutScene_canvas->SetActive(false);
}

}  // namespace crown
