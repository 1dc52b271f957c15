/*
 * Runs the shop over one Shared state kept by the process. Awake loads the tables and what the
 * player owns; BP_Change then records the item in view, and the arrows, the buy button and the
 * work terms all start from that record. A purchase or sale changes the shared state and the
 * preferences together, then the money and daily totals, and after them the card and the button.
 * Awake has to come before the rest, because prices and gains are 0 until the tables are read.
 */
#include "shop/Buy_Panel.h"

#include <string>

#include "common/Format.h"
#include "common/Numeric.h"
#include "common/Text.h"
#include "engine/Process.h"
#include "family/Family_Panel.h"
#include "localization/Locale.h"
#include "shop/Buy_Item.h"
#include "shop/ShopTables.h"
#include "stats/Data_Money.h"
#include "trade/Business_Panel.h"
#include "ui/Node.h"
#include "work/WorkClikerGame.h"
#include "work/WorkNewShulte.h"

namespace crown {

Buy_Panel::Buy_Panel(Process& process)
    : process_(process), s_(process.state<Buy_Panel::Shared>()) {}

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
    // Refreshes the cards before the ownership below is loaded; this works because they read their
    // item from the preferences, not from s_.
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
    // Stored values count from 1: 3 gives column 2, while 0, 6 or a negative number gives -1, so a
    // damaged stored value cannot index outside the tables.
    return value >= 1 && value <= 5 ? value - 1 : -1;
}
}  // namespace

// Only rows 1 to 4 and the first and fourth books count towards daily health. Row 8 has a health
// number too, but that is a reserve, handed to Data_Money::SetZapasHealth when the item is bought.
int Buy_Panel::ProPan_Plus_Health() const {
    // Added up in 64 bits so that large table values cannot overflow an int before the total is
    // narrowed.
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
    // Pictures are entries 5 to 9 but columns 0 to 4 of row 10: entry 7 reads glory_data[9][2].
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
    // The cards also show the shop's words, which the hub would only fetch after this table:
    // take them now, so no card keeps a word of the old language.
    UpdateLocale(process_);
    for (Buy_Item* card : cards) card->Buy_Item_Start_Data();
}

}  // namespace crown

namespace crown {

// Entry 4 is the fifth book of row 9, the only item that adds to this share.
float Buy_Panel::ProPan_Plus_Money_Mod() const {
    return s_.book_and_picture[4] ? 0.5f : 0.0f;
}

void Buy_Panel::UpdateLocale(Process& process) {
    Shared& s = process.state<Buy_Panel::Shared>();
    std::size_t i = 0;
    // The order must match the keys given to Shared::texts, because the index i is the only link
    // between a word and its key: reward_locale, sixth here, is filled from the sixth key,
    // work_reward.
    for (std::string* word :
         {&s.buy_locale, &s.sell_locale, &s.everyday_locale, &s.onetime_locale, &s.zapas_locale,
          &s.reward_locale, &s.moreprofit_locale, &s.no_locale}) {
        s.texts.apply(process, i++, *word);
    }
    // The work game keeps its own copy of the reward word, so it is brought into line here.
    std::string& reward = process.state<WorkClikerGame::Shared>().reward_locale;
    if (reward != s.reward_locale) reward = s.reward_locale;
}

// Records the choice even when it is out of range and returns before drawing it, which is why
// BP_Buy_Button and Work_Transfer check the range again.
void Buy_Panel::BP_Change(int row, int total, int current_number) {
    s_.BP_row = row;
    s_.BP_total = total;
    s_.BP_current = current_number;
    const bool work = row == 13 || row == 14;
    if (row >= 1 && row <= 12) {
        ui::show(button_buy, true);
        ui::show(BP_button_work, false);
    } else if (work) {
        Work_Type(row, current_number);
        ui::show(button_buy, false);
        ui::show(BP_button_work, true);
    }
    const int r = row - 1, c = current_number;
    if (row < 1 || row > 14 || c < 0 || c > 4) return;
    // The picture: goods and books, workshops, or kinds of work.
    if (BP_Main_image) {
        // The numbers run on within each picture set: row 3, item 1 gives being_12; row 12, item 0
        // gives business_5; row 14, item 2 gives works_8.
        const int n = row <= 10   ? r * 5 + c + 1
                      : row <= 12 ? (row - 11) * 4 + c + 1
                                  : (row - 13) * 5 + c + 1;
        BP_Main_image->SetSprite((row <= 10   ? "being_"
                                  : row <= 12 ? "business_"
                                              : "works_") +
                                 std::to_string(n));
    }
    // Each line shows only when its value is not 0.
    auto line = [&](ui::Node* object, ui::Label* label, int v, const std::string& text) {
        ui::show(object, v != 0);
        if (v != 0 && !text.empty()) ui::set_text(label, text);
    };
    // The same tables mean different things by row: for work, health is what a shift takes and
    // moneylost is what it pays; for row 8, health is the reserve; elsewhere moneylost is a daily
    // cost.
    const int h = s_.health_data[r][c], g = s_.glory_data[r][c], st = s_.streng_data[r][c],
              m = s_.moneylost_data[r][c];
    std::string htext;
    if (row <= 4 || row == 9) htext = "+" + std::to_string(h) + " " + s_.everyday_locale;
    if (work) htext = "-" + std::to_string(h) + " " + s_.onetime_locale;
    if (row == 8) htext = s_.zapas_locale + " " + std::to_string(h);
    line(BP_health, BP_health_TMP, h, htext);
    line(BP_glory, BP_glory_TMP, g,
         "+" + std::to_string(g) + " " + (row <= 10 ? s_.everyday_locale : s_.onetime_locale));
    line(BP_streng, BP_streng_TMP, st, "+" + std::to_string(st));
    line(BP_money, BP_money_TMP, m,
         work ? s_.reward_locale + ": " + std::to_string(m)
              : "-" + std::to_string(m) + " " + s_.everyday_locale);
    Cost_Method(row, current_number);
    ui::set_text(BP_name_TMP, s_.names_data[r][c]);
    // Shorter than three letters means the item has no description, in any alphabet.
    const std::string& d = s_.descript_data[r][c];
    const bool described = utf8_length_at_least(d, 3);
    ui::show(BP_desription, described);
    if (described) ui::set_text(BP_desription_TMP, d);
}

// BP_Change moves BP_current first, so the checks below see the new item. The right arrow comes
// back on the step off the last item: with a total of 5, going from 4 to 3 gives 3 + 2 == 5.
void Buy_Panel::BP_L_Button() {
    BP_Change(s_.BP_row, s_.BP_total, s_.BP_current - 1);
    if (s_.BP_current <= 0) ui::show(BP_left_button, false);
    if (s_.BP_total == s_.BP_current + 2) ui::show(BP_right_button, true);
}

// Mirrors the left arrow: with a total of 5, arriving at item 4 hides the right arrow, since 4 + 1
// == 5.
void Buy_Panel::BP_R_Button() {
    BP_Change(s_.BP_row, s_.BP_total, s_.BP_current + 1);
    if (s_.BP_total == s_.BP_current + 1) ui::show(BP_right_button, false);
    if (s_.BP_current > 0) ui::show(BP_left_button, true);
}

// Sets the arrows for a row just opened at item 0, taking it that more items follow.
void Buy_Panel::BP_Left_Button_DeActive() {
    ui::show(BP_left_button, false);
    ui::show(BP_right_button, true);
}

// Does not check its arguments: row must be 1 to 14 and item 0 to 4. Rows 5 and 6 are scaled by
// the family's factor, or by 1 without a Family_Script, and cut to a whole number: 101 at a factor
// of 0.5 costs 50.
int Buy_Panel::Price(int row, int item) const {
    const int v = s_.cost_data[row - 1][item];
    if (row != 5 && row != 6) return v;
    const float k = Family_Script ? Family_Script->BlackSwith_Modificator() : 1.0f;
    return checked_trunc(static_cast<float>(v) * k);
}

// Goods and workshops hold one item a row, so owning is a match with item + 1. Books and pictures
// have a flag each: row 10, item 2 is entry 7. Work cannot be owned.
bool Buy_Panel::Owned(int row, int item) const {
    if (row >= 1 && row <= 8) return s_.stuff_and_being[row - 1] == item + 1;
    if (row == 9 || row == 10) return s_.book_and_picture[(row - 9) * 5 + item];
    if (row == 11 || row == 12) return s_.business_workshop[row - 11] == item + 1;
    return false;
}

// Enables the button first, because an owned item can be sold however little money there is; only
// an item not owned is then held against the money.
void Buy_Panel::Cost_Method(int row, int current_number) {
    if (button_buy) button_buy->SetInteractable(true);
    if (row < 1 || row > 12 || current_number < 0 || current_number > 4) return;
    if (s_.cost_data[row - 1][current_number] == 0) return;
    if (Owned(row, current_number)) {
        ui::set_text(BP_buy_button_TMP, s_.sell_locale);
        return;
    }
    const int price = Price(row, current_number);
    ui::set_text(BP_buy_button_TMP, s_.buy_locale + ": " + FormatNumberWithSpaces(price));
    Cost_Method_Button(price);
}

void Buy_Panel::Cost_Method_Button(int cost_item) {
    if (button_buy)
        button_buy->SetInteractable(process_.state<Data_Money::Shared>().money >= cost_item);
}

void Buy_Panel::BP_Buy_Button() {
    const int row = s_.BP_row, item = s_.BP_current;
    if (row < 1 || row > 12 || item < 0 || item > 4) return;
    // Taken once for both directions, so a sale is worked out from the price as it stands now, not
    // from what was once paid.
    const int p = Price(row, item);
    PrefStore& prefs = process_.prefs();
    // A purchase happens only when the money is there at the moment of pressing.
    if (!Owned(row, item) && process_.state<Data_Money::Shared>().money < p) return;
    // What the deal costs: the price for a purchase, a negative amount for a sale, and 0 for a
    // book or picture already owned.
    int m = 0;
    if (row <= 8 || row >= 11) {
        int& entry = row <= 8 ? s_.stuff_and_being[row - 1] : s_.business_workshop[row - 11];
        const std::string key = row <= 8 ? "stuff_and_being" + std::to_string(row)
                                         : "business_workshop" + std::to_string(row - 10);
        if (entry == item + 1) {
            entry = 0;
            prefs.SetInt(key, 0);
            // Half the price in whole numbers: 75 gives back 37.
            m = -(p / 2);
        } else {
            // Whatever the row held before is replaced, without a refund.
            entry = item + 1;
            prefs.SetInt(key, item + 1);
            m = p;
            if (row == 8) Data_Money::SetZapasHealth(process_, s_.health_data[7][item]);
        }
    } else {
        bool& flag = s_.book_and_picture[(row - 9) * 5 + item];
        // Books and pictures are kept for good.
        if (!flag) {
            flag = true;
            prefs.SetInt("book_and_picture" + std::to_string((row - 9) * 5 + item + 1), 1);
            m = p;
        }
    }
    // Comes after s_ is updated, so whatever is recalculated through ProPan_Plus_Health,
    // ProPan_Plus_Glory or ProPan_Plus_Money_Mod counts the new ownership.
    if (Data_Script) {
        Data_Script->Money_Method(m);
        Data_Script->Plus_Health_Recalculation();
        Data_Script->Plus_Glory_Recalculation();
        Data_Script->Plus_Money_Recalculation();
        Data_Script->Minus_Glory_Recalculation();
        Data_Script->Minus_Money_Recalculation();
    }
    if (Business_Script) Business_Script->Profit_TMP_Update();
    if (Buy_Item_Current) Buy_Item_Current->Buy_Item_Start_Data();
    // Comes last, because the caption depends on the new ownership and the button on the money
    // left after the deal.
    Cost_Method(row, item);
}

// Reads the tables by their meaning for work: the salary comes from moneylost_data and the glory
// asked for from cost_data. Outside rows 13 and 14, or without a valid item, the terms come back
// as 0, and neither the picture nor the Schulte level is touched.
Buy_Panel::WorkTerms Buy_Panel::Work_Transfer(ui::Image* main_image) {
    WorkTerms t;
    const int row = s_.BP_row, c = s_.BP_current;
    if (row != 13 && row != 14) return t;
    if (c < 0 || c > 4) return t;
    if (main_image) main_image->SetSprite("works_" + std::to_string((row - 13) * 5 + c + 1));
    t.salary = s_.moneylost_data[row - 1][c];
    t.health_cost = s_.health_data[row - 1][c];
    t.glory_profit = s_.glory_data[row - 1][c];
    t.glory_request = s_.cost_data[row - 1][c];
    // Set by Work_Type when BP_Change showed this item, so the item must have been shown first.
    t.type_work = s_.type_work;
    Shulte_LVL();
    return t;
}

// Row 13 gives levels 1 to 5 and row 14 levels 6 to 10: item 2 of row 14 is level 8, the same
// number Work_Type gives it.
void Buy_Panel::Shulte_LVL() {
    if (s_.BP_row == 13) WorkNewShulte::Shulte_LVL(process_, s_.BP_current + 1);
    if (s_.BP_row == 14) WorkNewShulte::Shulte_LVL(process_, s_.BP_current + 6);
}

// Any other row leaves type_work at its last value.
void Buy_Panel::Work_Type(int row, int current_number) {
    if (row == 13) s_.type_work = current_number + 1;
    if (row == 14) s_.type_work = current_number + 6;
}

}  // namespace crown
