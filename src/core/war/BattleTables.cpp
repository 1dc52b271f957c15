/*
 * Turns the text of the battle tables into values the game can use. One function checks and reads
 * the whole cards table, the other picks eight neighbouring cells out of a flat list for one row
 * and variant. Both return false on failure and then leave the caller's output as it was.
 */
#include "war/BattleTables.h"

#include <optional>
#include <string>

namespace crown {

bool read_battle_cards(std::string_view text, std::vector<BattleCard>& cards,
                       std::vector<TableProblem>* problems) {
    const TableCells cells = cut_table(text);
    auto report = [problems](int line, std::string what) {
        if (problems) problems->push_back({line, std::move(what)});
    };
    // Only too few fields stop the reading at once; fields past the 108th are ignored.
    if (static_cast<int>(cells.text.size()) < kBattleCards * 4) {
        report(cells.line.empty() ? 1 : cells.line.back(),
               "the cards table has " + std::to_string(cells.text.size()) +
                   " fields, 108 are needed (27 cards of 4)");
        return false;
    }
    std::vector<BattleCard> read;
    bool ok = true;
    for (int k = 0; k < kBattleCards; ++k) {
        int v[4] = {};
        for (int f = 0; f < 4; ++f) {
            const std::optional<int> n = parse_whole(cells.text[k * 4 + f]);
            if (!n) {
                report(cells.line[k * 4 + f], "field " + std::to_string(f + 1) + " ('" +
                                                  std::string(trim(cells.text[k * 4 + f])) +
                                                  "') is not a whole number");
                ok = false;
            }
            // A bad field counts as 0 so that the checks go on and one pass can gather problems
            // from all the cards; a bad row field is therefore reported again as row 0.
            v[f] = n.value_or(0);
        }
        const int line = cells.line[k * 4];
        if (v[0] < 1 || v[0] > kBattleRows) {
            report(line, "row " + std::to_string(v[0]) + " is not one of 1 to 11");
            ok = false;
        }
        if (v[2] > v[3]) {
            report(line, "the enemy's strength runs backwards (" + std::to_string(v[2]) + " to " +
                             std::to_string(v[3]) + ")");
            ok = false;
        }
        read.push_back({v[0], v[1], v[2], v[3]});
    }
    if (ok) cards = std::move(read);
    return ok;
}

bool battle_cells(const std::vector<std::string>& cells, int row, int variant,
                  std::vector<std::string>& out) {
    if (row < 1 || variant < 1 || variant > kBattleVariants) return false;
    // A row takes 32 cells and a variant 8 of them: row 9, variant 2 starts at 8 * 32 + 8 = 264. A
    // row too high for the table fails the size check below.
    const std::size_t first = static_cast<std::size_t>(kBattleVariants * kBattleCells) * (row - 1) +
                              static_cast<std::size_t>(kBattleCells) * (variant - 1);
    if (first + kBattleCells > cells.size()) return false;
    out.assign(cells.begin() + static_cast<std::ptrdiff_t>(first),
               cells.begin() + static_cast<std::ptrdiff_t>(first + kBattleCells));
    return true;
}

}  // namespace crown
