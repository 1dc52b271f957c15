#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace crown {

class Process;
class Buy_Panel;
class Data_Money;
class GameDayTime;
class AudioManager;
class RewardedOfferButton;
class WorkTimer;
class WorkNewShulte;
namespace ui {
class Button;
class Image;
class Label;
class Node;
}  // namespace ui

// One shift of paid work chosen in the shop: it costs health, needs glory, gives glory at once,
// pays at its end and uses 12 of the day's hours. Played as the clicker or the Schulte table.
class WorkClikerGame : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        int coints = 0;              // money of the last Schulte table
        int type_work = 0;           // kind of work of the shift, 1 to 10
        float cliker_coints = 0.0f;  // money tapped so far in the clicker
        std::string reward_locale;   // the word for a work's pay, from the shop's words
    };

    // Hours a shift takes from the day.
    static constexpr float kShiftHours = 12.0f;
    // Every this many finished shifts the advertisement offer comes.
    static constexpr int kOfferEvery = 3;
    // The offer pays this many times the shift's money.
    static constexpr int kOfferFactor = 4;
    // Pay per tap, and the most a clicker shift pays, by kind of work - 1.
    static constexpr std::array<float, 10> cliker_salary_data = {0.04f, 0.07f, 0.08f, 0.12f, 0.15f,
                                                                 0.16f, 0.25f, 0.5f,  1.0f,  3.0f};
    static constexpr std::array<float, 10> cliker_max_salary_data = {
        30.0f, 50.0f, 70.0f, 100.0f, 130.0f, 130.0f, 200.0f, 250.0f, 600.0f, 1500.0f};

    explicit WorkClikerGame(Process& process);

    // Offers resume counting from nothing whenever the work screen is built.
    void Start() override;

    // The shop's work button: opens the shift when the day has hours left and glory and health
    // allow it.
    void WorkOpen();
    // The game buttons: 0 the clicker, 1 the Schulte table.
    void ChoiceTypeWork(int type_g);
    // The begin button.
    void WorkStart();
    // The clicker's tap.
    void MoneyClick();
    // The shift is over: pays and shows the result.
    void WorkFinish();
    // Every third finished shift: the advertisement offer.
    void AdsOffer();
    // Both exit buttons: back to the shop, with 12 hours of the day gone.
    void WorkExitAfterProfit();

    int type_gameplay = 0;
    int salary = 1;
    int health_cost = 0;
    int time_work_offer = 0;
    float cliker_salary = 0.0f;

    // Per-scene references, set by the scene assembly.
    ui::Label* money_accumulation = nullptr;
    ui::Label* money_perClick = nullptr;
    ui::Label* reward_money_TMP = nullptr;
    ui::Node* Work_0_Cliker = nullptr;
    ui::Node* Work_1_Table = nullptr;
    ui::Node* messedger = nullptr;
    ui::Node* choice_Panel = nullptr;
    ui::Node* menu_Panel = nullptr;
    ui::Node* begin_button = nullptr;
    ui::Node* exit_button = nullptr;
    ui::Node* exit_button_with = nullptr;
    ui::Node* reward_money = nullptr;
    ui::Node* start_des_table = nullptr;
    ui::Node* start_des_cliker = nullptr;
    ui::Node* description_finish = nullptr;
    ui::Node* Work_Panel_CANVAS = nullptr;
    ui::Node* Buy_Panel_CANVAS = nullptr;
    ui::Image* image_Cliker = nullptr;
    // The clicker's tap button: it takes taps only while the ten seconds run.
    ui::Button* cliker_button = nullptr;
    WorkTimer* timer = nullptr;
    WorkNewShulte* Shulte_Script = nullptr;
    RewardedOfferButton* reward_ads = nullptr;
    Buy_Panel* BP_Script = nullptr;
    Data_Money* Data_Script = nullptr;
    GameDayTime* DayTime_Script = nullptr;
    AudioManager* audioManager = nullptr;

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
