#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "localization/Locale.h"
#include "ui/Node.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Data_Money;
class Goods_Trade;

// The market of ten goods in eleven cities, and the storehouse where the player keeps them.
// Goods are numbered 0 to 9 (0 wheat, 1 tools), cities 1 to 11 (index city - 1).
class Market_Trade : public Component {
public:
    static constexpr int kCities = 11;
    static constexpr int kGoods = 10;
    // What may be typed into the trade box at most.
    static constexpr int kMaxTyped = 100000;
    // A price for every good in every city, [city - 1][good].
    using CityPrices = std::array<std::array<float, kGoods>, kCities>;

    // Class-wide state, owned by Process.
    struct Shared {
        // Units held of each good, stored under "amount_goods_<good>".
        std::array<int, kGoods> amount_goods{};
        // The market's table: the price at which each city buys each good, the surcharge and
        // event step per good, and how far an event of strength 1 to 4 lifts a good.
        CityPrices sell_price_base{};
        std::array<float, kGoods> min_step{};
        std::array<std::array<float, kGoods>, 4> gap_base{};
        // Not stored: today's prices and the goals of the running price events.
        CityPrices price_current{};
        CityPrices price_goal{};
        // Not stored: where events run, and how strong they are (0 to 4).
        std::array<std::array<bool, kGoods>, kCities> price_activation{};
        std::array<std::array<int, kGoods>, kCities> price_mod{};
        std::uint8_t trade_day = 0;  // not stored: days since the last batch of events
        // The city the player trades in, 1 to 11, stored under "current_tradecity".
        int current_city = 1;
        // Not stored: the last recount's units held, capacity and their worth at today's prices.
        int inventar_amount = 0, inventar_limit = 0, capitalization = 0;
        int box_good_chosen = 1;  // not stored: the good in the trade box
        int box_amount = 0;       // not stored: the amount typed in the trade box
        // Not stored: words of the language.
        std::string buy_locale, sell_locale;
        std::array<std::string, kCities> city_names;
        std::array<std::string, kGoods> goods_names;
        std::string rumor_nochange, rumor_up, rumor_down, rumor_1, rumor_2, rumor_3, rumor_4;
        Resours::Localization::TextCache place_texts{place_keys()};
    };

    explicit Market_Trade(Process& process);

    // Reads the table (today's prices start at the base, with no events), the city and the
    // goods held.
    void Awake() override;
    // The goods rows, then the trade box on the first good.
    void Start() override;

    // The new day: every fourth day three price events start; then every event moves a step.
    void Trade_New_Day();
    // Starts a price event at a drawn city, good and strength.
    void Trade_Random();
    // Moves every running event one day on.
    void Trade_Price_Current();

    // Today's price of wheat and of tools in the player's city.
    float Wheat_Produce_Price() const;
    float Tools_Produce_Price() const;
    // The market's sell and buy price of a good (0 to 9) in the player's city.
    float Sell_Price(int good) const;
    float Buy_Price(int good) const;

    // The trade box: the good chosen (1 to 10), the sums, the buttons, the amount typed.
    void Trade_Box_Choice(int number);
    void Trade_Box_Amount();
    void Box_Button_Check();
    void Box_Input_Select();
    void Box_Input_End();
    void Box_Auto();
    void Box_Buy();
    void Box_Sell();

    // The recount of units held, capacity and worth, with the sale of an overflow.
    void Inventory_Update();
    void Inventory_Clean();
    // Units held in all and the capacity, as they are now (the recount without its labels).
    int Units_Held() const;
    int Capacity() const;
    // The villages' and towns' kept produce of a day goes into the storehouse, as far as it
    // has room.
    void Produce_InDay(int produce_wheat, int produce_tool);
    // Shows every goods row, then the buttons.
    void Goods_TMP_Update();
    // The storehouse screen at a new day: rows, recount, sums, buttons.
    void Trade_Open();
    // The player's city on the business menu.
    void Business_Menu_Open();

    // Rumours bought with glory (levels 1 to 3), and their answers.
    void Rumors_Button(int button_number);
    void Rumors_Level_1();
    void Rumors_Level_2();
    void Rumors_Level_3();
    void Rumors_Table(int misto, int goods, const std::string& rum_misto,
                      const std::string& rum_news);

    // Words handed over by the business panel, and the cities' and goods' names.
    static void Locale_BuySell(Process& process, const std::string& buy, const std::string& sell);
    static void Locale_Trade(Process& process);
    static void Rumors_Locale_1(Process& process, const std::string& rumors_nochange,
                                const std::string& rumors_up, const std::string& rumors_down);
    static void Rumors_Locale_2(Process& process, const std::string& rumors_1,
                                const std::string& rumors_2, const std::string& rumors_3,
                                const std::string& rumors_4);

    // Per-scene references, set by the scene assembly.
    std::vector<Goods_Trade*> goods_scripts;
    ui::Image* city_image = nullptr;
    ui::Label* city_TMP = nullptr;
    // The same city on the storehouse screen.
    ui::Image* inventar_city_image = nullptr;
    ui::Label* inventar_city_TMP = nullptr;
    ui::Label* inventar_amount_TMP = nullptr;
    ui::Label* capitalization_TMP = nullptr;
    ui::InputField* box_amount_TMP = nullptr;
    ui::Label* box_sell_TMP = nullptr;
    ui::Label* box_buy_TMP = nullptr;
    ui::Image* icon_goods = nullptr;
    ui::Label* icon_goods_name = nullptr;
    ui::Button* box_sell_button = nullptr;
    ui::Button* box_buy_button = nullptr;
    ui::Node* rumors_table = nullptr;
    ui::Image* rumors_misto_image = nullptr;
    ui::Image* rumors_good_image = nullptr;
    ui::Label* rumors_misto_TMP = nullptr;
    ui::Label* rumors_news_TMP = nullptr;
    Data_Money* Data_Script = nullptr;

    // Unit prices and sums of the trade box.
    float box_sell = 0.0f, box_buy = 0.0f;
    int box_sell_sum = 0, box_buy_sum = 0;

private:
    static std::vector<std::string> place_keys();
    // Stores the units held of a good.
    void store_goods(int good);
    // A cell is rising while its price has not passed its event's goal.
    bool rising(int city, int good) const;
    // The a-th running event (from 1), cities in order and goods in order within a city.
    bool nth_active(int a, int& city, int& good) const;
    int active_count() const;
    // Draws one of the running events; false when none runs.
    bool draw_event(int& city, int& good) const;
    // The answer when no event runs: the sixth city and good, and nothing happening.
    void Rumors_Quiet();
    void show_city(ui::Image* image, ui::Label* name) const;
    void show_row(int good);

    Process& process_;
    Shared& s_;
    // The trade box's sums with their words, and the storehouse's count and worth.
    ui::Shown box_buy_text_, box_sell_text_, inventar_amount_text_, capitalization_text_;
};

}  // namespace crown
