#pragma once

#include <array>

#include "engine/Component.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Data_Money;
namespace ui {
class Label;
class Node;
class Slider;
}  // namespace ui

// The realm's three groups of people: peasants, workers and the townsfolk whose number half the
// workers' room bounds. Each grows toward its room, pays the tax its slider sets once the first
// learning is known, and grows fond of a low tax and angry at a high one; a group whose loyalty
// falls below nothing rises and joins the rebels.
class YPeople_Panel : public Component {
public:
    static constexpr float TAX_K1 = 0.05f;
    static constexpr float TAX_K2 = 0.125f;
    static constexpr int TAX_K3 = 1;

    // Class-wide state, owned by Process.
    struct Shared {
        int tax_level_1 = 0, tax_level_2 = 0, tax_level_3 = 0;  // stored under "tax_level_<g>"
        int tax_1 = 0, tax_2 = 0, tax_3 = 0;                    // not stored: the day's taxes
        float coruption_k = 1.0f;       // how much of a high tax corruption eats, set by learning
        std::array<int, 3> p_amount{};  // stored under "p_amount_<g>"
        std::array<int, 3> p_amount_change{};     // not stored
        std::array<float, 3> p_loyalty{};         // stored under "p_loyalty<g>"
        std::array<float, 3> p_loyalty_change{};  // not stored
        int sum_people = 0;
        // Not stored: what the store holds of the sizes and loyalties, so that a day that moves
        // nothing writes nothing.
        std::array<int, 3> stored_amount{};
        std::array<float, 3> stored_loyalty{};
    };

    explicit YPeople_Panel(Process& process);
    // Reads the groups and their taxes.
    void Awake() override;
    // The total, the corruption of the learning, and the peasants' loyalty set anew.
    void Start() override;

    static int Tax_All_Income(Process& process);
    static int Corruotion_Lost(Process& process);
    static void People_Change(Process& process, int type, int change);
    static void OneTax_Calculate(Process& process, int type_people);
    static void People_Growth(Process& process);

    // A slider moved: its group's tax level.
    void Tax_Slider(int tax_type);
    void Open_YPeople();
    // The day of the people: growth, loyalty, taxes, rebellions.
    void People_EveryDay();

    // Per-scene references, set by the scene assembly.
    ui::Label* Income_TMP = nullptr;
    ui::Label* Loses_TMP = nullptr;
    ui::Label* FinResult_TMP = nullptr;
    std::array<ui::Label*, 3> Tax_TMP{};
    std::array<ui::Slider*, 3> Tax_Slider_{};
    ui::Node* Need_1_Tech = nullptr;
    std::array<ui::Label*, 3> P_Loyalty_TMP{}, P_Loyalty_Change_TMP{}, P_Amount_TMP{},
        P_Amount_Change_TMP{};
    ui::Label* Sum_People_TMP = nullptr;
    std::array<ui::Node*, 3> Rebels_Close{};
    Data_Money* Data_Script = nullptr;

private:
    static int& tax_level(Shared& s, int g);
    void PeopleOne_TaxLoyalty(int type_people);
    void PeopleOne_LoyalEveryDay(int type_people);
    void PeopleOne_Rebelion(int type_people);
    void Rebelion_Every();
    void Incomes_TMP_Update();
    void OneTax_TMP_Update(int type_people);
    void People_Changes_TMP(int type_people);
    void People_Open_TMP();
    void store_group(int g);
    // A group's change as the opening shows it (no spaces), and the people's total.
    void Amount_Change_Plain(int i);
    void Sum_People_Update();

    Process& process_;
    Shared& s_;
    // The numbers last written into the people's screen.
    struct Labels {
        ui::Shown income, loses, result, sum;
        std::array<ui::Shown, 3> tax, loyalty, loyalty_change, amount, amount_change,
            amount_change_spaced;
    };
    Labels shown_;
};

}  // namespace crown
