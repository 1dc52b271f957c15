#pragma once

#include <memory>
#include <string>

#include "family/EventPanel.h"
#include "hunt/Ohota_Panel.h"
#include "localization/Locale.h"
#include "localization/Localization_Battle.h"
#include "localization/Localization_Event.h"
#include "platform/AdsSdk.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Os.h"
#include "platform/Physics2D.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/TextResources.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "scenes/SceneManager.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/GameDayTime.h"
#include "stats/Player_Panel.h"
#include "trade/Business_Panel.h"
#include "work/WorkClikerGame.h"
#include "work/WorkNewShulte.h"

namespace crown {

// The platform services one run of the game uses; Process owns them.
struct Services {
    std::unique_ptr<PrefStore> prefs;
    std::unique_ptr<TextResources> resources;
    std::unique_ptr<Random> random;
    std::unique_ptr<Log> log;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<AdsSdk> ads;
    std::unique_ptr<Os> os;
    std::unique_ptr<Physics2D> physics;
    std::unique_ptr<Screen> screen;

    // Fills every service left empty with its in-memory or silent stand-in.
    void fill_defaults();
};

// One run of the program: the platform services, the scheduler, the scenes and the game's
// process-wide state, which survives scene loads. Tests make a fresh one each time.
class Process {
public:
    explicit Process(Services services);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    PrefStore& prefs() const { return *services_.prefs; }
    TextResources& resources() const { return *services_.resources; }
    Random& random() const { return *services_.random; }
    Log& log() const { return *services_.log; }
    Audio& audio() const { return *services_.audio; }
    AdsSdk& ads() const { return *services_.ads; }
    Os& os() const { return *services_.os; }
    Physics2D& physics() const { return *services_.physics; }
    Screen& screen() const { return *services_.screen; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    // The scene in play; nullptr before Start.
    Scene* scene() const { return scenes_.current(); }

    // The platform's decimal separator for "F1", "F2" and plain reals.
    std::string decimal_separator() const { return os().DecimalSeparator(); }

    // Opens the first scene.
    void Start();
    // Runs one frame of `real_seconds`, then carries out a pending scene load and ends the
    // store's batch of writes.
    void Frame(double real_seconds);
    // Ends an input event outside a frame: its writes are committed.
    void AfterInput();

    // The game's class-wide state, one struct per class; it survives scene loads.
    Data_Money::Shared data_money;
    GameDayTime::Shared game_day_time;
    Player_Panel::Shared player_panel;
    Buy_Panel::Shared buy_panel;
    Business_Panel::Shared business_panel;
    EventPanel::Shared event_panel;
    Power_Panel::Shared power_panel;
    YDomaine_Panel::Shared ydomaine_panel;
    Ohota_Panel::Shared ohota_panel;
    WorkClikerGame::Shared work_cliker_game;
    WorkNewShulte::Shared work_new_shulte;
    Resours::Localization::Locale::Shared locale;
    Resours::Localization::Localization_Battle::Shared localization_battle;
    Resours::Localization::Localization_Event::Shared localization_event;

private:
    // Declared first so the services outlive everything that uses them.
    Services services_;
    Scheduler scheduler_;
    SceneManager scenes_;
};

}  // namespace crown
