#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace crown {

class Process;
namespace ui {
class Image;
class Label;
class Node;
}  // namespace ui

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
    // What a label was last set to, and from which value (its bits: -0 and 0 print apart). A
    // value that has not moved is not formatted again while the label still reads its text.
    struct Shown {
        bool valid = false;
        std::uint32_t bits = 0;
        std::string text;
    };

    Process& process_;
    std::string sep_;  // the decimal separator the prices were shown with
    Shown amount_, price_buy_, price_sell_;
};

}  // namespace crown
