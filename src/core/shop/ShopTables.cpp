/*
 * Turns the two shop tables from text into the grids that Buy_Panel shares. Both readers cut the
 * text into fields, refuse a table with too few before writing anything, and work out row and
 * column from the field's running number alone. Fields past the needed count are ignored.
 */
#include "shop/ShopTables.h"

#include "common/Text.h"

namespace crown {

namespace {

void report(std::vector<TableProblem>* problems, int line, std::string what) {
    if (problems) problems->push_back({line, std::move(what)});
}

}  // namespace

bool read_shop_numbers(std::string_view text, Buy_Panel::Shared& shop,
                       std::vector<TableProblem>* problems) {
    constexpr int kFields = kShopRows * kShopNumbersPerRow, kPerRow = kShopNumbersPerRow;
    const TableCells cells = cut_table(text);
    if (static_cast<int>(cells.text.size()) < kFields) {
        report(problems, cells.line.empty() ? 1 : cells.line.back(),
               "the numbers table has " + std::to_string(cells.text.size()) +
                   " fields, 350 are needed (14 rows of 25)");
        return false;
    }
    // Listed in the order of the column groups, because within / 5 picks the grid.
    Buy_Panel::Grid* grids[5] = {&shop.health_data, &shop.glory_data, &shop.streng_data,
                                 &shop.moneylost_data, &shop.cost_data};
    Buy_Panel::Grid read[5] = {};
    bool ok = true;
    for (int f = 0; f < kFields; ++f) {
        const std::optional<int> v = parse_whole(cells.text[f]);
        if (!v) {
            report(problems, cells.line[f],
                   "field " + std::to_string(f % kPerRow + 1) + " ('" +
                       std::string(trim(cells.text[f])) + "') is not a whole number");
            // Reading goes on after a bad field, so one pass reports them all.
            ok = false;
            continue;
        }
        // Field 37 gives row 1 and within 12, which is grid 2 (strength), column 2.
        const int row = f / kPerRow, within = f % kPerRow;
        read[within / 5][row][within % 5] = *v;
    }
    if (!ok) return false;
    for (int g = 0; g < 5; ++g) *grids[g] = read[g];
    return true;
}

bool read_shop_names(std::string_view text, Buy_Panel::Shared& shop,
                     std::vector<TableProblem>* problems) {
    constexpr int kFields = kShopRows * kShopNamesPerRow, kPerRow = kShopNamesPerRow;
    const TableCells cells = cut_table(text);
    if (static_cast<int>(cells.text.size()) < kFields) {
        report(problems, cells.line.empty() ? 1 : cells.line.back(),
               "the names table has " + std::to_string(cells.text.size()) +
                   " fields, 140 are needed (14 rows of 10)");
        return false;
    }
    for (int f = 0; f < kFields; ++f) {
        const int row = f / kPerRow, within = f % kPerRow;
        (within < 5 ? shop.names_data : shop.descript_data)[row][within % 5] = cells.text[f];
    }
    return true;
}

}  // namespace crown
