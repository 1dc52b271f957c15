/*
 * Keeps the household in three places that must agree: the cards of the scene, the names in the
 * shared state and the stored preferences. Start loads them, and the add, upgrade and cancel
 * methods write them together, then end in Recalculation so that Data_Money renews its figures.
 * The bonus methods look at the cards, and except for the glory factor they count working members
 * alone. Active_Checking moves work and rest on by one day and takes a member's bonus away when
 * the work ends.
 */
#include "family/Family_Panel.h"

#include "engine/Process.h"
#include "family/EventPanel.h"
#include "family/F_Person.h"
#include "session/PlayerName.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

namespace {

// The news of a seventh friend, and of the parents leaving.
constexpr int kSeventhFriendRow = 16;
constexpr int kParentsLeaveRow = 7;

// What a friend of each type gives while working: health, army strength.
constexpr int kFriendHealth[4] = {0, 10, 20, 30};
// Indexed by type_friend, with zeros for the types that give no army strength, so type 9 gives
// 1000. The wife table below is indexed by type_wife in the same way.
constexpr int kFriendStrength[13] = {0, 0, 0, 0, 0, 0, 0, 20, 100, 1000, 5000, 20000, 50000};
constexpr int kWifeStrength[10] = {0, 0, 0, 0, 0, 80, 300, 4000, 20000, 100000};

std::string slot_key(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

}  // namespace

// The order is a contract with UpdateLocale, which walks the same list by position: friend titles,
// friend descriptions, wife titles, wife descriptions. A key added here needs its place there too.
std::vector<std::string> Family_Panel::locale_keys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= kFriendTypes; ++n) keys.push_back("friend_titul_" + std::to_string(n));
    for (int n = 1; n <= kFriendTypes; ++n) keys.push_back("friend_des_" + std::to_string(n));
    for (int n = 1; n <= kWifeTypes; ++n) keys.push_back("wife_titul_" + std::to_string(n));
    for (int n = 1; n <= kWifeTypes; ++n) keys.push_back("wife_des_" + std::to_string(n));
    return keys;
}

Family_Panel::Family_Panel(Process& process)
    : process_(process), s_(process.state<Family_Panel::Shared>()) {
    for (int n = 0; n < kWifeTypes; ++n) girl_icon[n] = "wife_" + std::to_string(n + 1);
    for (int n = 0; n < kFriendTypes; ++n) friend_icon[n] = "friend_" + std::to_string(n + 1);
}

void Family_Panel::UpdateLocale(Process& process) {
    Shared& s = process.state<Family_Panel::Shared>();
    if (s.texts.unchanged(process)) return;
    // One running index over all four rows, so each text lands on the key that locale_keys put at
    // that position.
    std::size_t i = 0;
    for (int row = 0; row < 2; ++row) {
        for (std::string& text : s.friends_array_locale[row]) s.texts.apply(process, i++, text);
    }
    for (int row = 0; row < 2; ++row) {
        for (std::string& text : s.wife_array_locale[row]) s.texts.apply(process, i++, text);
    }
}

// The household is read when the scene starts, so that the first daily balance already counts
// it, and the cards speak the language of the moment.
void Family_Panel::Start() {
    UpdateLocale(process_);
    s_.event_more_friends = false;
    PrefStore& prefs = process_.prefs();
    for (int n = 1; n <= 8; ++n) {
        // Place n keeps its name at n - 1, because the parents at place 0 have none.
        s_.name_members[n - 1] = stored_name(prefs, slot_key("name_members_", n));
    }
    ui::show(Family_Members[0], prefs.GetInt("parents") == 1);
    if (Person[1]) {
        Person[1]->type_wife = prefs.GetInt("type_main_wife");
        if (Person[1]->type_wife >= 1) {
            ui::show(Family_Members[1], true);
            Person_TMP_Update(1, Person[1]->type_wife, 0);
        }
    }
    for (int n = 2; n < kSlots; ++n) {
        if (!Person[n]) continue;
        Person[n]->type_friend = prefs.GetInt(slot_key("type_friend", n));
        Person[n]->type_wife = prefs.GetInt(slot_key("type_girlfriend", n));
        // A girlfriend passes this test as well, since her type_friend is 111. A place with 0 is
        // neither shown nor filled.
        if (Person[n]->type_friend >= 1) {
            ui::show(Family_Members[n], true);
            Person_TMP_Update(n, Person[n]->type_wife, Person[n]->type_friend);
        }
    }
    // Comes last, so that whatever it reads from the family is already loaded.
    if (Data_Script) Data_Script->Plus_Glory_Recalculation();
}

void Family_Panel::Refresh_Cards() {
    for (int n = 1; n < kSlots; ++n) {
        if (Person[n]) Person_TMP_Update(n, Person[n]->type_wife, Person[n]->type_friend);
    }
}

// -- What the family gives --------------------------------------------------------------------

const F_Person* Family_Panel::working(int number) const {
    // The number is not checked, so callers must stay within 0 to 8. A missing card and an idle
    // member both give null.
    const F_Person* p = Person[number];
    return p && p->Activation() ? p : nullptr;
}

// Adds 50 for a working wife of type 1 and the table value for working friends of types 1 to 3.
// That wife with friends of types 2 and 3 gives 50 + 20 + 30 = 100.
int Family_Panel::ProPan_Health() const {
    int health = 0;
    if (const F_Person* wife = working(1); wife && wife->type_wife == 1) health += 50;
    for (int n = 2; n < kSlots; ++n) {
        const F_Person* p = working(n);
        if (p && p->type_friend >= 1 && p->type_friend <= 3)
            health += kFriendHealth[p->type_friend];
    }
    return health;
}

float Family_Panel::Health_Modificator() const {
    const F_Person* wife = working(1);
    return wife && wife->type_wife == 2 ? 0.4f : 0.0f;
}

// Counts every taken place from 2 to 8, idle members and girlfriends included, and writes the two
// labels as it goes. Five give 0.7, "-30%" and "5/7". The main wife is not counted, so raising one
// of five girlfriends or friends to wife brings the factor back to 0.9.
float Family_Panel::Glory_Modificator() {
    int friends = 0;
    for (int n = 2; n < kSlots; ++n) friends += Person[n] && Person[n]->type_friend > 0 ? 1 : 0;
    static constexpr float kFactor[8] = {1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.7f, 0.39999998f, 0.0f};
    static constexpr const char* kCut[8] = {"", "", "", "", "-10%", "-30%", "-60%", "-100%"};
    ui::set_text(Glory_TMP, kCut[friends]);
    ui::set_text(Number_Friends_TMP, std::to_string(friends) + "/7");
    // The flag queues the news once; it stays set even if the count falls and rises again, until
    // Start clears it.
    if (friends == 7 && !s_.event_more_friends) {
        s_.event_more_friends = true;
        if (Event_Script) Event_Script->Event_Only_Text_Promt(kSeventhFriendRow);
    }
    return kFactor[friends];
}

// A share to add, not a factor: a working wife of type 3 and two working friends of type 5 give
// 0.2 + 0.1 + 0.1 = 0.4.
float Family_Panel::Business_Modificator() const {
    float k = 0.0f;
    if (const F_Person* wife = working(1); wife && wife->type_wife == 3) k += 0.2f;
    for (int n = 2; n < kSlots; ++n) {
        if (const F_Person* p = working(n); p && p->type_friend == 5) k += 0.1f;
    }
    return k;
}

int Family_Panel::Bank_Limit() const {
    int limit = 0;
    if (const F_Person* wife = working(1); wife && wife->type_wife == 4) limit += 100000;
    for (int n = 2; n < kSlots; ++n) {
        if (const F_Person* p = working(n); p && p->type_friend == 6) limit += 50000;
    }
    return limit;
}

// A factor that starts at 1 and loses a tenth for each working friend of type 4, so three of them
// leave about 0.7.
float Family_Panel::BlackSwith_Modificator() const {
    float k = 1.0f;
    for (int n = 2; n < kSlots; ++n) {
        if (const F_Person* p = working(n); p && p->type_friend == 4) k -= 0.1f;
    }
    return k;
}

int Family_Panel::Parents_Profit() const {
    return working(0) ? 10 : 0;
}

int Family_Panel::Streng_Family() const {
    int strength = 0;
    if (const F_Person* wife = working(1); wife && wife->type_wife >= 5 && wife->type_wife <= 9) {
        strength += kWifeStrength[wife->type_wife];
    }
    for (int n = 2; n < kSlots; ++n) {
        const F_Person* p = working(n);
        // The range test also keeps a girlfriend's 111 from being used as an index into the
        // strength table, which ends at 12.
        if (p && p->type_friend >= 7 && p->type_friend <= 12) {
            strength += kFriendStrength[p->type_friend];
        }
    }
    return strength;
}

// -- The members ------------------------------------------------------------------------------

void Family_Panel::Recalculation() {
    if (!Data_Script) return;
    Data_Script->Plus_Health_Recalculation();
    Data_Script->Plus_Glory_Recalculation();
    Data_Script->Plus_Money_Recalculation();
    Data_Script->Minus_Glory_Recalculation();
}

void Family_Panel::Active_Member(int number) {
    if (number < 0 || number >= kSlots || !Person[number]) return;
    // A girlfriend does not work; her button tries to make her the main wife, which does nothing
    // while place 1 is taken.
    if (Person[number]->type_friend == F_Person::kGirlfriend) {
        Upgrade_Girlfriend(number);
    } else {
        Person[number]->Working();
    }
    Recalculation();
}

// Writes the name to the shared state and the store in one step. Valid for places 1 to 8 only, as
// place 0 would index below the array.
void Family_Panel::store_name(int number, const std::string& name) {
    s_.name_members[number - 1] = name;
    process_.prefs().SetString(slot_key("name_members_", number), name);
}

// Fills place 1 if there is no main wife, otherwise the first free place from 2 up, as a
// girlfriend who keeps her wife type for a later upgrade. With all places taken nobody is added.
// The name is stored before Person_TMP_Update, which reads it from the shared state.
void Family_Panel::Add_Wife(int type, const std::string& her_name) {
    if (Person[1] && Person[1]->type_wife == 0) {
        ui::show(Family_Members[1], true);
        Person[1]->type_wife = type;
        store_name(1, her_name);
        process_.prefs().SetInt("type_main_wife", type);
        Person_TMP_Update(1, type, 0);
    } else {
        for (int n = 2; n < kSlots; ++n) {
            F_Person* p = Person[n];
            if (!p || p->type_friend != 0) continue;
            ui::show(Family_Members[n], true);
            p->type_wife = type;
            p->type_friend = F_Person::kGirlfriend;
            store_name(n, her_name);
            process_.prefs().SetInt(slot_key("type_friend", n), F_Person::kGirlfriend);
            process_.prefs().SetInt(slot_key("type_girlfriend", n), type);
            Person_TMP_Update(n, type, F_Person::kGirlfriend);
            break;
        }
    }
    Recalculation();
}

void Family_Panel::Add_Friend(int type, const std::string& his_name) {
    for (int n = 2; n < kSlots; ++n) {
        F_Person* p = Person[n];
        if (!p || p->type_friend != 0) continue;
        ui::show(Family_Members[n], true);
        p->type_friend = type;
        store_name(n, his_name);
        process_.prefs().SetInt(slot_key("type_friend", n), type);
        Person_TMP_Update(n, p->type_wife, type);
        break;
    }
    Recalculation();
}

void Family_Panel::Upgrade_Girlfriend(int number) {
    if (!Person[1] || Person[1]->type_wife != 0 || number < 2 || number >= kSlots ||
        !Person[number]) {
        return;
    }
    ui::show(Family_Members[1], true);
    // Type and name are copied to place 1 before Cancel_Member wipes them from the old place.
    Person[1]->type_wife = Person[number]->type_wife;
    store_name(1, s_.name_members[number - 1]);
    process_.prefs().SetInt("type_main_wife", Person[1]->type_wife);
    Person_TMP_Update(1, Person[1]->type_wife, 0);
    Cancel_Member(number);
}

void Family_Panel::Cancel_Member(int number) {
    if (number < 0 || number >= kSlots || !Person[number]) return;
    F_Person& p = *Person[number];
    p.type_wife = 0;
    p.type_friend = 0;
    p.Activation(false);
    ui::show(Family_Members[number], false);
    PrefStore& prefs = process_.prefs();
    if (number == 0) {
        prefs.SetInt("parents", 0);
    } else if (number == 1) {
        // An empty place holds a single space as its name, in memory and in the store.
        store_name(1, " ");
        prefs.SetInt("type_main_wife", 0);
    } else {
        store_name(number, " ");
        prefs.SetInt(slot_key("type_friend", number), 0);
        prefs.SetInt(slot_key("type_girlfriend", number), 0);
    }
    Recalculation();
}

// A member put to work is released by the fifth call and rested by the tenth: active_day goes from
// 5 to 0, Resting sets idle_day to 5, and the next five calls bring that to 0.
void Family_Panel::Active_Checking() {
    for (int n = 0; n < kSlots; ++n) {
        F_Person* p = Person[n];
        if (!p) continue;
        if (p->Activation()) {
            --p->active_day;
            p->Text_Timer();
            if (p->active_day <= 0) {
                // Activation goes off before Recalculation, or the finished member's bonus would
                // still be counted.
                p->Activation(false);
                p->Resting();
                Recalculation();
                if (n == 0) {
                    if (Event_Script) Event_Script->Event_Only_Text_Promt(kParentsLeaveRow);
                    Cancel_Member(0);
                }
            }
        } else if (p->idle_day > 0) {
            --p->idle_day;
            p->Text_Timer();
            if (p->idle_day <= 0) p->AfterResting();
        }
    }
}

// Place 1 and girlfriends take their texts from the wife tables, other members from the friend
// tables, both at type - 1. A type outside its table, such as the 0 of an empty place, leaves the
// card as it was.
void Family_Panel::Person_TMP_Update(int number, int wife_type, int friend_type) {
    if (number < 1 || number >= kSlots || !Person[number]) return;
    F_Person& p = *Person[number];
    const std::string& name = s_.name_members[number - 1];
    const bool wife = number == 1 || friend_type == F_Person::kGirlfriend;
    if (wife && wife_type >= 1 && wife_type <= kWifeTypes) {
        p.Text_Update(name, s_.wife_array_locale[0][wife_type - 1],
                      s_.wife_array_locale[1][wife_type - 1], girl_icon[wife_type - 1]);
    } else if (number >= 2 && friend_type >= 1 && friend_type <= kFriendTypes) {
        p.Text_Update(name, s_.friends_array_locale[0][friend_type - 1],
                      s_.friends_array_locale[1][friend_type - 1], friend_icon[friend_type - 1]);
    }
}

void Family_Panel::Event_TMP_Update(int amount_prise, ui::Label* F_titul, ui::Label* F_des,
                                    ui::Image* icon) const {
    if (amount_prise >= 1 && amount_prise <= kWifeTypes) {
        ui::set_text(F_titul, s_.wife_array_locale[0][amount_prise - 1]);
        ui::set_text(F_des, s_.wife_array_locale[1][amount_prise - 1]);
        if (icon) icon->SetSprite(girl_icon[amount_prise - 1]);
    } else if (amount_prise >= 10 && amount_prise <= 9 + kFriendTypes) {
        // Friend codes start at 10, so code 14 reads index 4, which is friend type 5.
        ui::set_text(F_titul, s_.friends_array_locale[0][amount_prise - 10]);
        ui::set_text(F_des, s_.friends_array_locale[1][amount_prise - 10]);
        if (icon) icon->SetSprite(friend_icon[amount_prise - 10]);
    }
}

}  // namespace crown
