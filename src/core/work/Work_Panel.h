#pragma once

#include "engine/Component.h"

namespace crown {

class Process;
class Data_Money;
namespace ui {
class Node;
}

// The standing occupations of the work screen: escorting caravans or serving in a hired army,
// one at a time, paid every day until given up.
class Work_Panel : public Component {
public:
    static constexpr int CARAVAN_SALARY_MONEY = 80;
    static constexpr int CARAVAN_SALARY_GLORY = 80;
    static constexpr int CARAVAN_COST_HEALTH = 80;
    static constexpr int SERVANT_SALARY_GLORY = 10;
    static constexpr int SERVANT_COST_HEALTH = 50;
    // Glory a caravan master asks of those who ride with him.
    static constexpr int CARAVAN_GLORY_NEEDED = 500;

    explicit Work_Panel(Process& process) : process_(process) {}

    // Restores the stored choice.
    void Start() override;
    // Takes or gives up the caravan: 500 glory both ways, a horse only to take it.
    void Caravan_Choice();
    // Takes or gives up the hired army.
    void NaimArmy_Choice();

    bool caravan = false;
    bool server = false;

    // Per-scene references, set by the scene assembly.
    ui::Node* caravan_button_choose = nullptr;
    ui::Node* caravan_button_refuse = nullptr;
    ui::Node* server_button_choose = nullptr;
    ui::Node* server_button_refuse = nullptr;
    Data_Money* Data_Script = nullptr;

private:
    // Each occupation shows its choose button while not held and its refuse button while held.
    void show_choices();
    void recalculate();
    Process& process_;
};

}  // namespace crown
