// The balance simulator: each strategy climbs in order without breaking the game, the same seed
// plays the same game, the screen is read as a player reads it and reached only where a player
// could reach it, and the command's options and outputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ProbeGame.h"
#include "Screen.h"
#include "Simulate.h"
#include "Simulator.h"
#include "Strategy.h"
#include "engine/Process.h"
#include "engine/Scene.h"
#include "session/TestMode.h"
#include "stats/Data_Money.h"
#include "ui/UiModel.h"

namespace crown::sim {
namespace {

SimOptions options(const std::string& strategy, int days, std::uint64_t seed = 3) {
    SimOptions o;
    o.strategy = strategy;
    o.days = days;
    o.seed = seed;
    o.assets = CROWN_TEST_ASSETS;
    return o;
}

// Three hundred days of a strategy, checked after every day with the soak probe's checks (no
// statistic negative, health within its reserve, the store equal to the live state, nothing
// logged as an error): the titles come in order, and the strategy gets as far up as its way of
// playing allows by then.
struct ClimbCase {
    const char* strategy;
    int title;  // held by the last day at the latest
};

void PrintTo(const ClimbCase& c, std::ostream* os) {
    *os << c.strategy;
}

class StrategyClimb : public testing::TestWithParam<ClimbCase> {};

TEST_P(StrategyClimb, ClimbsInOrderAndKeepsTheGameSound) {
    const ClimbCase& c = GetParam();
    const Climb climb = simulate(options(c.strategy, 300));
    for (const std::string& f : climb.failures) ADD_FAILURE() << f;
    EXPECT_EQ(climb.days_played, 300);
    EXPECT_GE(climb.last.titul, c.title) << climb.owned;
    // A title is first held no earlier than the one below it, and none is skipped on the way.
    for (int t = 2; t <= 9; ++t) {
        if (climb.title_day[t] == 0) continue;
        EXPECT_GT(climb.title_day[t - 1], 0) << "title " << t;
        EXPECT_LE(climb.title_day[t - 1], climb.title_day[t]) << "title " << t;
    }
    EXPECT_GT(climb.title_day[2], 0);
    EXPECT_LE(climb.title_day[2], 40) << "the first home came late";
    EXPECT_EQ(climb.zero_days[0], 0) << "days ended with no health";
}

INSTANTIATE_TEST_SUITE_P(Simulator, StrategyClimb,
                         testing::Values(ClimbCase{"worker", 4}, ClimbCase{"trader", 4},
                                         ClimbCase{"landlord", 4}, ClimbCase{"warlord", 6}),
                         [](const testing::TestParamInfo<ClimbCase>& info) {
                             return std::string(info.param.strategy);
                         });

TEST(Simulator, TheSameSeedPlaysTheSameGame) {
    std::ostringstream a, b, other;
    SimOptions o = options("trader", 40, 11);
    o.csv = &a;
    simulate(o);
    o.csv = &b;
    simulate(o);
    o.seed = 12;
    o.csv = &other;
    simulate(o);
    EXPECT_EQ(a.str(), b.str());
    EXPECT_NE(a.str(), other.str());
    // One row a day, the day first.
    std::istringstream rows(a.str());
    std::string line;
    int n = 0;
    while (std::getline(rows, line)) ++n;
    EXPECT_EQ(n, 40);
    EXPECT_EQ(a.str().substr(0, 2), "2,");
}

TEST(Screen, ReadsNumbersAsAPlayerDoes) {
    const struct {
        const char* text;
        long long whole;
        double real;
    } cases[] = {
        {"Buy: 1 500", 1500, 1500},
        {"- 50", -50, -50},
        {"+11.3", 11, 11.3},
        {"Buy -4000", -4000, -4000},
        {"1 000 - 2 500", 1000, 1000},
        {"2.60", 2, 2.6},
        {"Pay: 27", 27, 27},
        {"Needs 10 glory.", 10, 10},
        {"none", 0, 0},
        {"", 0, 0},
        {"0 / 100", 0, 0},
        {"Sell +12 345", 12345, 12345},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Screen::parse_int(c.text), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(Screen::parse_real(c.text), c.real) << c.text;
    }
}

TEST(Screen, ReachesOnlyWhatAPlayerCanTap) {
    auto store = std::make_unique<MemoryPrefStore>();
    probe::write_continuing_game(*store);
    // A name that shows the developer's buttons: still none of them is a player's.
    store->SetString("name", TestMode::AccessName());
    probe::Game game = probe::make_game(std::move(store), CROWN_TEST_ASSETS, 1);
    ASSERT_TRUE(probe::continue_game(*game.process));
    Screen s(*game.process);
    EXPECT_TRUE(s.can_tap("game/tabs/being"));
    EXPECT_FALSE(s.can_tap("game/no/such/button"));
    EXPECT_FALSE(s.can_tap("game/player/health_text")) << "a label is no button";
    EXPECT_FALSE(s.can_tap("game/player/test_money"));
    EXPECT_FALSE(s.tap("game/domains/test_selo_plus"));
    // Under the day's report nothing else is reached, and its own button is.
    ASSERT_TRUE(s.tap("game/top_bar/next_day"));
    s.wait(1.0);
    ASSERT_TRUE(s.shown("game/day_report"));
    EXPECT_FALSE(s.tap("game/tabs/being"));
    EXPECT_FALSE(s.can_tap("game/top_bar/next_day"));
    const int day = game.process->state<Data_Money::Shared>().day;
    EXPECT_TRUE(s.tap("game/day_report/close"));
    EXPECT_EQ(game.process->state<Data_Money::Shared>().day, day);
    EXPECT_TRUE(s.can_tap("game/tabs/being"));
}

// A node the player keeps is looked for again once nodes come and go, and in a scene loaded anew.
TEST(Screen, AKeptNodeFollowsTheScreenAsItChanges) {
    auto store = std::make_unique<MemoryPrefStore>();
    probe::write_continuing_game(*store);
    probe::Game game = probe::make_game(std::move(store), CROWN_TEST_ASSETS, 1);
    ASSERT_TRUE(probe::continue_game(*game.process));
    Screen s(*game.process);
    const Ref health("game/top_bar/health_text"), tab("game/tabs/being");
    ASSERT_FALSE(s.text(health).empty());
    ASSERT_TRUE(s.can_tap(tab));
    ui::UiModel& ui = game.process->scene()->ui();
    ui.Destroy(health.id());
    EXPECT_EQ(s.text(health), "");
    ui.Add<ui::Label>(health.id()).SetText("Health: 77");
    EXPECT_EQ(s.number(health), 77);
    ui.Destroy(tab.id());
    EXPECT_FALSE(s.can_tap(tab));
    EXPECT_FALSE(s.tap(tab));
    game.process->scenes().LoadNow(kGameScene);
    EXPECT_NE(s.text(health), "Health: 77");
    EXPECT_TRUE(s.tap(tab));
    EXPECT_TRUE(s.shown("game/being"));
}

TEST(SimulateCommand, ReportsEachStrategyAndRefusesBadOptions) {
    const std::string assets = CROWN_TEST_ASSETS;
    auto run = [&](std::vector<std::string> args, std::string& out, std::string& err) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream o, e;
        const int status = run_simulate(static_cast<int>(argv.size()), argv.data(), assets, o, e);
        out = o.str();
        err = e.str();
        return status;
    };
    std::string out, err;
    EXPECT_EQ(run({"--days", "3"}, out, err), 0) << err;
    for (const std::string& name : strategy_names()) {
        EXPECT_NE(out.find(name + " (seed 1, 3 days)"), std::string::npos) << out;
    }
    EXPECT_NE(out.find("first day at title: 1:"), std::string::npos);
    EXPECT_NE(out.find("owned at the end:"), std::string::npos);

    EXPECT_EQ(run({"--strategy", "worker", "--days", "2", "--seeds", "2"}, out, err), 0);
    EXPECT_NE(out.find("median first day over 2 seeds"), std::string::npos) << out;
    EXPECT_EQ(out.find("trader"), std::string::npos);

    // Games played at once give the report and the rows of games played one after another.
    const auto csv = (std::filesystem::temp_directory_path() / "crown_sim_jobs.csv").string();
    auto played_with = [&](const char* jobs) {
        EXPECT_EQ(run({"--days", "20", "--seeds", "2", "--jobs", jobs, "--csv", csv}, out, err), 0)
            << err;
        std::ifstream f(csv);
        return out + std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string alone = played_with("1"), together = played_with("8");
    EXPECT_EQ(together, alone);
    EXPECT_NE(alone.find("# warlord seed 2\n" + std::string(csv_header())), std::string::npos);
    std::filesystem::remove(csv);

    const struct {
        std::vector<std::string> args;
        const char* says;
    } bad[] = {
        {{"--strategy", "gambler"}, "no strategy called 'gambler'"},
        {{"--days"}, "--days needs a value"},
        {{"--days", "-4"}, "bad day count"},
        {{"--seed", "x"}, "bad seed"},
        {{"--jobs", "many"}, "bad job count"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--csv", "/no/such/folder/out.csv"}, "cannot write"},
    };
    for (const auto& b : bad) {
        EXPECT_EQ(run(b.args, out, err), 1) << b.says;
        EXPECT_NE(err.find(b.says), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace crown::sim
