#include "trade/Market_Trade.h"

namespace crown {

// The market opens with the goods and their table; until then there is nothing to move.
void Market_Trade::Trade_New_Day() {}
void Market_Trade::Trade_Open() {}
void Market_Trade::Business_Menu_Open() {}
void Market_Trade::Goods_TMP_Update() {}
void Market_Trade::Inventory_Update() {}

}  // namespace crown
