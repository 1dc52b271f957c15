/*
 * Assembles the whole game scene in three passes: nodes, components, then the links between them.
 * Nodes come first because wiring looks them up by id, and components are all added before the
 * main wiring because the panels refer to one another in circles. A local set of pointers carries
 * the components from one builder to the next, while the scene owns the objects. The order in
 * which components are added is also the order in which they start, so moving a line here can
 * change behaviour. Button sounds close the build, once the buttons exist.
 */
#include <string>

#include "engine/Process.h"
#include "family/EventPanel.h"
#include "family/Family_Panel.h"
#include "hunt/Ohota_Panel.h"
#include "localization/DropDownLocale.h"
#include "power/B_Tech_Panel.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "power/YPeople_Panel.h"
#include "power/YVassals_Panel.h"
#include "scenes/SaveNodes.h"
#include "scenes/Scenes.h"
#include "scenes/game/GameNodes.h"
#include "scenes/game/GameParts.h"
#include "session/Reload_DATA.h"
#include "session/TestMode.h"
#include "shell/AudioManager.h"
#include "shell/ExitButton.h"
#include "shell/High_Panel_Opening.h"
#include "shell/SocNetwork.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/End_Data.h"
#include "stats/GameDayTime.h"
#include "stats/Player_Panel.h"
#include "trade/Business_Panel.h"
#include "trade/Market_Trade.h"
#include "war/Battle_Panel.h"
#include "war/Map_Panel.h"

namespace crown {

namespace {

// Every help button of the game screen and the text of the ask dialog it opens.
struct AskButton {
    const char* id;
    int number;
};
// Pairs a button with a text number, and the same number may appear twice: goods and estate both
// open text 8, work and shift both open 11. The rows need no order, since the number is stored and
// not taken from the position. Adding a row is enough to create the button and wire it, because
// both loops below read this table.
constexpr AskButton kAskButtons[] = {
    {game_nodes::kAskPlus, 1},      {game_nodes::kAskMinus, 2},      {game_nodes::kAskTime, 3},
    {game_nodes::kAskHealth, 4},    {game_nodes::kAskGlory, 5},      {game_nodes::kAskMoney, 6},
    {game_nodes::kAskTitul, 7},     {game_nodes::kAskGoods, 8},      {game_nodes::kAskEstate, 8},
    {game_nodes::kAskBooks, 9},     {game_nodes::kAskWorkshops, 10}, {game_nodes::kAskWork, 11},
    {game_nodes::kAskShift, 11},    {game_nodes::kAskStanding, 12},  {game_nodes::kAskTable, 13},
    {game_nodes::kAskVillages, 14}, {game_nodes::kAskLoan, 15},      {game_nodes::kAskTrade, 16},
    {game_nodes::kAskRumors, 17},   {game_nodes::kAskFamily, 18},    {game_nodes::kAskEvent, 19},
    {game_nodes::kAskArmy, 20},     {game_nodes::kAskDomains, 21},   {game_nodes::kAskBattle, 26},
    {game_nodes::kAskMap, 27},      {game_nodes::kAskPeople, 22},    {game_nodes::kAskRebels, 23},
    {game_nodes::kAskTech, 25},     {game_nodes::kAskVassals, 24},
};

// Makes only the nodes that belong to no single feature: top bar, panels, balance, day report, ask
// dialog and transition. It runs before the feature builders, so the panel groups are there when
// their contents are added.
void build_nodes(ui::UiModel& ui) {
    using namespace game_nodes;
    ui.Add<ui::Group>(kRoot);
    ui.Add<ui::Group>(kTopBar);
    ui.Add<ui::Label>(kHealthText);
    ui.Add<ui::Label>(kGloryText);
    ui.Add<ui::Label>(kMoneyText);
    ui.Add<ui::Image>(kImageTime).SetFill(0.0f);
    ui.Add<ui::Button>(kNextDay);
    for (int i = 0; i < High_Panel_Opening::kPanels; ++i) {
        // Exactly one panel starts visible, the one at index 0. The same index later ties
        // kPanelIds[i] to high.canvas[i], so the order of that table matters in both places.
        ui.Add<ui::Group>(kPanelIds[i]).SetActive(i == 0);
    }
    // Tomorrow's gains and costs on the home screen.
    ui.Add<ui::Group>(kBalance);
    for (const char* id :
         {kPlusHealth, kPlusGlory, kPlusMoney, kMinusHealth, kMinusGlory, kMinusMoney}) {
        ui.Add<ui::Label>(id);
    }
    // The day report.
    for (const char* id : {kReportDay, kReportTitul, kReportHealth, kReportGlory, kReportMoney}) {
        ui.Add<ui::Label>(id);
    }
    ui.Add<ui::Button>(kReportClose);
    ui.Add<ui::Label>(std::string(kReportClose) + "/text");
    // The ask dialog and the transition overlay start hidden.
    ui.Add<ui::Group>(kAskPanel).SetActive(false);
    ui.Add<ui::Label>(kAskText);
    ui.Add<ui::Button>(kAskClose);
    ui.Add<ui::Label>(std::string(kAskClose) + "/text");
    ui.Add<ui::Group>(kCutScene).SetActive(false);
}

}  // namespace

// Call once on a scene whose nodes have not been built yet. The steps depend on one another from
// top to bottom: a lookup needs its node, a wire call needs its components, and the final steps
// need everything before them.
void build_game(Scene& scene) {
    using namespace game_nodes;
    Process& process = scene.process();
    auto& ui = scene.ui();
    // Lives only for the duration of this function. Listeners must therefore capture the
    // components themselves, as the ones below do, and never a reference to this struct.
    GameParts parts;
    build_nodes(ui);
    // From here to the save nodes no component exists, so the builders can only add nodes and
    // collect labels with their language keys in parts.localized.
    build_shell_nodes(scene, parts);
    build_work_nodes(scene, parts);
    build_trade_nodes(scene, parts);
    build_family_nodes(scene, parts);
    build_power_nodes(scene, parts);
    build_war_nodes(scene, parts);
    build_hunt_nodes(scene, parts);
    build_tutorial_nodes(scene, parts);
    build_ads_nodes(scene, parts);
    // The help buttons go last, once the screens they sit on are there.
    for (const AskButton& a : kAskButtons) ui.Add<ui::Button>(a.id);
    // The save nodes add to the same label list, so they have to be built before add_localizers is
    // given the parts.
    build_save_nodes(scene, parts.localized);

    // Components, in the order they start: the fixed-text labels first (the first of them loads
    // the language), the language tables, the panels, the hub, the clock, the language choice
    // (which applies the chosen language once more), and End_Data last of all.
    add_localizers(scene, parts);
    // Each of these lines does two jobs: it records the component in parts for the wire functions
    // and binds a short local name for the links made below.
    auto& high = *(parts.high = &scene.add<High_Panel_Opening>(process));
    auto& shop = *(parts.shop = &scene.add<Buy_Panel>(process));
    add_language_tables(scene, parts);
    auto& business = *(parts.business = &scene.add<Business_Panel>(process));
    auto& family = *(parts.family = &scene.add<Family_Panel>(process));
    auto& events = *(parts.events = &scene.add<EventPanel>(process));
    parts.domains = &scene.add<YDomaine_Panel>(process);
    parts.people = &scene.add<YPeople_Panel>(process);
    parts.vassals = &scene.add<YVassals_Panel>(process);
    auto& power = *(parts.power = &scene.add<Power_Panel>(process));
    auto& tech = *(parts.tech = &scene.add<B_Tech_Panel>(process));
    auto& hunt = *(parts.hunt = &scene.add<Ohota_Panel>(process));
    auto& market = *(parts.market = &scene.add<Market_Trade>(process));
    auto& map = *(parts.map = &scene.add<Map_Panel>(process));
    parts.battle = &scene.add<Battle_Panel>(process);
    parts.reload = &scene.add<Reload_DATA>(process);
    auto& audio = *(parts.audio = &scene.add<AudioManager>(process));
    parts.exit = &scene.add<ExitButton>(process);
    parts.links = &scene.add<SocNetwork>(process);
    auto& data = *(parts.data = &scene.add<Data_Money>(process));
    auto& player = *(parts.player = &scene.add<Player_Panel>(process));
    auto& clock = *(parts.clock = &scene.add<GameDayTime>(process, scene));
    parts.test = &scene.add<TestMode>(process);
    // The last component added before the links are made. The wire functions may add more, such as
    // the family persons and the ad components, and those take later places in the starting order.
    parts.guard = &add_save_guard(scene);

    // The panels and the shell.
    for (int i = 0; i < High_Panel_Opening::kPanels; ++i) high.canvas[i] = &ui.group(kPanelIds[i]);
    high.High_canvas = &ui.group(kTopBar);
    high.tab_bar = &ui.group(kTabs);
    high.CutScene_canvas = &ui.group(kCutScene);
    high.DayTime_Script = &clock;
    high.player_Script = &player;
    high.power_panel_Script = &power;
    high.Map_Script = &map;
    high.Business_Script = &business;
    high.Market_Script = &market;
    high.Ohota_Script = &hunt;
    high.B_Tech_Script = &tech;
    // The wire functions dereference pointers in parts, and not just their own: the hunt's needs
    // parts.high as well as parts.hunt. That is why none of them can move up among the component
    // lines.
    wire_shell(scene, parts);
    wire_work(scene, parts);
    wire_trade(scene, parts);
    wire_family(scene, parts);
    wire_power(scene, parts);
    wire_war(scene, parts);
    wire_hunt(scene, parts);
    wire_tutorial(scene, parts);
    wire_ads(scene, parts);

    // The statistics hub.
    data.health_text = &ui.label(kHealthText);
    data.glory_text = &ui.label(kGloryText);
    data.money_text = &ui.label(kMoneyText);
    // The hub opens the dialog through this group and fills it through ask_text, and the help
    // buttons reach both by calling Open_Ask.
    data.Ask_Panel = &ui.group(kAskPanel);
    data.ask_text = &ui.label(kAskText);
    data.Day_newday = &ui.label(kReportDay);
    data.Day_titul = &ui.label(kReportTitul);
    data.Day_health = &ui.label(kReportHealth);
    data.Day_glory = &ui.label(kReportGlory);
    data.Day_money = &ui.label(kReportMoney);
    // The same transition node is also held by high.CutScene_canvas, so a change made through one
    // pointer is seen through the other.
    data.CutScene_canvas = &ui.group(kCutScene);
    data.propan_plus_health_text = &ui.label(kPlusHealth);
    data.propan_plus_glory_text = &ui.label(kPlusGlory);
    data.propan_plus_money_text = &ui.label(kPlusMoney);
    data.propan_minus_health_text = &ui.label(kMinusHealth);
    data.propan_minus_glory_text = &ui.label(kMinusGlory);
    data.propan_minus_money_text = &ui.label(kMinusMoney);
    data.Event_Script = &events;
    data.Family_Script = &family;
    data.BP_Script = &shop;
    data.Power_Script = &power;
    data.Tech_Script = &tech;
    data.Ohota_Script = &hunt;
    data.audioManager = &audio;
    data.High_Script = &high;
    data.Business_Script = &business;
    data.DayTime_Script = &clock;
    data.Map_Script = &map;

    // The clock.
    clock.image_time = &ui.image(kImageTime);
    clock.Data_Script = &data;

    // Buttons: the next day, the report's close, the ask dialog and its help buttons.
    ui.button(kNextDay).AddListener([&clock] { clock.NextDay(); });
    ui.button(kReportClose).AddListener([&high] { high.NewDay_Exit(); });
    for (const AskButton& a : kAskButtons) {
        // The number is copied into the listener, so each button keeps its own: the map's help
        // button calls Open_Ask(27).
        ui.button(a.id).AddListener([&data, n = a.number] { data.Open_Ask(n); });
    }
    ui.button(kAskClose).AddListener([&data] { data.Close_Ask(); });

    add_language_choice(scene, parts);
    // The lookup has to follow add_language_choice, because find can only return a component that
    // the scene already has.
    high.DrDown_Script = scene.find<DropDownLocale>();
    // Takes the hub by reference, and is added after its links are filled in and after the
    // language choice.
    scene.add<End_Data>(data);

    // Last, so that every button there is gets its sound.
    add_button_sounds(scene, parts);
}

}  // namespace crown
