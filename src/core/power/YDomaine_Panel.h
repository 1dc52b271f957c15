#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Data_Money;
class Power_Panel;
namespace ui {
class Button;
class Label;
class Node;
}  // namespace ui

// The domains: villages, towns and castles ruled, the people they hold, the fields they cover
// and the mayors and governors who administer them.
class YDomaine_Panel : public Component {
public:
    static constexpr int SELO_COST = 20;  // fields of a village
    static constexpr int TOWN_COST = 50;
    static constexpr int CASTLE_COST = 40;
    static constexpr int POLE_COST = 1;      // fields of a business village
    static constexpr int WORSHOP_COST = 1;   // fields of a business town
    static constexpr int MER_FIELD = 100;    // fields a mayor administers
    static constexpr int GUBER_FIELD = 100;  // more fields per mayor under a governor
    static constexpr int BASIC_SALARY_MER = 100;
    static constexpr int BASIC_SALARY_GUBER = 1000;

    // Class-wide state, owned by Process.
    struct Shared {
        int amount_selo = 0;    // stored under "amount_selo"
        int amount_town = 0;    // stored under "amount_town"
        int amount_castle = 0;  // stored under "amount_castle"
        int amount_mer = 0;     // stored under "amount_mer"
        int amount_guber = 0;   // stored under "amount_guber"
        // Not stored: derived from the counts, the business and the learning.
        int limit_p_peasant = 0, limit_p_worker = 0;
        int limit_tech_worker = 1600;
        int field_suma = 0, field_limit = 0, functioner_all_glory = 0;
        int limit_mer = 0, limit_guber = 0;
        int salary_mer = 0, salary_guber = 0, functioner_salary_cost = 0;
        int coruption_high_tax = 0, coruption_low_admin = 0;
    };

    explicit YDomaine_Panel(Process& process);
    // Reads the domains and officials from the store.
    void Awake() override;
    // Limits, fields and the realm's costs as the learning allows.
    void Start() override;

    static int Amount_Domains(const Process& process);
    // The day's glory lost to unadministered fields.
    static int Glory_Lose(Process& process);
    // The realm's money costs of a day: salaries and the two corruptions.
    static int All_Loses_Money(Process& process);
    static void DOM_Calculate(Process& process);
    static void Functioner_Fields(Process& process);
    static void Functioner_Glory(Process& process);
    static void Functioner_Salary(Process& process);
    static void Lost_All_Money(Process& process);
    static int Coruption_High_Tax(Process& process);
    static int Coruption_LowAdmin(Process& process, int current_taxes);

    // Domains won or lost (a change below nothing stops at 0).
    void Selo_Change(int number_change);
    void Town_Change(int number_change);
    void Castle_Change(int number_change);
    // 1 hires a mayor, 2 dismisses one, 3 hires a governor, 4 dismisses one.
    void Functioner_BuySell(int type);
    void Open_Domaine_Panel();
    // The power screen's summary of the realm.
    void People_PowPanel_TMP();
    void DOM_TMP_Update();
    void NeedTech();
    void Functioner_TMP();
    void Incomes_TMP_Update();

    // Per-scene references, set by the scene assembly.
    ui::Label* Income_TMP = nullptr;
    ui::Label* Loses_TMP = nullptr;
    ui::Label* FinResult_TMP = nullptr;
    std::array<ui::Label*, 5> Domaine_Amount_TMP{};
    ui::Label* Peasant_Lim_TMP = nullptr;
    ui::Label* Worker_Lim_TMP = nullptr;
    std::array<ui::Label*, 2> Functioner_Amount{};
    ui::Label* Fields_TMP = nullptr;
    ui::Label* Glory_Lose_TMP = nullptr;
    ui::Label* Money_Lose_TMP = nullptr;
    ui::Label* PowPanel_Fields_TMP = nullptr;
    ui::Label* PowPanel_People_TMP = nullptr;
    ui::Label* PowPanel_Money_TMP = nullptr;
    ui::Node* Functioner_Close_1 = nullptr;
    ui::Node* Functioner_Close_2 = nullptr;
    // The hire and dismiss buttons under each cover, which stop with it.
    std::vector<ui::Button*> Mer_Buttons, Guber_Buttons;
    Data_Money* Data_Script = nullptr;
    Power_Panel* Power_Script = nullptr;

private:
    // What follows every change of the domains: stored, the finance and the balance.
    void after_change(const char* key, int value);

    Process& process_;
    Shared& s_;
    // The power screen's lines and this screen's numbers as last written.
    ui::Shown pow_fields_, pow_people_, pow_money_;
    struct Labels {
        std::array<ui::Shown, 5> counts;
        ui::Shown peasant_limit, worker_limit, mayors, governors, fields, glory_lose, money_lose;
        ui::Shown income, loses, result;
    };
    Labels shown_;
};

}  // namespace crown
