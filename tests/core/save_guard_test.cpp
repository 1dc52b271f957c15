/*
 * Makes the preference store fail its commits and checks what the player then sees and can do. A
 * failed save raises a notice that stays up while the retries fail, and a second, short-lived one
 * follows once a commit gets through. While the fault lasts, a way out of the game opens a
 * question first and leaves after the player confirms. FailCommits switches the fault on and off;
 * results are read from scene nodes and from the test system's counters.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "scenes/SaveNodes.h"
#include "shell/SaveGuard.h"

namespace crown {
namespace {

using namespace game_nodes;
using namespace save_nodes;

// A language's key file as the game ships it.
std::string shipped_key_file(const std::string& language) {
    FolderTextResources assets(CROWN_TEST_ASSETS);
    return assets.Load("localization/" + language + "/" + language).value_or("");
}

// A frame's writes that cannot reach the file.
void write_and_fail(GameWorld& w, SaveFault fault) {
    // The fault is set before the write, so the commit that carries the new amount is the one that
    // fails. The message given here appears in none of the expected notices, which are worded from
    // the kind of fault and the language file.
    w.prefs->FailCommits(fault, "the store's own words");
    w.prefs->SetInt("amount_money", w.prefs->GetInt("amount_money") + 1);
    w.process->AfterInput();
}

TEST(SaveNotice, ToldAtOnceInThePlayersLanguageAndAgainWhenSaved) {
    const struct {
        int locale;
        const char* language;
        SaveFault fault;
        const char* failed;
        const char* again;
    } cases[] = {
        {10, "English", SaveFault::Locked,
         "Your game could not be saved: another program is holding the save file. The game "
         "keeps trying.",
         "Your game is saved again."},
        {10, "English", SaveFault::DiskFull,
         "Your game could not be saved: the disk is full. The game keeps trying.",
         "Your game is saved again."},
        {38, "Ukrainian", SaveFault::DiskFull,
         "Вашу гру не вдалося зберегти: диск заповнений. Гра не припиняє спроб.",
         "Вашу гру знову збережено."},
        {30, "Russian", SaveFault::Refused,
         "Вашу игру не удалось сохранить: в файл сохранения нельзя писать. Игра продолжает "
         "попытки.",
         "Ваша игра снова сохранена."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        GameWorld w([&](PrefStore& p) { p.SetInt("locale", c.locale); },
                    [&](MemoryTextResources& r) {
                        r.Put("localization/" + std::string(c.language) + "/" + c.language,
                              shipped_key_file(c.language));
                    });
        w.frames(0.1);
        EXPECT_FALSE(w.shown(kFailed));
        EXPECT_FALSE(w.shown(kSavedAgain));

        write_and_fail(w, c.fault);
        w.frames(1.0 / 60.0);
        EXPECT_TRUE(w.shown(kFailed));
        EXPECT_EQ(w.text(kFailedText), c.failed);
        // The store tries every frame, and the notice stays while it fails.
        const int tries = w.prefs->GetSaveState().failed_commits;
        // One second leaves room for many retries; a higher count proves that the store is still
        // trying without waiting for a new write.
        w.frames(1.0);
        EXPECT_GT(w.prefs->GetSaveState().failed_commits, tries);
        EXPECT_TRUE(w.shown(kFailed));

        // Nothing new is written here: the amount left over from the failed commits has to go
        // through by itself. Two frames leave room for the commit in one and the changed notice in
        // the next.
        w.prefs->FailCommits(SaveFault::None);
        w.frames(2.0 / 60.0);
        EXPECT_FALSE(w.shown(kFailed));
        EXPECT_TRUE(w.shown(kSavedAgain));
        EXPECT_EQ(w.text(kSavedAgainText), c.again);
        w.frames(SaveGuard::kSavedAgainSeconds + 0.1);
        EXPECT_FALSE(w.shown(kSavedAgain));
    }
}

// Every way out of the game asks first while progress cannot be saved, and goes at once when
// everything is saved.
TEST(SaveNotice, LeavingWithUnsavedProgressAsksFirst) {
    const struct {
        const char* how;
        const char* open;    // what is tapped first to reach the way out, or ""
        const char* button;  // the way out
        std::function<bool(GameWorld&)> left;
    } cases[] = {
        {"step away", "game/player/settings_button", kExitButton,
         [](GameWorld& w) { return w.os->backgrounded == 1; }},
        {"save and leave", "game/player/settings_button", kSaveExit,
         [](GameWorld& w) {
             // The menu replaces the game at the end of a frame, so time has to pass before the
             // scene's name can answer. While the question is open, these frames also show that it
             // holds the load back.
             w.frames(0.05);
             return w.scene().name() == kMainMenuScene;
         }},
        {"close the window", "", kCloseWindow, [](GameWorld& w) { return w.os->quits == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        GameWorld w([](PrefStore& p) { p.SetInt("save_current", 1); });
        if (*c.open) w.click(c.open);
        write_and_fail(w, SaveFault::Refused);
        w.click(c.button);
        EXPECT_TRUE(w.shown(kLeaveAsk));
        EXPECT_EQ(w.text(kLeaveAskText),
                  "Your game could not be saved: the save file may not be written to. If you "
                  "leave now, what you did since the last save may be lost.");
        EXPECT_FALSE(c.left(w));
        w.click(kStay);
        EXPECT_FALSE(w.shown(kLeaveAsk));
        EXPECT_FALSE(c.left(w));

        // The fault is still on, so the same button has to ask again before kLeaveAnyway can be
        // clicked.
        w.click(c.button);
        w.click(kLeaveAnyway);
        EXPECT_TRUE(c.left(w));
    }
    // No commit is made to fail in this round, so the same exits must work without the question. A
    // new world per case starts the quit and background counters afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + ", saved");
        GameWorld w([](PrefStore& p) { p.SetInt("save_current", 1); });
        if (*c.open) w.click(c.open);
        w.click(c.button);
        EXPECT_FALSE(w.shown(kLeaveAsk));
        EXPECT_TRUE(c.left(w));
    }
}

TEST(SaveNotice, TheMenuTellsAndAsksToo) {
    TestWorld w;
    w.put_playable_files();
    ASSERT_TRUE(w.process->Start());
    w.prefs->FailCommits(SaveFault::DiskFull);
    // This write gives the store something to commit, and so something to fail on.
    w.prefs->SetInt("cont_button", 1);
    w.frames(0.05);
    EXPECT_TRUE(w.scene().ui().node(kFailed).active_in_hierarchy());
    EXPECT_EQ(w.scene().label(kFailedText).text(),
              "Your game could not be saved: the disk is full. The game keeps trying.");
    ASSERT_TRUE(w.scene().button(kCloseWindow).Click());
    EXPECT_TRUE(w.scene().ui().node(kLeaveAsk).active_in_hierarchy());
    EXPECT_EQ(w.os->quits, 0);
    ASSERT_TRUE(w.scene().button(kLeaveAnyway).Click());
    EXPECT_EQ(w.os->quits, 1);
}

}  // namespace
}  // namespace crown
