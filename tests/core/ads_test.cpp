/*
 * Drives the game scene's advertisements through loading, tapping, showing and paying, and checks
 * what is asked of the service at each step. The first tests use a recording service that stays
 * silent until the test fires its listeners, so every stage between a tap and a payment can be
 * looked at alone. The later tests put the same scene on the simulated service, which answers as
 * frames pass and plays on an overlay inside the scene. In both kinds of world the store is filled
 * before the scene loads, and the raw service pointers stay usable only as long as the Process
 * that owns the services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "ads/RewardedOfferButton.h"
#include "platform/SimulatedAdsSdk.h"

namespace crown {

namespace {

using namespace game_nodes;

// Compares whole strings, so a load of one placement is not counted for another, nor a show for a
// load.
long count(const std::vector<std::string>& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
}

// A game screen on the scripted service, whose start the test has answered.
struct AdsWorld : GameWorld {
    // The base has already loaded the scene by now, so its request to start is waiting for an
    // answer. Answering it sends out the interstitial load and three rewarded loads. Tests on this
    // world therefore begin with those loads pending and the buttons asleep until FinishLoads.
    explicit AdsWorld(const std::function<void(PrefStore&)>& prepare = {}) : GameWorld(prepare) {
        ads->initialized = true;
        if (ads->init.on_complete) ads->init.on_complete();
    }
    // Looks only at the flag that loads and showings switch, not at whether the button is visible
    // or covered.
    bool awake(const char* id) const { return scene().button(id).interactable(); }
};

}  // namespace

TEST(RewardedAds, TheStartLoadsTheInterstitialThenHealthGloryMoneyAndWakesTheButtons) {
    // A plain GameWorld, because AdsWorld would already have answered the start.
    GameWorld w;
    // Comparing the whole list also proves that no load goes out before the service reports that
    // it has started.
    EXPECT_EQ(w.ads->calls, (std::vector<std::string>{"initialize humble-crown test"}));
    for (const char* id : {kAdsHealth, kAdsGlory, kAdsMoney}) {
        EXPECT_FALSE(w.scene().button(id).interactable()) << id;
    }

    w.ads->init.on_complete();
    // The three rewarded buttons share one placement name, so their entries look alike. Each still
    // asks for a load of its own.
    EXPECT_EQ(w.ads->calls,
              (std::vector<std::string>{"initialize humble-crown test", "load Interstitial_Android",
                                        "load Rewarded_Android", "load Rewarded_Android",
                                        "load Rewarded_Android"}));
    EXPECT_TRUE(w.log->Contains("Loading Ad: Rewarded_Android"));
    w.ads->FinishLoads();
    for (const char* id : {kAdsHealth, kAdsGlory, kAdsMoney}) {
        EXPECT_TRUE(w.scene().button(id).interactable()) << id;
    }
    EXPECT_TRUE(w.log->Contains("Ad Loaded: Rewarded_Android"));

    // Once per run: the next scene finds the service started and asks nothing.
    w.ads->initialized = true;
    // Cleared after the first scene's calls, so that the empty list below speaks for the second
    // scene alone.
    w.ads->calls.clear();
    w.process->scenes().LoadNow(kGameScene);
    EXPECT_TRUE(w.ads->calls.empty());
}

TEST(RewardedAds, ADeviceWithoutAdvertisingIsNeverAskedToStart) {
    GameWorld w([](PrefStore&) {});
    w.ads->calls.clear();
    // The world's first scene load has already asked the service to start, so only the second load
    // is judged. The service is not marked as initialized here, unlike in the test above, so it is
    // the supported flag that keeps the calls empty.
    w.ads->supported = false;
    w.process->scenes().LoadNow(kGameScene);
    EXPECT_TRUE(w.ads->calls.empty());
}

TEST(RewardedAds, AWatchedAdvertisementPaysItsRewardOncePerLoad) {
    struct Case {
        const char* button;
        const char* house;  // "stuff_and_being8": 2 makes a townsman, title 3
        const char* amount;
        int Data_Money::Shared::*stat;
        int before, after;
    };
    // Health is filled up to the reserve rather than raised by the amount on the label: 120 with
    // "+300" ends at 300, not 420. Glory and money are sums added on top, so 10 becomes 510, and a
    // townsman's 10 becomes 7010.
    const Case cases[] = {
        // The reserve, not a fixed sum: health goes up to it.
        {kAdsHealth, "0", "+300", &Data_Money::Shared::health, 120, 300},
        {kAdsGlory, "0", "+500", &Data_Money::Shared::glory, 10, 510},
        {kAdsMoney, "0", "+500", &Data_Money::Shared::money, 10, 510},
        {kAdsMoney, "2", "+7000", &Data_Money::Shared::money, 10, 7010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " house " + c.house);
        // Runs before the scene loads, so the labels and the running totals start from these
        // values.
        AdsWorld w([&c](PrefStore& p) {
            p.SetInt("zapas_health", 300);
            p.SetInt("amount_health", 120);
            p.SetInt("amount_glory", 10);
            p.SetInt("amount_money", 10);
            p.SetInt("stuff_and_being8", std::stoi(c.house));
        });
        EXPECT_EQ(w.text((std::string(c.button) + "/text").c_str()), c.amount);
        // Without finished loads the button would still be asleep and the click below would fail.
        w.ads->FinishLoads();
        w.click(c.button);
        EXPECT_EQ(w.ads->calls.back(), "show Rewarded_Android");
        // The tap alone puts the button to sleep and pays nothing. The stat moves only when the
        // completion arrives.
        EXPECT_FALSE(w.awake(c.button));
        EXPECT_EQ(w.stats().*c.stat, c.before);
        w.ads->CompleteLastShow(AdCompletion::Completed);
        EXPECT_EQ(w.stats().*c.stat, c.after);
        // The same showing reported twice pays nothing more.
        w.stats().*c.stat = c.before;
        // The stat was put back first because paying health twice would also leave 300. Only from
        // 120 can a second payment be seen.
        w.ads->CompleteLastShow(AdCompletion::Completed);
        EXPECT_EQ(w.stats().*c.stat, c.before);
        EXPECT_FALSE(w.awake(c.button));
    }
}

TEST(RewardedAds, ASkippedOrFailedAdvertisementPaysNothingAndSaysWhy) {
    AdsWorld w([](PrefStore& p) { p.SetInt("amount_money", 10); });
    w.ads->FinishLoads();
    w.click(kAdsMoney);
    // Both answers go to the same showing, and neither counts as watched.
    w.ads->CompleteLastShow(AdCompletion::Skipped);
    w.ads->CompleteLastShow(AdCompletion::Unknown);
    EXPECT_EQ(w.stats().money, 10);

    // Another placement's completion is not this button's.
    w.click(kAdsGlory);
    // Glory is not prepared in this test, so the value found before the answer is what must
    // survive it.
    const int glory = w.stats().glory;
    // Calls the glory button's own listener, but with a placement that is not its own. The
    // listener has to compare the name before it pays.
    w.ads->shows.back().second.on_complete("Interstitial_Android", AdCompletion::Completed);
    EXPECT_EQ(w.stats().glory, glory);

    w.click(kAdsHealth);
    w.ads->shows.back().second.on_failure("Rewarded_Android", AdError::NotReady, "not loaded");
    EXPECT_TRUE(w.log->Contains("Error showing Ad Unit Rewarded_Android: NOT_READY - not loaded"));
    // A failed showing has used up the load, so the button may not wake again by itself.
    EXPECT_FALSE(w.awake(kAdsHealth));

    // A load that fails leaves its button asleep until a later load succeeds.
    w.stats().day = 9;
    w.data().Ads_Reloud_10();  // day 9: nothing
    // This also relies on FinishLoads having emptied the list of pending loads at the top of the
    // test.
    EXPECT_TRUE(w.ads->loads.empty());
    w.stats().day = 10;
    w.data().Ads_Reloud_10();
    ASSERT_EQ(w.ads->loads.size(), 3u);
    // The first load in the list belongs to the health button. It was asleep after its failed
    // showing, and a failed load must leave it so.
    w.ads->loads[0].second.on_failed("Rewarded_Android", AdError::NoFill, "nobody");
    EXPECT_TRUE(w.log->Contains("Error loading Ad Unit Rewarded_Android: NO_FILL - nobody"));
    EXPECT_FALSE(w.awake(kAdsHealth));
}

TEST(RewardedAds, TheButtonsLoadAgainOnDayTwentyButNotOnDayTwentyOne) {
    AdsWorld w([](PrefStore& p) { p.SetInt("day_of_game", 19); });
    w.ads->calls.clear();
    // NewDay raises the day before it considers the loads: from 19 it reaches 20 and loads three
    // times, and from 20 it reaches 21 and loads nothing.
    w.data().NewDay();
    EXPECT_EQ(w.stats().day, 20);
    EXPECT_EQ(count(w.ads->calls, "load Rewarded_Android"), 3);
    w.ads->calls.clear();
    w.data().NewDay();
    EXPECT_EQ(count(w.ads->calls, "load Rewarded_Android"), 0);
}

TEST(Interstitial, ShowsWhenTheStoredCountPassesFortyNine) {
    struct Case {
        int stored;
        int next;
        bool shows;
    };
    // The count is raised first and then compared: 48 becomes 49 and stays quiet, while 49 would
    // become 50, so it shows and starts again at 1, not 0. Stored values outside the usual range
    // recover the same way. INT_MAX in particular could not be raised without overflowing an int.
    const Case cases[] = {
        {0, 1, false}, {48, 49, false}, {49, 1, true}, {-7, 1, true}, {INT_MAX, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AdsWorld w([&c](PrefStore& p) { p.SetInt("inter_count", c.stored); });
        w.ads->calls.clear();
        // The interstitial's load is never finished in this world, and the show is asked for all
        // the same.
        w.data().NewDay();
        EXPECT_EQ(w.prefs->GetInt("inter_count"), c.next);
        EXPECT_EQ(count(w.ads->calls, "show Interstitial_Android"), c.shows ? 1 : 0);
    }

    // 48 stored: the next day counts 49, the one after shows and starts again at 1.
    AdsWorld w([](PrefStore& p) { p.SetInt("inter_count", 48); });
    w.data().NewDay();
    w.data().NewDay();
    EXPECT_EQ(w.prefs->GetInt("inter_count"), 1);
    // Stops the test here if nothing was shown, since the completion below needs a showing to
    // answer.
    ASSERT_EQ(w.ads->shows.size(), 1u);
    EXPECT_TRUE(w.log->Contains("Showing Ad: Interstitial_Android"));
    // However it ends, the next one loads at once.
    w.ads->calls.clear();
    w.ads->CompleteLastShow(AdCompletion::Skipped);
    EXPECT_EQ(w.ads->calls, (std::vector<std::string>{"load Interstitial_Android"}));
}

TEST(WorkOffer, ACompletedOfferPaysOnceUntilTheShiftSetsItAgain) {
    AdsWorld w([](PrefStore& p) { p.SetInt("amount_money", 0); });
    auto& offer = w.scene().get<RewardedOfferButton>();
    // The offer as the third shift shows it.
    for (const char* id : {kShiftScreen, "game/shift/menu", "game/shift/menu/offer"}) {
        // A button under an inactive node refuses its click, so every level above the offer has to
        // be switched on.
        w.scene().ui().node(id).SetActive(true);
    }
    // Sets the sum and arms one payment. It loads nothing, so LoadAd has to follow.
    offer.Coins_Transfer(72);
    w.ads->calls.clear();
    offer.LoadAd();
    w.ads->FinishLoads();
    ASSERT_TRUE(offer.showAdButton->interactable());
    ASSERT_TRUE(offer.showAdButton->Click());
    EXPECT_FALSE(offer.showAdButton->interactable());
    EXPECT_EQ(w.ads->calls.back(), "show MoneyOffer");
    w.ads->CompleteLastShow(AdCompletion::Completed);
    EXPECT_EQ(w.stats().money, 72);
    // The next load is asked for as soon as the showing ends, without waiting for a new shift.
    EXPECT_EQ(w.ads->calls.back(), "load MoneyOffer");
    w.ads->CompleteLastShow(AdCompletion::Completed);
    EXPECT_EQ(w.stats().money, 72);
    // Setting a sum arms the payment again, even for the listener of the old showing, so the same
    // answer now adds 10 to 72.
    offer.Coins_Transfer(10);
    w.ads->CompleteLastShow(AdCompletion::Completed);
    EXPECT_EQ(w.stats().money, 82);
}

namespace {

// The game screen on the simulated service and the game's own texts.
struct SimulatedWorld {
    // Borrowed pointers: the Process below owns both objects.
    SimulatedAdsSdk* ads = nullptr;
    CapturedLog* log = nullptr;
    std::unique_ptr<Process> process;

    // Each pointer is taken before its owner is moved into the services, and the store is filled
    // before the scene loads. The real text folder is needed because the tests read the wording of
    // the advertisement cards.
    explicit SimulatedWorld(AdsFailure failure = AdsFailure::None) {
        Services s;
        SimulatedAdsSdk::Options options;
        options.failure = failure;
        auto sdk = std::make_unique<SimulatedAdsSdk>(options);
        ads = sdk.get();
        s.ads = std::move(sdk);
        auto captured = std::make_unique<CapturedLog>();
        log = captured.get();
        s.log = std::move(captured);
        s.resources = std::make_unique<FolderTextResources>(CROWN_TEST_ASSETS);
        auto prefs = std::make_unique<MemoryPrefStore>();
        prefs->SetInt("zapas_health", 300);
        prefs->SetInt("amount_health", 100);
        prefs->SetInt("amount_glory", 0);
        s.prefs = std::move(prefs);
        process = std::make_unique<Process>(std::move(s), register_scenes);
        process->scenes().LoadNow(kGameScene);
    }
    Scene& scene() const { return *process->scene(); }
    Data_Money::Shared& stats() const { return process->state<Data_Money::Shared>(); }
    void frames(double seconds) {
        // The half rounds to the nearest whole frame, so a product just under a whole number loses
        // none: 0.1 seconds is 6 frames and 0.05 is 3.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            process->Frame(1.0 / 60.0);
        }
    }
    bool shown(const char* id) const { return scene().ui().node(id).active_in_hierarchy(); }
    std::string text(const char* id) const { return scene().label(id).text(); }
    // Unlike GameWorld's click, this neither reports a refused tap nor calls AfterInput. A test
    // that depends on the tap has to check the result.
    bool tap(const char* id) const { return scene().button(id).Click(); }
};

}  // namespace

TEST(SimulatedAds, PlaysOnTheOverlayAndPaysOnlyWhatWasWatchedToTheEnd) {
    SimulatedWorld w;
    EXPECT_FALSE(w.scene().button(kAdsHealth).interactable());
    w.frames(0.2);
    EXPECT_FALSE(w.ads->IsInitialized());
    w.frames(1.5);  // started, then loaded
    // One finished load for each of the three buttons, though they share a placement.
    EXPECT_EQ(w.ads->ready("Rewarded_Android"), 3);
    ASSERT_TRUE(w.scene().button(kAdsHealth).interactable());

    // Skipped: the overlay goes, nothing is paid.
    ASSERT_TRUE(w.tap(kAdsHealth));
    EXPECT_TRUE(w.shown(kAdOverlay));
    EXPECT_TRUE(w.shown("game/ad/test"));
    // Only the first bytes are compared, enough to tell which card is up. The next showing brings
    // a different one.
    EXPECT_EQ(w.text("game/ad/card/text").substr(0, 12), "Redcliff Red");
    EXPECT_EQ(w.text("game/ad/countdown"), "Ends in 5 s");
    EXPECT_TRUE(w.shown("game/ad/skip"));
    EXPECT_FALSE(w.shown("game/ad/close"));
    // Nothing under it may be tapped meanwhile.
    EXPECT_FALSE(w.scene().button(kNextDay).clickable());
    EXPECT_TRUE(w.tap("game/ad/card"));
    w.frames(2.0);
    EXPECT_EQ(w.text("game/ad/countdown"), "Ends in 3 s");
    EXPECT_TRUE(w.tap("game/ad/skip"));
    EXPECT_FALSE(w.shown(kAdOverlay));
    // Gives the answer time to arrive, so that the unchanged health means no payment rather than a
    // late one.
    w.frames(0.1);
    EXPECT_EQ(w.stats().health, 100);

    // Watched to the end: only Close is left, and it pays.
    ASSERT_TRUE(w.tap(kAdsGlory));
    EXPECT_EQ(w.text("game/ad/card/text").substr(0, 13), "Saltport Pepp");
    // Just past the five seconds of the countdown.
    w.frames(5.1);
    EXPECT_FALSE(w.shown("game/ad/skip"));
    EXPECT_FALSE(w.shown("game/ad/countdown"));
    EXPECT_TRUE(w.shown("game/ad/close"));
    // Reaching the end is not enough. The payment waits until the overlay is closed.
    EXPECT_EQ(w.stats().glory, 0);
    EXPECT_TRUE(w.tap("game/ad/close"));
    // The answer comes on the next frame, never inside the tap.
    EXPECT_EQ(w.stats().glory, 0);
    w.frames(0.05);
    EXPECT_EQ(w.stats().glory, 500);
    EXPECT_TRUE(w.scene().button(kNextDay).clickable());

    // One load, one showing: the money button's own load is still there.
    EXPECT_EQ(w.ads->ready("Rewarded_Android"), 1);
    EXPECT_TRUE(w.scene().button(kAdsMoney).interactable());
}

TEST(SimulatedAds, AnotherShowingWhilePlayingOrAnUnloadedOneFails) {
    SimulatedWorld w;
    w.frames(1.5);
    std::vector<std::string> heard;
    AdsShowListener l;
    // Every callback writes a line into the same list, so the final comparison checks the order
    // across the kinds of answer as well as the answers.
    l.on_failure = [&](std::string_view p, AdError e, std::string_view) {
        heard.push_back(std::string(p) + " " + to_string(e));
    };
    l.on_start = [&](std::string_view p) { heard.push_back(std::string(p) + " start"); };
    l.on_click = [&](std::string_view p) { heard.push_back(std::string(p) + " click"); };
    l.on_complete = [&](std::string_view p, AdCompletion s) {
        heard.push_back(std::string(p) + (s == AdCompletion::Completed ? " done" : " skipped"));
    };
    w.ads->Show("MoneyOffer", l);
    w.ads->Show("Rewarded_Android", l);
    // Even a refusal known at once is held back until a frame runs, so Show never calls its
    // listener from inside itself.
    EXPECT_TRUE(heard.empty());
    w.frames(0.05);
    // The second Show is playing by now, so this one is refused although two loads are still
    // ready. The refusal does not disturb the showing, which goes on to take the click and the
    // skip.
    w.ads->Show("Rewarded_Android", l);
    w.tap("game/ad/card");
    w.tap("game/ad/skip");
    w.frames(0.05);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"MoneyOffer NOT_READY", "Rewarded_Android start",
                                        "Rewarded_Android ALREADY_SHOWING",
                                        "Rewarded_Android click", "Rewarded_Android skipped"}));
}

TEST(SimulatedAds, EachFailureSettingIsLoggedAndPaysNothing) {
    struct Case {
        AdsFailure failure;
        bool wakes;
        std::vector<const char*> logged;
    };
    // A failed start or load leaves the button asleep, so there is nothing to tap. A failing show
    // comes after a good load, so the button wakes and is then used up. The expected lines stop
    // where the service's own message would begin.
    const Case cases[] = {
        {AdsFailure::Init, false, {"Ads initialization failed: INTERNAL_ERROR - "}},
        {AdsFailure::Load,
         false,
         {"Error loading Ad Unit Rewarded_Android: NO_FILL - ",
          "Error loading Ad Unit: Interstitial_Android - NO_FILL - "}},
        {AdsFailure::Show, true, {"Error showing Ad Unit Rewarded_Android: INTERNAL_ERROR - "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged[0]);
        SimulatedWorld w(c.failure);
        w.frames(1.5);
        EXPECT_EQ(w.scene().button(kAdsHealth).interactable(), c.wakes);
        if (c.wakes) {
            w.tap(kAdsHealth);
            // Longer than the five-second countdown. An advertisement that had played would still
            // have its overlay up, waiting for Close.
            w.frames(6.0);
            EXPECT_FALSE(w.shown(kAdOverlay));
            EXPECT_FALSE(w.scene().button(kAdsHealth).interactable());
        }
        for (const char* line : c.logged) EXPECT_TRUE(w.log->Contains(line)) << line;
        EXPECT_EQ(w.stats().health, 100);
        // These failures belong to normal play, so none may be logged as an error.
        for (const auto& line : w.log->lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

TEST(SimulatedAds, WhatTheSceneAskedIsForgottenWhenTheSceneGoes) {
    SimulatedWorld w;
    w.frames(0.5);  // started; the loads are under way
    w.process->scenes().LoadNow(kMainMenuScene);
    w.frames(2.0);  // an answer now would reach a button that is gone
    // The pending loads were dropped with the scene and not merely left unanswered, or they would
    // be counted as ready here.
    EXPECT_EQ(w.ads->ready("Rewarded_Android"), 0);

    // An advertisement playing when the scene goes ends with it.
    w.process->scenes().LoadNow(kGameScene);
    // The service is already started, so the new scene asks for nothing by itself. Day 10 is what
    // makes the buttons load again.
    w.stats().day = 10;
    w.scene().get<Data_Money>().Ads_Reloud_10();
    w.frames(1.5);
    ASSERT_TRUE(w.tap(kAdsMoney));
    EXPECT_TRUE(w.ads->showing());
    w.process->scenes().LoadNow(kGameScene);
    EXPECT_FALSE(w.ads->showing());
    EXPECT_FALSE(w.shown(kAdOverlay));
    // Nothing is checked afterwards. These frames give a leftover answer the time to reach a
    // listener of the destroyed scene, which would break the run.
    w.frames(6.0);
}

}  // namespace crown
