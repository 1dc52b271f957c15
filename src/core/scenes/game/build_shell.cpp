/*
 * Builds and connects the frame around the game's screens: headings, tab bar, buttons between
 * panels, shop cards, item view, settings, developer tools and the home screen. Tables at the top
 * drive much of it, and build_shell_nodes and wire_shell walk the same ones, so one new row brings
 * the node, its caption and its handler. build_shell_nodes must come first, since wire_shell finds
 * nodes by id. Clicks on tabs and panel buttons go to High_Panel_Opening, with the ways out of the
 * game passing through SaveGuard, while shop cards go to their Buy_Item and the item view to
 * Buy_Panel.
 */
#include <string>

#include "engine/Process.h"
#include "hunt/Ohota_Panel.h"
#include "power/Power_Panel.h"
#include "scenes/SaveNodes.h"
#include "scenes/game/GameNodes.h"
#include "scenes/game/GameParts.h"
#include "session/Reload_DATA.h"
#include "session/TestMode.h"
#include "shell/AudioManager.h"
#include "shell/ExitButton.h"
#include "shell/High_Panel_Opening.h"
#include "shell/ModalLock.h"
#include "shell/SaveGuard.h"
#include "shell/SocNetwork.h"
#include "shop/Buy_Item.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/Player_Panel.h"

namespace crown {

namespace {

using namespace game_nodes;
using H = High_Panel_Opening;

// What every panel shows of itself: a heading and, where its rules are still to come, a line
// saying what will be there.
struct PanelInfo {
    // Picks the panel's id from kPanelIds, so the order of the rows in the table is free.
    int index;
    const char* heading_key;
    const char* coming_key;  // nullptr once the panel has content of its own
};

constexpr PanelInfo kPanelInfo[] = {
    {H::kPlayer, "panel_player", nullptr},
    {H::kBeing, "panel_being", "coming_being"},
    {H::kBelong, "panel_belong", "coming_belong"},
    {H::kWork, "panel_work", "coming_work"},
    {H::kBusiness, "panel_business", nullptr},
    {H::kPower, "panel_power", nullptr},
    {H::kBattle, "panel_battle", nullptr},
    {H::kBuy, "panel_buy", nullptr},
    {H::kDayReport, "panel_day_report", nullptr},
    {H::kSettings, "panel_settings", nullptr},
    {H::kFamily, "panel_family", nullptr},
    {H::kMap, "panel_map", nullptr},
    {H::kDeveloper, "panel_developer", "coming_developer"},
    {H::kBusinessBuild, "panel_business_build", nullptr},
    {H::kInventar, "panel_inventar", nullptr},
    {H::kArmy, "panel_army", nullptr},
    {H::kHunt, "panel_hunt", nullptr},
    {H::kDomains, "panel_domains", nullptr},
    {H::kPeople, "panel_people", nullptr},
    {H::kVassals, "panel_vassals", nullptr},
    {H::kTech, "panel_tech", nullptr},
    {H::kRebels, "panel_rebels", nullptr},
};

// The main tabs, in the order of the tab bar.
struct Tab {
    const char* id;
    const char* key;
    // Takes no arguments, which lets one loop attach every tab.
    void (H::*open)();
};
constexpr Tab kTabButtons[] = {
    {"game/tabs/player", "tab_player", &H::Player_Panel},
    {"game/tabs/being", "tab_being", &H::Being_Panel},
    {"game/tabs/belong", "tab_belong", &H::Belong_Panel},
    {"game/tabs/work", "tab_work", &H::Work_Panel},
    {"game/tabs/business", "tab_business", &H::Business_Panel},
    {"game/tabs/power", "tab_power", &H::Power_Panel},
};

// Buttons that open a sub-panel or go back, by the panel they sit on.
struct Switch {
    const char* id;
    const char* key;
    void (H::*op)();
    // Leaves the game: asks first while it cannot be saved.
    bool leaves = false;
};
// Rows that leave out the last field get leaves = false; only the save and exit row sets it. A
// button whose method needs an argument, such as those that open the map, does not fit here and is
// wired by hand in wire_shell.
constexpr Switch kSwitches[] = {
    {"game/player/settings_button", "button_settings", &H::Settings},
    {"game/player/family_button", "button_family", &H::Family_Panel_Open},
    {"game/player/developer_button", "button_developer", &H::Developer_Panel_Open},
    {"game/settings/back", "button_back", &H::Settings_Exit},
    {"game/family/back", "button_back", &H::Family_Panel_Exit},
    {"game/developer/back", "button_back", &H::Developer_Panel_Exit},
    {"game/work/hunt_button", "button_hunt", &H::Ohota_Panel},
    {"game/hunt/back", "button_back", &H::Ohota_Exit},
    {"game/business/build_button", "button_business_build", &H::Business_Build},
    {"game/business/inventar_button", "button_inventar", &H::Business_Inventar},
    {"game/business_build/back", "button_back", &H::Business_Build_Exit},
    {"game/inventar/back", "button_back", &H::Business_Inventar_Exit},
    {"game/map/back", "button_back", &H::Map_Panel_Exit},
    {"game/buy/back", "button_back", &H::Buy_Panel_Exit},
    {"game/power/battle_button", "button_battle", &H::Battle_Panel},
    {"game/power/army_button", "button_army", &H::Power_Army},
    {"game/power/domains_button", "button_domains", &H::Power_Domain},
    {"game/power/people_button", "button_people", &H::Power_People},
    {"game/power/vassals_button", "button_vassals", &H::Power_Vassal},
    {"game/power/tech_button", "button_tech", &H::Power_Tech},
    {"game/power/rebels_button", "button_rebels", &H::Power_Rebel},
    {"game/battle/back", "button_back", &H::Battle_Panel_Exit},
    {"game/army/back", "button_back", &H::Power_Army_Exit},
    {"game/domains/back", "button_back", &H::Power_Domain_Exit},
    {"game/people/back", "button_back", &H::Power_People_Exit},
    {"game/vassals/back", "button_back", &H::Power_Vassal_Exit},
    {"game/tech/back", "button_back", &H::Power_Tech_Exit},
    {"game/rebels/back", "button_back", &H::Power_Rebel_Exit},
    {kSaveExit, "button_save_exit", &H::Save_and_Exit, true},
};

// The shop's rows, as cards on the screens they belong to; a card opens the item view.
struct RowCard {
    const char* panel;
    // Both ends are included: 7 to 10 means four cards.
    int first, last;
};
// Together the ranges cover rows 1 to 14 once each and in rising order. wire_shell relies on this
// for kRowTotals, which has fourteen entries, and for the order of the shop's cards.
constexpr RowCard kRowCards[] = {
    {"game/being", 1, 6}, {"game/belong", 7, 10}, {"game/business", 11, 12}, {"game/work", 13, 14}};

// The developer panel's resets.
struct Reset {
    const char* id;
    const char* key;
    void (Reload_DATA::*op)();
};
// Each row names a method of Reload_DATA without arguments; the buttons themselves have ids on the
// developer panel.
constexpr Reset kResets[] = {
    {"game/developer/beggar", "reset_beggar", &Reload_DATA::Reloud_Beggar},
    {"game/developer/peasant", "reset_peasant", &Reload_DATA::Reloud_Peasant},
    {"game/developer/townpeople", "reset_townpeople", &Reload_DATA::Reloud_TownPeople},
    {"game/developer/barron", "reset_barron", &Reload_DATA::Reloud_Barron},
    {"game/developer/duke", "reset_duke", &Reload_DATA::Reloud_Duke},
    {"game/developer/king", "reset_king", &Reload_DATA::Reloud_King},
};

// The hidden test buttons of the home screen.
struct TestButton {
    const char* id;
    const char* key;
    void (Data_Money::*op)();
};
constexpr TestButton kTestButtons[] = {
    {"game/player/test_health", "test_health", &Data_Money::TestHealth},
    {"game/player/test_glory", "test_glory", &Data_Money::TestGlory},
    {"game/player/test_money", "test_money", &Data_Money::TestMoney},
};

// How many items each shop row offers (rows 11 and 12 have four).
constexpr int kRowTotals[14] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 5, 5};

// Link buttons and the pages they open.
struct Link {
    const char* id;
    const char* key;
    const char* url;
};
// The addresses are string literals, so a handler can keep the bare pointer for as long as the
// program runs.
constexpr Link kLinks[] = {
    {"game/settings/link_icons", "link_icons", "https://game-icons.net"},
    {"game/settings/link_licence", "link_licence", "https://creativecommons.org/licenses/by/3.0/"},
};

}  // namespace

// Gives a button its translated text: adds the label "<button id>/text" and queues it with the
// key. The power screens use it too. It must be called before add_localizers runs, and not for a
// button whose text changes with the state of the game, as the localizer would also write to that
// label.
ui::Label& add_caption(Scene& scene, GameParts& parts, const std::string& button_id,
                       const char* key) {
    auto& label = scene.ui().Add<ui::Label>(button_id + "/text");
    parts.localized.emplace_back(&label, key);
    return label;
}

// Adds nodes and queues texts, but attaches no handlers. The close buttons of the day report and
// the ask panel must have their labels before this runs, because they are looked up here and not
// added.
void build_shell_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    for (const PanelInfo& p : kPanelInfo) {
        const std::string panel = kPanelIds[p.index];
        parts.localized.emplace_back(&ui.Add<ui::Label>(panel + "/heading"), p.heading_key);
        // A null key means no second label: the work panel gets a heading and a "coming" line, the
        // power panel just the heading.
        if (p.coming_key) {
            parts.localized.emplace_back(&ui.Add<ui::Label>(panel + "/coming"), p.coming_key);
        }
    }
    ui.Add<ui::Group>(kTabs);
    for (const Tab& t : kTabButtons) {
        ui.Add<ui::Button>(t.id);
        add_caption(scene, parts, t.id, t.key);
    }
    for (const Switch& s : kSwitches) {
        ui.Add<ui::Button>(s.id);
        add_caption(scene, parts, s.id, s.key);
    }
    // The developer panel is for the test mode; its button stays hidden until then.
    ui.button("game/player/developer_button").SetActive(false);
    for (const RowCard& c : kRowCards) {
        // The row number also decides the first picture below. Rows 1 to 10 and 13 to 14 step by
        // five sprites and rows 11 to 12 by four, in line with kRowTotals: row 3 starts at
        // being_11, row 12 at business_5 and row 14 at works_6.
        for (int row = c.first; row <= c.last; ++row) {
            const std::string id = std::string(c.panel) + "/row_" + std::to_string(row);
            ui.Add<ui::Button>(id);
            // The key is a temporary that ends with this statement, so parts.localized has to hold
            // its own copy of the text.
            add_caption(scene, parts, id, ("shop_row_" + std::to_string(row)).c_str());
            // What the player owns of the row: its picture and its name.
            ui.Add<ui::Image>(id + "/image")
                .SetSprite(row <= 10   ? "being_" + std::to_string((row - 1) * 5 + 1)
                           : row <= 12 ? "business_" + std::to_string((row - 11) * 4 + 1)
                                       : "works_" + std::to_string((row - 13) * 5 + 1));
            // No key here: wire_shell gives this label to the row's Buy_Item as its Name.
            ui.Add<ui::Label>(id + "/name");
        }
    }
    // The developer's resets and test buttons.
    for (const Reset& r : kResets) {
        ui.Add<ui::Button>(r.id);
        add_caption(scene, parts, r.id, r.key);
    }
    // Hidden like the developer button; wire_shell adds these to the same test mode list.
    for (const TestButton& t : kTestButtons) {
        ui.Add<ui::Button>(t.id).SetActive(false);
        add_caption(scene, parts, t.id, t.key);
    }
    // The item view.
    ui.Add<ui::Image>("game/buy/image");
    ui.Add<ui::Label>("game/buy/name");
    // Each line is a group with its own text label. Buy_Panel gets both, so it can switch a whole
    // line as well as write its text.
    for (const char* line : {"description", "health", "glory", "streng", "money"}) {
        ui.Add<ui::Group>(std::string("game/buy/") + line);
        ui.Add<ui::Label>(std::string("game/buy/") + line + "/text");
    }
    ui.Add<ui::Button>("game/buy/buy_button");
    // Added without a key because Buy_Panel holds this label as BP_buy_button_TMP; the work button
    // below has a fixed caption and goes through add_caption.
    ui.Add<ui::Label>("game/buy/buy_button/text");
    ui.Add<ui::Button>("game/buy/work_button").SetActive(false);
    add_caption(scene, parts, "game/buy/work_button", "button_work_shift");
    ui.Add<ui::Button>("game/buy/left");
    ui.Add<ui::Button>("game/buy/right");
    ui.Add<ui::Button>("game/business/map_button");
    add_caption(scene, parts, "game/business/map_button", "button_map");
    ui.Add<ui::Button>("game/battle/map_button");
    add_caption(scene, parts, "game/battle/map_button", "button_campaign_map");

    // The settings overlay.
    ui.Add<ui::Dropdown>(kLanguage);
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/settings/language_label"),
                                 "settings_language");
    auto& music = ui.Add<ui::Slider>(kMusicSlider);
    auto& sound = ui.Add<ui::Slider>(kSoundSlider);
    // Set while the sliders have no handlers yet, so setting the range cannot reach AudioManager.
    music.SetRange(0.0f, 1.0f);
    sound.SetRange(0.0f, 1.0f);
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/settings/music_label"), "settings_music");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/settings/sound_label"), "settings_sound");
    // Not part of kSwitches, because it ends in ExitButton and not in a method of
    // High_Panel_Opening.
    ui.Add<ui::Button>(kExitButton);
    add_caption(scene, parts, kExitButton, "button_exit");
    for (const Link& l : kLinks) {
        ui.Add<ui::Button>(l.id);
        add_caption(scene, parts, l.id, l.key);
    }
    parts.localized.emplace_back(&ui.Add<ui::Label>(kCredits), "settings_credits");

    // Fixed captions of the hub's own screens.
    parts.localized.emplace_back(&ui.label("game/day_report/close/text"), "button_continue");
    parts.localized.emplace_back(&ui.label("game/ask_panel/close/text"), "button_close");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/player/balance/plus_caption"),
                                 "balance_plus");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/player/balance/minus_caption"),
                                 "balance_minus");

    // The home screen.
    ui.Add<ui::Image>(kPortrait);
    // Values without keys; wire_shell hands each of these labels to Player_Panel.
    for (const char* id : {kPlayerName, kPlayerDay, kPlayerTitul, kPlayerTitulGlory, kPlayerFood,
                           kPlayerClothes, kPlayerHorse, kPlayerHouse, kPlayerReserve,
                           kPlayerStreng, kPlayerArmy, kPlayerBuildings, kPlayerDomains}) {
        ui.Add<ui::Label>(id);
    }
    // Every key in this list must begin with the seven characters "player_", which key + 7 steps
    // over: "player_horse" gives the id "game/player/horse_label". A key with another beginning
    // would produce a wrong id.
    for (const char* key :
         {"player_food", "player_clothes", "player_horse", "player_house", "player_reserve",
          "player_streng", "player_army", "player_buildings", "player_domains"}) {
        // "player_food" labels "game/player/food".
        parts.localized.emplace_back(
            &ui.Add<ui::Label>(std::string("game/player/") + (key + 7) + "_label"), key);
    }
}

// Needs the nodes of build_shell_nodes and the other screens named here, and the components in
// parts, to exist already. Handlers refer to those components directly, so they must live as long
// as the buttons can be pressed.
void wire_shell(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    H& high = *parts.high;
    // The screens that must be answered before the player goes anywhere else.
    auto& lock = scene.add<ModalLock>();
    // A new screen that has to be answered first must be added to this list; the lock knows only
    // the nodes it is told to watch.
    for (const char* id : {kPanelIds[H::kDayReport], kShiftScreen, kPanelIds[H::kMap],
                           kPanelIds[H::kSettings], kAskPanel, save_nodes::kLeaveAsk}) {
        lock.Watch(ui.node(id));
    }
    // With the next day button below, seven buttons are under the lock. The buttons of kSwitches
    // are not, so the back button of a watched screen is not held by it.
    for (const Tab& t : kTabButtons) lock.Lock(ui.button(t.id));
    lock.Lock(ui.button(kNextDay));
    for (const Tab& t : kTabButtons) {
        // op is a copy of the member pointer, while high refers to the component itself.
        ui.button(t.id).AddListener([&high, op = t.open] { (high.*op)(); });
    }
    SaveGuard& guard = *parts.guard;
    for (const Switch& s : kSwitches) {
        if (s.leaves) {
            // The action goes to the guard as a callback instead of being run at once, which lets
            // the guard ask first. The inner handler has its own copy of op, so it still works
            // after the click has been handled.
            ui.button(s.id).AddListener(
                [&guard, &high, op = s.op] { guard.Leave([&high, op] { (high.*op)(); }); });
        } else {
            ui.button(s.id).AddListener([&high, op = s.op] { (high.*op)(); });
        }
    }
    for (const RowCard& c : kRowCards) {
        for (int row = c.first; row <= c.last; ++row) {
            const std::string id = std::string(c.panel) + "/row_" + std::to_string(row);
            // Rows count from 1 and the totals from 0: row 11 reads kRowTotals[10], which is 4.
            auto& card = scene.add<Buy_Item>(scene.process(), row, kRowTotals[row - 1]);
            card.BP_Script = parts.shop;
            card.High_Script = &high;
            card.Main_image = &ui.image(id + "/image");
            card.Name = &ui.label(id + "/name");
            // Since the rows come in rising order, row r ends up at index r - 1 of a list that was
            // empty before.
            parts.shop->cards.push_back(&card);
            ui.button(id).AddListener([&card] { card.Buy_Item_Open(); });
        }
    }
    Reload_DATA& reload = *parts.reload;
    for (const Reset& r : kResets) {
        ui.button(r.id).AddListener([&reload, op = r.op] { (reload.*op)(); });
    }
    Data_Money& data = *parts.data;
    // The reset buttons are not added to this list: they are on the developer panel, which this
    // button opens.
    parts.test->test_button.push_back(&ui.node("game/player/developer_button"));
    for (const TestButton& t : kTestButtons) {
        ui.button(t.id).AddListener([&data, op = t.op] { (data.*op)(); });
        parts.test->test_button.push_back(&ui.node(t.id));
    }

    Buy_Panel& bp = *parts.shop;
    bp.BP_Main_image = &ui.image("game/buy/image");
    bp.BP_name_TMP = &ui.label("game/buy/name");
    // The group is kept as a node and its text as a label, and the four lines below follow the
    // same pattern.
    bp.BP_desription = &ui.node("game/buy/description");
    bp.BP_desription_TMP = &ui.label("game/buy/description/text");
    bp.BP_health = &ui.node("game/buy/health");
    bp.BP_health_TMP = &ui.label("game/buy/health/text");
    bp.BP_glory = &ui.node("game/buy/glory");
    bp.BP_glory_TMP = &ui.label("game/buy/glory/text");
    bp.BP_streng = &ui.node("game/buy/streng");
    bp.BP_streng_TMP = &ui.label("game/buy/streng/text");
    bp.BP_money = &ui.node("game/buy/money");
    bp.BP_money_TMP = &ui.label("game/buy/money/text");
    bp.button_buy = &ui.button("game/buy/buy_button");
    bp.BP_buy_button_TMP = &ui.label("game/buy/buy_button/text");
    bp.BP_button_work = &ui.node("game/buy/work_button");
    bp.BP_left_button = &ui.node("game/buy/left");
    bp.BP_right_button = &ui.node("game/buy/right");
    bp.Data_Script = parts.data;
    bp.Family_Script = parts.family;
    bp.Business_Script = parts.business;
    ui.button("game/buy/buy_button").AddListener([&bp] { bp.BP_Buy_Button(); });
    ui.button("game/buy/left").AddListener([&bp] { bp.BP_L_Button(); });
    ui.button("game/buy/right").AddListener([&bp] { bp.BP_R_Button(); });
    // The argument tells the two ways to the map apart: 0 from the business screen, 1 from the
    // battle screen.
    ui.button("game/business/map_button").AddListener([&high] { high.Map_Panel_Open(0); });
    ui.button("game/battle/map_button").AddListener([&high] { high.Map_Panel_Open(1); });

    AudioManager& audio = *parts.audio;
    audio.music_slider = &ui.slider(kMusicSlider);
    audio.sound_slider = &ui.slider(kSoundSlider);
    // The value is passed on unchanged, within the range from 0 to 1 set in build_shell_nodes.
    ui.slider(kMusicSlider).OnValueChanged([&audio](float v) { audio.Change_Music(v); });
    ui.slider(kSoundSlider).OnValueChanged([&audio](float v) { audio.Change_Sound(v); });
    ExitButton& exit = *parts.exit;
    // Takes the same way out as the save and exit button, so closing the game from the settings
    // does not get round the guard's question.
    ui.button(kExitButton).AddListener([&guard, &exit] {
        guard.Leave([&exit] { exit.ExitGameButton(); });
    });
    SocNetwork& links = *parts.links;
    for (const Link& l : kLinks) {
        ui.button(l.id).AddListener([&links, url = l.url] { links.OpenSocNetwork(url); });
    }

    Player_Panel& player = *parts.player;
    player.main_image = &ui.image(kPortrait);
    player.name_text = &ui.label(kPlayerName);
    player.day_text = &ui.label(kPlayerDay);
    player.titul_text = &ui.label(kPlayerTitul);
    player.titul_glory_text = &ui.label(kPlayerTitulGlory);
    player.food_text = &ui.label(kPlayerFood);
    player.clothes_text = &ui.label(kPlayerClothes);
    player.horse_text = &ui.label(kPlayerHorse);
    player.house_text = &ui.label(kPlayerHouse);
    // The names differ here: the health field writes to the label that the home screen captions
    // with "player_reserve".
    player.health_text = &ui.label(kPlayerReserve);
    player.streng_text = &ui.label(kPlayerStreng);
    player.army_text = &ui.label(kPlayerArmy);
    player.buildings_text = &ui.label(kPlayerBuildings);
    player.domains_text = &ui.label(kPlayerDomains);
    player.Data = parts.data;
    player.Power_Script = parts.power;
    player.Business_Script = parts.business;
}

}  // namespace crown
