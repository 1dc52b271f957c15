#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "localization/Locale.h"
#include "ui/Shown.h"

namespace crown {

class Process;
class EventPanel;
class Family_Panel;
class Buy_Panel;
class Power_Panel;
class B_Tech_Panel;
class Ohota_Panel;
class AudioManager;
class High_Panel_Opening;
class Business_Panel;
class GameDayTime;
class Map_Panel;
class InterstitialAds;
class RewardedAdsButton;
namespace ui {
class Label;
class Group;
}  // namespace ui

// The statistics hub: health, glory, money, the health reserve and the day; the daily balance;
// the title; the new-day sequence.
class Data_Money : public Component {
public:
    // Class-wide state: one per run of the program, owned by Process.
    struct Shared {
        int health = 0;        // stored under "amount_health"
        int glory = 0;         // stored under "amount_glory"
        int money = 0;         // stored under "amount_money"
        int zapas_health = 0;  // stored under "zapas_health"
        int day = 0;           // stored under "day_of_game"
        // Texts of the ask dialog; entry i comes from the key "ask_" + i, entry 0 stays empty.
        std::array<std::string, 30> ask_messeges{};  // not stored: from the language
        int titul = 0;                               // not stored: recounted from possessions
        int titul_glory = 0;                         // not stored: the title's daily glory
        int titul_event = 0;  // not stored: highest title announced since the scene loaded
        // Tomorrow's gains and costs; not stored: rebuilt at scene start and each new day.
        int propan_plus_health = 0, propan_plus_glory = 0, propan_plus_money = 0;
        int propan_minus_health = 0, propan_minus_glory = 0, propan_minus_money = 0;
        int caravan_server_work = 0;     // not stored here: a copy of "caravan_server_work"
        std::string day_locale = "Day";  // not stored: the word for "day" in the language
        // The day word and the ask texts as the language has them; not stored.
        Resours::Localization::TextCache texts{locale_keys()};
        // The rewarded advertisements: the kind last chosen (1 health, 2 glory, 3 money) and
        // what each pays. Not stored: the rewards are recounted at scene start and each day.
        int rewared_sort = 0;
        int rewared_health = 0, rewared_glory = 0, rewared_money = 0;
        int ads_inter_count = 0;  // stored under "inter_count"
    };

    // Key of the localized day word.
    static constexpr const char* day_locKey = "local_day";
    // The standing work's daily numbers.
    static constexpr int CARAVAN_SALARY_GLORY = 80;
    static constexpr int CARAVAN_SALARY_MONEY = 80;
    static constexpr int CARAVAN_COST_HEALTH = 80;
    static constexpr int SERVANT_SALARY_GLORY = 10;
    static constexpr int SERVANT_COST_HEALTH = 50;

    explicit Data_Money(Process& process);
    // The keys the hub reads from the language: the day word, then "ask_1" to "ask_29".
    static std::vector<std::string> locale_keys();

    // Loads the statistics from the store and shows them.
    void Awake() override;
    // Resets the announced title, starts the tutorial if pending, loads the texts.
    void Start() override;

    // The statistics as they stand.
    int Health() const;
    int Glory() const;
    int Money() const;
    int ZapasHealth() const;
    // Setters that keep the bounds, run the zero handlers, store and show the value.
    void SetHealth(int v);
    void SetGlory(int v);
    void SetMoney(int v);
    // Sets the health reserve, never below 100, and cuts health down to it; callable without a
    // scene.
    static void SetZapasHealth(Process& process, int v);

    // Spend (positive price) or earn (negative price); refused, changing nothing, when short.
    bool Money_Method(int price);
    bool Glory_Method(int price);
    bool Health_Method(int price);

    // What runs when a statistic would fall below zero.
    void Health_Zero();
    void Glory_Zero();
    void Money_Zero();

    // The player's own strength from weapons, armour, horse and the book of war.
    int StrengPerson() const;
    // The strength of everything the player commands.
    int Streng_ALL();

    // Opens the ask dialog with help text `number_ask`; closes it.
    void Open_Ask(int number_ask);
    void Close_Ask();

    // Recounts the title from the house, buildings, domains and wars.
    static void Titul_Count(Process& process);
    // Sets the title's daily glory and the loan limit.
    static void Titul_Glory(Process& process);
    // Announces a rise in title.
    void Titul_Event();

    // The daily balance: all six in order, and each one alone.
    void Parametrs_Recalculation();
    void Plus_Health_Recalculation();
    void Plus_Glory_Recalculation();
    void Plus_Money_Recalculation();
    void Minus_Health_Recalculation();
    void Minus_Glory_Recalculation();
    void Minus_Money_Recalculation();

    // Re-applies the texts that come from the language, after recounting the title.
    void UpdateLocaleData();
    // The new-day sequence.
    void NewDay();
    // Developer test buttons: large earnings of health, glory and money.
    void TestHealth();
    void TestGlory();
    void TestMoney();
    // The rewarded advertisements: remembers the kind pressed; pays it once watched.
    void Ads_Rewarded_Button(int variant);
    void Ads_Pay_Reward();
    // The three rewards from the reserve and the title, and their labels.
    void Ads_Calculation();
    // Every tenth day the rewarded buttons load again.
    void Ads_Reloud_10();
    // Counts the day toward the next interstitial and shows it when its day has come.
    void Ads_InterShow();

    // Per-scene references, set by the scene assembly.
    ui::Label* health_text = nullptr;
    ui::Label* glory_text = nullptr;
    ui::Label* money_text = nullptr;
    ui::Group* Ask_Panel = nullptr;
    ui::Label* ask_text = nullptr;
    ui::Label* Day_newday = nullptr;
    ui::Label* Day_titul = nullptr;
    ui::Label* Day_health = nullptr;
    ui::Label* Day_glory = nullptr;
    ui::Label* Day_money = nullptr;
    ui::Group* CutScene_canvas = nullptr;
    ui::Group* Instruction_object = nullptr;
    ui::Label* propan_plus_health_text = nullptr;
    ui::Label* propan_plus_glory_text = nullptr;
    ui::Label* propan_plus_money_text = nullptr;
    ui::Label* propan_minus_health_text = nullptr;
    ui::Label* propan_minus_glory_text = nullptr;
    ui::Label* propan_minus_money_text = nullptr;
    EventPanel* Event_Script = nullptr;
    Family_Panel* Family_Script = nullptr;
    Buy_Panel* BP_Script = nullptr;
    Power_Panel* Power_Script = nullptr;
    B_Tech_Panel* Tech_Script = nullptr;
    Ohota_Panel* Ohota_Script = nullptr;
    AudioManager* audioManager = nullptr;
    High_Panel_Opening* High_Script = nullptr;
    Business_Panel* Business_Script = nullptr;
    GameDayTime* DayTime_Script = nullptr;
    Map_Panel* Map_Script = nullptr;
    InterstitialAds* UA_Inter = nullptr;
    std::vector<RewardedAdsButton*> Ads_rewarded;
    ui::Label* rewared_health_TMP = nullptr;
    ui::Label* rewared_glory_TMP = nullptr;
    ui::Label* rewared_money_TMP = nullptr;

private:
    // What the hub last wrote into each of its labels.
    struct ShownLabels {
        ui::Shown health, glory, money;
        ui::Shown plus_health, plus_glory, plus_money, minus_health, minus_glory, minus_money;
        ui::Shown day_health, day_glory, day_money;
    };
    void show(ui::Shown& shown, ui::Label* label, int value);
    void report();
    Process& process_;
    Shared& s_;
    // The rewards the advertising labels show; not stored.
    std::array<int, 3> ads_shown_{-1, -1, -1};
    ShownLabels shown_;
};

}  // namespace crown
