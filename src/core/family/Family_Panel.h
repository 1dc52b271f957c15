#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "localization/Locale.h"

namespace crown {

class Process;
class Data_Money;
class EventPanel;
class F_Person;
namespace ui {
class Image;
class Label;
class Node;
}  // namespace ui

// The family: the parents, the main wife and seven places for friends or girlfriends. Working
// members help: with health, the business, the bank, the smith or the army; a crowded household
// dims the daily glory.
class Family_Panel : public Component {
public:
    static constexpr int kSlots = 9;
    static constexpr int kWifeTypes = 9;
    static constexpr int kFriendTypes = 12;

    // Class-wide state, owned by Process.
    struct Shared {
        // Not stored: the kinds of person in the current language, row 0 the title, row 1 what
        // they do.
        std::array<std::array<std::string, kFriendTypes>, 2> friends_array_locale;
        std::array<std::array<std::string, kWifeTypes>, 2> wife_array_locale;
        // The names of places 1 to 8 (place n at n - 1), stored under "name_members_<n>".
        std::array<std::string, 8> name_members;
        // Not stored: the news of a seventh friend has been queued since the panel started.
        bool event_more_friends = false;
        Resours::Localization::TextCache texts{locale_keys()};
    };

    explicit Family_Panel(Process& process);

    // Reads the household from the store and shows its cards.
    void Start() override;

    // What the working members give.
    int ProPan_Health() const;
    float Health_Modificator() const;
    float Glory_Modificator();
    float Business_Modificator() const;
    int Bank_Limit() const;
    float BlackSwith_Modificator() const;
    int Parents_Profit() const;
    int Streng_Family() const;

    // A card's button: puts the member to work, or raises a girlfriend to wife.
    void Active_Member(int number);
    // A person accepted from an event joins the first free place.
    void Add_Wife(int type, const std::string& her_name);
    void Add_Friend(int type, const std::string& his_name);
    void Upgrade_Girlfriend(int number);
    // Empties a place.
    void Cancel_Member(int number);
    // The day step: work and rest count down; the parents leave after their five days.
    void Active_Checking();
    // Fills an event's offer view for an offer code: 1 to 9 a wife, 10 to 21 a friend.
    void Event_TMP_Update(int amount_prise, ui::Label* F_titul, ui::Label* F_des,
                          ui::Image* icon) const;
    // The kinds of person in the current language.
    static void UpdateLocale(Process& process);
    // Shows every card again, in the language of the moment (when the row is opened).
    void Refresh_Cards();

    // Per-scene references, set by the scene assembly.
    ui::Label* Glory_TMP = nullptr;
    ui::Label* Number_Friends_TMP = nullptr;
    Data_Money* Data_Script = nullptr;
    EventPanel* Event_Script = nullptr;
    std::array<ui::Node*, kSlots> Family_Members{};
    std::array<F_Person*, kSlots> Person{};
    std::array<std::string, kWifeTypes> girl_icon;
    std::array<std::string, kFriendTypes> friend_icon;

private:
    static std::vector<std::string> locale_keys();
    void Person_TMP_Update(int number, int wife_type, int friend_type);
    void Recalculation();
    // The member of a place, if the place exists and works.
    const F_Person* working(int number) const;
    void store_name(int number, const std::string& name);

    Process& process_;
    Shared& s_;
};

}  // namespace crown
