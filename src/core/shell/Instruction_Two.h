#pragma once

#include <array>

#include "engine/Component.h"

namespace crown {

class GameDayTime;
class High_Panel_Opening;
namespace ui {
class Node;
}

// The second tutorial, opened from the business screen: the map, the villages and towns, and
// the storehouse with its trade. It keeps nothing in the store.
class Instruction_Two : public Component {
public:
    // Pages of the tutorial.
    static constexpr int kPages = 12;

    Instruction_Two() = default;

    // Opens the tutorial at its first page, with the business screen scrolled to its top.
    void Instruction_Open();
    // The next buttons of pages 0 to 10.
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
    void Button_Instruct_11();
    // The close button: the day goes on, on whatever screen the last step opened.
    void Button_Not();

    // Per-scene references, set by the scene assembly.
    std::array<ui::Node*, kPages> instruction{};
    GameDayTime* gameDayTime = nullptr;
    High_Panel_Opening* High_Panel_Script = nullptr;
    // The business screen's scrolled content.
    ui::Node* Bussiness_Content = nullptr;
    // The overlay the pages sit on.
    ui::Node* overlay = nullptr;

private:
    // Hides page n - 1 and shows page n.
    void turn(int n);
};

}  // namespace crown
