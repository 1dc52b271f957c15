#pragma once

#include <string>

#include "engine/Component.h"
#include "ui/Node.h"

namespace crown {

// One card of the family row: who the member is, and whether they work, rest or are free.
// Working and resting live only as long as the scene: every member is free again after a start.
class F_Person : public Component {
public:
    F_Person() = default;

    // Five days of work: the counter turns green and the button waits.
    void Working();
    // Five days of rest after the work: the counter turns red.
    void Resting();
    // Rested: free to work again.
    void AfterResting();
    // Shows the days of work left, else the days of rest left, else leaves the counter.
    void Text_Timer();
    // Shows who the member is and makes the button ready.
    void Text_Update(const std::string& name, const std::string& type, const std::string& des,
                     const std::string& icon);
    // The button's picture: raise a girlfriend to wife, or put the member to work.
    void Activator_or_Girl();

    bool Activation() const { return _activation; }
    void Activation(bool on) { _activation = on; }

    // Per-scene references, set by the scene assembly.
    ui::Label* Name_TMP = nullptr;
    ui::Label* Type_TMP = nullptr;
    ui::Label* Desription = nullptr;
    ui::Label* Timer_TMP = nullptr;
    ui::Image* activator = nullptr;
    ui::Image* person_icon = nullptr;
    ui::Button* Active_Button = nullptr;
    std::string activator_sprite = "family_ready";
    std::string timer_sprite = "family_working";
    std::string girlUP_sprite = "family_raise";
    ui::Color active_color{0.96f, 0.89f, 0.8f, 1.0f};
    ui::Color disactive_color{0.56f, 0.37f, 0.29f, 1.0f};
    ui::Color green_color{0.06f, 0.43f, 0.04f, 1.0f};
    ui::Color red_color{0.41f, 0.0f, 0.03f, 1.0f};

    bool _activation = false;
    int type_wife = 0;    // 0 none, else 1 to 9
    int type_friend = 0;  // 0 none, 1 to 12 a friend, kGirlfriend a girlfriend
    int active_day = 0;   // days of work left
    int idle_day = 0;     // days of rest left

    static constexpr int kGirlfriend = 111;
    static constexpr int kDays = 5;
};

}  // namespace crown
