#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Text.h"
#include "shop/Buy_Panel.h"

namespace crown {

// Where the shop's tables live among the text resources.
inline constexpr const char* kShopNumbersResource = "tables/BP_Numbers";
inline constexpr const char* kShopNamesResource = "/BP_NameDes";  // after localization/<Language>

// The tables' shape: a line for each catalogue row, 25 numbers (five groups of five) or ten texts
// (five names, five descriptions) on each.
inline constexpr int kShopRows = 14;
inline constexpr int kShopNumbersPerRow = 25;
inline constexpr int kShopNamesPerRow = 10;
// Every number of the table is a gain, a cost, a reserve or a need, so none is below 0; none is
// anywhere near this either, which keeps every daily sum of them far from overflowing.
inline constexpr int kShopNumberMax = 100'000'000;

// Reads the numbers table: 350 fields cut at tabs and line feeds, 25 per catalogue row, in
// five groups of five (health, glory, strength, money lost, cost). Returns false, filling
// `problems` and leaving the grids untouched, when the table is short or a field is no integer.
bool read_shop_numbers(std::string_view text, Buy_Panel::Shared& shop,
                       std::vector<TableProblem>* problems = nullptr);
// Reads the names table: 140 fields, 10 per row (five names, five descriptions), kept exactly
// as cut. Returns false, leaving the names untouched, when it is short.
bool read_shop_names(std::string_view text, Buy_Panel::Shared& shop,
                     std::vector<TableProblem>* problems = nullptr);

}  // namespace crown
