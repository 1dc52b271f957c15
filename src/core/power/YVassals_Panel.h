#pragma once

#include <array>

#include "engine/Component.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Data_Money;
class Power_Panel;
class YVassals_One;
namespace ui {
class Button;
class Label;
class Node;
}  // namespace ui

// The vassals' screen: four lords with their land, power and loyalty. The player picks one and
// pleases him (gold, glory, land) or demands of him (gold, his army, his land).
class YVassals_Panel : public Component {
public:
    static constexpr int kVassals = 4;
    // Fields a vassal gains or loses for one village domain.
    static constexpr int kLandTrade = 20;
    // New days a call to arms lasts.
    static constexpr int kMobilizeDays = 5;

    // Class-wide state, owned by Process.
    struct Shared {
        std::array<bool, kVassals> vassals_is{};  // vassal n holds land
    };

    explicit YVassals_Panel(Process& process);
    // Reads the four vassals from the store.
    void Awake() override;

    void Vassal_Panel_Open();
    void Choice_Vassal(int num);
    void Positiv_Negative_Button(int num);
    void Vassal_Panel_EveryDay();
    void Change_Vassal_Fields(int vassal_num, int field_change);
    void Change_Vassal_Loyal(int vassal_num, float loayal_change);
    bool Vassal_Is() const;
    void Vassal_PowPanel_TMP();
    void Vassal_Mobilize();
    // A vassal with land shows his card and hides his notice; one without is gone, loyal again.
    void Vassal_Not_Close(int n);

    // Per-scene references, set by the scene assembly.
    std::array<ui::Node*, kVassals> Vassals{};
    std::array<YVassals_One*, kVassals> Vassals_Sripts{};
    ui::Node* Positive_Panel = nullptr;
    ui::Node* Negative_Panel = nullptr;
    std::array<ui::Label*, kVassals> PoPanel_loyalty{};
    std::array<ui::Label*, kVassals> PoPanel_change_loyalty{};
    std::array<ui::Node*, kVassals> PoPanel_Vassal_Abesce{};
    std::array<ui::Label*, 4> PosNeg_Cost{};
    std::array<ui::Label*, 4> PosNeg_LChange{};
    std::array<ui::Button*, 6> PosNeg_Buttons{};
    // Shown while no card is: no vassal holds land, or every one with land is in revolt.
    ui::Node* No_Vassals = nullptr;
    Data_Money* Data_Script = nullptr;
    Power_Panel* Power_Script = nullptr;

    bool vassal_choosen = false;
    int vassal_current = 0;

private:
    YVassals_One* vassal(int n) const;
    void Vasssal_BadMood();
    void Demand_TMP_Update();
    void Examine_PosNeg();
    void None_Update();

    Process& process_;
    Shared& s_;
    // The power screen's loyalties as last written.
    std::array<ui::Shown, kVassals> pow_loyalty_, pow_change_;
};

}  // namespace crown
