#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace crown {

class Process;
class Data_Money;
class Buy_Panel;
class Business_Panel;
class Power_Panel;
class Family_Panel;
namespace ui {
class Button;
class Image;
class InputField;
class Label;
class Node;
}  // namespace ui

// The event panel: news queued by every part of the game, shown at the next new day, and every
// sixth day an event drawn from what the player does and owns. Each is one row of the event
// table: a reward or a loss, or a person offered to the family.
class EventPanel : public Component {
public:
    static constexpr int EV_DAY = 6;
    static constexpr int EMPTY_INDEX = 17;
    static constexpr int PARTY_INDEX = 18;
    static constexpr int WORK_INDEX = 28;
    static constexpr int CARAVAN_INDEX = 48;
    static constexpr int MERCENARY_INDEX = 56;
    static constexpr int WIFE_INDEX = 64;
    static constexpr int FRIENDS_INDEX = 73;
    static constexpr int AMOUNT_CARAVAN = 8;
    static constexpr int AMOUNT_MERCENARY = 8;
    // The table's shape: six cells a row, rows 0 to 84.
    static constexpr int kCellsPerRow = 6;
    static constexpr int kRows = 85;

    // Class-wide state, owned by Process.
    struct Shared {
        // Rows of the event table waiting to be shown, oldest first.
        std::vector<int> text_only_events;  // not stored: news of this run only
        int type_work = 0;                  // not stored: the kind of the last finished work shift
        int when_work = 0;                  // not stored: days left for an event about that work
    };

    explicit EventPanel(Process& process);

    // Puts the shipped English table in place until a language brings its own.
    void Awake() override;
    // The two rotations begin again.
    void Start() override;

    // Queues a row of the event table for the next new day.
    void Event_Only_Text_Promt(int index);
    // A work shift of kind `type` has ended: the next days may bring news of it.
    static void Work_Event(Process& process, int type);
    // The new day's step: the daily event every sixth day, then every queued row.
    void Open_Event();
    // Draws the day's event and queues its row.
    void EveryDay_Event();
    void Module_One();
    void Module_Two();
    // Shows a row: its title and texts, its picture, its reward applied, its offer.
    void Only_Text_CSV(int index);
    void Close_Event();
    // The answer to a person offered.
    void Button_Agree();
    void Button_Refuse();
    void Fam_Input_Select();
    void Fam_Input_End();

    // Per-scene references, set by the scene assembly.
    ui::Node* Event_canvas = nullptr;
    ui::Node* content_panel = nullptr;
    ui::Label* name_TMP = nullptr;
    ui::Label* only_text_TMP = nullptr;
    ui::Button* Exit_Button = nullptr;
    ui::Button* Person_Yes_Button = nullptr;
    ui::Button* Person_No_Button = nullptr;
    Data_Money* Data_Script = nullptr;
    Buy_Panel* BP_Script = nullptr;
    Business_Panel* Business_Script = nullptr;
    Power_Panel* Power_Script = nullptr;
    Family_Panel* Family_Script = nullptr;
    ui::Node* Rewarded_Panel = nullptr;
    ui::Label* rewarded_TMP = nullptr;
    ui::Image* Rewarded_Image = nullptr;
    std::array<std::string, 3> rewarded_icon{"stat_health", "stat_glory", "stat_money"};
    ui::Node* Picture_Panel = nullptr;
    ui::Image* Picture_Image = nullptr;
    std::array<std::string, AMOUNT_MERCENARY> Merchenery_Images;
    std::array<std::string, AMOUNT_CARAVAN> Caravan_Images;
    std::array<std::string, 20> Work_Images;
    std::array<std::string, 10> Entertain_Images;
    ui::Node* FamilyRewarded_Panel = nullptr;
    ui::Label* F_titul = nullptr;
    ui::Label* F_des = nullptr;
    ui::Label* enter_text = nullptr;
    ui::Image* person_icon = nullptr;
    ui::InputField* inputField = nullptr;

    // The row last shown, the daily draw and its two rotations.
    int type_prise = 0, amount_prise = 0;
    std::string name_family_members = " ";
    int EvDay_event_begin = 0;
    std::vector<int> every_day_list;
    int module_number = 1, wife_friends = 1;
    int house = 0, buildings = 0, domains = 0, caravan = 0, party = 0;
    int every_day_current = EMPTY_INDEX;
    // The rows the last new day showed, in the order they came.
    std::vector<int> shown_rows;

private:
    // One of the candidates, drawn evenly; EMPTY_INDEX when there are none.
    int draw_candidate();
    void Reward_Panel();
    void Family_Offer();
    void show_picture(const std::string& sprite);

    Process& process_;
    Shared& s_;
};

}  // namespace crown
