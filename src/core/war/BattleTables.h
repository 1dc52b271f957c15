#pragma once

#include <string_view>
#include <vector>

#include "common/Text.h"

namespace crown {

// Where the battles' tables live among the text resources.
inline constexpr const char* kBattleCardsResource = "tables/Battle_Cards";
inline constexpr const char* kBattlePrizeResource = "tables/Battle_Prise";

// The cards of the battle screen: rows 1 to 8 of three cards, then one card for each war.
inline constexpr int kBattleCards = 27;
inline constexpr int kBattleRows = 11;
// Each row tells four variants of eight cells, in the prize and the story tables alike.
inline constexpr int kBattleVariants = 4;
inline constexpr int kBattleCells = 8;
// No health cost, strength or prize comes near this.
inline constexpr int kBattleNumberMax = 100'000'000;

// One card: its row, the health it costs and the range of the enemy's strength.
struct BattleCard {
    int row = 0, health_cost = 0, streng_min = 0, streng_max = 0;
};

// Reads the cards: 27 lines of four whole numbers. Returns false, filling `problems`, when a line
// is short, a number is not whole, a row is not 1 to 11 or a range runs backwards.
bool read_battle_cards(std::string_view text, std::vector<BattleCard>& cards,
                       std::vector<TableProblem>* problems = nullptr);

// The eight cells of a row (1 to 11) and variant (1 to 4) in a table cut at tabs and line feeds,
// or false when the table does not hold them.
bool battle_cells(const std::vector<std::string>& cells, int row, int variant,
                  std::vector<std::string>& out);

}  // namespace crown
