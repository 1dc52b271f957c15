#pragma once

#include "engine/Component.h"
#include "ui/Shown.h"

namespace crown {

class Power_Panel;
namespace ui {
class Label;
}

// One step button of the army screen: buys or dismisses `amount` soldiers of one kind.
class Power_Buy_Army_Button : public Component {
public:
    Power_Buy_Army_Button(bool buy_soldiers, int step, int kind)
        : buy(buy_soldiers), amount(step), type(kind) {}

    // The button's tap.
    void Army_Button();
    // "+10" or "-10".
    void TMP_Update();

    // Per-scene references, set by the scene assembly.
    Power_Panel* Power_Panel_Script = nullptr;
    ui::Label* Numbers = nullptr;
    bool buy = true;
    int amount = 1;
    int type = 1;  // 1 peasants, 2 regulars, 3 professionals

private:
    ui::Shown shown_;  // the step as last written
};

}  // namespace crown
