#pragma once

#include <array>

#include "engine/Component.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Power_Panel;
namespace ui {
class Label;
}

// One vassal: the fields he holds, the power they give him, which rises or falls for a few days
// and then returns to what his land can raise, and a loyalty that sinks while he grows too strong
// beside his lord. Called to arms, he lends his power for five days; pushed below nothing, he
// rebels and keeps only half his land.
class YVassals_One : public Component {
public:
    static constexpr int COST_ONE_FIELD = 20;
    static constexpr int COST_ONE_POWER = 40;

    // Class-wide state, owned by Process: what every vassal is compared with, and the prices
    // and loyalty changes of the demands on the one chosen.
    struct Shared {
        int y_power = 0;   // the lord's army, as last compared
        int y_fields = 0;  // the lord's fields, as last compared
        std::array<int, 4> PosNeg_Cost{};
        std::array<float, 4> PosNeg_LChange{};
    };

    explicit YVassals_One(Process& process);

    // The vassal's day: loyalty, the power's drift and reset, the call to arms counting down.
    void Vasssal_EveryDay();
    // Loyalty fell below nothing: half the land goes, the power joins the rebels.
    void Vassal_Rebbel();
    // Every fifth day: the power returns to what the land raises and draws its next drift.
    void Vasssal_Life();
    void Vassal_Power();
    // How the lord's fields and army compare with this vassal's, as a day's loyalty change.
    void Loyalty_Change();
    // Prices and loyalty changes of the demands on this vassal.
    void PosNeg_Demand();
    // The demands' grade: how much a call to arms or shared glory moves him.
    int Grade() const;
    // The card: loyalty change anew, fields, power, loyalty.
    void TMP_Update();

    int type_vassal = 0;
    int amount_fields = 0;
    int vassal_power = 0;
    float loyalty = 100.0f;
    float loyalty_change = 0.0f;
    bool mobilization_yes = false;
    int day_of_mobilize = 0;
    bool rebelion = false;
    int live_vassal = 0;
    int vassal_power_growth = 0;

    // Per-scene references, set by the scene assembly.
    ui::Label* fields_TMP = nullptr;
    ui::Label* power_TMP = nullptr;
    ui::Label* loyalty_TMP = nullptr;
    ui::Label* loyalty_changeTMP = nullptr;
    Power_Panel* Power_Script = nullptr;

    // The store's keys of this vassal.
    void store_fields();
    void store_loyalty();

private:
    Process& process_;
    Shared& s_;
    // The card's numbers as last written.
    struct Labels {
        ui::Shown fields, power, change, loyalty;
    };
    Labels shown_;
    float stored_loyalty_ = -1.0f;  // what the store holds, so a quiet day writes nothing
};

}  // namespace crown
