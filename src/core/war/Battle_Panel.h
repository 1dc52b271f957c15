#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace crown {

class Process;
class Data_Money;
class Power_Panel;
class Business_Panel;
class GameDayTime;
class EventPanel;
class Map_Panel;
class AudioManager;
namespace ui {
class Button;
class Image;
class Label;
class Node;
}  // namespace ui

// The battle dialog and the wars' medals: a battle chosen on a card is paid in health, told in
// steps from the story table, fought against a drawn enemy and ended with its prize, the army's
// losses and, for some rows, land; closing it ends the day.
class Battle_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        // Not stored: the card chosen and the story variant under way.
        int Row = 0, Variant = 0, HealthCost = 0, Streng_Min = 0, Streng_Max = 0;
        int king_win = 0;    // stored under "king_win"
        int emp_win = 0;     // stored under "imperator_story"
        int africa_win = 0;  // stored under "africa_win"
    };

    explicit Battle_Panel(Process& process);
    Shared& shared() { return s_; }

    // Reads the prize table and, until a language brings its own, the English stories.
    void Awake() override;
    // Reads the wars won and shows their medals and lands.
    void Start() override;

    // The dialog as a card opens it.
    void Begin_BP();
    // The dialog's buttons.
    void Begin_Button();
    void Continue_Button();
    void Panel_Close();
    void Button_Return();
    // The medals and lands of the three wars.
    void King_Win();
    void Emp_Win();
    void Africa_Win();

    // Per-scene references, set by the scene assembly.
    ui::Node* Battle_Messedge = nullptr;
    ui::Node* Begin_panel = nullptr;
    ui::Node* Continue_panel = nullptr;
    ui::Node* Final_panel = nullptr;
    ui::Node* Begin_button = nullptr;
    ui::Node* Continue_button = nullptr;
    ui::Node* Final_button = nullptr;
    ui::Node* Return_button = nullptr;
    ui::Node* Victory_text = nullptr;
    ui::Node* Defeat_text = nullptr;
    ui::Label* Health_text = nullptr;
    ui::Label* Streng_text = nullptr;
    ui::Label* Glory_text = nullptr;
    ui::Label* Money_text = nullptr;
    ui::Label* Con_Description = nullptr;
    ui::Label* Fin_Description = nullptr;
    std::array<ui::Image*, 4> WinKing{}, WinEmp{}, WinAfrica{};
    ui::Node* Emp_Need = nullptr;
    ui::Node* Africa_Need = nullptr;
    ui::Button* Emp_Button = nullptr;
    ui::Button* Africa_Button = nullptr;
    Data_Money* Data_Script = nullptr;
    Power_Panel* Power_Script = nullptr;
    Business_Panel* Business_Script = nullptr;
    GameDayTime* DayTime_Script = nullptr;
    EventPanel* Event_Script = nullptr;
    Map_Panel* Map_Script = nullptr;
    AudioManager* audioManager = nullptr;

    // The battle under way.
    std::vector<std::string> current_history;
    std::array<int, 8> current_prise{};
    int whole_streng = 0, current_number = 0, enemy_streng = 0;
    bool win = false;

private:
    bool war_row() const { return s_.Row == 10 || s_.Row == 11; }
    void Simple_Continue();
    void Imperator_Continue();
    void Final_Method(int number);
    void Final_Method_Imperator(int number, bool won);
    void Unique_Prise(int row, int variant, int number);
    // The enemy drawn and met: true when the player's strength is the greater.
    bool fight();
    float advantage() const;
    void pay(int glory, int money);
    void king_war_won();
    void medals(const std::array<ui::Image*, 4>& row, int won, void (Map_Panel::*land)(int));

    Process& process_;
    Shared& s_;
    std::vector<std::string> prise_cells_;
};

}  // namespace crown
