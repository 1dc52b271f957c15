#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"

namespace crown {
namespace {

TEST(Scenes, MenuLoadsGameAtTheEndOfTheFrameAndBack) {
    TestWorld w;
    w.put_playable_files();
    ASSERT_TRUE(w.process->Start());
    EXPECT_EQ(w.scene().name(), kMainMenuScene);
    EXPECT_EQ(w.scene().label("menu/title").text(), "Humble Crown");

    Scene* menu = &w.scene();
    // A new life: the confirmation, a name, and begin.
    ASSERT_TRUE(w.scene().button("menu/new_game_button").Click());
    ASSERT_TRUE(w.scene().button("menu/newgame_sure/yes").Click());
    auto& name = w.scene().ui().input("menu/newgame_panel/name_input");
    name.Select();
    name.SetText("Ada");
    name.EndEdit();
    ASSERT_TRUE(w.scene().button("menu/newgame_panel/begin").Click());
    // The handler has finished against the menu; the game comes at the end of the frame.
    EXPECT_EQ(w.process->scene(), menu);
    EXPECT_EQ(w.process->scenes().pending(), kGameScene);
    w.process->Frame(1.0 / 60.0);
    EXPECT_EQ(w.scene().name(), kGameScene);
    EXPECT_EQ(w.scene().ui().find("menu/title"), nullptr);

    EXPECT_EQ(w.prefs->GetString("name"), "Ada");
    ASSERT_TRUE(w.scene().button("game/player/settings_button").Click());
    ASSERT_TRUE(w.scene().button("game/settings/save_exit").Click());
    w.frames(0.1);
    EXPECT_EQ(w.scene().name(), kMainMenuScene);
    EXPECT_GE(w.prefs->commits(), 7);  // the store's batch ends with every frame
}

// Two kinds of class-wide state, one with a destructor that reports.
struct Counted {
    int value = 7;
};
struct Noted {
    std::vector<std::string>* journal = nullptr;
    ~Noted() {
        if (journal) journal->push_back("state destroyed");
    }
};

TEST(Scenes, ClassWideStateIsMadeOnceAndLivesAsLongAsTheProcess) {
    std::vector<std::string> journal;
    {
        TestWorld w;
        Counted& first = w.process->state<Counted>();
        EXPECT_EQ(first.value, 7);  // made on first use, with its own defaults
        first.value = 42;
        w.process->state<Noted>().journal = &journal;
        const Process& reader = *w.process;
        EXPECT_EQ(&reader.state<Counted>(), &first);

        // A scene load keeps it.
        w.process->Start();
        w.process->scenes().LoadScene(kGameScene);
        w.frames(0.1);
        EXPECT_EQ(&w.process->state<Counted>(), &first);
        EXPECT_EQ(w.process->state<Counted>().value, 42);
        EXPECT_TRUE(journal.empty());

        // Another process has its own.
        TestWorld other;
        EXPECT_EQ(other.process->state<Counted>().value, 7);
    }
    EXPECT_EQ(journal, std::vector<std::string>{"state destroyed"});
}

// A probe component that records the two passes.
struct Probe : Component {
    Probe(std::vector<std::string>& journal, std::string name)
        : journal(journal), name(std::move(name)) {}
    void Start() override {
        journal.push_back(name + " starts, sees " + (peer ? peer->name : std::string("nobody")));
    }
    ~Probe() override { journal.push_back(name + " destroyed"); }
    std::vector<std::string>& journal;
    std::string name;
    Probe* peer = nullptr;
};

TEST(Scenes, TwoPassStartAndSceneOwnedWorkEnds) {
    // Declared before the world: its scenes report to them until the very end.
    std::vector<std::string> journal;
    std::vector<std::string> events;
    int ticks = 0;
    TestWorld w;
    w.process->scenes().Register("Probe", [&](Scene& scene) {
        auto& a = scene.add<Probe>(journal, "a");
        auto& b = scene.add<Probe>(journal, "b");
        // Wired after both exist; a's start still sees b.
        a.peer = &b;
        b.peer = &a;
        scene.tasks().Hold(
            scene.process().scheduler().Repeat(0.0, 0.5, Clock::Game, [&] { ++ticks; }));
    });
    w.process->scenes().OnLoaded([&](Scene& s) { events.push_back("loaded " + s.name()); });
    w.process->scenes().OnUnloading([&](Scene& s) { events.push_back("unloading " + s.name()); });

    w.put_playable_files();
    ASSERT_TRUE(w.process->Start());
    w.process->scenes().LoadScene("Probe");
    w.process->scenes().LoadScene("Nowhere");  // logged and ignored; the earlier request stands
    EXPECT_TRUE(w.log->Contains("no scene named 'Nowhere'"));
    w.frames(1.0);
    EXPECT_EQ(w.scene().name(), "Probe");
    EXPECT_EQ(journal, (std::vector<std::string>{"a starts, sees b", "b starts, sees a"}));
    EXPECT_EQ(w.scene().get<Probe>().name, "a");
    const int before = ticks;
    EXPECT_GE(before, 1);

    w.process->scenes().LoadScene(kGameScene);
    w.frames(0.5);
    const int after_load = ticks;
    w.frames(2.0);
    EXPECT_EQ(ticks, after_load);  // the probe scene's task went with it
    EXPECT_EQ(journal.back(), "b destroyed");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Main Menu", "unloading Main Menu",
                                                "loaded Probe", "unloading Probe", "loaded Game"}));
}

}  // namespace
}  // namespace crown
