// The probes' own machinery: a soak is the same game for the same seed, the checks after each
// action catch what they promise to, and the random player keeps to the screen on top.
#include <gtest/gtest.h>

#include <functional>

#include "Invariants.h"
#include "Player.h"
#include "ProbeGame.h"
#include "Soak.h"
#include "localization/Locale.h"
#include "scenes/game/GameNodes.h"
#include "stats/Data_Money.h"
#include "stats/GameDayTime.h"

namespace crown::probe {
namespace {

// A stored game, continued into the game scene, on the shipped resources.
Game continued() {
    auto store = std::make_unique<MemoryPrefStore>();
    write_continuing_game(*store);
    Game game = make_game(std::move(store), CROWN_TEST_ASSETS, 5);
    EXPECT_TRUE(game.started);
    EXPECT_TRUE(continue_game(*game.process));
    return game;
}

TEST(Probe, ASoakIsTheSameGameForTheSameSeed) {
    const Fixes fixes;
    SoakRun run;
    run.seed = 7;
    run.actions = 1500;
    const SoakFigures a = soak_seed(CROWN_TEST_ASSETS, fixes, run, /*memory=*/true);
    const SoakFigures b = soak_seed(CROWN_TEST_ASSETS, fixes, run, /*memory=*/true);
    EXPECT_TRUE(a.failures.empty()) << a.failures.front();
    EXPECT_EQ(serialize(a), serialize(b));
    EXPECT_GT(a.new_days, 0);
    EXPECT_GT(a.games, 0);
    run.seed = 8;
    EXPECT_NE(serialize(soak_seed(CROWN_TEST_ASSETS, fixes, run, true)), serialize(a));
}

TEST(Probe, TheChecksCatchABrokenGame) {
    const struct {
        const char* fault;
        std::function<void(Process&)> plant;
        const char* expect;  // part of the failure it must give; nullptr for none at all
    } cases[] = {
        {"a key written behind the game's back",
         [](Process& p) { p.prefs().SetInt("amount_money", 12345); }, "key \"amount_money\""},
        {"negative money",
         [](Process& p) {
             p.state<Data_Money::Shared>().money = -5;
             p.prefs().SetInt("amount_money", -5);
         },
         "money -5 is negative"},
        {"health above the reserve",
         [](Process& p) {
             p.state<Data_Money::Shared>().health = 101;
             p.prefs().SetInt("amount_health", 101);
         },
         "above the reserve 100"},
        {"the day going back",
         [](Process& p) {
             p.state<Data_Money::Shared>().day = 0;
             p.prefs().SetInt("day_of_game", 0);
         },
         "the day went back from 1 to 0"},
        {"an error in the log", [](Process& p) { p.log().Error("boom"); },
         "an error was logged: boom"},
        {"a top bar that lags",
         [](Process& p) { p.scene()->label(game_nodes::kMoneyText).SetText("99"); },
         "money_text shows \"99\""},
        {"hours past the day", [](Process& p) { p.state<GameDayTime::Shared>().time = 25.0f; },
         "the day's hours"},
        {"a title out of range", [](Process& p) { p.state<Data_Money::Shared>().titul = 0; },
         "the title 0"},
        {"a language the store does not hold",
         [](Process& p) {
             p.state<Resours::Localization::Locale::Shared>().currentLanguage = "Russian";
         },
         "the game speaks Russian"},
        {"an owned book the game does not know",
         [](Process& p) { p.prefs().SetInt("book_and_picture3", 1); }, "key \"book_and_picture3\""},
        // Only 0 and 1 say whether a book is owned; anything else leaves it as it was.
        {"a book flag of no meaning", [](Process& p) { p.prefs().SetInt("book_and_picture3", 7); },
         nullptr},
    };
    const Fixes fixes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Game game = continued();
        Invariants inv(*game.process, *game.log, fixes);
        const Action looked;
        ASSERT_TRUE(inv.Check(looked).empty()) << inv.Check(looked).front();
        c.plant(*game.process);
        const std::vector<std::string> found = inv.Check(looked);
        if (c.expect == nullptr) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        ASSERT_FALSE(found.empty());
        bool named = false;
        for (const std::string& w : found) named = named || w.find(c.expect) != std::string::npos;
        EXPECT_TRUE(named) << found.front();
    }
}

TEST(Probe, ThePlayerUsesOnlyTheScreenOnTop) {
    Game game = continued();
    game.process->scene()->button(game_nodes::kAskPlus).Click();
    ASSERT_TRUE(game.process->scene()->ui().node(game_nodes::kAskPanel).active_in_hierarchy());
    Player player(*game.process, 3);
    // Under the help dialog only its close button can be reached, whatever else is clickable.
    for (int i = 0; i < 50; ++i) {
        const Action a = player.Play();
        if (a.kind == Action::Wait) continue;
        EXPECT_EQ(a.describe(), std::string("tap ") + game_nodes::kAskClose);
        break;
    }
}

}  // namespace
}  // namespace crown::probe
