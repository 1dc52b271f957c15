#include "trade/Goods_Trade.h"

#include "common/Format.h"
#include "engine/Process.h"
#include "ui/Node.h"

namespace crown {

namespace {
// A price above the usual reads as good news for a seller, below it as bad.
constexpr ui::Color kRise{0.498f, 0.690f, 0.412f, 1.0f};
constexpr ui::Color kFall{0.878f, 0.329f, 0.290f, 1.0f};
}  // namespace

void Goods_Trade::G_TMP_Update(int amount, float price_buy, float price_sell) {
    const std::string sep = process_.decimal_separator();
    ui::set_text(amount_TMP, FormatNumberWithSpaces(amount));
    ui::set_text(price_buy_TMP, format_f2(price_buy, sep));
    ui::set_text(price_sell_TMP, format_f2(price_sell, sep));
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
