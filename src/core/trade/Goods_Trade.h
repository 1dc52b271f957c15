#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "ui/Node.h"
#include "ui/Shown.h"

namespace crown {

class Process;

// One goods row of the storehouse screen: units held, the city's buy and sell prices, whether
// today's price stands above or below the city's usual one, and whether the row is in the
// trade box.
class Goods_Trade : public Component {
public:
    explicit Goods_Trade(Process& process) : process_(process) {}

    // Units held with their digits grouped, the prices with two decimals.
    void G_TMP_Update(int amount, float price_buy, float price_sell);
    // Above the usual price (> 0), below it (< 0) or at it (0).
    void Trend(int sign);
    void Chosen(bool chosen);

    // Per-scene references, set by the scene assembly.
    ui::Label* amount_TMP = nullptr;
    ui::Label* price_buy_TMP = nullptr;
    ui::Label* price_sell_TMP = nullptr;
    ui::Image* trend_image = nullptr;
    ui::Node* chosen_mark = nullptr;

private:
    ui::Shown amount_text_;
    // The texts of the prices the row has shown, by their bits (-0 and 0 print apart): the
    // market's prices keep coming back to the same few values, city after city.
    std::unordered_map<std::uint32_t, std::string> price_texts_;
    std::string sep_;  // the decimal separator they were written with
    const std::string& price_text(float price);

    Process& process_;
};

}  // namespace crown
