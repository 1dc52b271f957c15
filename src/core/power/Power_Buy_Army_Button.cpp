/*
 * Hands a step button's tap, with its direction, amount and kind, to the linked panel and writes
 * the signed step on its label.
 */
#include "power/Power_Buy_Army_Button.h"

#include <string>

#include "power/Power_Panel.h"
#include "ui/Node.h"

namespace crown {

void Power_Buy_Army_Button::Army_Button() {
    if (Power_Panel_Script) Power_Panel_Script->AR_Buy_Button(buy, amount, type);
}

void Power_Buy_Army_Button::TMP_Update() {
    shown_.Set(Numbers, amount, buy ? 1.0 : 0.0, {},
               [this] { return (buy ? "+" : "-") + std::to_string(amount); });
}

}  // namespace crown
