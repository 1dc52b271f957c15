#pragma once

#include <string>

#include "engine/Component.h"

namespace crown {

class Battle_Panel;
namespace ui {
class Button;
class Image;
class Label;
class Node;
}  // namespace ui

// One battle card: its row, health cost and the range of the enemy's strength.
class Battle_Item : public Component {
public:
    Battle_Item() = default;

    // The card's two lines.
    void Start() override;
    // Opens the battle dialog on this card.
    void Battle_Messedge_Open();

    // Per-scene values and references, set by the scene assembly.
    int row_item = 0, health_cost = 0, streng_min = 0, streng_max = 0;
    std::string Item_image;
    ui::Node* Battle_Messedge = nullptr;
    ui::Image* Battle_Messedge_image = nullptr;
    Battle_Panel* Battle_Messedge_Script = nullptr;
    ui::Label* Health_text = nullptr;
    ui::Label* Streng_text = nullptr;
};

}  // namespace crown
