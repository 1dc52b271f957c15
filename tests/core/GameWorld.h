#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestWorld.h"
#include "family/EventPanel.h"
#include "scenes/game/GameNodes.h"
#include "session/Reload_DATA.h"
#include "shell/High_Panel_Opening.h"
#include "stats/Data_Money.h"
#include "stats/GameDayTime.h"

namespace crown {

// A shop names table whose cells say what they are: "<tag> <row>.<item>" for the names (items
// counted from 1) and "<tag> about <row>.<item>" for the descriptions.
inline std::string shop_names_table(const std::string& tag) {
    std::string table;
    for (int row = 1; row <= 14; ++row) {
        for (int cell = 0; cell < 10; ++cell) {
            const std::string item = std::to_string(row) + "." + std::to_string(cell % 5 + 1);
            table += tag + (cell < 5 ? " " : " about ") + item + (cell < 9 ? "\t" : "\n");
        }
    }
    return table;
}

// A game scene loaded over a store prepared by the test.
struct GameWorld : TestWorld {
    explicit GameWorld(const std::function<void(PrefStore&)>& prepare = {},
                       const std::function<void(MemoryTextResources&)>& files = {}) {
        if (prepare) prepare(*prefs);
        if (files) files(*resources);
        process->scenes().LoadNow(kGameScene);
    }
    Data_Money& data() const { return scene().get<Data_Money>(); }
    GameDayTime& clock() const { return scene().get<GameDayTime>(); }
    High_Panel_Opening& high() const { return scene().get<High_Panel_Opening>(); }
    Data_Money::Shared& stats() const { return process->state<Data_Money::Shared>(); }
    const std::vector<int>& events() const {
        return process->state<EventPanel::Shared>().text_only_events;
    }
    // The rows the last new day showed.
    const std::vector<int>& shown_events() const { return scene().get<EventPanel>().shown_rows; }
    std::string text(const char* id) const { return scene().label(id).text(); }
    bool shown(const char* id) const { return scene().ui().node(id).active_in_hierarchy(); }
    // A tap; a hidden or disabled button is a fault of the test.
    void click(const char* id) const {
        EXPECT_TRUE(scene().button(id).Click()) << id << " cannot be tapped";
        process->AfterInput();
    }
};

}  // namespace crown
