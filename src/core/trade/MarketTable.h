#pragma once

#include <string_view>
#include <vector>

#include "common/Text.h"
#include "trade/Market_Trade.h"

namespace crown {

// Where the market's table lives among the text resources.
inline constexpr const char* kMarketResource = "tables/Trade_Data";

// The table's shape: eleven lines of the cities' base prices, a line of steps and four of event
// gaps, ten goods on each, every number in hundredths.
inline constexpr int kMarketRows = 16;
inline constexpr int kMarketPerRow = Market_Trade::kGoods;
// No price, step or gap the game ships comes near this (a million coins a unit).
inline constexpr int kMarketNumberMax = 100'000'000;

// Reads the market's table: 160 fields cut at tabs and line feeds, each a whole number of
// hundredths. Returns false, filling `problems` and leaving the market untouched, when the table
// is short or a field is no whole number.
bool read_market_table(std::string_view text, Market_Trade::Shared& market,
                       std::vector<TableProblem>* problems = nullptr);

}  // namespace crown
