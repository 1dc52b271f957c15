#pragma once

#include <array>

#include "engine/Component.h"

namespace crown {

class Process;
class GameDayTime;
class High_Panel_Opening;
namespace ui {
class Node;
}

// The first tutorial: a row of pages over the real screens, from the shop to the family; its
// steps open the screens they talk about, and the day's clock stands still while it is open.
class Instruction : public Component {
public:
    // Pages of the tutorial.
    static constexpr int kPages = 11;

    explicit Instruction(Process& process) : process_(process) {}

    // The help button: opens the tutorial again from its first page.
    void Instruction_Open();
    // The next buttons of pages 0 to 9.
    void Button_Instruct_1();
    void Button_Instruct_2();
    void Button_Instruct_3();
    void Button_Instruct_4();
    void Button_Instruct_5();
    void Button_Instruct_6();
    void Button_Instruct_7();
    void Button_Instruct_8();
    void Button_Instruct_9();
    void Button_Instruct_10();
    // The close button: the tutorial is seen, and the day goes on.
    void Button_Not();

    // Per-scene references, set by the scene assembly.
    std::array<ui::Node*, kPages> instruction{};
    GameDayTime* gameDayTime = nullptr;
    High_Panel_Opening* High_Panel_Script = nullptr;
    // The overlay the pages sit on.
    ui::Node* overlay = nullptr;

private:
    // Hides page n - 1 and shows page n.
    void turn(int n);
    Process& process_;
};

}  // namespace crown
