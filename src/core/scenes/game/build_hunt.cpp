/*
 * Creates the hunt's screens and hands their nodes, sprite names and sizes to the hunt panel,
 * which runs the game itself. Ids join the two halves: building and wiring compose the same
 * numbered names, so a change in one must be made in the other. The play field uses its own units
 * with the origin at the bottom left, and each archer has a turned frame inside it. Taps become
 * calls on the panel, and showing or hiding the hunt screen switches the panel's listening on and
 * off.
 */
#include <string>

#include "engine/Process.h"
#include "hunt/Ohota_Panel.h"
#include "hunt/TriggerManager.h"
#include "scenes/game/GameParts.h"
#include "shell/High_Panel_Opening.h"
#include "ui/UiModel.h"

namespace crown {

namespace {

constexpr const char* kHunt = "game/hunt";
constexpr const char* kEntry = "game/hunt/entry";
constexpr const char* kTutorial = "game/hunt/tutorial";
constexpr const char* kField = "game/hunt/field";
constexpr const char* kMenu = "game/hunt/menu";
constexpr const char* kPause = "game/hunt/pause";

// The play field in field units, and where the archer holds the bow.
constexpr Vec2 kFieldSize{720.0f, 1280.0f};
// Centred across the field, since 360 is half of 720, and 150 units above the bottom edge. The
// lowest running spot is at y = 640, so the animal stays at least 490 units above the hand.
constexpr Vec2 kPivot{360.0f, 150.0f};

// Where the animal runs between: the upper part of the field, out of the archer's way.
constexpr Vec2 kSpots[] = {{110.0f, 700.0f},  {360.0f, 640.0f}, {610.0f, 720.0f},
                           {190.0f, 900.0f},  {530.0f, 880.0f}, {120.0f, 1100.0f},
                           {360.0f, 1060.0f}, {600.0f, 1110.0f}};

// Each figure's size in field units, by animal.
constexpr float kFigureSize[Ohota_Panel::kAnimals] = {90,  90,  90,  70,  80, 150,
                                                      170, 200, 130, 140, 200};

// Joins a parent, a kind and an index from 0: id(kMenu, "goal", 2) gives "game/hunt/menu/goal_2".
// Nodes inside the result are reached by appending a further "/name".
std::string id(const char* base, const char* what, int n) {
    return std::string(base) + "/" + what + "_" + std::to_string(n);
}

std::string archer(int s) {
    return id(kField, "archer", s);
}

}  // namespace

// Adds nodes and initial looks only; no listener or component is touched. Of the entry, tutorial,
// field, menu and pause groups, just the entry one is left active, so that is what the hunt screen
// first shows.
void build_hunt_nodes(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    // Entry screen.
    ui.Add<ui::Group>(kEntry);
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/hunt/entry/intro"), "hunt_intro");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/hunt/entry/time_caption"),
                                 "hunt_time_left");
    ui.Add<ui::Label>("game/hunt/entry/time").SetText("1:00");
    ui.Add<ui::Button>("game/hunt/entry/start");
    add_caption(scene, parts, "game/hunt/entry/start", "hunt_start");
    ui.Add<ui::Button>("game/hunt/entry/tutorial");
    add_caption(scene, parts, "game/hunt/entry/tutorial", "hunt_tutorial_button");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/hunt/entry/no_time"), "hunt_no_time");
    // Looked up again because the label just added went straight into the localized list, leaving
    // no reference to call SetActive on.
    ui.label("game/hunt/entry/no_time").SetActive(false);

    // Tutorial.
    ui.Add<ui::Group>(kTutorial).SetActive(false);
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/hunt/tutorial/text"),
                                 "hunt_tutorial_text");
    ui.Add<ui::Button>("game/hunt/tutorial/close");
    add_caption(scene, parts, "game/hunt/tutorial/close", "button_back");

    // The play field: positions in field units from its bottom left, y up.
    ui.Add<ui::Group>(kField).SetActive(false);
    ui.group(kField).SetSize(kFieldSize);
    auto& background = ui.Add<ui::Image>("game/hunt/field/background");
    // Half the field each way, (360, 640), together with the full field size. The background
    // covers the field exactly because a position marks the middle of an image.
    background.SetPosition({kFieldSize.x / 2, kFieldSize.y / 2});
    background.SetSize(kFieldSize);
    // The figures sit inside this group and are hidden one by one as well, so an animal appears
    // only when both the group and its own figure are active. All the figures can then be moved
    // together through the group.
    ui.Add<ui::Group>("game/hunt/field/animal").SetActive(false);
    for (int n = 0; n < Ohota_Panel::kAnimals; ++n) {
        auto& figure = ui.Add<ui::Image>(id("game/hunt/field/animal", "figure", n));
        // Ids count from 0 but sprite files from 1: figure_0 shows "hunt_animal_1".
        figure.SetSprite("hunt_animal_" + std::to_string(n + 1));
        // Figures are square, with a side taken from kFigureSize: the first is 90 by 90 and the
        // eighth 200 by 200. The hit zones use the same table, so picture and zones grow together.
        figure.SetSize({kFigureSize[n], kFigureSize[n]});
        figure.SetActive(false);
    }
    auto& health = ui.Add<ui::Slider>("game/hunt/field/animal_health");
    // The range is set before the value so that 1 means a full bar. The value is then set without
    // notifying, as nothing has happened in the game yet. By its id the bar belongs to the field
    // and not to the animal group, so it is shown and moved separately.
    health.SetRange(0.0f, 1.0f);
    health.SetValueWithoutNotify(1.0f);
    health.SetSize({110.0f, 10.0f});
    health.SetActive(false);
    // The five archers, one per arrow slot, all at the bow hand; what is inside each is in its
    // own frame, x along the aim.
    for (int s = 0; s < Ohota_Panel::kArrows; ++s) {
        auto& a = ui.Add<ui::Group>(archer(s));
        a.SetPosition(kPivot);
        // A quarter turn makes each archer's own x axis point straight up the field. The skin
        // placed at x = 90 below therefore appears 90 units above the hand, at field position
        // (360, 240).
        a.SetRotation(90.0f);
        a.SetActive(s == 0);
        auto& skin = ui.Add<ui::Image>(archer(s) + "/skin");
        skin.SetPosition({90.0f, 0.0f});
        skin.SetSize({260.0f, 260.0f});
        auto& arrow = ui.Add<ui::Image>(archer(s) + "/arrow");
        // The arrow is 120 units long and centred at 205, so it reaches from 145 to 265 units
        // along the aim.
        arrow.SetPosition({205.0f, 0.0f});
        arrow.SetSize({120.0f, 16.0f});
        auto& trail = ui.Add<ui::Image>(archer(s) + "/arrow/trail");
        trail.SetSprite("hunt_trail");
        // Measured from the middle of the arrow, since the trail is its child. At 180 units long
        // it runs from -200 to -20, which tucks its front end under the arrow's tail at -60 and
        // leaves no gap between them.
        trail.SetPosition({-110.0f, 0.0f});
        trail.SetSize({180.0f, 10.0f});
        trail.SetActive(false);
        auto& aim = ui.Add<ui::Image>(archer(s) + "/pricel");
        aim.SetSprite("hunt_aim");
        // 1.1 times the field height of 1280 is 1408 units from the hand, so the aim mark sits
        // farther out than the field is tall and swings in a wide arc as the archer turns.
        aim.SetPosition({1.1f * kFieldSize.y, 0.0f});
        aim.SetSize({40.0f, 40.0f});
        auto& power = ui.Add<ui::Image>(archer(s) + "/power");
        power.SetSprite("hunt_power");
        // With the frame turned upright, (60, -110) lands 110 units to the right of the hand and
        // 60 above it, at (470, 210) in the field. Size and fill both start at zero, so nothing
        // shows until the gauge is given a size and a fill.
        power.SetPosition({60.0f, -110.0f});
        power.SetSize({0.0f, 0.0f});
        power.SetFill(0.0f);
    }
    ui.Add<ui::Label>("game/hunt/field/score").SetText("0");
    ui.Add<ui::Label>("game/hunt/field/timer");
    ui.Add<ui::Label>("game/hunt/field/time_left");
    ui.Add<ui::Label>("game/hunt/field/countdown").SetActive(false);
    ui.Add<ui::Button>("game/hunt/field/pause").SetInteractable(false);
    // Pause starts visible but dead, while the touch area is hidden altogether, so neither can act
    // until the panel enables it.
    ui.Add<ui::Button>("game/hunt/field/touch").SetActive(false);

    // The choice menu over the field.
    ui.Add<ui::Group>(kMenu).SetActive(false);
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/hunt/menu/goal_caption"), "hunt_goal");
    const char* goal_keys[] = {"hunt_goal_health", "hunt_goal_glory", "hunt_goal_money"};
    for (int n = 0; n < 3; ++n) {
        ui.Add<ui::Button>(id(kMenu, "goal", n));
        add_caption(scene, parts, id(kMenu, "goal", n), goal_keys[n]);
        ui.Add<ui::Image>(id(kMenu, "goal", n) + "/chosen").SetActive(false);
    }
    // One row of choices in the menu. The name becomes part of the node ids, so it must match the
    // "area", "animal" and "bow" used in wire_hunt, and the count comes from the panel's own
    // constants so that its arrays and these buttons agree.
    struct Row {
        const char* name;
        const char* caption_key;
        int count;
    };
    for (const Row& row : {Row{"area", "hunt_area", Ohota_Panel::kAreas},
                           Row{"animal", "hunt_animal", Ohota_Panel::kAnimals},
                           Row{"bow", "hunt_bow", Ohota_Panel::kBows}}) {
        parts.localized.emplace_back(
            &ui.Add<ui::Label>(std::string(kMenu) + "/" + row.name + "_caption"), row.caption_key);
        for (int n = 0; n < row.count; ++n) {
            const std::string b = id(kMenu, row.name, n);
            ui.Add<ui::Button>(b);
            // Unlike the row's caption, this label gets no language key. The wiring passes it to
            // the panel, which has the text in its charge.
            ui.Add<ui::Label>(b + "/text");
            ui.Add<ui::Image>(b + "/chosen").SetActive(false);
        }
    }
    for (const char* label :
         {"area_name", "area_des", "animal_name", "animal_des", "bow_name", "bow_des"}) {
        ui.Add<ui::Label>(std::string(kMenu) + "/" + label);
    }
    // Left active, unlike the other optional parts. It is visible whenever the menu is, unless the
    // panel hides it through Permission_Panels.
    ui.Add<ui::Group>("game/hunt/menu/permission");
    parts.localized.emplace_back(&ui.Add<ui::Label>("game/hunt/menu/permission/text"),
                                 "hunt_permission");
    ui.Add<ui::Button>("game/hunt/menu/start");
    add_caption(scene, parts, "game/hunt/menu/start", "hunt_go");

    // The pause menu.
    ui.Add<ui::Group>(kPause).SetActive(false);
    // Only the first entry names std::pair; the rest take their type from it. The key list mixes
    // captions with the time-up note, which is why that note has to be hidden again after the
    // loop.
    for (const auto& [label, key] : {std::pair{"title", "hunt_pause_title"},
                                     {"score_caption", "hunt_score"},
                                     {"accuracy_caption", "hunt_accuracy"},
                                     {"points_caption", "hunt_match_points"},
                                     {"time_up", "hunt_time_up"}}) {
        parts.localized.emplace_back(&ui.Add<ui::Label>(std::string(kPause) + "/" + label), key);
    }
    ui.label("game/hunt/pause/time_up").SetActive(false);
    ui.Add<ui::Image>("game/hunt/pause/goal").SetSprite("stat_health");
    ui.Add<ui::Label>("game/hunt/pause/score").SetText("0");
    ui.Add<ui::Label>("game/hunt/pause/accuracy").SetText("100%");
    ui.Add<ui::Label>("game/hunt/pause/points").SetText("0");
    for (const auto& [button, key] : {std::pair{"continue", "hunt_continue"},
                                      {"change", "hunt_change"},
                                      {"leave", "hunt_leave"}}) {
        const std::string b = std::string(kPause) + "/" + button;
        ui.Add<ui::Button>(b);
        add_caption(scene, parts, b, key);
    }
}

// Needs the nodes built and both parts.hunt and parts.high set. The panel receives plain pointers
// to nodes the scene keeps, so it owns none of them.
void wire_hunt(Scene& scene, GameParts& parts) {
    auto& ui = scene.ui();
    Process& process = scene.process();
    Ohota_Panel& hunt = *parts.hunt;
    High_Panel_Opening& high = *parts.high;

    hunt.Data_Script = parts.data;
    hunt.Tasks = &scene.tasks();
    // The panel list is indexed by fixed numbers and not filled in sequence: this function sets 0,
    // 1 and 5 and leaves the others alone. The menu and pause groups are passed through their own
    // fields below.
    hunt.Panels_of_Ohota[0] = &ui.group(kEntry);
    hunt.Panels_of_Ohota[1] = &ui.group(kField);
    hunt.Panels_of_Ohota[5] = &ui.group(kTutorial);
    hunt.goal_image = &ui.image("game/hunt/pause/goal");
    hunt.HelloButton = &ui.button("game/hunt/entry/start");
    hunt.PauseCont = &ui.button("game/hunt/pause/continue");
    hunt.PauseChange = &ui.button("game/hunt/pause/change");
    hunt.Permission_Panels = {&ui.node("game/hunt/menu/permission")};
    hunt.tochnost_TMP = &ui.label("game/hunt/pause/accuracy");
    hunt.ochki_TMP = &ui.label("game/hunt/pause/points");
    hunt.OhotaPanel = &ui.image("game/hunt/field/background");
    hunt.ScoreTMP = &ui.label("game/hunt/field/score");
    hunt.ScorePauseTMP = &ui.label("game/hunt/pause/score");
    hunt.NameAreaTMP = &ui.label("game/hunt/menu/area_name");
    hunt.DescriptAreaTMP = &ui.label("game/hunt/menu/area_des");
    hunt.NameAnimalTMP = &ui.label("game/hunt/menu/animal_name");
    hunt.DescriptAnimalTMP = &ui.label("game/hunt/menu/animal_des");
    hunt.NameArcherTMP = &ui.label("game/hunt/menu/bow_name");
    hunt.DescriptArcherTMP = &ui.label("game/hunt/menu/bow_des");
    hunt.TimerStartTMP = &ui.label("game/hunt/field/countdown");
    hunt.TimerLeaveTMP = &ui.label("game/hunt/field/time_left");
    hunt.TimerLeaveTMPHello = &ui.label("game/hunt/entry/time");
    hunt.MenuPanel = &ui.group(kMenu);
    hunt.PauseMenu = &ui.group(kPause);
    hunt.GameTimer = &ui.label("game/hunt/field/timer");
    hunt.ScreenBTN = &ui.button("game/hunt/field/touch");
    hunt.HealthofAnimal = &ui.slider("game/hunt/field/animal_health");
    hunt.AnimalRoot = &ui.group("game/hunt/field/animal");
    hunt.PauseButton = &ui.button("game/hunt/field/pause");
    hunt.TimeUpNote = &ui.node("game/hunt/pause/time_up");
    hunt.NoTimeNote = &ui.node("game/hunt/entry/no_time");
    for (int s = 0; s < Ohota_Panel::kArrows; ++s) {
        hunt.Archer[s] = &ui.group(archer(s));
        hunt.Skin[s] = &ui.image(archer(s) + "/skin");
        hunt.Arrow[s] = &ui.image(archer(s) + "/arrow");
        // The same image under a second name, so a change made through ArrowsImage[s] shows
        // through Arrow[s] too.
        hunt.ArrowsImage[s] = hunt.Arrow[s];
        hunt.Trail[s] = &ui.image(archer(s) + "/arrow/trail");
        hunt.Pricel[s] = &ui.image(archer(s) + "/pricel");
        hunt.Power[s] = &ui.image(archer(s) + "/power");
    }
    for (int n = 0; n < Ohota_Panel::kAnimals; ++n) {
        hunt.AnimalCharObj[n] = &ui.image(id("game/hunt/field/animal", "figure", n));
        // Facing left: a long body, the head low in front of it.
        const float k = kFigureSize[n];
        // The pairs are fractions of the figure's side, which lets one layout fit every animal.
        // For a side of 200 they become (16, -16), (72, 52), (-68, 24) and (28, 28). The third has
        // a negative x because the head is on the left.
        hunt.AnimalZones[n] = {{0.08f * k, -0.08f * k},
                               {0.36f * k, 0.26f * k},
                               {-0.34f * k, 0.12f * k},
                               {0.14f * k, 0.14f * k}};
    }
    hunt.Spot.assign(std::begin(kSpots), std::end(kSpots));
    for (int n = 0; n < Ohota_Panel::kBows; ++n) {
        const std::string bow = std::to_string(n + 1);
        hunt.AcherArrowSprite[n] = "hunt_arrow_" + bow;
        for (int p = 0; p < 3; ++p) {
            // Bows count from 1 in the file names, but the last number counts from 0: n = 1 with p
            // = 2 gives "hunt_archer_2_2".
            hunt.ArcherSkinSprites[n][p] = "hunt_archer_" + bow + "_" + std::to_string(p);
        }
    }
    // Comes after the loop so that the first bow's names are already filled in. The panel then has
    // a valid skin before the player picks a bow.
    hunt.selectedArcherSprite = hunt.ArcherSkinSprites[0];
    for (int n = 0; n < Ohota_Panel::kAreas; ++n) {
        hunt.FonSprites[n] = "hunt_fon_" + std::to_string(n + 1);
    }
    // The hit zones and their relays.
    for (const char* zone : {"Telo", "Golova"}) {
        // The list order follows the names, "Telo" at index 0 and "Golova" at index 1. The scene
        // owns these relays and the panel keeps pointers to them.
        hunt.Zones.push_back(&scene.add<TriggerManager>(process, zone));
    }

    // The buttons.
    ui.button("game/hunt/entry/start").AddListener([&hunt] { hunt.Hello_Button(); });
    ui.button("game/hunt/entry/tutorial").AddListener([&hunt] { hunt.Tutor_Open(); });
    ui.button("game/hunt/tutorial/close").AddListener([&hunt] { hunt.Tutor_Exit(); });
    for (int n = 0; n < 3; ++n) {
        hunt.GoalMarks[n] = &ui.node(id(kMenu, "goal", n) + "/chosen");
        // The index is copied into the listener, since the loop variable is gone by the time of a
        // tap. The same holds for the area, animal and bow buttons below.
        ui.button(id(kMenu, "goal", n)).AddListener([&hunt, n] { hunt.Goal_Ohota(n); });
    }
    for (int n = 0; n < Ohota_Panel::kAreas; ++n) {
        const std::string b = id(kMenu, "area", n);
        hunt.BtnArea[n] = &ui.button(b);
        hunt.AreaBtnText[n] = &ui.label(b + "/text");
        // The mark is kept apart from the button so that the panel can show which choice is
        // current without changing the button itself. It was built hidden, so no area looks chosen
        // until the panel says so.
        hunt.AreaMarks[n] = &ui.node(b + "/chosen");
        hunt.BtnArea[n]->AddListener([&hunt, n] { hunt.AreaChoice(n); });
    }
    for (int n = 0; n < Ohota_Panel::kAnimals; ++n) {
        const std::string b = id(kMenu, "animal", n);
        hunt.BtnAnimal[n] = &ui.button(b);
        hunt.AnimalBtnText[n] = &ui.label(b + "/text");
        hunt.AnimalMarks[n] = &ui.node(b + "/chosen");
        hunt.BtnAnimal[n]->AddListener([&hunt, n] { hunt.AnimalChoice(n); });
    }
    for (int n = 0; n < Ohota_Panel::kBows; ++n) {
        const std::string b = id(kMenu, "bow", n);
        hunt.BtnArcher[n] = &ui.button(b);
        hunt.ArcherBtnText[n] = &ui.label(b + "/text");
        hunt.ArcherMarks[n] = &ui.node(b + "/chosen");
        hunt.BtnArcher[n]->AddListener([&hunt, n] { hunt.ArcherChoice(n); });
    }
    ui.button("game/hunt/menu/start").AddListener([&hunt] { hunt.StartPlayOhota(); });
    ui.button("game/hunt/field/pause").AddListener([&hunt] { hunt.PausePlayOhota(1); });
    // Each tap on the field is one call to shoot. The touch button starts hidden, so no shot can
    // come from it before the panel shows it.
    ui.button("game/hunt/field/touch").AddListener([&hunt] { hunt.shoot(); });
    ui.button("game/hunt/pause/continue").AddListener([&hunt] { hunt.ContinuePlayOhota(); });
    ui.button("game/hunt/pause/change").AddListener([&hunt] { hunt.ChangePlayOhota(); });
    // The hunt is wound up first and the shell leaves the screen second, so ExitOhotaPanel runs
    // before Ohota_Exit has changed anything. Keep this order when adding steps.
    ui.button("game/hunt/pause/leave").AddListener([&hunt, &high] {
        hunt.ExitOhotaPanel();
        high.Ohota_Exit();
    });
    // The panel's own back button leaves the hunt too, and is paid the same.
    ui.button("game/hunt/back").AddListener([&hunt] { hunt.ExitOhotaPanel(); });

    // The hit relay is heard while the panel shows.
    ui::Node& panel = ui.node(kHunt);
    // The observer is told of other kinds of change too, and those are dropped. It reacts to
    // changes only, so it must be attached before the screen is first shown, or that first
    // OnEnable would be missed.
    panel.Observe([&hunt](ui::Node& n, ui::Change change) {
        if (change != ui::Change::Active) return;
        if (n.active()) {
            hunt.OnEnable();
        } else {
            // The counterpart of OnEnable, reached whichever way the screen is closed, because it
            // hangs on the node's state and not on a particular button.
            hunt.OnDisable();
        }
    });
}

}  // namespace crown
