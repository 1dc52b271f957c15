#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "hunt/Ohota_Panel.h"
#include "platform/Box2dPhysics2D.h"

namespace crown {
namespace {

// A game scene whose hunt plays on the real physics world, with helpers to drive it as a player
// would: through the buttons and a finger on the 1080 x 1920 test screen.
struct HuntWorld : TestWorld {
    explicit HuntWorld(int titul = 1) : TestWorld(std::make_unique<Box2dPhysics2D>()) {
        process->scenes().LoadNow(kGameScene);
        process->state<Data_Money::Shared>().titul = titul;
        // The animal keeps to one corner, out of the arrows' way, unless a test says otherwise.
        hunt().Spot = {{40.0f, 1200.0f}};
    }
    Ohota_Panel& hunt() const { return scene().get<Ohota_Panel>(); }
    Data_Money::Shared& stats() const { return process->state<Data_Money::Shared>(); }
    Ohota_Panel::Shared& shared() const { return process->state<Ohota_Panel::Shared>(); }
    std::string text(const std::string& id) const { return scene().label(id).text(); }
    bool shown(const std::string& id) const { return scene().ui().node(id).active_in_hierarchy(); }
    void click(const std::string& id) const {
        EXPECT_TRUE(scene().button(id).Click()) << id << " cannot be tapped";
        process->AfterInput();
    }
    bool clickable(const std::string& id) const { return scene().button(id).clickable(); }

    // From the work screen to the hunt's entry screen.
    void open() const {
        click("game/tabs/work");
        click("game/work/hunt_button");
    }
    // Entry, then the choice of goal, area, animal and bow.
    void choose(int goal, int area, int animal, int bow) const {
        open();
        click("game/hunt/entry/start");
        click("game/hunt/menu/goal_" + std::to_string(goal));
        click("game/hunt/menu/area_" + std::to_string(area));
        click("game/hunt/menu/animal_" + std::to_string(animal));
        click("game/hunt/menu/bow_" + std::to_string(bow));
    }
    // The start button and the three seconds of the countdown.
    void start() {
        click("game/hunt/menu/start");
        frames(3.05);
        ASSERT_TRUE(hunt().playing());
    }
    // One fixed step of play, straight from the physics clock.
    void step(int n = 1) const {
        for (int i = 0; i < n; ++i) process->Frame(Scheduler::kFixedStep);
    }
    // Puts a finger down, pulls it `pull` of the screen height straight down and lifts it: an
    // arrow loosed straight up.
    void loose(float pull) {
        screen->pointer = {540.0f, 1200.0f};
        screen->touches = 1;
        step();  // the reference point
        screen->pointer = {540.0f, 1200.0f - pull * screen->height};
        step();  // the draw
        screen->touches = 0;
        click("game/hunt/field/touch");
    }
};

TEST(HuntEntry, TimeLabelAndStartButtonFollowTheSecondsLeft) {
    const struct {
        int seconds;
        const char* label;
        bool can_start;
    } cases[] = {{60, "1:00", true}, {42, "0:42", true}, {7, "0:7", true}, {0, "0:00", false}};
    for (const auto& c : cases) {
        HuntWorld w;
        w.shared().SecondsRemain = c.seconds;
        w.open();
        EXPECT_EQ(w.text("game/hunt/entry/time"), c.label) << c.seconds;
        EXPECT_EQ(w.clickable("game/hunt/entry/start"), c.can_start) << c.seconds;
        EXPECT_EQ(w.shown("game/hunt/entry/no_time"), !c.can_start) << c.seconds;
    }
    // A new day brings the minute back.
    HuntWorld w;
    w.shared().SecondsRemain = 0;
    w.hunt().New_Day();
    w.open();
    EXPECT_TRUE(w.clickable("game/hunt/entry/start"));
    EXPECT_EQ(w.text("game/hunt/entry/time"), "1:00");
}

TEST(HuntEntry, TitlesOpenAreasAndBows) {
    const struct {
        int titul;
        int shown;  // buttons 0 .. shown-1 of areas and bows
        bool permission_note;
    } cases[] = {{1, 1, true}, {4, 4, true}, {5, 5, true}, {6, 5, false}, {9, 5, false}};
    for (const auto& c : cases) {
        HuntWorld w(c.titul);
        w.open();
        w.click("game/hunt/entry/start");
        for (int n = 0; n < 5; ++n) {
            EXPECT_EQ(w.shown("game/hunt/menu/area_" + std::to_string(n)), n < c.shown)
                << "title " << c.titul << " area " << n;
            EXPECT_EQ(w.shown("game/hunt/menu/bow_" + std::to_string(n)), n < c.shown)
                << "title " << c.titul << " bow " << n;
        }
        EXPECT_EQ(w.shown("game/hunt/menu/permission"), c.permission_note) << c.titul;
    }
}

TEST(HuntEntry, AnAreaShowsOnlyItsAnimals) {
    HuntWorld w(5);
    w.open();
    w.click("game/hunt/entry/start");
    w.click("game/hunt/menu/area_2");
    std::vector<int> shown;
    for (int n = 0; n < 11; ++n) {
        if (w.shown("game/hunt/menu/animal_" + std::to_string(n))) shown.push_back(n);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 4}));
    EXPECT_EQ(w.scene().ui().image("game/hunt/field/background").sprite(), "hunt_fon_3");
    // The entry screen does not show the choice over it.
    w.click("game/hunt/back");
    w.open();
    EXPECT_FALSE(w.shown("game/hunt/menu"));
}

TEST(HuntPoints, TitleFiveMoneyBearPaysEightHundredAnAnimal) {
    HuntWorld w(5);
    w.choose(2, 0, 10, 0);
    w.start();
    // The first animal's bonus comes with it.
    EXPECT_EQ(w.hunt().Score, 800);
    EXPECT_EQ(w.shared().score_za_match, 4);
    for (int kill = 1; kill <= 2; ++kill) {
        // 400 health, 20 a body hit.
        for (int hit = 0; hit < 20; ++hit) w.hunt().OnTriggerEntered("Telo", "1");
        EXPECT_TRUE(w.hunt().AnimalDie);
        EXPECT_EQ(w.text("game/hunt/field/score"), std::to_string(800 * kill));
        EXPECT_EQ(w.text("game/hunt/pause/score"), std::to_string(800 * kill));
        // The fade, then the next bear.
        w.step(60);
        EXPECT_FALSE(w.hunt().AnimalDie);
        EXPECT_EQ(w.hunt().Score, 800 * (kill + 1));
    }
    EXPECT_EQ(w.shared().die_amount, 3);
    EXPECT_EQ(w.shared().score_za_match, 12);
    // Leaving pays it all as money, once.
    const int money = w.stats().money;
    w.click("game/hunt/back");
    EXPECT_EQ(w.stats().money, money + 2400);
    EXPECT_EQ(w.hunt().Score, 0);
    EXPECT_EQ(w.shared().score_za_match, 0);
}

TEST(HuntPoints, LeavingPaysTheGoalsStatistic) {
    HuntWorld w;
    w.stats().glory = 50;
    w.open();
    w.click("game/hunt/entry/start");
    w.click("game/hunt/menu/goal_1");
    w.hunt().Score = 600;
    w.click("game/hunt/back");
    EXPECT_EQ(w.stats().glory, 650);
    EXPECT_EQ(w.hunt().Score, 0);
}

TEST(HuntPlay, AccuracyAndMatchPointsInThePause) {
    HuntWorld w;
    w.choose(0, 0, 10, 0);
    w.start();
    w.click("game/hunt/field/pause");
    EXPECT_EQ(w.text("game/hunt/pause/accuracy"), "100%");  // nothing loosed yet
    w.click("game/hunt/pause/continue");

    // Lifting the finger without a pull downwards looses nothing.
    w.screen->pointer = {540.0f, 900.0f};
    w.screen->touches = 1;
    w.step(2);
    w.screen->pointer = {540.0f, 1000.0f};
    w.step(2);
    w.screen->touches = 0;
    w.click("game/hunt/field/touch");
    EXPECT_EQ(w.shared().amount_shoot, 0);

    for (int shot = 0; shot < 10; ++shot) {
        w.loose(0.3f);
        if (shot < 3) w.hunt().OnTriggerEntered("Telo", std::to_string(shot));
        w.step(30);
    }
    EXPECT_EQ(w.shared().amount_shoot, 10);
    w.click("game/hunt/field/pause");
    EXPECT_EQ(w.text("game/hunt/pause/accuracy"), "30%");
    EXPECT_EQ(w.shared().score_za_match, 4);  // the first bear at title 1
    EXPECT_EQ(w.text("game/hunt/pause/points"), "120");
    EXPECT_EQ(w.scene().ui().image("game/hunt/pause/goal").sprite(), "stat_health");
}

TEST(HuntPlay, HeavyBowHeadHitFellsABoar) {
    const struct {
        const char* zones[2];
        int hp_after_first;
        bool falls_on_second;
    } cases[] = {{{"Golova", ""}, 0, false}, {{"Telo", "Telo"}, 40, true}};
    for (const auto& c : cases) {
        HuntWorld w(3);
        w.choose(0, 0, 5, 2);
        w.start();
        w.hunt().OnTriggerEntered(c.zones[0], "0");
        EXPECT_EQ(w.hunt().AnimalHP, c.hp_after_first);
        EXPECT_EQ(w.hunt().AnimalDie, c.hp_after_first <= 0);
        EXPECT_FLOAT_EQ(w.scene().ui().slider("game/hunt/field/animal_health").value(),
                        c.hp_after_first / 80.0f);
        if (!c.falls_on_second) {
            // A hit on a falling animal counts nothing.
            w.hunt().OnTriggerEntered("Golova", "1");
            EXPECT_EQ(w.shared().amount_strike, 1);
            EXPECT_EQ(w.hunt().AnimalHP, 0);
            continue;
        }
        w.hunt().OnTriggerEntered(c.zones[1], "1");
        EXPECT_TRUE(w.hunt().AnimalDie);
        EXPECT_FALSE(w.hunt().AnimalMooving);
    }
}

TEST(HuntPlay, TheFifthArrowRecallsTheFirst) {
    HuntWorld w;
    w.choose(0, 0, 10, 0);
    w.start();
    Ohota_Panel& h = w.hunt();
    // A weak pull: the arrows are slow and still in the air.
    for (int shot = 0; shot < 4; ++shot) w.loose(0.05f);
    EXPECT_EQ(h.ArrowAdress, 4);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(h.MooveUpdateBool[s]) << s;
    w.loose(0.05f);
    EXPECT_EQ(h.ArrowAdress, 0);
    EXPECT_FALSE(h.MooveUpdateBool[0]);
    EXPECT_TRUE(h.trackingbool[0]);
    EXPECT_FLOAT_EQ(h.Arrow[0]->position().x, 205.0f);
    EXPECT_FALSE(w.shown("game/hunt/field/archer_0/arrow/trail"));
    EXPECT_TRUE(h.MooveUpdateBool[4]);
}

TEST(HuntPlay, ArrowFlightBySpeedAndTheSpeedyBowsSlowdown) {
    const struct {
        int bow;
        float first_step;  // from the fully drawn x of 113 at full power
    } cases[] = {{0, 60.0f}, {1, 90.0f}, {2, 42.0f}, {3, 60.0f}, {4, 72.0f}};
    for (const auto& c : cases) {
        HuntWorld w(5);
        w.choose(0, 0, 10, c.bow);
        w.start();
        Ohota_Panel& h = w.hunt();
        w.loose(0.3f);
        ASSERT_TRUE(h.MooveUpdateBool[0]);
        ASSERT_FLOAT_EQ(h.Arrow[0]->position().x, 113.0f);
        w.step();
        EXPECT_NEAR(h.Arrow[0]->position().x, 113.0f + c.first_step, 1e-3) << "bow " << c.bow;
        if (c.bow != 3) continue;
        // Past 40 % of the field's height the arrow loses 8 % a step, down to a fifth.
        float x = h.Arrow[0]->position().x, power = h.PowerShootARR[0];
        while (x < 0.4f * h.FieldHeight) {
            w.step();
            EXPECT_FLOAT_EQ(h.PowerShootARR[0], power);
            x = h.Arrow[0]->position().x;
        }
        w.step();
        EXPECT_FLOAT_EQ(h.PowerShootARR[0], power * 0.92f);
        w.step(40);
        EXPECT_LE(h.PowerShootARR[0], 0.2f * h.OldArrowPower[0]);
        EXPECT_GT(h.PowerShootARR[0], 0.2f * 0.92f * h.OldArrowPower[0]);
    }
}

TEST(HuntPlay, TheClockStandsInTheCountdownAndThePause) {
    HuntWorld w;
    w.choose(0, 0, 10, 0);
    w.click("game/hunt/menu/start");
    EXPECT_EQ(w.text("game/hunt/field/countdown"), "3");
    w.frames(1.5);
    EXPECT_EQ(w.text("game/hunt/field/countdown"), "2");
    w.frames(1.4);
    EXPECT_EQ(w.text("game/hunt/field/countdown"), "1");
    EXPECT_EQ(w.shared().SecondsRemain, 60);
    w.frames(0.15);
    EXPECT_TRUE(w.hunt().playing());
    EXPECT_FALSE(w.shown("game/hunt/field/countdown"));
    EXPECT_FALSE(w.shown("game/hunt/menu"));
    w.frames(2.0);
    const int running = w.shared().SecondsRemain;
    EXPECT_LT(running, 60);
    EXPECT_EQ(w.text("game/hunt/field/time_left"), "0:" + std::to_string(running));
    w.click("game/hunt/field/pause");
    w.frames(5.0);
    EXPECT_EQ(w.shared().SecondsRemain, running);
    w.click("game/hunt/pause/continue");
    // Out of time: the pause menu without continue or change.
    w.frames(running + 1.0);
    EXPECT_EQ(w.shared().SecondsRemain, 0);
    EXPECT_TRUE(w.shown("game/hunt/pause"));
    EXPECT_TRUE(w.shown("game/hunt/pause/time_up"));
    EXPECT_FALSE(w.clickable("game/hunt/pause/continue"));
    EXPECT_FALSE(w.clickable("game/hunt/pause/change"));
    EXPECT_TRUE(w.clickable("game/hunt/pause/leave"));
    EXPECT_FALSE(w.shown("game/hunt/field/touch"));
}

TEST(HuntPlay, LeavingOrLosingTheSceneStopsThePlay) {
    HuntWorld w;
    w.choose(0, 0, 10, 0);
    w.start();
    w.frames(1.0);
    const int left = w.shared().SecondsRemain;
    w.click("game/hunt/back");
    EXPECT_FALSE(w.hunt().playing());
    w.frames(3.0);
    EXPECT_EQ(w.shared().SecondsRemain, left);
    // Away during the countdown: no hunt starts behind the work screen.
    w.click("game/work/hunt_button");
    w.click("game/hunt/entry/start");
    w.click("game/hunt/menu/start");
    w.frames(1.0);
    w.click("game/hunt/back");
    w.frames(3.0);
    EXPECT_FALSE(w.hunt().playing());
    // A hunt in play when the scene goes.
    w.click("game/work/hunt_button");
    w.click("game/hunt/entry/start");
    w.start();
    const int before = w.shared().SecondsRemain;
    w.process->scenes().LoadNow(kMainMenuScene);
    w.frames(2.0);
    EXPECT_EQ(w.shared().SecondsRemain, before);
}

TEST(HuntAim, TheBowTurnsAFifthOfTheWayEachStep) {
    HuntWorld w;
    w.choose(0, 0, 10, 0);
    w.start();
    Ohota_Panel& h = w.hunt();
    w.screen->pointer = {540.0f, 1200.0f};
    w.screen->touches = 1;
    w.step();  // the reference point
    ASSERT_FLOAT_EQ(h.FirstPowerTraking.x, 540.0f);
    // Down and to the left: the reference lies up and to the right, at 45 degrees.
    w.screen->pointer = {440.0f, 1100.0f};
    float angle = h.angle;
    for (int i = 0; i < 3; ++i) {
        h.FixedUpdate(0.02f);
        angle += (45.0f - angle) * 0.2f;
        EXPECT_NEAR(h.angle, angle, 1e-3) << i;
    }
    EXPECT_NEAR(h.Archer[0]->rotation(), h.angle, 1e-6);
    // A long step goes all the way; down and to the right is past the upright.
    w.screen->pointer = {640.0f, 1100.0f};
    h.FixedUpdate(0.5f);
    EXPECT_NEAR(h.angle, 135.0f, 1e-3);
    // On the reference point itself there is no direction: the bow stays.
    w.screen->pointer = h.FirstPowerTraking;
    h.FixedUpdate(0.02f);
    EXPECT_NEAR(h.angle, 135.0f, 1e-3);
    EXPECT_DOUBLE_EQ(Ohota_Panel::Angle(3.0, 4.0, 5.0), 90.0);
}

TEST(HuntPhysics, ContactsAreToldByNameAfterTheStep) {
    Box2dPhysics2D world;
    std::vector<std::string> heard;
    world.SetContactListeners(
        [&](std::string_view zone, std::string_view other) {
            heard.push_back("enter " + std::string(zone) + " " + std::string(other));
            // Safe here: the step is over.
            world.SetEnabled(other, false);
        },
        [&](std::string_view zone, std::string_view other) {
            heard.push_back("exit " + std::string(zone) + " " + std::string(other));
        });
    world.AddBox("Telo", {500.0f, 500.0f}, {60.0f, 40.0f}, 0.0f, true);
    world.AddBox("Golova", {600.0f, 520.0f}, {20.0f, 20.0f}, 0.0f, true);
    world.AddBox("0", {100.0f, 500.0f}, {50.0f, 6.0f}, 0.0f, false);
    world.AddBox("1", {100.0f, 800.0f}, {50.0f, 6.0f}, 90.0f, false);
    world.Step(0.02f);
    EXPECT_TRUE(heard.empty());
    // Two moving boxes that meet tell nothing; a box moved into a zone does.
    world.SetPose("1", {100.0f, 500.0f}, 90.0f);
    world.Step(0.02f);
    EXPECT_TRUE(heard.empty());
    world.SetPose("0", {500.0f, 500.0f}, 0.0f);
    world.Step(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Telo 0", "exit Telo 0"}));
    heard.clear();
    // Just above the head a box lying flat misses it; turned upright it reaches down into it.
    world.SetPose("1", {600.0f, 560.0f}, 0.0f);
    world.Step(0.02f);
    EXPECT_TRUE(heard.empty());
    world.SetPose("1", {600.0f, 560.0f}, 90.0f);
    world.Step(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Golova 1", "exit Golova 1"}));
    heard.clear();
    world.SetEnabled("1", true);
    world.SetPose("1", {900.0f, 900.0f}, 0.0f);
    world.Step(0.02f);
    world.Remove("Telo");
    world.Remove("nothing");
    EXPECT_TRUE(heard.empty());
}

TEST(HuntPhysics, AnArrowLoosedAtTheAnimalHitsItThroughTheWorld) {
    HuntWorld w;
    w.choose(0, 0, 10, 0);
    Ohota_Panel& h = w.hunt();
    // One spot straight above the archer: the bear stands there.
    h.Spot = {{360.0f, 700.0f}};
    w.start();
    w.loose(0.3f);
    ASSERT_TRUE(h.MooveUpdateBool[0]);
    for (int i = 0; i < 40 && h.MooveUpdateBool[0]; ++i) w.step();
    EXPECT_EQ(w.shared().amount_strike, 1);
    EXPECT_EQ(h.AnimalHP, 380);
    EXPECT_FALSE(h.MooveUpdateBool[0]);
    EXPECT_FLOAT_EQ(h.Arrow[0]->position().x, 205.0f);
    EXPECT_EQ(w.audio->shots.back().clip, "hit_body");
    EXPECT_FLOAT_EQ(w.audio->shots.back().volume, 0.05f);
}

}  // namespace
}  // namespace crown
