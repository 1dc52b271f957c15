#include "trade/Goods_Trade.h"

#include <bit>

#include "common/Format.h"
#include "engine/Process.h"
#include "ui/Node.h"

namespace crown {

namespace {
// A price above the usual reads as good news for a seller, below it as bad.
constexpr ui::Color kRise{0.498f, 0.690f, 0.412f, 1.0f};
constexpr ui::Color kFall{0.878f, 0.329f, 0.290f, 1.0f};
}  // namespace

const std::string& Goods_Trade::price_text(float price) {
    // Events can walk a price through values never seen again; a table grown long starts over.
    constexpr std::size_t kMostTexts = 512;
    const auto bits = std::bit_cast<std::uint32_t>(price);
    if (const auto it = price_texts_.find(bits); it != price_texts_.end()) return it->second;
    if (price_texts_.size() >= kMostTexts) price_texts_.clear();
    return price_texts_.emplace(bits, format_f2(price, sep_)).first->second;
}

void Goods_Trade::G_TMP_Update(int amount, float price_buy, float price_sell) {
    std::string sep = process_.decimal_separator();
    if (sep != sep_) {
        sep_ = std::move(sep);
        price_texts_.clear();
    }
    amount_text_.Set(amount_TMP, amount, [&] { return FormatNumberWithSpaces(amount); });
    ui::set_text(price_buy_TMP, price_text(price_buy));
    ui::set_text(price_sell_TMP, price_text(price_sell));
}

void Goods_Trade::Trend(int sign) {
    if (!trend_image) return;
    trend_image->SetActive(sign != 0);
    if (sign == 0) return;
    trend_image->SetSprite(sign > 0 ? "ui_rise" : "ui_fall");
    trend_image->SetColor(sign > 0 ? kRise : kFall);
}

void Goods_Trade::Chosen(bool chosen) {
    ui::show(chosen_mark, chosen);
}

}  // namespace crown
