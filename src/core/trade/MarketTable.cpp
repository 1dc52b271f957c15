/*
 * Turns the market's text table into base prices, daily steps and event gaps. The fields are
 * parsed into a local array and copied to the market only when the whole table is good, so a
 * failed read leaves the earlier values in place.
 */
#include "trade/MarketTable.h"

#include <optional>
#include <string>

namespace crown {

bool read_market_table(std::string_view text, Market_Trade::Shared& market,
                       std::vector<TableProblem>* problems) {
    constexpr int kFields = kMarketRows * kMarketPerRow;
    const TableCells cells = cut_table(text);
    // Only a shortage is refused; fields beyond the first 160 are ignored.
    if (static_cast<int>(cells.text.size()) < kFields) {
        if (problems) {
            problems->push_back({cells.line.empty() ? 1 : cells.line.back(),
                                 "the market table has " + std::to_string(cells.text.size()) +
                                     " fields, 160 are needed (16 rows of 10)"});
        }
        return false;
    }
    std::array<float, kFields> read{};
    bool ok = true;
    for (int f = 0; f < kFields; ++f) {
        const std::optional<int> v = parse_whole(cells.text[f]);
        if (!v) {
            if (problems) {
                problems->push_back({cells.line[f], "field " +
                                                        std::to_string(f % kMarketPerRow + 1) +
                                                        " ('" + std::string(trim(cells.text[f])) +
                                                        "') is not a whole number"});
            }
            ok = false;
            // Reading goes on after a bad field, so one pass reports all of them.
            continue;
        }
        // Hundredths become coins: 250 is read as 2.5.
        read[f] = static_cast<float>(*v) / 100.0f;
    }
    if (!ok) return false;
    // Rows 0 to 10 are cities, 11 the steps, 12 to 15 the gaps. City 2, good 3 is field 23; the
    // second gap of good 0 is field 130.
    for (int g = 0; g < kMarketPerRow; ++g) {
        for (int c = 0; c < Market_Trade::kCities; ++c) {
            market.sell_price_base[c][g] = read[c * kMarketPerRow + g];
        }
        market.min_step[g] = read[11 * kMarketPerRow + g];
        for (int k = 0; k < 4; ++k) market.gap_base[k][g] = read[(12 + k) * kMarketPerRow + g];
    }
    return true;
}

}  // namespace crown
