#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "localization/Locale.h"

namespace crown {

class Process;
class Data_Money;
class Buy_Item;
class Family_Panel;
class Business_Panel;
namespace ui {
class Button;
class Image;
class Label;
class Node;
}  // namespace ui

// The shop's catalogue: 14 rows of up to 5 items, what the player owns of them and the item
// view. The numbers come from the shop's tables; until those are read every number is 0.
class Buy_Panel : public Component {
public:
    // A table of 14 rows by 5 items.
    using Grid = std::array<std::array<int, 5>, 14>;

    // Class-wide state, owned by Process.
    struct Shared {
        // Rows 1 to 8: 0 for nothing, else the owned item index + 1.
        std::array<int, 8> stuff_and_being{};
        // Books (entries 0 to 4) and pictures (5 to 9) owned.
        std::array<bool, 10> book_and_picture{};
        // Workshops of rows 11 and 12: 0 or the owned item index + 1.
        std::array<int, 2> business_workshop{};
        int BP_row = 0;      // not stored: the row shown in the item view
        int BP_total = 0;    // not stored: how many items that row has
        int BP_current = 0;  // not stored: the item shown
        int type_work = 0;   // not stored: the kind of work shown, 1 to 10
        // The seven words of the item view, from the language.
        std::string buy_locale, sell_locale, everyday_locale, onetime_locale, zapas_locale,
            reward_locale, moreprofit_locale;  // not stored
        std::string no_locale;  // not stored: what a card of a row owning nothing says
        // The words above as the language has them, in the order UpdateLocale reads them.
        Resours::Localization::TextCache texts{{"buy_locale", "sell_locale", "everyday_locale",
                                                "onetime_locale", "zapas_locale", "work_reward",
                                                "moreprofit_locale", "no_locale"}};
        // The catalogue's numbers, read from the shop's table.
        Grid health_data{}, glory_data{}, streng_data{}, moneylost_data{}, cost_data{};
        // Item names and descriptions in the current language.
        std::array<std::array<std::string, 5>, 14> names_data{}, descript_data{};
        // The shop's two tables as text: entry 0 the numbers, entry 1 the names and
        // descriptions in the current language; not stored: loaded from the resources.
        std::array<std::string, 2> parametrs{};
    };

    explicit Buy_Panel(Process& process);

    // Reads what the player owns from the store.
    void Awake() override;

    // Daily health of the owned goods and books.
    int ProPan_Plus_Health() const;
    // Daily glory of the owned goods, books and pictures.
    int ProPan_Plus_Glory() const;
    // Extra share of the business profit from the book of trade.
    float ProPan_Plus_Money_Mod() const;

    // Shows one item in the item view.
    void BP_Change(int row, int total, int current_number);
    // The browse arrows.
    void BP_L_Button();
    void BP_R_Button();
    void BP_Left_Button_DeActive();
    // The item's price: the table's, or for the smith's goods the blacksmith's.
    int Price(int row, int item) const;
    // True when the player owns the item.
    bool Owned(int row, int item) const;
    // Sets the buy button's caption and whether it can be pressed.
    void Cost_Method(int row, int current_number);
    void Cost_Method_Button(int cost_item);
    // Buys the item shown, or sells it back when owned.
    void BP_Buy_Button();
    // The kind of work shown, 1 to 10.
    void Work_Type(int row, int current_number);
    // What the work shown pays and costs, handed to the work shift.
    struct WorkTerms {
        int salary = 0, health_cost = 0, glory_profit = 0, glory_request = 0, type_work = 0;
    };
    // Puts the work's picture on `main_image` and gives its terms.
    WorkTerms Work_Transfer(ui::Image* main_image);
    // Passes the level of the work shown to the Schulte table.
    void Shulte_LVL();
    // Refreshes the seven words and the cards' word for none.
    static void UpdateLocale(Process& process);

    // Per-scene references, set by the scene assembly.
    ui::Image* BP_Main_image = nullptr;
    ui::Label* BP_name_TMP = nullptr;
    ui::Label* BP_desription_TMP = nullptr;
    ui::Label* BP_health_TMP = nullptr;
    ui::Label* BP_glory_TMP = nullptr;
    ui::Label* BP_streng_TMP = nullptr;
    ui::Label* BP_money_TMP = nullptr;
    ui::Label* BP_buy_button_TMP = nullptr;
    ui::Node* BP_desription = nullptr;
    ui::Node* BP_health = nullptr;
    ui::Node* BP_glory = nullptr;
    ui::Node* BP_streng = nullptr;
    ui::Node* BP_money = nullptr;
    ui::Button* button_buy = nullptr;
    ui::Node* BP_button_work = nullptr;
    ui::Node* BP_left_button = nullptr;
    ui::Node* BP_right_button = nullptr;
    Data_Money* Data_Script = nullptr;
    Family_Panel* Family_Script = nullptr;
    // The card that opened the item view, refreshed after a purchase or sale.
    Buy_Item* Buy_Item_Current = nullptr;
    // Every row card of the scene, refreshed when the language changes.
    std::vector<Buy_Item*> cards;
    Business_Panel* Business_Script = nullptr;
    // Re-reads the item names and descriptions from the names table, then shows them on every
    // card.
    void BP_Localize();

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
