#pragma once

#include <array>

#include "engine/Component.h"

namespace crown {

class Process;
class GameDayTime;
class Player_Panel;
class Power_Panel;
class Map_Panel;
class Business_Panel;
class Market_Trade;
class Ohota_Panel;
class B_Tech_Panel;
class DropDownLocale;
namespace ui {
class Group;
}

// Switches the game screen's 22 panels and remembers the one the player is on.
class High_Panel_Opening : public Component {
public:
    // Number of panels of the game screen.
    static constexpr int kPanels = 22;
    // The panels by index.
    enum Panel {
        kPlayer = 0,
        kBeing = 1,
        kBelong = 2,
        kWork = 3,
        kBusiness = 4,
        kPower = 5,
        kBattle = 6,
        kBuy = 7,
        kDayReport = 8,
        kSettings = 9,
        kFamily = 10,
        kMap = 11,
        kDeveloper = 12,
        kBusinessBuild = 13,
        kInventar = 14,
        kArmy = 15,
        kHunt = 16,
        kDomains = 17,
        kPeople = 18,
        kVassals = 19,
        kTech = 20,
        kRebels = 21
    };

    explicit High_Panel_Opening(Process& process) : process_(process) {}

    // The main tabs: each shows its panel alone.
    void Player_Panel();
    void Being_Panel();
    void Belong_Panel();
    void Work_Panel();
    void Business_Panel();
    void Power_Panel();
    // The shop's item view, and back to the screen of the row shown.
    void Buy_Panel_Open();
    void Buy_Panel_Exit();
    // Overlays on the home screen.
    void Settings();
    void Settings_Exit();
    void Family_Panel_Open();
    void Family_Panel_Exit();
    void Developer_Panel_Open();
    void Developer_Panel_Exit();
    // Records the game into its slot and returns to the menu.
    void Save_and_Exit();
    // The hunt, from the work screen.
    void Ohota_Panel();
    void Ohota_Exit();
    // The villages and towns, and the storehouse, from the business screen.
    void Business_Build();
    void Business_Build_Exit();
    void Business_Inventar();
    void Business_Inventar_Exit();
    // The map; `war` tells the map it was opened for a campaign.
    void Map_Panel_Open(int war);
    void Map_Panel_Exit();
    // The power overview's sub-panels.
    void Battle_Panel();
    void Battle_Panel_Exit();
    void Power_Army();
    void Power_Army_Exit();
    void Power_Domain();
    void Power_Domain_Exit();
    void Power_People();
    void Power_People_Exit();
    void Power_Vassal();
    void Power_Vassal_Exit();
    void Power_Tech();
    void Power_Tech_Exit();
    void Power_Rebel();
    void Power_Rebel_Exit();

    // Shows the day report alone, without the top bar.
    void NewDay_Open();
    // Closes the day report and runs the rest of the new day (bound to its close button).
    void NewDay_Exit();
    // Hides the report and brings back the top bar and the panel the player was on.
    void NewDay_Exit_Technical();
    // Counts closed reports and records the game at every seventh.
    void NewDay_Exit_Save();

    // Shows panel k and hides every other.
    void ShowOnly(int k);

    // Index of the panel the player returns to after a day report.
    int current_panel = 0;
    // Reports closed since the scene was loaded, counted to seven.
    int save_week_number = 0;

    // Per-scene references, set by the scene assembly.
    std::array<ui::Group*, kPanels> canvas{};
    ui::Group* High_canvas = nullptr;
    // The tab bar, which comes and goes with the top bar.
    ui::Group* tab_bar = nullptr;
    ui::Group* CutScene_canvas = nullptr;
    GameDayTime* DayTime_Script = nullptr;
    crown::Player_Panel* player_Script = nullptr;
    crown::Power_Panel* power_panel_Script = nullptr;
    Map_Panel* Map_Script = nullptr;
    crown::Business_Panel* Business_Script = nullptr;
    Market_Trade* Market_Script = nullptr;
    crown::Ohota_Panel* Ohota_Script = nullptr;
    B_Tech_Panel* B_Tech_Script = nullptr;
    DropDownLocale* DrDown_Script = nullptr;

private:
    void set_panel(int k, bool on);
    // Shows or hides the top bar and the tab bar together.
    void show_bars(bool on);
    // Shows a sub-panel in place of its parent and records it.
    void open_child(int child, int parent);
    // Back from a sub-panel to its parent, recorded.
    void close_child(int child, int parent);
    void power_back(int child);
    Process& process_;
};

}  // namespace crown
