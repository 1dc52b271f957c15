#pragma once

#include "engine/Component.h"

namespace crown {

class Process;
class Buy_Panel;
class High_Panel_Opening;
namespace ui {
class Image;
class Label;
}  // namespace ui

// A shop row's card on its category screen: shows what the player owns of the row and opens
// the row in the item view.
class Buy_Item : public Component {
public:
    Buy_Item(Process& process, int row, int total) : row(row), total(total), process_(process) {}

    // Shows the owned item, once the scene has started.
    void Start() override;
    // Shows the owned item of the row, or the row's first picture faded and the word for none
    // when nothing is owned.
    void Buy_Item_Start_Data();
    // Puts one item's picture and texts on the card.
    void Buy_Item_Update(int image_current, int current_number);
    // The card's button: opens the row (books and pictures only with a home).
    void Buy_Item_Open();

    int row = 0;
    int total = 0;

    // Per-scene references, set by the scene assembly.
    Buy_Panel* BP_Script = nullptr;
    High_Panel_Opening* High_Script = nullptr;
    ui::Image* Main_image = nullptr;
    ui::Label* Name = nullptr;
    ui::Label* Desription = nullptr;
    ui::Label* Money_TMP = nullptr;

private:
    Process& process_;
};

}  // namespace crown
