#include "shop/ShopTables.h"

#include <charconv>

#include "common/Text.h"

namespace crown {

namespace {

// The cells of a table with the line each one sits on.
struct Cells {
    std::vector<std::string> text;
    std::vector<int> line;
};

Cells cut(std::string_view text) {
    Cells c;
    c.text = split_cells(text);
    int line = 1;
    std::size_t pos = 0;
    for (const std::string& cell : c.text) {
        c.line.push_back(line);
        pos += cell.size();
        if (pos < text.size() && text[pos] == '\n') ++line;
        ++pos;
    }
    return c;
}

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

void report(std::vector<TableProblem>* problems, int line, std::string what) {
    if (problems) problems->push_back({line, std::move(what)});
}

}  // namespace

bool read_shop_numbers(std::string_view text, Buy_Panel::Shared& shop,
                       std::vector<TableProblem>* problems) {
    constexpr int kFields = kShopRows * kShopNumbersPerRow, kPerRow = kShopNumbersPerRow;
    const Cells cells = cut(text);
    if (static_cast<int>(cells.text.size()) < kFields) {
        report(problems, cells.line.empty() ? 1 : cells.line.back(),
               "the numbers table has " + std::to_string(cells.text.size()) +
                   " fields, 350 are needed (14 rows of 25)");
        return false;
    }
    Buy_Panel::Grid* grids[5] = {&shop.health_data, &shop.glory_data, &shop.streng_data,
                                 &shop.moneylost_data, &shop.cost_data};
    Buy_Panel::Grid read[5] = {};
    bool ok = true;
    for (int f = 0; f < kFields; ++f) {
        std::string_view field = trim(cells.text[f]);
        if (!field.empty() && field.front() == '+') field.remove_prefix(1);
        int v = 0;
        auto res = std::from_chars(field.data(), field.data() + field.size(), v);
        if (field.empty() || res.ec != std::errc() || res.ptr != field.data() + field.size()) {
            report(problems, cells.line[f],
                   "field " + std::to_string(f % kPerRow + 1) + " ('" + std::string(field) +
                       "') is not a whole number");
            ok = false;
            continue;
        }
        const int row = f / kPerRow, within = f % kPerRow;
        read[within / 5][row][within % 5] = v;
    }
    if (!ok) return false;
    for (int g = 0; g < 5; ++g) *grids[g] = read[g];
    return true;
}

bool read_shop_names(std::string_view text, Buy_Panel::Shared& shop,
                     std::vector<TableProblem>* problems) {
    constexpr int kFields = kShopRows * kShopNamesPerRow, kPerRow = kShopNamesPerRow;
    const Cells cells = cut(text);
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
