#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// The army and the power overview: soldiers, the realm's finance and its daily steps. Until the
// army can be raised and domains ruled, the realm is empty: no soldiers, no taxes, no costs.
class Power_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        int stat_netprofit = 0;  // not stored: tax income minus domain costs, rebuilt daily
        int your_army = 0;       // not stored: the army's and the player's own strength
        int friend_army = 0;     // not stored: the family's strength
        int vassal_army = 0;     // not stored: the vassals' strength
    };

    explicit Power_Panel(Process& process);

    // The day step of the army: soldiers grow.
    void Army_Produce();
    // The day step of the realm: finance, vassals, people, domains, rebels.
    void Power_EveryDay();
    // Losses after a defeat or an empty treasury; result 0 is the heaviest.
    void Army_Lose(int result_battle, float advantage);
    // Strength of the soldiers.
    int Streng_Army() const;
    // Daily upkeep of the soldiers.
    int Army_Cost() const;
    // Daily glory the unruled fields of the domains cost.
    int Domains_Glory_Cost() const;
    // Number of domains ruled (class-wide: the title count reads it).
    static int Amount_Domains(const Process& process);
    // Opens the larger army purchases for a title.
    void Army_More_Buttons(int titul);
    // Refreshes the strength lines of the overview.
    void Streng_Whole_TMP();
    // Refreshes of the overview and its sub-panels.
    void Open_Update();
    void Open_Army_Panel();
    void Open_YDomaine_Panel();
    void Open_YPeople_Panel();
    void Open_YVasal_Panel();

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
