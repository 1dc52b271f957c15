#pragma once

#include <string>
#include <utility>
#include <vector>

namespace crown {

class Scene;
class High_Panel_Opening;
class Buy_Panel;
class Business_Panel;
class Family_Panel;
class EventPanel;
class Power_Panel;
class YDomaine_Panel;
class YPeople_Panel;
class YVassals_Panel;
class B_Tech_Panel;
class Ohota_Panel;
class Market_Trade;
class Map_Panel;
class Battle_Panel;
class Reload_DATA;
class AudioManager;
class ExitButton;
class SocNetwork;
class Player_Panel;
class Data_Money;
class GameDayTime;
class TestMode;
class SaveGuard;
namespace ui {
class Label;
}

// The game scene's components, created first and then wired by each subsystem's assembly.
struct GameParts {
    High_Panel_Opening* high = nullptr;
    Buy_Panel* shop = nullptr;
    Business_Panel* business = nullptr;
    Family_Panel* family = nullptr;
    EventPanel* events = nullptr;
    Power_Panel* power = nullptr;
    YDomaine_Panel* domains = nullptr;
    YPeople_Panel* people = nullptr;
    YVassals_Panel* vassals = nullptr;
    B_Tech_Panel* tech = nullptr;
    Ohota_Panel* hunt = nullptr;
    Market_Trade* market = nullptr;
    Map_Panel* map = nullptr;
    Battle_Panel* battle = nullptr;
    Reload_DATA* reload = nullptr;
    AudioManager* audio = nullptr;
    ExitButton* exit = nullptr;
    SocNetwork* links = nullptr;
    Player_Panel* player = nullptr;
    Data_Money* data = nullptr;
    GameDayTime* clock = nullptr;
    TestMode* test = nullptr;
    SaveGuard* guard = nullptr;
    // Labels that show a fixed text of the language, with its key.
    std::vector<std::pair<ui::Label*, std::string>> localized;
};

// Adds the caption label "<button_id>/text" of a button, showing the language's `key`.
ui::Label& add_caption(Scene& scene, GameParts& parts, const std::string& button_id,
                       const char* key);

// Each subsystem's share of the game scene: its nodes, then its wiring.
void build_shell_nodes(Scene& scene, GameParts& parts);
void wire_shell(Scene& scene, GameParts& parts);
void build_work_nodes(Scene& scene, GameParts& parts);
void wire_work(Scene& scene, GameParts& parts);
void build_trade_nodes(Scene& scene, GameParts& parts);
void wire_trade(Scene& scene, GameParts& parts);
void build_family_nodes(Scene& scene, GameParts& parts);
void wire_family(Scene& scene, GameParts& parts);
void build_power_nodes(Scene& scene, GameParts& parts);
void wire_power(Scene& scene, GameParts& parts);
void build_war_nodes(Scene& scene, GameParts& parts);
void wire_war(Scene& scene, GameParts& parts);
void build_hunt_nodes(Scene& scene, GameParts& parts);
void wire_hunt(Scene& scene, GameParts& parts);
void build_tutorial_nodes(Scene& scene, GameParts& parts);
void wire_tutorial(Scene& scene, GameParts& parts);
void build_ads_nodes(Scene& scene, GameParts& parts);
void wire_ads(Scene& scene, GameParts& parts);
// Makes the fixed-text labels and the language's tables follow the chosen language.
void add_localizers(Scene& scene, GameParts& parts);
// The shop's, the battles' and the events' tables in the chosen language.
void add_language_tables(Scene& scene, GameParts& parts);
// The language drop-down of the settings.
void add_language_choice(Scene& scene, GameParts& parts);
// The sound of every button's tap; runs once every button of the scene exists.
void add_button_sounds(Scene& scene, GameParts& parts);

}  // namespace crown
