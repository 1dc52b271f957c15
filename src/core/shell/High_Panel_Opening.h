#pragma once

#include <array>

#include "scenes/Component.h"

namespace crown {

class Process;
class GameDayTime;
class Player_Panel;
class Power_Panel;
class Reload_DATA;
class Map_Panel;
class Business_Panel;
class Market_Trade;
namespace ui {
class Group;
}

// Switches the game screen's 22 panels and remembers the one the player is on.
class High_Panel_Opening : public Component {
public:
    // Number of panels of the game screen.
    static constexpr int kPanels = 22;
    // Index of the day report among them.
    static constexpr int kDayReport = 8;

    explicit High_Panel_Opening(Process& process) : process_(process) {}

    // Shows the day report alone, without the top bar.
    void NewDay_Open();
    // Closes the day report and runs the rest of the new day (bound to its close button).
    void NewDay_Exit();
    // Hides the report and brings back the top bar and the panel the player was on.
    void NewDay_Exit_Technical();
    // Counts closed reports and records the game at every seventh.
    void NewDay_Exit_Save();
    // Opens the home screen alone.
    void Player_Panel();

    // Shows panel k and hides every other.
    void ShowOnly(int k);

    // Index of the panel the player is on.
    int current_panel = 0;
    // Reports closed since the scene was loaded, counted to seven.
    int save_week_number = 0;

    // Per-scene references, set by the scene assembly.
    std::array<ui::Group*, kPanels> canvas{};
    ui::Group* High_canvas = nullptr;
    ui::Group* CutScene_canvas = nullptr;
    GameDayTime* DayTime_Script = nullptr;
    crown::Player_Panel* player_Script = nullptr;
    Power_Panel* power_panel_Script = nullptr;
    Reload_DATA* Reload_Script = nullptr;
    Map_Panel* Map_Script = nullptr;
    Business_Panel* Business_Script = nullptr;
    Market_Trade* Market_Script = nullptr;

private:
    void set_panel(int k, bool on);
    Process& process_;
};

}  // namespace crown
