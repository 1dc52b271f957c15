#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameWorld.h"
#include "shop/Buy_Panel.h"
#include "work/WorkClikerGame.h"
#include "work/WorkNewShulte.h"
#include "work/WorkTimer.h"

namespace crown {
namespace {

// A game with three made-up jobs in the first work row (kinds 1 to 3).
struct ShiftWorld : GameWorld {
    explicit ShiftWorld(int health = 100, int glory = 100)
        : GameWorld([health, glory](PrefStore& p) {
              p.SetInt("amount_health", health);
              p.SetInt("zapas_health", 200);
              p.SetInt("amount_glory", glory);
              p.SetInt("amount_money", 0);
          }) {
        auto& s = process->state<Buy_Panel::Shared>();
        s.moneylost_data[12] = {20, 50, 100, 0, 0};  // pay
        s.health_data[12] = {10, 10, 20, 0, 0};      // health cost
        s.glory_data[12] = {1, 2, 3, 0, 0};          // glory gained
        s.cost_data[12] = {0, 50, 90, 0, 0};         // glory needed
        process->state<WorkClikerGame::Shared>().reward_locale = "Pay";
    }
    WorkClikerGame& shift() const { return scene().get<WorkClikerGame>(); }
    WorkNewShulte& table() const { return scene().get<WorkNewShulte>(); }
    ui::Group& grid() const { return scene().ui().group("game/shift/table/grid"); }

    // Opens the shop's job `item` of the first work row and takes the shift.
    void open(int item) {
        click("game/tabs/work");
        click("game/work/row_13");
        for (int i = 0; i < item; ++i) click("game/buy/right");
        click("game/buy/work_button");
    }
    // The grid's cell that shows `number`.
    ui::Button* cell(int number) const {
        for (ui::Node* c : grid().children()) {
            if (scene().label(c->id() + "/text").text() == std::to_string(number)) {
                return static_cast<ui::Button*>(c);
            }
        }
        return nullptr;
    }
    // Takes the shift of job `item` on the table of numbers and starts the table.
    void begin_table(int item) {
        open(item);
        click("game/shift/choice/table");
        click("game/shift/menu/begin");
    }
    // Plays a whole Schulte table of the job `item` and leaves.
    void table_shift(int item) {
        begin_table(item);
        for (int n = 1; n <= static_cast<int>(grid().children().size()); ++n) {
            ASSERT_NE(cell(n), nullptr) << n;
            cell(n)->Click();
        }
    }
};

TEST(WorkShift, OpeningTakesHealthGivesGloryAndStopsTheClock) {
    ShiftWorld w;
    w.open(1);
    EXPECT_TRUE(w.shown("game/shift"));
    EXPECT_FALSE(w.shown("game/buy"));
    EXPECT_TRUE(w.shown("game/shift/choice"));
    EXPECT_FALSE(w.shown("game/shift/menu"));
    EXPECT_EQ(w.stats().health, 90);
    EXPECT_EQ(w.stats().glory, 102);
    EXPECT_FALSE(w.clock().running());
    EXPECT_EQ(w.scene().ui().image("game/shift/image").sprite(), "works_2");
}

TEST(WorkShift, ARefusedShiftChangesNothing) {
    const struct {
        int health, glory, item;
    } cases[] = {
        {5, 100, 0},   // health short of the cost of 10
        {100, 49, 1},  // glory short of the 50 asked: health is not touched either
    };
    for (const auto& c : cases) {
        ShiftWorld w(c.health, c.glory);
        w.open(c.item);
        EXPECT_FALSE(w.shown("game/shift")) << c.item;
        EXPECT_TRUE(w.shown("game/buy"));
        EXPECT_EQ(w.stats().health, c.health);
        EXPECT_EQ(w.stats().glory, c.glory);
        EXPECT_TRUE(w.clock().running());
    }
}

TEST(WorkShift, TheClickerPaysTheWholePartOfItsTapsUpToTheCap) {
    const struct {
        int item, taps, pay;
        const char* per_tap;
    } cases[] = {
        {0, 1000, 30, "Pay: 0.04"},  // 40 tapped, kind 1 pays at most 30
        {1, 25, 1, "Pay: 0.07"},     // 1.75 tapped
        {0, 100, 4, "Pay: 0.04"},    // 3.9999998 in single precision is the 4.00 shown
        {0, 0, 0, "Pay: 0.04"},
    };
    for (const auto& c : cases) {
        ShiftWorld w;
        w.open(c.item);
        w.click("game/shift/choice/cliker");
        EXPECT_EQ(w.text("game/shift/menu/pay"), c.per_tap);
        EXPECT_TRUE(w.shown("game/shift/messenger/des_cliker"));
        // The instructions cover the game: no taps before the begin button.
        EXPECT_FALSE(w.scene().button("game/shift/cliker/tap").clickable());
        w.click("game/shift/menu/begin");
        EXPECT_FALSE(w.shown("game/shift/messenger"));
        for (int i = 0; i < c.taps; ++i) w.click("game/shift/cliker/tap");
        w.frames(10.5);
        EXPECT_EQ(w.stats().money, c.pay) << c.taps;
        EXPECT_EQ(w.text("game/shift/menu/pay"), "+" + std::to_string(c.pay));
        EXPECT_TRUE(w.shown("game/shift/messenger/finish"));
        EXPECT_TRUE(w.shown("game/shift/menu/exit"));
        EXPECT_FALSE(w.scene().button("game/shift/cliker/tap").clickable());
        EXPECT_EQ(w.audio->shots.back().clip, "afterwork");
        EXPECT_EQ(w.process->state<EventPanel::Shared>().when_work, 3);
        EXPECT_EQ(w.process->state<EventPanel::Shared>().type_work, c.item + 1);
    }
}

TEST(WorkShift, TheTimerEndsOnTheFirstFrameWithFiveThousandthsLeft) {
    ShiftWorld w;
    w.open(0);
    w.click("game/shift/choice/cliker");
    w.click("game/shift/menu/begin");
    auto& timer = w.scene().get<WorkTimer>();
    for (int i = 0; i < 39; ++i) w.process->Frame(0.25);
    w.process->Frame(0.2421875);  // 0.0078125 left
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(w.text("game/shift/cliker/timer"), "0.01");
    w.process->Frame(0.00390625);  // 0.00390625 left
    EXPECT_FALSE(timer.enabled());
    EXPECT_TRUE(w.shown("game/shift/messenger/finish"));
}

TEST(WorkShift, EveryThirdFinishedShiftOffersFourTimesThePay) {
    ShiftWorld w(200);
    for (int shift = 1; shift <= 6; ++shift) {
        w.table_shift(0);  // 9 cells of 20 / 9 = 2: 18 a table
        const bool offer = shift % 3 == 0;
        EXPECT_EQ(w.shown("game/shift/menu/offer"), offer) << shift;
        EXPECT_EQ(w.shown("game/shift/menu/exit_with"), offer) << shift;
        EXPECT_EQ(w.shown("game/shift/menu/exit"), !offer) << shift;
        if (offer) {
            EXPECT_EQ(w.text("game/shift/menu/offer/amount"), "+72");
        }
        w.click(offer ? "game/shift/menu/exit_with" : "game/shift/menu/exit");
        EXPECT_TRUE(w.shown("game/buy"));
        // Two shifts fill a day; the count of shifts goes on across days.
        if (shift % 2 == 0) {
            w.frames(1.5);
            w.click("game/day_report/close");
        }
    }
    EXPECT_EQ(w.stats().money, 6 * 18);
    EXPECT_EQ(std::count(w.ads->calls.begin(), w.ads->calls.end(), "load MoneyOffer"), 2);
    // No ad has loaded: the offer's button waits.
    EXPECT_FALSE(w.scene().button("game/shift/menu/offer/button").interactable());
}

TEST(WorkShift, TwoShiftsEndTheDay) {
    ShiftWorld w(200);
    const int day = w.stats().day;
    w.table_shift(0);
    w.click("game/shift/menu/exit");
    EXPECT_FLOAT_EQ(w.clock().TimerDay(), 12.0f);
    EXPECT_TRUE(w.clock().running());
    w.frames(2.0);
    EXPECT_EQ(w.stats().day, day);
    w.table_shift(0);
    w.click("game/shift/menu/exit");
    w.frames(1.5);
    EXPECT_EQ(w.stats().day, day + 1);
    EXPECT_TRUE(w.shown("game/day_report"));
}

TEST(WorkShift, NoThirdShiftOnceTheHoursAreSpent) {
    ShiftWorld w(200);
    const int day = w.stats().day;
    for (int i = 0; i < 2; ++i) {
        w.table_shift(0);
        w.click("game/shift/menu/exit");
    }
    // The second before the clock looks: the hours are spent but the day has not ended yet.
    EXPECT_FLOAT_EQ(w.clock().TimerDay(), 24.0f);
    EXPECT_EQ(w.stats().day, day);
    const int health = w.stats().health, glory = w.stats().glory, money = w.stats().money;
    w.click("game/buy/work_button");
    EXPECT_FALSE(w.shown("game/shift"));
    EXPECT_TRUE(w.shown("game/buy"));
    EXPECT_EQ(w.stats().health, health);
    EXPECT_EQ(w.stats().glory, glory);
    EXPECT_EQ(w.stats().money, money);
    EXPECT_TRUE(w.clock().running());
    w.frames(1.5);
    EXPECT_EQ(w.stats().day, day + 1);
    EXPECT_TRUE(w.shown("game/day_report"));

    // A new day brings its hours back, and the work with them.
    w.click("game/day_report/close");
    w.click("game/tabs/work");
    w.click("game/work/row_13");
    w.click("game/buy/work_button");
    EXPECT_TRUE(w.shown("game/shift"));
}

TEST(SchulteTable, PaysATruncatedSharePerRightPressInOrderOnly) {
    ShiftWorld w;
    w.open(2);  // kind 3: 12 cells, pay 100
    w.click("game/shift/choice/table");
    EXPECT_EQ(w.text("game/shift/menu/pay"), "Pay: 100");
    EXPECT_EQ(w.process->state<WorkNewShulte::Shared>().salary, 8);
    w.click("game/shift/menu/begin");
    ASSERT_EQ(w.grid().children().size(), 12u);
    // Each number once; a cell's name is its place counted from the end.
    for (int n = 1; n <= 12; ++n) ASSERT_NE(w.cell(n), nullptr) << n;
    EXPECT_EQ(w.grid().grid().columns, 3);

    EXPECT_TRUE(w.cell(2)->Click());  // out of order: nothing
    EXPECT_EQ(w.text("game/shift/table/next"), "1");
    EXPECT_EQ(w.text("game/shift/table/money"), "0");
    w.cell(1)->Click();
    w.cell(2)->Click();
    EXPECT_EQ(w.text("game/shift/table/next"), "3");
    EXPECT_EQ(w.text("game/shift/table/money"), "16");
    for (int n = 3; n <= 12; ++n) w.cell(n)->Click();
    EXPECT_EQ(w.stats().money, 96);
    EXPECT_EQ(w.text("game/shift/menu/pay"), "+96");
    EXPECT_EQ(w.text("game/shift/table/next"), "0");
    EXPECT_EQ(w.text("game/shift/table/money"), "96");  // kept until the next table
    // The finished table takes no more presses.
    w.cell(12)->Click();
    w.cell(1)->Click();
    EXPECT_EQ(w.stats().money, 96);
}

TEST(SchulteTable, CellSizeFollowsTheScreenShape) {
    const struct {
        float width, height;
        int level, size;
    } cases[] = {
        {1080, 1920, 7, 140},  // 9:16 keeps the table's sizes
        {900, 1950, 7, 120},   // 9:19.5
        {900, 1950, 1, 200},   // the two lowest levels keep theirs on tall screens
        {900, 1950, 3, 150},  {1200, 1600, 7, 160},  // 3:4
        {1200, 1600, 1, 250}, {1200, 1600, 5, 200},
    };
    for (const auto& c : cases) {
        ShiftWorld w;
        w.screen->width = c.width;
        w.screen->height = c.height;
        WorkNewShulte::Shulte_LVL(*w.process, c.level);
        w.table().StartWork();
        EXPECT_EQ(w.grid().grid().cell.x, static_cast<float>(c.size)) << c.width << " " << c.level;
        EXPECT_EQ(w.grid().grid().cell.y, static_cast<float>(c.size));
        EXPECT_EQ(w.table().CellSizeXY[0][c.level], c.size);
    }
}

TEST(SchulteTable, ThePressEffectFadesOutAndARebuildStopsIt) {
    ShiftWorld w;
    w.begin_table(0);
    ui::Button* one = w.cell(1);
    one->Click();
    EXPECT_EQ(w.table().running_effects(), 2u);       // the fade and the sparkles
    EXPECT_EQ(one->children().size(), 2u + 1u + 3u);  // number, picture, coin, sparkles
    for (int i = 0; i < 14; ++i) w.process->Frame(1.0 / 60.0);
    EXPECT_EQ(w.table().running_effects(), 1u);  // the sparkles ran 11 steps
    const ui::Color c = w.scene().ui().image(one->id() + "/image").color();
    EXPECT_FLOAT_EQ(c.a, 17.0f / 255.0f);
    w.process->Frame(1.0 / 60.0);  // the 15th lowering reaches 0
    EXPECT_EQ(w.table().running_effects(), 0u);

    // A speed that does not divide 255 never reaches 0: the next table stops it.
    w.table().Fade_Velocity_Anim = 16;
    w.cell(2)->Click();
    w.frames(2.0);
    EXPECT_EQ(w.table().running_effects(), 1u);
    w.table().StartWork();
    EXPECT_EQ(w.table().running_effects(), 0u);
    EXPECT_EQ(w.grid().children().size(), 9u);
    EXPECT_EQ(w.text("game/shift/table/next"), "1");
}

// Effects of a table put away end on the next frame, leaving the cell as if they had played out.
TEST(SchulteTable, EffectsOfAHiddenTableEndAtOnceAsIfPlayedOut) {
    struct Look {
        ui::Color image, text;
        std::vector<std::pair<Vec2, ui::Color>> sparkles;
    };
    auto press_and_look = [](bool hide) {
        ShiftWorld w;
        w.begin_table(0);
        ui::Button* one = w.cell(1);
        one->Click();
        w.process->Frame(1.0 / 60.0);
        if (hide) {
            w.scene().ui().find("game/shift")->SetActive(false);
            w.process->Frame(1.0 / 60.0);
            EXPECT_EQ(w.table().running_effects(), 0u);
        } else {
            for (int i = 0; i < 30; ++i) w.process->Frame(1.0 / 60.0);
            EXPECT_EQ(w.table().running_effects(), 0u);
        }
        auto& ui = w.scene().ui();
        Look look{
            ui.image(one->id() + "/image").color(), ui.label(one->id() + "/text").color(), {}};
        for (std::size_t i = 3; i < 6; ++i) {
            auto* p = static_cast<ui::Image*>(one->children()[i]);
            look.sparkles.emplace_back(p->position(), p->color());
        }
        return look;
    };
    const Look played = press_and_look(false), hidden = press_and_look(true);
    EXPECT_FLOAT_EQ(played.image.a, 17.0f / 255.0f);
    EXPECT_EQ(hidden.image, played.image);
    EXPECT_EQ(hidden.text, played.text);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hidden.sparkles[i].first.x, played.sparkles[i].first.x) << i;
        EXPECT_EQ(hidden.sparkles[i].first.y, played.sparkles[i].first.y) << i;
        EXPECT_EQ(hidden.sparkles[i].second, played.sparkles[i].second) << i;
    }

    // A fade that never reaches zero keeps running unseen too, until the next table.
    ShiftWorld w;
    w.begin_table(0);
    w.table().Fade_Velocity_Anim = 16;
    w.cell(1)->Click();
    w.scene().ui().find("game/shift")->SetActive(false);
    w.frames(1.0);
    EXPECT_EQ(w.table().running_effects(), 1u);
    const float a = w.scene().ui().image(w.cell(1)->id() + "/image").color().a;
    w.frames(1.0);
    EXPECT_NE(w.scene().ui().image(w.cell(1)->id() + "/image").color().a, a);
}

// The cells of one table are those of the next of its size: nothing of the old table shows.
TEST(SchulteTable, EachTableStartsFreshOverTheCellsOfTheLast) {
    ShiftWorld w;
    w.begin_table(0);
    auto& ui = w.scene().ui();
    // Every number once, at full strength, with nothing shown on it but itself.
    auto expect_fresh = [&](std::size_t cells) {
        ASSERT_EQ(w.grid().children().size(), cells);
        for (int n = 1; n <= static_cast<int>(cells); ++n) ASSERT_NE(w.cell(n), nullptr) << n;
        for (ui::Node* c : w.grid().children()) {
            EXPECT_EQ(ui.image(c->id() + "/image").color(), ui::Color{}) << c->id();
            EXPECT_EQ(ui.label(c->id() + "/text").color(), ui::Color{}) << c->id();
            for (ui::Node* piece : c->children()) {
                const bool own =
                    piece->id() == c->id() + "/text" || piece->id() == c->id() + "/image";
                EXPECT_EQ(piece->active_in_hierarchy(), own) << piece->id();
            }
        }
        EXPECT_EQ(w.text("game/shift/table/next"), "1");
        EXPECT_EQ(w.table().running_effects(), 0u);
    };
    for (int n = 1; n <= 5; ++n) w.cell(n)->Click();
    w.process->Frame(1.0 / 60.0);
    w.table().StartWork();  // with five presses still fading
    expect_fresh(9);
    w.frames(1.0);
    expect_fresh(9);

    // The new table plays as the first did, its effects starting from the cell's middle.
    ui::Button* one = w.cell(1);
    one->Click();
    const auto& pieces = one->children();
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_TRUE(pieces[2]->active_in_hierarchy());  // the coin
    EXPECT_EQ(static_cast<ui::Image*>(pieces[2])->sprite(), "ui_coin");
    const float v = w.table().Particle_Velocity_Anim;
    const Vec2 moved[3] = {{v, v}, {-v, -v}, {-v, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pieces[3 + i]->active_in_hierarchy());
        EXPECT_EQ(pieces[3 + i]->position().x, moved[i].x) << i;
        EXPECT_EQ(pieces[3 + i]->position().y, moved[i].y) << i;
    }
    EXPECT_EQ(w.table().running_effects(), 2u);
    for (int n = 2; n <= 9; ++n) w.cell(n)->Click();
    EXPECT_EQ(w.text("game/shift/table/next"), "0");  // done

    // Tables of other sizes, larger and smaller, play to their ends as well.
    for (const auto& [level, cells] : {std::pair{3, 12u}, std::pair{9, 25u}, std::pair{1, 9u}}) {
        WorkNewShulte::Shulte_LVL(*w.process, level);
        w.table().StartWork();
        expect_fresh(cells);
        for (int n = 1; n <= static_cast<int>(cells); ++n) {
            w.cell(n)->Click();
            EXPECT_EQ(w.text("game/shift/table/next"), std::to_string(n == int(cells) ? 0 : n + 1));
        }
    }
}

}  // namespace
}  // namespace crown
