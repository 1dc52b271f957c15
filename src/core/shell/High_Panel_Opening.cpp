#include "shell/High_Panel_Opening.h"

#include "power/Power_Panel.h"
#include "scenes/Process.h"
#include "session/Reload_DATA.h"
#include "stats/GameDayTime.h"
#include "stats/Player_Panel.h"
#include "trade/Business_Panel.h"
#include "trade/Market_Trade.h"
#include "ui/Node.h"
#include "war/Map_Panel.h"

namespace crown {

void High_Panel_Opening::set_panel(int k, bool on) {
    if (k >= 0 && k < kPanels && canvas[k] != nullptr) canvas[k]->SetActive(on);
}

void High_Panel_Opening::ShowOnly(int k) {
    for (int i = 0; i < kPanels; ++i) set_panel(i, i == k);
}

void High_Panel_Opening::NewDay_Open() {
    if (CutScene_canvas) CutScene_canvas->SetActive(true);
    if (High_canvas) High_canvas->SetActive(false);
    ShowOnly(kDayReport);
    if (CutScene_canvas) CutScene_canvas->SetActive(false);
}

void High_Panel_Opening::NewDay_Exit_Technical() {
    set_panel(kDayReport, false);
    if (CutScene_canvas) CutScene_canvas->SetActive(true);
    if (High_canvas) High_canvas->SetActive(true);
    set_panel(current_panel, true);
}

void High_Panel_Opening::NewDay_Exit_Save() {
    ++save_week_number;
    if (save_week_number == 7) {
        save_week_number = 0;
        if (Reload_Script) Reload_Script->Saves_Record();
    }
}

void High_Panel_Opening::NewDay_Exit() {
    NewDay_Exit_Technical();
    NewDay_Exit_Save();
    if (Map_Script) Map_Script->Misto_Way();
    if (Business_Script) Business_Script->Produce_InDay();
    if (Market_Script) Market_Script->Trade_New_Day();
    switch (current_panel) {
        case 0:
            Player_Panel();
            break;
        case 5:
            if (power_panel_Script) power_panel_Script->Open_Update();
            break;
        case 14:
            if (Market_Script) Market_Script->Trade_Open();
            break;
        case 15:
            if (power_panel_Script) power_panel_Script->Open_Army_Panel();
            break;
        case 17:
            if (power_panel_Script) power_panel_Script->Open_YDomaine_Panel();
            break;
        case 18:
            if (power_panel_Script) power_panel_Script->Open_YPeople_Panel();
            break;
        case 19:
            if (power_panel_Script) power_panel_Script->Open_YVasal_Panel();
            break;
        default:
            break;  // the panel is shown again as it was
    }
    if (DayTime_Script) DayTime_Script->Begin_Timer();
    if (CutScene_canvas) CutScene_canvas->SetActive(false);
}

void High_Panel_Opening::Player_Panel() {
    ShowOnly(0);
    if (player_Script) player_Script->Open_Player_Panel();
    current_panel = 0;
}

}  // namespace crown
