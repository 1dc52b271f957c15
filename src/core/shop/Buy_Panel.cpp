#include "shop/Buy_Panel.h"

#include <string>

#include "common/Numeric.h"
#include "scenes/Process.h"
#include "shop/ShopTables.h"

namespace crown {

Buy_Panel::Buy_Panel(Process& process) : process_(process), s_(process.buy_panel) {}

void Buy_Panel::Awake() {
    // The tables as shipped: the numbers, and the names in English until a language replaces
    // them.
    s_.parametrs[0] = process_.resources().Load(kShopNumbersResource).value_or("");
    s_.parametrs[1] = process_.resources()
                          .Load(std::string("localization/English") + kShopNamesResource)
                          .value_or("");
    std::vector<TableProblem> problems;
    if (!read_shop_numbers(s_.parametrs[0], s_, &problems)) {
        for (const auto& p : problems) {
            process_.log().Error(std::string(kShopNumbersResource) + ", line " +
                                 std::to_string(p.line) + ": " + p.what);
        }
    }
    BP_Localize();

    PrefStore& prefs = process_.prefs();
    for (int i = 0; i < 8; ++i) {
        s_.stuff_and_being[i] = prefs.GetInt("stuff_and_being" + std::to_string(i + 1));
    }
    for (int i = 0; i < 10; ++i) {
        // 1 owns, 0 does not; anything else stored there leaves the flag as it was.
        const int v = prefs.GetInt("book_and_picture" + std::to_string(i + 1));
        if (v == 1) s_.book_and_picture[i] = true;
        if (v == 0) s_.book_and_picture[i] = false;
    }
    for (int i = 0; i < 2; ++i) {
        s_.business_workshop[i] = prefs.GetInt("business_workshop" + std::to_string(i + 1));
    }
}

namespace {
// The owned item's column of a row, or -1 when nothing (or nothing valid) is owned.
int owned_column(int value) {
    return value >= 1 && value <= 5 ? value - 1 : -1;
}
}  // namespace

int Buy_Panel::ProPan_Plus_Health() const {
    std::int64_t sum = 0;
    for (int row = 1; row <= 4; ++row) {
        int c = owned_column(s_.stuff_and_being[row - 1]);
        if (c >= 0) sum += s_.health_data[row - 1][c];
    }
    if (s_.book_and_picture[0]) sum += s_.health_data[8][0];
    if (s_.book_and_picture[3]) sum += s_.health_data[8][3];
    return saturate(sum);
}

int Buy_Panel::ProPan_Plus_Glory() const {
    std::int64_t sum = 0;
    for (int row = 1; row <= 8; ++row) {
        int c = owned_column(s_.stuff_and_being[row - 1]);
        if (c >= 0) sum += s_.glory_data[row - 1][c];
    }
    for (int k = 0; k < 5; ++k) {
        if (s_.book_and_picture[k]) sum += s_.glory_data[8][k];
    }
    for (int k = 5; k < 10; ++k) {
        if (s_.book_and_picture[k]) sum += s_.glory_data[9][k - 5];
    }
    return saturate(sum);
}

// The names and descriptions are read with the rest of the catalogue.
void Buy_Panel::BP_Localize() {
    std::vector<TableProblem> problems;
    if (!read_shop_names(s_.parametrs[1], s_, &problems)) {
        for (const auto& p : problems) {
            process_.log().Error("shop names, line " + std::to_string(p.line) + ": " + p.what);
        }
    }
}

}  // namespace crown
