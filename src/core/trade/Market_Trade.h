#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// The market of ten goods in the player's city.
class Market_Trade : public Component {
public:
    explicit Market_Trade(Process& process) : process_(process) {}
    // The day step: prices move.
    void Trade_New_Day();
    // Refreshes the market's screen.
    void Trade_Open();
    // Shows the current city on the business menu.
    void Business_Menu_Open();
    // Refreshes the goods rows and the storehouse.
    void Goods_TMP_Update();
    void Inventory_Update();

private:
    Process& process_;
};

}  // namespace crown
