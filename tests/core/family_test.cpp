/*
 * Runs the household and the daily events inside a loaded game scene. Each test seeds stored
 * preferences and a small text table through FamilyWorld, then acts through button clicks or
 * direct calls on the panels. Results are read back from the same places the game keeps them:
 * preferences, shared process state, the list of waiting event rows and the labels on screen. Time
 * moves only when the next-day button is clicked, so timers and queued events are checked by
 * counting those clicks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "family/EventPanel.h"
#include "family/F_Person.h"
#include "family/Family_Panel.h"
#include "power/YDomaine_Panel.h"
#include "shop/Buy_Panel.h"
#include "trade/Business_Panel.h"

namespace crown {
namespace {

// An event table whose row r reads "0 0 Title r / Story r" unless a test gives it other cells.
std::string event_table(const std::map<int, std::string>& rows = {}) {
    // Builds one line per row, 0 to 84, which covers the highest row the tests draw. A row has six
    // tab-separated cells: two numbers, a title and up to three pieces of text. A row passed in
    // replaces the whole line, so it must bring its own tabs; only the newline is added here.
    std::string t;
    for (int r = 0; r < 85; ++r) {
        const auto it = rows.find(r);
        t += it != rows.end()
                 ? it->second
                 : "0\t0\tTitle " + std::to_string(r) + "\tStory " + std::to_string(r) + "\t\t";
        t += "\n";
    }
    return t;
}

// The number at the end of a key is the member's type, so a stored type_main_wife of 2 is shown as
// "Herbalist" and a type_friend of 4 as "Blacksmith".
constexpr const char* kFamilyWords =
    "friend_titul_1 = Village healer\nfriend_des_1 = +10 health a day\n"
    "friend_titul_4 = Blacksmith\nwife_titul_2 = Herbalist\nwife_des_2 = Herbs\n"
    "wife_titul_5 = Warrior's daughter\nevent_enter_name = Give a name\n";

// Hands GameWorld one callback for the stored preferences and one for the texts, so that a test
// states only what differs from a player with 100 health, 1000 money and 1000 glory.
struct FamilyWorld : GameWorld {
    explicit FamilyWorld(const std::function<void(PrefStore&)>& more = {},
                         const std::map<int, std::string>& rows = {})
        : GameWorld(
              [&](PrefStore& p) {
                  p.SetInt("amount_health", 100);
                  p.SetInt("amount_money", 1000);
                  p.SetInt("amount_glory", 1000);
                  // Runs after the defaults so that a test can overwrite them. The check is needed
                  // because calling an empty std::function throws.
                  if (more) more(p);
              },
              [&](MemoryTextResources& r) {
                  r.Put("localization/English/English", kFamilyWords);
                  r.Put("localization/English/Events_Only", event_table(rows));
              }) {}
    // Looked up in the current scene on every call; a reference kept from before a scene load
    // would belong to the old scene.
    Family_Panel& family() const { return scene().get<Family_Panel>(); }
    EventPanel& events_panel() const { return scene().get<EventPanel>(); }
    // Place 0 holds the parents, 1 the wife, and friends and girlfriends start at 2.
    F_Person& person(int n) const { return *family().Person[n]; }
    // Turns one day and closes its report. Tests that inspect the event on screen click kNextDay
    // alone instead.
    void new_day() const {
        click(game_nodes::kNextDay);
        click(game_nodes::kReportClose);
    }
};

// Friends of the given types in places 2, 3, ...
std::function<void(PrefStore&)> friends(std::vector<int> types, int girlfriends = 0) {
    // Captures by copy, because the returned function outlives the parameters. The place number
    // runs on from friends to girlfriends: four friends and one girlfriend fill type_friend2 to
    // type_friend5, then type_friend6 together with type_girlfriend6.
    return [types, girlfriends](PrefStore& p) {
        int n = 2;
        for (int t : types) p.SetInt("type_friend" + std::to_string(n++), t);
        for (int g = 0; g < girlfriends; ++g, ++n) {
            p.SetInt("type_friend" + std::to_string(n), F_Person::kGirlfriend);
            p.SetInt("type_girlfriend" + std::to_string(n), 1);
        }
    };
}

TEST(Family, ACrowdedHouseholdDimsTheGlory) {
    // Girlfriends count like friends, so 4 + 1 reads "5/7". The fifth and sixth person cost 30 %
    // each, but the seventh takes all that is left rather than stopping at 10 %.
    const struct {
        int friends, girlfriends;
        float factor;
        const char *cut, *count;
    } cases[] = {{3, 0, 1.0f, "", "3/7"},
                 {4, 1, 0.7f, "-30%", "5/7"},
                 {6, 0, 0.39999998f, "-60%", "6/7"},
                 {7, 0, 0.0f, "-100%", "7/7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        FamilyWorld w(friends(std::vector<int>(c.friends, 1), c.girlfriends));
        // EXPECT_EQ compares floats exactly, hence the literal 0.39999998f, which is a different
        // float from 0.4f.
        EXPECT_EQ(w.family().Glory_Modificator(), c.factor);
        EXPECT_EQ(w.text("game/family/glory_cut"), c.cut);
        EXPECT_EQ(w.text("game/family/friends_count"), c.count);
    }
    // The seventh friend is news once while the scene runs, however often the balance is counted.
    FamilyWorld w(friends(std::vector<int>(7, 1)));
    // Both calls count the balance again on top of what loading did, yet row 16 must be waiting
    // only once.
    w.family().Glory_Modificator();
    w.data().Plus_Glory_Recalculation();
    EXPECT_EQ(w.events(), (std::vector<int>{16}));
}

TEST(Family, WorkingMembersHelpForFiveDaysThenRestForFive) {
    FamilyWorld w([](PrefStore& p) {
        p.SetInt("type_main_wife", 2);
        for (int n = 2; n <= 8; ++n) p.SetInt("type_friend" + std::to_string(n), 4);
    });
    w.click("game/player/family_button");
    EXPECT_EQ(w.text("game/family/member_1/type"), "Herbalist");
    EXPECT_EQ(w.family().Health_Modificator(), 0.0f);  // only while working
    w.click("game/family/member_1/button");
    for (int n = 2; n <= 5; ++n)
        w.click(("game/family/member_" + std::to_string(n) + "/button").c_str());
    // The 0.4 comes from the working herbalist alone. Each working smith takes a tenth off the
    // other factor: four leave 0.6, and all seven leave 0.3.
    EXPECT_EQ(w.family().Health_Modificator(), 0.4f);
    EXPECT_NEAR(w.family().BlackSwith_Modificator(), 0.6f, 1e-6f);
    for (int n = 6; n <= 8; ++n)
        w.click(("game/family/member_" + std::to_string(n) + "/button").c_str());
    EXPECT_NEAR(w.family().BlackSwith_Modificator(), 0.3f, 1e-6f);
    EXPECT_FALSE(w.scene().button("game/family/member_1/button").interactable());
    EXPECT_EQ(w.text("game/family/member_1/timer"), "5");
    EXPECT_EQ(w.scene().ui().image("game/family/member_1/button/icon").sprite(), "family_working");

    // Still working through four new days; resting from the fifth.
    for (int d = 1; d <= 4; ++d) w.new_day();
    EXPECT_EQ(w.family().Health_Modificator(), 0.4f);
    EXPECT_EQ(w.text("game/family/member_1/timer"), "1");
    // The fifth day ends the work and starts the rest at once, so the timer jumps from 1 back to
    // 5, now in red, and the button stays blocked.
    w.new_day();
    EXPECT_EQ(w.family().Health_Modificator(), 0.0f);
    EXPECT_EQ(w.text("game/family/member_1/timer"), "5");
    EXPECT_EQ(w.scene().label("game/family/member_1/timer").color(), w.person(1).red_color);
    EXPECT_FALSE(w.scene().button("game/family/member_1/button").interactable());
    // Rested and free again on the fifth day of rest.
    for (int d = 1; d <= 4; ++d) w.new_day();
    EXPECT_FALSE(w.scene().button("game/family/member_1/button").interactable());
    w.new_day();
    EXPECT_TRUE(w.scene().button("game/family/member_1/button").interactable());
    // A free member's timer holds a single space, not an empty string.
    EXPECT_EQ(w.text("game/family/member_1/timer"), " ");
}

TEST(Family, TheParentsHelpOnceAndLeave) {
    FamilyWorld w([](PrefStore& p) { p.SetInt("parents", 1); });
    w.click("game/player/family_button");
    EXPECT_TRUE(w.shown("game/family/member_0"));
    w.click("game/family/member_0/button");
    // The same 10 must appear both in the panel's answer and in the shared statistics.
    EXPECT_EQ(w.family().Parents_Profit(), 10);
    EXPECT_EQ(w.stats().propan_plus_money, 10);
    for (int d = 1; d <= 4; ++d) w.new_day();
    EXPECT_EQ(w.family().Parents_Profit(), 10);
    // Unlike other members, the parents have no rest: on the fifth day their profit stops, row 7
    // is shown, and both their place and the stored flag are cleared.
    w.new_day();
    EXPECT_EQ(w.family().Parents_Profit(), 0);
    EXPECT_EQ(w.shown_events(), (std::vector<int>{7}));
    EXPECT_FALSE(w.shown("game/family/member_0"));
    EXPECT_EQ(w.prefs->GetInt("parents"), 0);
}

TEST(Family, AWifeOfferWhileMarriedBringsAGirlfriendWhoMayBecomeTheWife) {
    FamilyWorld w([](PrefStore& p) {
        p.SetInt("type_main_wife", 5);
        p.SetString("name_members_1", "Hild");
        p.SetInt("type_friend2", 1);
    });
    // Place 2 is taken, so the offer lands in place 3. It is stored as a girlfriend, with the
    // offered wife type 2 kept in type_girlfriend3 so that it can be restored later.
    w.family().Add_Wife(2, "Ebba");
    EXPECT_EQ(w.prefs->GetInt("type_friend3"), F_Person::kGirlfriend);
    EXPECT_EQ(w.prefs->GetInt("type_girlfriend3"), 2);
    EXPECT_EQ(w.prefs->GetString("name_members_3"), "Ebba");
    EXPECT_EQ(w.text("game/family/member_3/type"), "Herbalist");
    EXPECT_EQ(w.scene().ui().image("game/family/member_3/button/icon").sprite(), "family_raise");
    // While there is a wife, the girlfriend stays where she is.
    w.click("game/player/family_button");
    w.click("game/family/member_3/button");
    EXPECT_EQ(w.prefs->GetInt("type_main_wife"), 5);
    EXPECT_TRUE(w.shown("game/family/member_3"));

    // With place 1 empty, the same click that did nothing before now moves type and name there and
    // clears place 3.
    w.family().Cancel_Member(1);
    EXPECT_EQ(w.prefs->GetString("name_members_1"), " ");
    w.click("game/family/member_3/button");
    EXPECT_EQ(w.prefs->GetInt("type_main_wife"), 2);
    EXPECT_EQ(w.prefs->GetString("name_members_1"), "Ebba");
    EXPECT_EQ(w.text("game/family/member_1/name"), "Ebba");
    EXPECT_FALSE(w.shown("game/family/member_3"));
    EXPECT_EQ(w.prefs->GetInt("type_friend3"), 0);
    EXPECT_EQ(w.prefs->GetString("name_members_3"), " ");
}

TEST(Family, AfterARestartEveryMemberIsFreeAgain) {
    auto store = [](PrefStore& p) { p.SetInt("type_friend2", 1); };
    FamilyWorld w(store);
    w.click("game/player/family_button");
    w.click("game/family/member_2/button");
    EXPECT_EQ(w.family().ProPan_Health(), 10);
    // Loading the scene again stands in for the restart. The friend comes back from the
    // preferences, but the work in progress does not, so the profit is 0 and the button is free.
    w.process->scenes().LoadNow(kGameScene);
    EXPECT_EQ(w.scene().get<Family_Panel>().ProPan_Health(), 0);
    EXPECT_TRUE(w.scene().button("game/family/member_2/button").interactable());
}

TEST(Events, ModuleOneDrawsFromWhatThePlayerDoes) {
    {
        // With nothing to draw from, the module falls back to row 17.
        FamilyWorld w;
        w.events_panel().Module_One();
        EXPECT_EQ(w.events(), (std::vector<int>{17}));
    }
    {
        // A level-3 party and nothing else: one candidate, then a draw between its two rows.
        FamilyWorld w([](PrefStore& p) { p.SetInt("stuff_and_being3", 3); });
        // The pushed value decides the draw between the rows, and remaining() being 0 proves that
        // it was used.
        w.random->PushInt(1);
        w.events_panel().Module_One();
        EXPECT_EQ(w.events(), (std::vector<int>{23}));
        EXPECT_EQ(w.random->remaining(), 0u);
    }
    {
        // Work of kind 4 ended a day before the event: its rows 34 and 35 may come.
        FamilyWorld w([](PrefStore& p) { p.SetInt("caravan_server_work", 1); });
        EventPanel::Work_Event(*w.process, 4);
        w.events_panel().Open_Event();
        // Two draws are scripted because the caravan is a candidate too: 0 picks the work, then 1
        // picks row 35 over 34.
        w.random->PushInt(0).PushInt(1);
        w.events_panel().Module_One();
        EXPECT_EQ(w.events(), (std::vector<int>{35}));
        // Three days on, only the caravan is left.
        w.events_panel().Open_Event();
        w.events_panel().Open_Event();
        w.random->PushInt(5);
        w.events_panel().Module_One();
        EXPECT_EQ(w.events(), (std::vector<int>{53}));
    }
}

TEST(Events, ModuleTwoOffersFriendsAndWivesByHouseBuildingsAndDomains) {
    FamilyWorld w;
    EventPanel& e = w.events_panel();
    // Clears the list first so that each call reports only its own candidates, and returns a copy
    // that the next call cannot change.
    auto candidates = [&](int wife_friends) {
        e.every_day_list.clear();
        e.wife_friends = wife_friends;
        w.random->PushInt(0);
        e.Module_Two();
        return e.every_day_list;
    };
    EXPECT_EQ(candidates(1), (std::vector<int>{73, 76, 79}));
    EXPECT_TRUE(candidates(4).empty());  // no house, no wife
    // An empty candidate list still queues something: the fallback row 17. Earlier calls queued
    // rows as well, so only the last one is checked.
    EXPECT_EQ(w.events().back(), 17);

    // Written straight into the shared state, without buying anything through the panels. With
    // these values all twelve friend rows and all nine wife rows are on offer.
    w.process->state<Buy_Panel::Shared>().stuff_and_being[7] = 2;
    w.process->state<Business_Panel::Shared>().selo_number = 6;
    w.process->state<YDomaine_Panel::Shared>().amount_selo = 35;
    std::vector<int> every_friend;
    for (int row = 73; row <= 84; ++row) every_friend.push_back(row);
    EXPECT_EQ(candidates(2), every_friend);
    EXPECT_EQ(candidates(4), (std::vector<int>{64, 65, 66, 67, 68, 69, 70, 71, 72}));
}

TEST(Events, TheDailyEventComesEverySixthDay) {
    FamilyWorld w;
    for (int d = 1; d <= 5; ++d) w.new_day();
    EXPECT_FALSE(w.shown("game/event"));
    w.click(game_nodes::kNextDay);
    EXPECT_EQ(w.shown_events(), (std::vector<int>{17}));
    EXPECT_TRUE(w.shown("game/event"));
    EXPECT_EQ(w.text("game/event/title"), "Title 17");
    w.click("game/event/close");
    EXPECT_FALSE(w.shown("game/event"));
}

TEST(Events, RowsJoinTheirTextsByLength) {
    // The second and third texts count only from a certain length: "Four" is joined on, while
    // "Two" and "Six", at three letters, match no case and leave the label untouched. A third text
    // without a second does the same.
    const struct {
        const char *second, *third, *shown;
    } cases[] = {
        {"", "", "One"},
        {"", "\r", "One"},  // a lone carriage return ends the line
        {"Four", "", "One\n\nFour"},
        {"Two", "", "(before)"},
        {"Four", "Five", "One\n\nFour\n\nFive"},
        {"Four", "Six", "(before)"},
        {"", "Five", "(before)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.second) + "|" + c.third);
        FamilyWorld w({}, {{20, std::string("0\t0\tT\tOne\t") + c.second + "\t" + c.third}});
        // A marker that survives if the call does not write to the label.
        w.scene().label("game/event/text").SetText("(before)");
        w.events_panel().Only_Text_CSV(20);
        EXPECT_EQ(w.text("game/event/text"), c.shown);
        EXPECT_TRUE(w.scene().ui().node("game/event/picture").active());  // a party's picture
        EXPECT_EQ(w.scene().ui().image("game/event/picture/image").sprite(), "being_12");
    }
}

TEST(Events, TwoRowsOnOneDayBothPayAndTheSecondIsShown) {
    // The first cell picks the statistic and its sign the direction; the second is the amount. So
    // "3, 50" lifts money from 1000 to 1050, and "-2, 30" lowers glory from 1000 to 970.
    FamilyWorld w({}, {{3, "3\t50\tA gift\tCoins.\t\t"}, {5, "-2\t30\tA slight\tShame.\t\t"}});
    w.events_panel().Event_Only_Text_Promt(3);
    w.events_panel().Event_Only_Text_Promt(5);
    w.click(game_nodes::kNextDay);
    EXPECT_EQ(w.stats().money, 1050);
    EXPECT_EQ(w.stats().glory, 970);
    EXPECT_EQ(w.text("game/event/title"), "A slight");
    EXPECT_EQ(w.text("game/event/reward/text"), "-30");
    EXPECT_EQ(w.scene().ui().image("game/event/reward/icon").sprite(), "stat_glory");
    EXPECT_TRUE(w.events().empty());
}

TEST(Events, AFriendOfferedIsNamedAcceptedPutToWorkAndRests) {
    // Here the first cell, 4, makes the row an offer, and the second says who comes: 10 brings the
    // friend of type 1.
    FamilyWorld w(
        {}, {{73, "4\t10\tA healer\tShe knocks.\t\t"}, {74, "4\t13\tA smith\tHe waves.\t\t"}});
    w.events_panel().Event_Only_Text_Promt(73);
    w.click(game_nodes::kNextDay);
    EXPECT_TRUE(w.shown("game/event/offer"));
    EXPECT_EQ(w.text("game/event/offer/title"), "Village healer");
    EXPECT_EQ(w.scene().ui().image("game/event/offer/portrait").sprite(), "friend_1");
    // The event cannot be closed until the offer is answered with yes or no.
    EXPECT_FALSE(w.scene().button("game/event/close").interactable());
    auto& name = w.scene().ui().input("game/event/offer/name");
    name.Select();
    // U+202E is an invisible character that makes the text after it run right to left; it must be
    // gone from the name before it is stored.
    name.SetText("Wyn\u202Eof the hill");
    name.EndEdit();
    w.click("game/event/offer/yes");
    EXPECT_FALSE(w.shown("game/event/offer"));
    EXPECT_TRUE(w.scene().button("game/event/close").interactable());
    EXPECT_EQ(w.prefs->GetInt("type_friend2"), 1);
    EXPECT_EQ(w.prefs->GetString("name_members_2"), "Wynof the hill");  // no turn of direction
    w.click("game/event/close");
    w.click(game_nodes::kReportClose);

    w.click("game/player/family_button");
    EXPECT_EQ(w.text("game/family/member_2/name"), "Wynof the hill");
    w.click("game/family/member_2/button");
    EXPECT_EQ(w.stats().propan_plus_health, 10);
    for (int d = 1; d <= 5; ++d) w.new_day();
    EXPECT_EQ(w.stats().propan_plus_health, 0);
    EXPECT_EQ(w.text("game/family/member_2/timer"), "5");

    // The next offer starts with an empty name field, and refusing adds nobody.
    w.events_panel().Event_Only_Text_Promt(74);
    w.click(game_nodes::kNextDay);
    // The field is the same object as in the first offer, so the old name would still be there if
    // it were not cleared.
    EXPECT_EQ(name.text(), "");
    w.click("game/event/offer/no");
    // Place 3 is checked because the healer already holds place 2.
    EXPECT_EQ(w.prefs->GetInt("type_friend3"), 0);
}

}  // namespace
}  // namespace crown
