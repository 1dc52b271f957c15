#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "localization/Locale.h"
#include "ui/Node.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class Data_Money;
class Buy_Panel;
class Family_Panel;
class Market_Trade;

// Villages that grow wheat, towns that make tools, and the bank's loan.
class Business_Panel : public Component {
public:
    static constexpr int SELO_PRODUCE = 15;  // wheat a village grows a day
    static constexpr int TOWN_PRODUCE = 5;   // tools a town makes a day
    static constexpr int SELO_COST = 4000;
    static constexpr int TOWN_COST = 12000;
    // The share of the yield the row-11 workshop adds, by the workshop owned (0 for none).
    static constexpr std::array<float, 5> PERSENT_PROFIT{0.0f, 0.2f, 0.35f, 0.45f, 0.5f};
    // What may be typed into the loan box at most.
    static constexpr int kMaxTyped = 100000;

    // Class-wide state, owned by Process.
    struct Shared {
        int selo_number = 0;  // villages owned, stored under "selo_number"
        int town_number = 0;  // towns owned, stored under "town_number"
        // Not stored: whether villages and towns sell their yield for money (else they keep it
        // as goods).
        bool selo_on_markert = true, town_on_markert = true;
        // Not stored: the buy and sell words.
        std::string buy_locale, sell_locale;
        int borrow_titul_limit = 100;  // not stored: the loan limit of the title
        int borrow_limit = 0;          // not stored: the loan limit of the title and family
        int loan_persent = 0;          // not stored: the day's interest on the loan
        Resours::Localization::TextCache texts{{"business_buy", "business_sell"}};
        Resours::Localization::TextCache rumour_texts{{"rumor_nochange", "rumor_up", "rumor_down",
                                                       "rumor_level_1", "rumor_level_2",
                                                       "rumor_level_3", "rumor_level_4"}};
    };

    explicit Business_Panel(Process& process);

    // Reads the villages, towns and the loan from the store, so that the title and the events
    // count them from the start.
    void Awake() override;
    // Prices, both kinds selling, the profit and the loan.
    void Start() override;

    // Villages and towns owned as buildings.
    int Amount_Buildings() const;
    // Today's money from the villages and towns that sell their yield.
    int Business_Profit() const;
    // The day step: the yield kept goes into the storehouse.
    void Produce_InDay();

    // Prices, bought and sold; the next village or town costs more from the hundredth on.
    void Selo_Cost_Calculate();
    void Town_Cost_Calculate();
    void Selo_Buy();
    void Selo_Sell();
    void Town_Buy();
    void Town_Sell();
    // 1 sells the yield every day, 0 keeps it as goods.
    void Selo_Produce_Mod(int choice);
    void Town_Produce_Mod(int choice);
    // The profit factor: 30% with the workshop, the book and the family on top.
    float Profit_K() const;
    // Refreshes the profit and produce lines, then tomorrow's income.
    void Profit_TMP_Update();

    // The loan: its limit, its lines and interest, the amount typed, borrowing and repaying.
    void Borrow_Limit();
    void Borrow_Update();
    void Borrow_PerSent();
    void Borrow_Input_End();
    void Borrow_Button_Check();
    void Borrow_Button();
    void Repay_Button();

    // The words of the business, the market and the rumours in the current language.
    static void UpdateLocale(Process& process);
    static void Rumors_Update(Process& process);
    static void Borrow_Titul_Limit(Process& process, int limit);

    // Colours of a line that counts today and of one that does not.
    static constexpr ui::Color kActiveText{0.968f, 0.894f, 0.8f, 1.0f};
    static constexpr ui::Color kInactiveText{0.59f, 0.49f, 0.41f, 1.0f};

    // Per-scene references, set by the scene assembly.
    ui::Label* Selo_number_text_TMP = nullptr;
    ui::Label* Town_number_text_TMP = nullptr;
    ui::Label* Selo_profit_TMP = nullptr;
    ui::Label* Town_profit_TMP = nullptr;
    ui::Label* Selo_produce_TMP = nullptr;
    ui::Label* Town_produce_TMP = nullptr;
    ui::Label* Selo_Buy_TMP = nullptr;
    ui::Label* Selo_Sell_TMP = nullptr;
    ui::Label* Town_Buy_TMP = nullptr;
    ui::Label* Town_Sell_TMP = nullptr;
    ui::Label* Produce_wheat_TMP = nullptr;
    ui::Label* Produce_tools_TMP = nullptr;
    ui::Label* Produce_money_TMP = nullptr;
    ui::Label* borrow_amount_TMP = nullptr;
    ui::Label* persent_TMP = nullptr;
    // Shown while the storehouse has no room for all the yield the villages and towns keep.
    ui::Node* storehouse_full = nullptr;
    ui::Button* selo_house = nullptr;
    ui::Button* selo_markert = nullptr;
    ui::Button* town_house = nullptr;
    ui::Button* town_markert = nullptr;
    ui::InputField* borrow_input_TMP = nullptr;
    ui::Button* repay_button = nullptr;
    ui::Button* borrow_button = nullptr;
    Data_Money* Data_Script = nullptr;
    Buy_Panel* BP_Script = nullptr;
    Family_Panel* Family_Script = nullptr;
    Market_Trade* Market_Script = nullptr;

    int selo_buy = 0, selo_sell = 0, town_buy = 0, town_sell = 0;
    int borrow_amount = 0;  // the loan owed, stored under "borrow_amount"
    float borrow_interest = 0.1f;
    int borrow_input_amount = 0;

private:
    // One kind of holding: villages or towns.
    struct Kind {
        int& number;
        bool& on_market;
        int produce, cost, step_base;
        const char* key;
        int& buy;
        int& sell;
        ui::Label *buy_TMP, *sell_TMP, *number_TMP, *profit_TMP, *produce_TMP;
        ui::Button *house, *market;
    };
    Kind selo();
    Kind town();
    void cost_calculate(Kind k);
    void buy(Kind k);
    void sell(Kind k);
    void produce_mod(Kind k, int choice);
    void Produce_Panel_TMP(int money);
    void store_loan();

    Process& process_;
    Shared& s_;
    // The loan and its limit, and the day's interest, as last shown.
    ui::Shown borrow_amount_text_, persent_text_;
};

}  // namespace crown
