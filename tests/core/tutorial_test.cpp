#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"

namespace crown {
namespace {

using namespace game_nodes;

std::string page(const char* overlay, int n) {
    return std::string(overlay) + "/page_" + std::to_string(n);
}

// The pages of a tutorial that are shown, by index.
std::vector<int> shown_pages(const GameWorld& w, const char* overlay, int pages) {
    std::vector<int> out;
    for (int n = 0; n < pages; ++n) {
        if (w.scene().ui().node(page(overlay, n)).active()) out.push_back(n);
    }
    return out;
}

// The panels shown, by id.
std::vector<std::string> shown_panels(const GameWorld& w) {
    std::vector<std::string> out;
    for (const char* id : kPanelIds) {
        if (w.shown(id)) out.emplace_back(id);
    }
    return out;
}

void next(const GameWorld& w, const char* overlay, int from) {
    w.click((page(overlay, from) + "/next").c_str());
}

// A day whose hours are spent ends within a few seconds only while the clock runs.
bool day_ends_by_itself(GameWorld& w) {
    const int day = w.stats().day;
    w.clock().SetTimerDay(24.0f);
    w.frames(3.0);
    const bool ended = w.stats().day != day;
    if (ended) w.click(kReportClose);
    w.clock().SetTimerDay(0.0f);
    return ended;
}

TEST(FirstTutorial, ANewLifeWalksItsStepsThroughTheScreensAndClosingIsRemembered) {
    GameWorld w([](PrefStore& p) { p.SetInt("instruction", 1); });
    ASSERT_TRUE(w.shown(kTutorial));
    EXPECT_EQ(shown_pages(w, kTutorial, 11), std::vector<int>{0});
    EXPECT_FALSE(w.clock().running());
    // The tutorial is answered before the player goes elsewhere.
    EXPECT_FALSE(w.scene().button("game/tabs/work").clickable());
    EXPECT_FALSE(w.scene().button(kNextDay).clickable());

    // The screen each page stands over once its next button was pressed.
    const char* expected[11] = {
        "game/player", "game/player", "game/player", "game/player", "game/being",  "game/work",
        "game/work",   "game/power",  "game/power",  "game/player", "game/family",
    };
    for (int n = 0; n < 11; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        if (n > 0) next(w, kTutorial, n - 1);
        EXPECT_EQ(shown_pages(w, kTutorial, 11), std::vector<int>{n});
        EXPECT_EQ(shown_panels(w), std::vector<std::string>{expected[n]});
        EXPECT_TRUE(w.scene().button(page(kTutorial, n) + "/close").clickable());
        EXPECT_EQ(w.scene().ui().find(page(kTutorial, n) + "/next") != nullptr, n < 10);
        EXPECT_FALSE(day_ends_by_itself(w));
    }
    EXPECT_EQ(w.high().current_panel, High_Panel_Opening::kFamily);

    w.click((page(kTutorial, 10) + "/close").c_str());
    EXPECT_FALSE(w.shown(kTutorial));
    EXPECT_EQ(w.prefs->GetInt("instruction"), 0);
    EXPECT_TRUE(w.shown("game/family"));
    EXPECT_TRUE(w.scene().button("game/tabs/work").clickable());
    EXPECT_TRUE(day_ends_by_itself(w));

    // The next start of the game goes straight to play.
    w.process->scenes().LoadNow(kGameScene);
    EXPECT_FALSE(w.shown(kTutorial));
    EXPECT_TRUE(w.clock().running());
    EXPECT_TRUE(w.scene().button(kNextDay).clickable());
}

TEST(FirstTutorial, ClosingOnAnyPageEndsItAndTheHelpButtonReopensOnlyTheFirstAndLastPages) {
    GameWorld w;
    EXPECT_FALSE(w.shown(kTutorial));
    EXPECT_TRUE(w.clock().running());

    // Left at page 5, page 5 stays up under the first page on reopening.
    w.click(kTutorialButton);
    EXPECT_TRUE(w.shown(kTutorial));
    EXPECT_FALSE(w.clock().running());
    for (int n = 0; n < 5; ++n) next(w, kTutorial, n);
    w.click((page(kTutorial, 5) + "/close").c_str());
    EXPECT_FALSE(w.shown(kTutorial));
    EXPECT_TRUE(w.clock().running());
    EXPECT_TRUE(w.shown("game/work"));  // the last step's screen stays
    w.click("game/tabs/player");
    w.click(kTutorialButton);
    EXPECT_EQ(shown_pages(w, kTutorial, 11), (std::vector<int>{0, 5}));

    // Read to the end, the last page is hidden again on reopening.
    for (int n = 5; n < 10; ++n) next(w, kTutorial, n);
    EXPECT_EQ(shown_pages(w, kTutorial, 11), (std::vector<int>{0, 10}));
    w.click((page(kTutorial, 10) + "/close").c_str());
    w.click("game/family/back");
    w.click(kTutorialButton);
    EXPECT_EQ(shown_pages(w, kTutorial, 11), std::vector<int>{0});
}

TEST(SecondTutorial, StepsWalkTheMapTheLandAndTheStorehouseAndKeepNothing) {
    GameWorld w([](PrefStore& p) { p.SetInt("instruction", 0); });
    w.click("game/tabs/business");
    // Scrolled down the business screen, the tutorial starts at its top.
    w.scene().ui().node(kBusinessContent).SetPosition({0.0f, 240.0f});
    w.click(kTutorialTwoButton);
    ASSERT_TRUE(w.shown(kTutorialTwo));
    EXPECT_FALSE(w.clock().running());
    EXPECT_EQ(w.scene().ui().node(kBusinessContent).position().y, 0.0f);

    const struct {
        const char* panel;
        bool top_bar;
    } expected[12] = {
        {"game/business", true}, {"game/business", true}, {"game/map", false},
        {"game/map", false},     {"game/business", true}, {"game/business_build", true},
        {"game/business", true}, {"game/inventar", true}, {"game/inventar", true},
        {"game/inventar", true}, {"game/business", true}, {"game/business", true},
    };
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        if (n > 0) next(w, kTutorialTwo, n - 1);
        EXPECT_EQ(shown_pages(w, kTutorialTwo, 12), std::vector<int>{n});
        EXPECT_EQ(shown_panels(w), std::vector<std::string>{expected[n].panel});
        EXPECT_EQ(w.shown(kTopBar), expected[n].top_bar);
        EXPECT_TRUE(w.scene().button(page(kTutorialTwo, n) + "/close").clickable());
        EXPECT_FALSE(day_ends_by_itself(w));
    }
    w.click((page(kTutorialTwo, 11) + "/close").c_str());
    EXPECT_FALSE(w.shown(kTutorialTwo));
    EXPECT_TRUE(day_ends_by_itself(w));
    EXPECT_EQ(w.prefs->GetInt("instruction"), 0);
}

TEST(SecondTutorial, ClosingLeavesTheLastStepsScreenAndReopeningStartsAfresh) {
    const struct {
        int closed_on;
        const char* stays;
    } cases[] = {
        {2, "game/map"}, {5, "game/business_build"}, {8, "game/inventar"}, {11, "game/business"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stays);
        GameWorld w;
        w.click("game/tabs/business");
        w.click(kTutorialTwoButton);
        for (int n = 0; n < c.closed_on; ++n) next(w, kTutorialTwo, n);
        w.click((page(kTutorialTwo, c.closed_on) + "/close").c_str());
        EXPECT_FALSE(w.shown(kTutorialTwo));
        EXPECT_EQ(shown_panels(w), std::vector<std::string>{c.stays});
        // Nothing is stored: the first tutorial's key is not touched.
        EXPECT_FALSE(w.prefs->HasKey("instruction"));

        // Back to the business screen by the screen's own way, and the guide again.
        if (std::string(c.stays) != "game/business") {
            w.click((std::string(c.stays) + "/back").c_str());
        }
        ASSERT_TRUE(w.shown("game/business"));
        w.click(kTutorialTwoButton);
        EXPECT_EQ(shown_pages(w, kTutorialTwo, 12), std::vector<int>{0});
    }
}

}  // namespace
}  // namespace crown
