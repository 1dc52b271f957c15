#include "scenes/ButtonSounds.h"
#include "scenes/game/GameNodes.h"
#include "scenes/game/GameParts.h"

namespace crown {

namespace {

using namespace game_nodes;
using S = ButtonSound;

// Every button of the game sounds the click, but these.
constexpr SoundRule kSounds[] = {
    // The tab bar, the switches to another panel and every way back.
    {"game/tabs/", S::Menu},
    {"/back", S::Menu},
    {"game/player/settings_button", S::Menu},
    {"game/player/family_button", S::Menu},
    {"game/player/developer_button", S::Menu},
    {"game/work/hunt_button", S::Menu},
    {"game/business/build_button", S::Menu},
    {"game/business/inventar_button", S::Menu},
    {"game/business/map_button", S::Menu},
    {"game/battle/map_button", S::Menu},
    {"game/power/battle_button", S::Menu},
    {"game/power/army_button", S::Menu},
    {"game/power/domains_button", S::Menu},
    {"game/power/people_button", S::Menu},
    {"game/power/vassals_button", S::Menu},
    {"game/power/tech_button", S::Menu},
    {"game/power/rebels_button", S::Menu},
    {kSaveExit, S::Menu},
    {kReportClose, S::Menu},
    // The shop's arrows.
    {"game/buy/left", S::Arrow},
    {"game/buy/right", S::Arrow},
    // The new day rings its own chime.
    {kNextDay, S::None},
};

}  // namespace

void add_button_sounds(Scene& scene, GameParts& parts) {
    bind_button_sounds(scene, *parts.audio, kSounds);
}

}  // namespace crown
