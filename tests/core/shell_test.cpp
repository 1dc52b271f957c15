/*
 * Drives the game's shell from outside: tests build a world, tap buttons by id, and read back
 * which panel is shown, the recorded panel number, the clock, the preferences, the sounds played
 * and the texts. Most start from a GameWorld on the home screen, often seeded with preferences
 * before it starts; the menu test starts a TestWorld by hand. Table-driven tests build a new world
 * per row unless the rows are steps of one session. The two helpers check that exactly one panel
 * is up, and that the tabs and the next-day button are open or locked together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameWorld.h"
#include "shell/AudioManager.h"
#include "shop/Buy_Panel.h"
#include "stats/Player_Panel.h"
#include "war/Map_Panel.h"

namespace crown {
namespace {

using namespace game_nodes;

// The one panel shown, by id; "" when none or several are.
std::string shown_panel(const GameWorld& w) {
    std::string found;
    for (const char* id : kPanelIds) {
        if (!w.shown(id)) continue;
        // A second hit gives "" at once, so a test that compares the result with an id also proves
        // that no other panel of kPanelIds is up with it.
        if (!found.empty()) return "";
        found = id;
    }
    return found;
}

// Each row runs in its own world: tap `from`, tap `button`, check the panel and its number, go
// back, check again. For the row_3 case that is being (1), buy (7), being (1). The buy screen has
// one number, 7, but four ways back, since it returns to the tab whose row opened it.
TEST(Navigation, EverySwitchAndItsWayBack) {
    const struct {
        const char* from;    // a tab to start on, or "" for the home screen
        const char* button;  // what is tapped
        const char* shows;
        int current;
        const char* back;  // the way back, or "" for none
        const char* back_shows;
        int back_current;
    } cases[] = {
        {"", "game/tabs/being", "game/being", 1, "", "", 0},
        {"", "game/tabs/belong", "game/belong", 2, "", "", 0},
        {"", "game/tabs/work", "game/work", 3, "", "", 0},
        {"", "game/tabs/business", "game/business", 4, "", "", 0},
        {"", "game/tabs/power", "game/power", 5, "", "", 0},
        {"", "game/player/family_button", "game/family", 10, "game/family/back", "game/player", 0},
        {"game/tabs/work", "game/work/hunt_button", "game/hunt", 16, "game/hunt/back", "game/work",
         3},
        {"game/tabs/business", "game/business/build_button", "game/business_build", 13,
         "game/business_build/back", "game/business", 4},
        {"game/tabs/business", "game/business/inventar_button", "game/inventar", 14,
         "game/inventar/back", "game/business", 4},
        {"game/tabs/power", "game/power/battle_button", "game/battle", 6, "game/battle/back",
         "game/power", 5},
        {"game/tabs/power", "game/power/army_button", "game/army", 15, "game/army/back",
         "game/power", 5},
        {"game/tabs/power", "game/power/domains_button", "game/domains", 17, "game/domains/back",
         "game/power", 5},
        {"game/tabs/power", "game/power/people_button", "game/people", 18, "game/people/back",
         "game/power", 5},
        {"game/tabs/power", "game/power/vassals_button", "game/vassals", 19, "game/vassals/back",
         "game/power", 5},
        {"game/tabs/power", "game/power/tech_button", "game/tech", 20, "game/tech/back",
         "game/power", 5},
        {"game/tabs/power", "game/power/rebels_button", "game/rebels", 21, "game/rebels/back",
         "game/power", 5},
        {"game/tabs/being", "game/being/row_3", "game/buy", 7, "game/buy/back", "game/being", 1},
        {"game/tabs/belong", "game/belong/row_7", "game/buy", 7, "game/buy/back", "game/belong", 2},
        {"game/tabs/business", "game/business/row_12", "game/buy", 7, "game/buy/back",
         "game/business", 4},
        {"game/tabs/work", "game/work/row_13", "game/buy", 7, "game/buy/back", "game/work", 3},
    };
    for (const auto& c : cases) {
        // The checks below are shared by all rows, so the trace is what tells which button failed.
        SCOPED_TRACE(c.button);
        // Rebels in arms, so that their screen's button is there.
        GameWorld w([](PrefStore& p) { p.SetInt("rebel_force", 1); });
        // Tests the first character, so "" skips the tap and the case starts on the home screen.
        if (*c.from) w.click(c.from);
        w.click(c.button);
        EXPECT_EQ(shown_panel(w), c.shows);
        EXPECT_EQ(w.high().current_panel, c.current);
        // Tabs have no way back of their own; their rows go straight to the home check.
        if (*c.back) {
            w.click(c.back);
            EXPECT_EQ(shown_panel(w), c.back_shows);
            EXPECT_EQ(w.high().current_panel, c.back_current);
        }
        // Home again from anywhere on the tabs.
        w.click("game/tabs/player");
        EXPECT_EQ(shown_panel(w), "game/player");
    }
}

TEST(Navigation, TheDayReportReturnsToThePanelThePlayerWasOn) {
    GameWorld w;
    w.click("game/tabs/power");
    w.click("game/power/army_button");
    // The day is ended two levels deep, on the army screen under the power tab, so returning to
    // the tab's own screen would fail the check below.
    w.click(kNextDay);
    EXPECT_EQ(shown_panel(w), "game/day_report");
    w.click(kReportClose);
    EXPECT_EQ(shown_panel(w), "game/army");

    // Leaving the item view of a work row records the work screen for the next report.
    w.click("game/army/back");
    w.click("game/tabs/work");
    w.click("game/work/row_13");
    w.click("game/buy/back");
    // 3 is the number the work tab records in the table above. The buy screen's 7 must be gone by
    // now, or the report would have the wrong panel to return to.
    EXPECT_EQ(w.high().current_panel, 3);
    w.click(kNextDay);
    w.click(kReportClose);
    EXPECT_EQ(shown_panel(w), "game/work");

    // A row outside the catalogue returns home.
    w.process->state<Buy_Panel::Shared>().BP_row = 99;
    // The row lives in state held by the process, so the test can set it without opening the buy
    // screen, then call the exit directly.
    w.high().Buy_Panel_Exit();
    EXPECT_EQ(shown_panel(w), "game/player");
}

TEST(Navigation, SettingsAndMapPauseTheDay) {
    GameWorld w;
    EXPECT_TRUE(w.clock().running());
    w.click("game/player/settings_button");
    // The settings and the home panel are asked for separately, as both the opening of one and the
    // hiding of the other matter here.
    EXPECT_TRUE(w.shown("game/settings"));
    EXPECT_FALSE(w.shown("game/player"));
    EXPECT_FALSE(w.clock().running());
    // Still the home screen's number: opening the settings does not record a panel of its own.
    EXPECT_EQ(w.high().current_panel, 0);
    w.click("game/settings/back");
    EXPECT_TRUE(w.shown("game/player"));
    EXPECT_TRUE(w.clock().running());

    w.click("game/tabs/business");
    w.click("game/business/map_button");
    EXPECT_EQ(shown_panel(w), "game/map");
    EXPECT_FALSE(w.shown(kTopBar));
    EXPECT_FALSE(w.clock().running());
    w.click("game/map/back");
    EXPECT_EQ(shown_panel(w), "game/business");
    EXPECT_TRUE(w.clock().running());

    // After a campaign the map leads back to the battles.
    w.click("game/tabs/power");
    w.click("game/power/battle_button");
    w.click("game/battle/map_button");
    // The flag is up when the map is opened from the battle screen. The same back button that led
    // to the business screen above now leads to the battles.
    EXPECT_TRUE(w.scene().get<Map_Panel>().war_notrade);
    w.click("game/map/back");
    EXPECT_EQ(shown_panel(w), "game/battle");
}

TEST(Navigation, SaveAndExitRecordsThenReturnsToTheMenu) {
    GameWorld w([](PrefStore& p) {
        p.SetInt("save_current", 1);
        p.SetInt("amount_money", 77);
    });
    w.click("game/player/settings_button");
    w.click(kSaveExit);
    // Checked before another frame runs, so the record must be complete when the tap returns. With
    // save_current at 1, the amount is found under its key with 1 added to the end.
    EXPECT_EQ(w.prefs->GetInt("amount_money1"), 77);
    // The change of scene is not expected from the tap itself; a few frames are run before the
    // menu is looked for.
    w.frames(0.05);
    EXPECT_EQ(w.scene().name(), kMainMenuScene);
}

// The scale is a straight line from -80 at 0 to 0 at 1: 0.25 gives 80 * 0.25 - 80 = -60. Choices
// outside 0 to 1 get the nearest end, so -0.1 gives -80 and 3 gives 0.
TEST(Sound, SlidersSetDecibelsAndKeepTheChoiceUnclamped) {
    EXPECT_EQ(AudioManager::Decibels(1.0f), 0.0f);
    EXPECT_EQ(AudioManager::Decibels(0.5f), -40.0f);
    EXPECT_EQ(AudioManager::Decibels(0.25f), -60.0f);
    EXPECT_EQ(AudioManager::Decibels(0.0f), -80.0f);
    EXPECT_EQ(AudioManager::Decibels(-0.1f), -80.0f);
    EXPECT_EQ(AudioManager::Decibels(3.0f), 0.0f);

    // Nothing stored yet: both volumes start silent, music first, and the music plays.
    GameWorld w;
    // An ASSERT, since the lines below index the first two entries and must not run on a shorter
    // list.
    ASSERT_GE(w.audio->mixes.size(), 2u);
    EXPECT_EQ(w.audio->mixes[0].parameter, kMusicMix);
    EXPECT_EQ(w.audio->mixes[0].decibels, -80.0f);
    EXPECT_EQ(w.audio->mixes[1].parameter, kSoundMix);
    EXPECT_EQ(w.audio->music, "music");

    w.scene().ui().slider(kMusicSlider).SetValue(0.25f);
    EXPECT_EQ(w.audio->mixes.back().decibels, -60.0f);
    EXPECT_EQ(w.prefs->GetFloat("music_mix"), 0.25f);
    w.scene().get<AudioManager>().Change_Sound(1.7f);
    // The preference keeps 1.7 as given, while the mixer gets the limited 0 decibels: the limit
    // applies to the conversion, not to the stored choice.
    EXPECT_EQ(w.prefs->GetFloat("sound_mix"), 1.7f);
    EXPECT_EQ(w.audio->mixes.back().decibels, 0.0f);

    AudioManager& a = w.scene().get<AudioManager>();
    // Drops the sounds made so far, so that the indexes below match the order of the four calls:
    // click, win, after work, arrow.
    w.audio->shots.clear();
    a.Asound_Click();
    a.Asound_Win();
    a.Asound_AfterWork();
    a.Asound_BParrow();
    ASSERT_EQ(w.audio->shots.size(), 4u);
    EXPECT_EQ(w.audio->shots[0].clip, "click");
    EXPECT_EQ(w.audio->shots[1].volume, 0.5f);
    EXPECT_EQ(w.audio->shots[2].volume, 1.0f);
    EXPECT_EQ(w.audio->shots[3].clip, "arrow");
}

TEST(Sound, EachButtonPlaysItsOwnSoundOnce) {
    const struct {
        std::vector<const char*> before;  // taps that lead to the button
        const char* button;
        const char* clip;
        float volume;
    } cases[] = {
        {{}, "game/tabs/power", "menu", 1.0f},
        {{"game/tabs/power"}, "game/power/army_button", "menu", 1.0f},
        {{"game/tabs/power", "game/power/army_button"}, "game/army/back", "menu", 1.0f},
        {{}, "game/player/settings_button", "menu", 1.0f},
        {{"game/tabs/business"}, "game/business/map_button", "menu", 1.0f},
        // Closing the report reopens the home screen, the home tab's own switch: still one sound.
        {{kNextDay}, kReportClose, "menu", 1.0f},
        {{"game/tabs/being", "game/being/row_3"}, "game/buy/right", "arrow", 1.0f},
        {{"game/tabs/being", "game/being/row_3", "game/buy/right"}, "game/buy/left", "arrow", 1.0f},
        {{"game/tabs/being", "game/being/row_3"}, "game/buy/buy_button", "click", 1.0f},
        {{"game/tabs/being"}, "game/being/row_3", "click", 1.0f},
        {{}, "game/player/balance/ask_plus", "click", 1.0f},
        {{"game/player/balance/ask_plus"}, kAskClose, "click", 1.0f},
        {{"game/player/settings_button"}, "game/settings/link_icons", "click", 1.0f},
        // The day's own chime is the next-day button's sound.
        {{}, kNextDay, "newday", 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        GameWorld w;
        for (const char* id : c.before) w.click(id);
        // Cleared after the taps that lead here. The count of one then covers the tested tap alone
        // and catches both a silent button and a doubled sound.
        w.audio->shots.clear();
        w.click(c.button);
        ASSERT_EQ(w.audio->shots.size(), 1u);
        EXPECT_EQ(w.audio->shots[0].clip, c.clip);
        EXPECT_EQ(w.audio->shots[0].volume, c.volume);
    }
}

TEST(Sound, TheMenuSoundsToo) {
    TestWorld w;
    // The preference and the files are put in place before Start(), so the menu scene finds them
    // when it comes up.
    w.prefs->SetInt("cont_button", 1);  // a game is kept, so the saves open
    w.put_playable_files();
    w.process->Start();
    ASSERT_EQ(w.scene().name(), kMainMenuScene);
    const struct {
        const char* button;
        const char* clip;
    } taps[] = {
        {"menu/saves_button", "menu"},
        {"menu/saves_panel/close", "menu"},
        {"menu/new_game_button", "click"},
        {"menu/newgame_sure/no", "click"},
    };
    // One world serves all the taps, so the order of the rows matters: the saves panel must be
    // open before its close button is tapped, and the new-game question before its "no".
    for (const auto& t : taps) {
        SCOPED_TRACE(t.button);
        w.audio->shots.clear();
        EXPECT_TRUE(w.scene().button(t.button).Click());
        ASSERT_EQ(w.audio->shots.size(), 1u);
        EXPECT_EQ(w.audio->shots[0].clip, t.clip);
        EXPECT_EQ(w.audio->shots[0].volume, 1.0f);
    }
}

// Every tab and the next-day button take a tap (`open`) or refuse it.
void expect_ways_out(const GameWorld& w, bool open) {
    std::vector<const ui::Node*> ways{&w.scene().ui().node(kNextDay)};
    for (const ui::Node* c : w.scene().ui().node(kTabs).children()) ways.push_back(c);
    // The next-day button and six tabs. The count keeps a missing tab from passing unnoticed.
    EXPECT_EQ(ways.size(), 7u);
    for (const ui::Node* n : ways) {
        // The cast is unchecked, so whatever is added directly under kTabs must be a button.
        EXPECT_EQ(static_cast<const ui::Button*>(n)->clickable(), open) << n->id();
    }
}

// Each row gives the taps that open a screen and those that close it. The ways out are checked in
// both states, because a lock that is never lifted would strand the player.
TEST(ModalScreens, LockTheTabsAndTheNextDayUntilTheyClose) {
    const struct {
        const char* screen;
        std::function<void(GameWorld&)> open, close;
    } cases[] = {
        {"game/day_report", [](GameWorld& w) { w.click(kNextDay); },
         [](GameWorld& w) { w.click(kReportClose); }},
        {"game/shift",
         [](GameWorld& w) {
             w.click("game/tabs/work");
             w.click("game/work/row_13");
             w.click("game/buy/work_button");
         },
         [](GameWorld& w) {
             w.click("game/shift/choice/cliker");
             w.click("game/shift/menu/begin");
             // The clicker runs for ten seconds. Half a second more takes it past its end, where
             // the exit button can be tapped.
             w.frames(10.5);
             w.click("game/shift/menu/exit");
         }},
        {"game/map",
         [](GameWorld& w) {
             w.click("game/tabs/business");
             w.click("game/business/map_button");
         },
         [](GameWorld& w) { w.click("game/map/back"); }},
        {"game/settings", [](GameWorld& w) { w.click("game/player/settings_button"); },
         [](GameWorld& w) { w.click("game/settings/back"); }},
        {kAskPanel, [](GameWorld& w) { w.click("game/player/balance/ask_plus"); },
         [](GameWorld& w) { w.click(kAskClose); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        GameWorld w;
        c.open(w);
        // If the screen did not open, the lock checks below would say nothing about it, so the
        // test stops here.
        ASSERT_TRUE(w.shown(c.screen));
        expect_ways_out(w, false);
        c.close(w);
        ASSERT_FALSE(w.shown(c.screen));
        expect_ways_out(w, true);
    }
}

TEST(ModalScreens, ATabTappedUnderTheReportLeavesItToBeClosed) {
    GameWorld w;
    w.click("game/tabs/work");
    w.click(kNextDay);
    for (ui::Node* tab : w.scene().ui().node(kTabs).children()) {
        // Click() is called on the button itself because its result is the check: false means that
        // the tap was refused.
        EXPECT_FALSE(static_cast<ui::Button*>(tab)->Click()) << tab->id();
    }
    EXPECT_EQ(shown_panel(w), "game/day_report");
    EXPECT_FALSE(w.shown(kTabs));
    w.click(kReportClose);
    EXPECT_EQ(shown_panel(w), "game/work");
    EXPECT_TRUE(w.shown(kTabs));
    EXPECT_TRUE(w.clock().running());
}

TEST(Shell, ExitSendsToTheBackgroundAndLinksOpenTheirPages) {
    GameWorld w;
    w.click("game/player/settings_button");
    w.click(kExitButton);
    EXPECT_EQ(w.os->backgrounded, 1);
    EXPECT_EQ(w.scene().name(), kGameScene);  // the game keeps running
    w.click("game/settings/link_icons");
    ASSERT_EQ(w.os->opened.size(), 1u);
    EXPECT_EQ(w.os->opened[0], "https://game-icons.net");
}

TEST(PlayerPanel, ShowsTheNewLanguageOnLeavingTheSettings) {
    GameWorld w({}, [](MemoryTextResources& r) {
        // Each line of a language file is a key, a tab and the text. The files are handed over
        // with the world so that the first texts shown already come from them.
        r.Put("localization/English/English", "titul_1\tBeggar\nno_locale\tnone");
        r.Put("localization/Russian/Russian", "titul_1\tНищий\nno_locale\tнет");
    });
    EXPECT_EQ(w.text(kPlayerTitul), "Beggar");
    w.click("game/player/settings_button");
    w.scene().ui().dropdown(kLanguage).SetValue(2);
    w.click("game/settings/back");
    EXPECT_EQ(w.text(kPlayerTitul), "Нищий");
    EXPECT_EQ(w.text(kPlayerFood), "нет");
    // The title is also kept as text in the preferences, so a change of language has to rewrite it
    // there and not just on the label.
    EXPECT_EQ(w.prefs->GetString("titul_text"), "Нищий");
}

TEST(PlayerPanel, ShowsTheNewGameAndFollowsTheClothes) {
    GameWorld w([](PrefStore& p) { p.SetString("name", "Edda"); });
    EXPECT_EQ(w.text(kPlayerName), "Edda");
    EXPECT_EQ(w.text(kPlayerTitulGlory), "+0");
    EXPECT_EQ(w.text(kPlayerReserve), "100");
    EXPECT_EQ(w.scene().ui().image(kPortrait).sprite(), "being_6");
    for (const char* good : {kPlayerFood, kPlayerClothes, kPlayerHorse, kPlayerHouse}) {
        // Compared with the shared text instead of a fixed word, so the check holds whatever the
        // loaded language calls a missing good.
        EXPECT_EQ(w.text(good), w.process->state<Player_Panel::Shared>().no_locale) << good;
    }

    GameWorld dressed([](PrefStore& p) {
        p.SetInt("stuff_and_being2", 5);
        p.SetInt("stuff_and_being8", 1);
        p.SetInt("selo_number", 2);
        p.SetInt("amount_castle", 1);
    });
    EXPECT_EQ(dressed.scene().ui().image(kPortrait).sprite(), "being_10");
    EXPECT_EQ(dressed.text(kPlayerTitulGlory), "+10");
    EXPECT_EQ(dressed.text(kPlayerBuildings), "2");
    EXPECT_EQ(dressed.text(kPlayerDomains), "1");
    // stuff_and_being2 holds 5, counted from one, while the table counts from zero: row 2, item 5
    // is [1][4].
    dressed.process->state<Buy_Panel::Shared>().names_data[1][4] = "Royal robes";
    // Leaving the home screen and coming back makes the panel show its texts again, now with the
    // name written above.
    dressed.click("game/tabs/being");
    dressed.click("game/tabs/player");
    EXPECT_EQ(dressed.text(kPlayerClothes), "Royal robes");
}

}  // namespace
}  // namespace crown
