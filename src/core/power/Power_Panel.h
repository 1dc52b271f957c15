#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Data_Money;
class Buy_Panel;
class YDomaine_Panel;
class YPeople_Panel;
class YVassals_Panel;
class Power_Buy_Army_Button;
namespace ui {
class Label;
class Node;
}  // namespace ui

// The power screen and the army: soldiers of three kinds bought within the realm's limits,
// grown daily and paid every day, and the realm's daily step and money result.
class Power_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        int amount_peasant = 0;  // stored under "amount_peasant"
        int amount_regular = 0;  // stored under "amount_regular"
        int amount_soldat = 0;   // stored under "amount_soldat"
        // Not stored: derived from the domains.
        int limit_peasant = 0, limit_regular = 0;
        int your_army = 0;    // not stored: the army's and the player's own strength
        int friend_army = 0;  // not stored: the family's strength
        int vassal_army = 0;  // not stored: the vassals' strength
        // Not stored: the realm's money of a day.
        int stat_income = 0, stat_loses = 0, stat_netprofit = 0;
        // Rebellions of the three people groups and the four vassals, stored under
        // "rebel_is_<1..7>", and the rebels' strength under "rebel_force".
        std::array<bool, 7> rebel_is{};
        int rebel_force = 0;
    };

    explicit Power_Panel(Process& process);
    // Reads the army and the rebels from the store.
    void Awake() override;
    // The notices, the overview, the step buttons of the title and the realm's money.
    void Start() override;

    // Strength and daily upkeep of the soldiers.
    int Streng_Army() const;
    int Army_Cost() const;
    static int Amount_Domains(const Process& process);
    // Daily glory the unruled fields of the domains cost.
    int Domains_Glory_Cost() const;
    // The realm's income, costs and their difference.
    static void Finance_Result(Process& process);
    // The rebels' army grows; a rebellion of slot `type_rebels` (1 to 7) is under way.
    static void Rebel_Change(Process& process, int army_plus, int type_rebels);
    // The rebels' screen, the attack on them, and the end of every rebellion.
    void Rebel_Open();
    void Rebel_Attack();
    void Rebel_Exterminate();
    // Losses after a defeat, a rebel fight or an empty treasury; result 0 is the heaviest.
    void Army_Lose(int result_battle, float advantage);

    // Buys (`buy_or_sell`) or dismisses soldiers of one kind (1 to 3).
    void AR_Buy_Button(bool buy_or_sell, int amount_people, int type);
    void AR_Peasent_TMP_Update();
    void AR_Regular_TMP_Update();
    void AR_Soldat_TMP_Update();
    void AR_Suma_TMP_Update();
    void Army_Statistic();
    void Streng_Whole_TMP();
    // The step amounts of the army's buttons by title.
    void Army_More_Buttons(int titul);

    // The day steps: the army grows; then the realm's day.
    void Army_Produce();
    void Power_EveryDay();
    // Refreshes of the power screen and the screens it opens.
    void Open_Update();
    void Open_Army_Panel();
    void Open_YDomaine_Panel();
    void Open_YPeople_Panel();
    void Open_YVasal_Panel();

    // Domains changed by battle prizes and the developer's buttons.
    void DOM_Selo_TMP_Update(int number_change);
    void DOM_Town_TMP_Update(int number_change);
    void DOM_Castle_TMP_Update(int number_change);
    // Vassal `type` (1 to 4) gains fields won in a war.
    void VAS_Amount_TMP_Update(int type, int number_change);
    void TT_Plus_Selo(int pluus);
    void TT_Plus_Town(int pluus);
    void TT_Plus_Castle(int pluus);
    void TT_Minus_Selo();
    void TT_Minus_Town();
    void TT_Minus_Castle();

    // Per-scene references, set by the scene assembly.
    ui::Label* AR_Peasant_number_text_TMP = nullptr;
    ui::Label* AR_Regular_number_text_TMP = nullptr;
    ui::Label* AR_Soldat_number_text_TMP = nullptr;
    ui::Label* AR_Suma_people_text_TMP = nullptr;
    ui::Label* AR_Suma_streng_text_TMP = nullptr;
    ui::Label* AR_Suma_cost_text_TMP = nullptr;
    ui::Label* Str_Your_TMP = nullptr;
    ui::Label* Str_Friend_TMP = nullptr;
    ui::Label* Str_Vassal_TMP = nullptr;
    ui::Label* Str_ALL_TMP = nullptr;
    ui::Label* Battle_P_whole_streng_TMP = nullptr;
    ui::Label* PowArm_All_TMP = nullptr;
    ui::Node* Rebel_Button = nullptr;
    ui::Label* Rebels_Army_TMP = nullptr;
    ui::Node* Rebel_Vi_Button = nullptr;
    ui::Node* Rebel_Atak_Button = nullptr;
    ui::Node* P_need_selo = nullptr;
    ui::Node* P_need_castle = nullptr;
    ui::Node* Need_Imperia = nullptr;
    ui::Node* Need_Vassal = nullptr;
    // The overview's lines that only mean something once there are domains.
    std::vector<ui::Node*> Imperia_Lines;
    std::vector<Power_Buy_Army_Button*> First_Button, Second_Button, Three_Button;
    // What the screens hide from title 7 on.
    std::vector<ui::Node*> Old_Battle;
    Buy_Panel* Buy_Panel_Script = nullptr;
    Data_Money* Data_Script = nullptr;
    YDomaine_Panel* YDomaine_Sript = nullptr;
    YPeople_Panel* YPeople_Sript = nullptr;
    YVassals_Panel* YVassals_Sript = nullptr;
    // The power screen's lines of the four vassals, shown while one of them holds land.
    std::vector<ui::Node*> Vassal_Lines;

private:
    // One kind's count and limit, without the totals.
    void AR_Peasent_Count();
    void AR_Regular_Count();
    void AR_Soldat_Count();

    Process& process_;
    Shared& s_;
    // The numbers last written into the army's and the power screen's labels.
    struct Labels {
        ui::Shown peasant, regular, soldat, people, strength, cost;
        ui::Shown battle_strength, power_strength, your, friends, vassal, all, rebels;
    };
    Labels shown_;
};

}  // namespace crown
