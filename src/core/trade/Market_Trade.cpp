#include "trade/Market_Trade.h"

namespace crown {

// The market opens with the goods and their table; until then there is nothing to move.
void Market_Trade::Trade_New_Day() {}
void Market_Trade::Trade_Open() {}

}  // namespace crown
