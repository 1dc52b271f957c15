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

// Sets a label to format(value), formatting only when the value or the label's text has moved
// since the last time.
template <class Shown, class Value, class Format>
void show_value(ui::Label* label, Shown& shown, Value value, Format format) {
    if (!label) return;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    if (shown.valid && shown.bits == bits && label->text() == shown.text) return;
    shown.text = format(value);
    shown.bits = bits;
    shown.valid = true;
    label->SetText(shown.text);
}

}  // namespace

void Goods_Trade::G_TMP_Update(int amount, float price_buy, float price_sell) {
    std::string sep = process_.decimal_separator();
    if (sep != sep_) {
        sep_ = std::move(sep);
        price_buy_.valid = price_sell_.valid = false;
    }
    const auto f2 = [this](float price) { return format_f2(price, sep_); };
    show_value(amount_TMP, amount_, amount, FormatNumberWithSpaces);
    show_value(price_buy_TMP, price_buy_, price_buy, f2);
    show_value(price_sell_TMP, price_sell_, price_sell, f2);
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
