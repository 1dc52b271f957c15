/*
 * Creates the nodes of the battle screen, its dialog and the map, and connects them to
 * Battle_Panel, Map_Panel and one Battle_Item per card. build_war_nodes has to come before
 * wire_war, which finds the nodes by the same ids. The cards' rows, costs and strengths are read
 * from a table during the wiring, not during the building. A click on a card goes to its
 * Battle_Item, which shares a single dialog with the other cards, and the dialog's buttons go on
 * to Battle_Panel.
 */
#include <string>
#include <vector>

#include "engine/Process.h"
#include "power/Power_Panel.h"
#include "scenes/game/GameParts.h"
#include "session/PlayerName.h"
#include "ui/UiModel.h"
#include "war/BattleTables.h"
#include "war/Battle_Item.h"
#include "war/Battle_Panel.h"
#include "war/Map_Panel.h"

namespace crown {

namespace {

constexpr const char* kDialog = "game/battle/dialog";

// Pairs a node's full path with the key of its text, for labels as well as for button captions.
struct Text {
    const char* id;
    const char* key;
};
constexpr Text kTexts[] = {
    {"game/battle/strength_caption", "battle_strength"},
    {"game/battle/emp_need", "battle_need_king"},
    {"game/battle/africa_need", "battle_need_emp"},
    {"game/battle/dialog/begin/health_caption", "battle_health_cost"},
    {"game/battle/dialog/begin/strength_caption", "battle_enemy"},
    {"game/battle/dialog/victory", "battle_victory"},
    {"game/battle/dialog/defeat", "battle_defeat"},
    {"game/map/empire/caption", "map_empire"},
};
constexpr Text kButtons[] = {
    {"game/battle/dialog/begin_button", "battle_begin"},
    {"game/battle/dialog/return", "battle_return"},
    {"game/battle/dialog/continue", "battle_continue"},
    {"game/battle/dialog/final_button", "battle_final"},
};
// The medals of the three wars and their pictures.
constexpr const char* kWars[] = {"king", "emp", "africa"};

// Cards count from 1: card(26) gives "game/battle/card_26". The table's entries count from 0, so
// card k belongs to cards[k - 1].
std::string card(int k) {
    return "game/battle/card_" + std::to_string(k);
}

// The cards as the table gives them; a table that cannot be read (the start check refuses it
// in the game) leaves them at nothing.
std::vector<BattleCard> cards_of(Process& process) {
    // Sized in advance, so there is an entry for each card whether or not the reading succeeds.
    std::vector<BattleCard> cards(kBattleCards);
    std::vector<TableProblem> problems;
    // A resource that does not load is passed on as empty text, which leaves the verdict to
    // read_battle_cards. Problems are logged only when it returns false.
    if (!read_battle_cards(process.resources().Load(kBattleCardsResource).value_or(""), cards,
                           &problems)) {
        for (const auto& p : problems) {
            process.log().Error(std::string(kBattleCardsResource) + ", line " +
                                std::to_string(p.line) + ": " + p.what);
        }
        // Without a table the cards still get a row, three to a row for the first 24 and one each
        // after that. Index 0 to 2 gives row 1, index 23 gives 23 / 3 + 1 = 8, and index 24 gives
        // 24 - 15 = 9. The zeros replace whatever a failed reading may have left in the entries.
        for (int k = 0; k < kBattleCards; ++k) cards[k] = {k < 24 ? k / 3 + 1 : k - 15, 0, 0, 0};
    }
    return cards;
}

}  // namespace

// Sets the starting state: the dialog closed, the map on its trade side, and the city buttons,
// lands and empire panel hidden. Only fixed texts and sprites are filled in; numbers such as
// health and strength wait for the wiring.
void build_war_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    for (int r = 1; r <= kBattleRows; ++r) {
        const std::string row = "game/battle/row_" + std::to_string(r);
        ui.Add<ui::Group>(row);
        parts.localized.emplace_back(&ui.Add<ui::Label>(row + "/caption"),
                                     "battle_row_" + std::to_string(r));
    }
    for (const Text& t : kTexts) parts.localized.emplace_back(&ui.Add<ui::Label>(t.id), t.key);
    ui.Add<ui::Label>("game/battle/strength");
    for (int k = 1; k <= kBattleCards; ++k) {
        ui.Add<ui::Button>(card(k));
        ui.Add<ui::Image>(card(k) + "/image");
        ui.Add<ui::Label>(card(k) + "/health");
        ui.Add<ui::Label>(card(k) + "/strength");
    }
    for (int w = 0; w < 3; ++w) {
        for (int i = 1; i <= 4; ++i) {
            // Four medals per war share one sprite: "game/battle/medal_africa_1" to "_4" all show
            // "medal_3". wire_war spells the same names out, so kWars cannot change alone.
            ui.Add<ui::Image>(std::string("game/battle/medal_") + kWars[w] + "_" +
                              std::to_string(i))
                .SetSprite("medal_" + std::to_string(w + 1));
        }
    }

    ui.Add<ui::Group>(kDialog).SetActive(false);
    ui.Add<ui::Image>("game/battle/dialog/image");
    for (const char* group : {"game/battle/dialog/begin", "game/battle/dialog/continue_panel",
                              "game/battle/dialog/final_panel"}) {
        ui.Add<ui::Group>(group);
    }
    for (const char* label :
         {"game/battle/dialog/begin/health", "game/battle/dialog/begin/strength",
          "game/battle/dialog/story", "game/battle/dialog/final_text", "game/battle/dialog/glory",
          "game/battle/dialog/money"}) {
        ui.Add<ui::Label>(label);
    }
    for (const Text& b : kButtons) {
        ui.Add<ui::Button>(b.id);
        add_caption(scene, parts, b.id, b.key);
    }

    // The map.
    ui.Add<ui::Group>("game/map/trade");
    ui.Add<ui::Group>("game/map/war").SetActive(false);
    for (int c = 1; c <= Map_Panel::kCities; ++c) {
        const std::string n = std::to_string(c);
        // Cities count from 1 in ids, text keys and sprites alike, so city 3 uses "map_misto_t3"
        // and "city_3".
        parts.localized.emplace_back(&ui.Add<ui::Label>("game/map/name_" + n), "map_misto_t" + n);
        ui.Add<ui::Button>("game/map/city_" + n).SetActive(false);
        ui.Add<ui::Image>("game/map/city_" + n + "/highlight").SetSprite("city_" + n);
    }
    // Unlike the cities, lands count from 0, and wire_war relies on that when it puts land i into
    // lands[i].
    for (int i = 0; i < Map_Panel::kLands; ++i) {
        const std::string land = "game/map/land_" + std::to_string(i);
        ui.Add<ui::Group>(land).SetActive(false);
        parts.localized.emplace_back(&ui.Add<ui::Label>(land + "/name"),
                                     "map_land_" + std::to_string(i));
    }
    ui.Add<ui::Group>("game/map/empire").SetActive(false);
    ui.Add<ui::Label>("game/map/empire/name");
    ui.Add<ui::InputField>("game/map/empire/input");
}

// Needs the battle, map and power parts to be set, since all three are dereferenced. The other
// parts are copied as pointers in their present state.
void wire_war(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    Process& process = scene.process();
    Battle_Panel& battle = *parts.battle;
    Map_Panel& map = *parts.map;

    battle.Battle_Messedge = &ui.node(kDialog);
    battle.Begin_panel = &ui.node("game/battle/dialog/begin");
    battle.Continue_panel = &ui.node("game/battle/dialog/continue_panel");
    battle.Final_panel = &ui.node("game/battle/dialog/final_panel");
    battle.Begin_button = &ui.node("game/battle/dialog/begin_button");
    battle.Continue_button = &ui.node("game/battle/dialog/continue");
    battle.Final_button = &ui.node("game/battle/dialog/final_button");
    battle.Return_button = &ui.node("game/battle/dialog/return");
    battle.Victory_text = &ui.node("game/battle/dialog/victory");
    battle.Defeat_text = &ui.node("game/battle/dialog/defeat");
    battle.Health_text = &ui.label("game/battle/dialog/begin/health");
    battle.Streng_text = &ui.label("game/battle/dialog/begin/strength");
    battle.Glory_text = &ui.label("game/battle/dialog/glory");
    battle.Money_text = &ui.label("game/battle/dialog/money");
    battle.Con_Description = &ui.label("game/battle/dialog/story");
    battle.Fin_Description = &ui.label("game/battle/dialog/final_text");
    for (int i = 0; i < 4; ++i) {
        // The ids count from 1 and the arrays from 0, so WinKing[0] is "game/battle/medal_king_1".
        const std::string n = "_" + std::to_string(i + 1);
        battle.WinKing[i] = &ui.image("game/battle/medal_king" + n);
        battle.WinEmp[i] = &ui.image("game/battle/medal_emp" + n);
        battle.WinAfrica[i] = &ui.image("game/battle/medal_africa" + n);
    }
    battle.Emp_Need = &ui.node("game/battle/emp_need");
    battle.Africa_Need = &ui.node("game/battle/africa_need");
    // These two cards are tied to their numbers. If the table's cards were reordered, the buttons
    // here would have to follow.
    battle.Emp_Button = &ui.button(card(26));
    battle.Africa_Button = &ui.button(card(27));
    battle.Data_Script = parts.data;
    battle.Power_Script = parts.power;
    battle.Business_Script = parts.business;
    battle.DayTime_Script = parts.clock;
    battle.Event_Script = parts.events;
    battle.Map_Script = &map;
    battle.audioManager = parts.audio;

    const std::vector<BattleCard> cards = cards_of(process);
    for (int k = 1; k <= kBattleCards; ++k) {
        const BattleCard& c = cards[k - 1];
        // The scene creates a separate item for each card, so the listener below can hold a
        // reference to it after the loop has moved on.
        auto& item = scene.add<Battle_Item>();
        item.row_item = c.row;
        item.health_cost = c.health_cost;
        item.streng_min = c.streng_min;
        item.streng_max = c.streng_max;
        // The picture depends on the row alone, so cards of the same row look alike: row 2 gives
        // "battle_2". The name is also kept in the item, beside the sprite set on the card.
        item.Item_image = "battle_" + std::to_string(c.row);
        ui.image(card(k) + "/image").SetSprite(item.Item_image);
        // Copied from the battle panel, so Battle_Messedge must be assigned before this loop. Each
        // item points to the same dialog, dialog image and panel.
        item.Battle_Messedge = battle.Battle_Messedge;
        item.Battle_Messedge_image = &ui.image("game/battle/dialog/image");
        item.Battle_Messedge_Script = &battle;
        item.Health_text = &ui.label(card(k) + "/health");
        item.Streng_text = &ui.label(card(k) + "/strength");
        ui.button(card(k)).AddListener([&item] { item.Battle_Messedge_Open(); });
    }
    // The petty battles leave the screen once the player is a duke.
    for (int r = 1; r <= 4; ++r) {
        // Appends to the list, so running this twice would enter the four rows twice.
        parts.power->Old_Battle.push_back(&ui.node("game/battle/row_" + std::to_string(r)));
    }
    // The strength shown on the battle screen is handed to the power panel, not to Battle_Panel.
    parts.power->Battle_P_whole_streng_TMP = &ui.label("game/battle/strength");

    ui.button("game/battle/dialog/begin_button").AddListener([&battle] { battle.Begin_Button(); });
    ui.button("game/battle/dialog/continue").AddListener([&battle] { battle.Continue_Button(); });
    ui.button("game/battle/dialog/final_button").AddListener([&battle] { battle.Panel_Close(); });
    ui.button("game/battle/dialog/return").AddListener([&battle] { battle.Button_Return(); });

    map.War_Section = &ui.node("game/map/war");
    map.Trade_Section = &ui.node("game/map/trade");
    map.your_empire_panel = &ui.node("game/map/empire");
    // build_war_nodes does not add this node, so it has to be in the scene before the wiring runs.
    map.Ask_Button = &ui.node("game/map/ask_map");
    for (int i = 0; i < Map_Panel::kLands; ++i) {
        map.lands[i] = &ui.node("game/map/land_" + std::to_string(i));
    }
    for (int c = 1; c <= Map_Panel::kCities; ++c) {
        const std::string id = "game/map/city_" + std::to_string(c);
        // City c sits in slot c - 1 of both arrays, but Misto_Select is called with c itself: city
        // 1 is slot 0 and passes 1.
        map.shadows_buttons[c - 1] = &ui.node(id);
        map.shadows_images[c - 1] = &ui.image(id + "/highlight");
        ui.button(id).AddListener([&map, c] { map.Misto_Select(c); });
    }
    map.inputField = &ui.input("game/map/empire/input");
    map.enter_text = &ui.label("game/map/empire/name");
    auto& input = ui.input("game/map/empire/input");
    // Limits the empire's name with the constant from the player name header, so a change there
    // reaches this field too.
    input.character_limit = kNameCharacters;
    input.OnSelect([&map] { map.Map_Input_Select(); });
    // The text is not passed on; the map reads what it needs through inputField, set above.
    input.OnEndEdit([&map](const std::string&) { map.Map_Input_End(); });
}

}  // namespace crown
