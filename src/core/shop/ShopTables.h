#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shop/Buy_Panel.h"

namespace crown {

// Where the shop's tables live among the text resources.
inline constexpr const char* kShopNumbersResource = "tables/BP_Numbers";
inline constexpr const char* kShopNamesResource = "/BP_NameDes";  // after localization/<Language>

// Something wrong in a shop table, by its line (1 for the first).
struct TableProblem {
    int line = 0;
    std::string what;
};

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
