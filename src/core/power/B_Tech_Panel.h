#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "localization/Locale.h"
#include "ui/Node.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Data_Money;

// Fourteen technologies in a tree, each bought with money and glory and researched over days,
// one at a time: taxes, officials, less corruption, more workers a town.
class B_Tech_Panel : public Component {
public:
    static constexpr int kTechs = 14;

    // Class-wide state, owned by Process.
    struct Shared {
        // Technology n is known at n - 1, stored under "tech_is_<n>".
        std::array<bool, kTechs> tech_is{};
        // Not stored: the descriptions in the current language.
        std::array<std::string, kTechs> tech_des;
        int tech_researching = 0;     // stored under "tech_researching", 0 for none
        int researching_remnant = 0;  // stored under "researching_remnant"
        int currentBox_tech = 1;      // not stored: the technology in the detail box
        Resours::Localization::TextCache texts{locale_keys()};
    };
    // Days, money and glory each technology costs, by number - 1.
    static constexpr std::array<int, kTechs> tech_res_time{5,  10, 10, 10, 10, 10, 20,
                                                           20, 20, 20, 20, 20, 20, 20};
    static constexpr std::array<int, kTechs> tech_money_cost{
        10000,  20000,  20000,  50000,  50000,   120000,  200000,
        200000, 200000, 500000, 500000, 2000000, 2000000, 2000000};
    static constexpr std::array<int, kTechs> tech_glory_cost{
        50000,  100000, 100000, 200000, 200000,  200000,  500000,
        500000, 500000, 500000, 500000, 5000000, 5000000, 5000000};

    explicit B_Tech_Panel(Process& process);
    // Reads what is known.
    void Awake() override;
    // Applies what is known.
    void Start() override;
    // The day step: a day of research passes, or the research completes.
    void EveryDay_Tech();
    // The tree and the first technology in the detail box.
    void Open_Tech_Panel();
    void Tech_Box_Choice(int num);
    void Buy_Tech();
    static void UpdateLocale(Process& process);

    // Technology `number` (1 to 14) is known.
    static bool TrueYes(const Process& process, int number);
    // The officials the realm manages without corruption, by the learning in government.
    static void Amount_Funcioner(Process& process);
    // The workers a town holds.
    static void Limit_People(Process& process);
    // How much of a high tax corruption eats.
    static void Corruption(Process& process);

    // Per-scene references, set by the scene assembly.
    std::array<ui::Button*, kTechs> Teches{};
    std::array<ui::Image*, kTechs> Tech_Image{};
    std::array<ui::Image*, kTechs> GoldenShadows{};
    ui::Image* Tech_Ob_Image = nullptr;
    ui::Image* Blue_timer = nullptr;
    ui::Label* money_cost_TMP = nullptr;
    ui::Label* glory_cost_TMP = nullptr;
    ui::Label* time_cost_TMP = nullptr;
    ui::Label* tech_des_TMP = nullptr;
    ui::Label* tech_timer_TMP = nullptr;
    ui::Button* Box_Button = nullptr;
    ui::Node* tech_button_TMP = nullptr;
    ui::Node* tech_button_done_TMP = nullptr;
    Data_Money* Data_Script = nullptr;
    static constexpr ui::Color kActive{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr ui::Color kInactive{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr ui::Color kResearch{0.204f, 0.894f, 1.0f, 1.0f};

private:
    static std::vector<std::string> locale_keys();
    void Actual_Tech();
    void Actual_Tech_Next(int num);
    void Actual_Tech_Is(int num);
    void Tech_Timer(int num);
    void Tech_Box_Cost(int num);
    void Tech_Box_OrDone(int num);

    Process& process_;
    Shared& s_;
    // The box's prices as last written.
    ui::Shown shown_money_, shown_glory_, shown_days_;
};

}  // namespace crown
