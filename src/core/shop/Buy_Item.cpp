/*
 * Draws one shop row's card from the stored ownership and the shop's shared tables, and opens that
 * row in the item view. Buy_Item_Start_Data reads the owned item from the preferences, then passes
 * it to Buy_Item_Update or shows the row's first picture faded. Buy_Panel calls it again after a
 * deal or a change of language, so the preference must be written before that call.
 */
#include "shop/Buy_Item.h"

#include <string>

#include "common/Text.h"
#include "engine/Process.h"
#include "shell/High_Panel_Opening.h"
#include "shop/Buy_Panel.h"
#include "ui/Node.h"

namespace crown {

void Buy_Item::Start() {
    Buy_Item_Start_Data();
}

void Buy_Item::Buy_Item_Start_Data() {
    if (row <= 0) return;
    const bool goods = row >= 1 && row <= 8;
    const bool workshop = row == 11 || row == 12;
    if (!goods && !workshop) return;  // books, pictures and work keep what the scene shows
    const std::string key = goods ? "stuff_and_being" + std::to_string(row)
                                  : "business_workshop" + std::to_string(row - 10);
    const int value = process_.prefs().GetInt(key);
    if (value >= 1 && value <= 5) {
        if (Main_image) Main_image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        // Pictures are numbered on across rows, five to a goods row and four to a workshop row:
        // row 3 with value 2 gives 11, shown as being_12, and row 12 with value 1 gives 4, shown
        // as business_5.
        const int picture = goods ? (row - 1) * 5 + value - 1 : (row - 11) * 4 + value - 1;
        Buy_Item_Update(picture, value - 1);
        return;
    }
    // Nothing of the row owned: its first item, faded, and a word that says there is none, so
    // a sold item does not linger on the card.
    if (Main_image) {
        Main_image->SetSprite(goods ? "being_" + std::to_string((row - 1) * 5 + 1)
                                    : "business_" + std::to_string((row - 11) * 4 + 1));
        Main_image->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    }
    const Buy_Panel::Shared& shop = process_.state<Buy_Panel::Shared>();
    if (Name) Name->SetText(shop.no_locale);
    if (Money_TMP) Money_TMP->SetText("0");
    if (workshop && Desription) Desription->SetText(shop.moreprofit_locale);
}

void Buy_Item::Buy_Item_Update(int image_current, int current_number) {
    const bool workshop = row == 11 || row == 12;
    if (Main_image) {
        Main_image->SetSprite((workshop ? "business_" : "being_") +
                              std::to_string(image_current + 1));
    }
    const Buy_Panel::Shared& shop = process_.state<Buy_Panel::Shared>();
    if (current_number < 0 || current_number > 4) return;
    const int v = shop.moneylost_data[row - 1][current_number];
    if (Money_TMP && v != 0) {
        Money_TMP->SetText("-" + std::to_string(v) + " " + shop.everyday_locale);
    }
    if (Name) Name->SetText(shop.names_data[row - 1][current_number]);
    const std::string& d = shop.descript_data[row - 1][current_number];
    if (Desription && utf8_length_at_least(d, 3)) Desription->SetText(d);
}

void Buy_Item::Buy_Item_Open() {
    // Books and pictures want a home to be kept in.
    if ((row == 9 || row == 10) && process_.state<Buy_Panel::Shared>().stuff_and_being[7] <= 0)
        return;
    // Set so that a deal made in the item view can refresh this card.
    if (BP_Script) BP_Script->Buy_Item_Current = this;
    if (High_Script) High_Script->Buy_Panel_Open();
    if (BP_Script) {
        BP_Script->BP_Change(row, total, 0);
        // The row opens at item 0, and BP_Change does not touch the arrows itself.
        BP_Script->BP_Left_Button_DeActive();
    }
}

}  // namespace crown
