/*
 * Builds the main menu scene: first its nodes, then the components that translate and drive them,
 * and last the listeners and sounds. Labels with a fixed text are gathered in a list while the
 * nodes are made, and each gets a Localize component once the list is complete. Main_Menu is then
 * given pointers to the nodes it changes, and each button press is passed on to one of its
 * methods. The order matters, since lookups by id need the node to exist and the menu needs the
 * language loaded.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/Process.h"
#include "localization/Localize.h"
#include "scenes/ButtonSounds.h"
#include "scenes/SaveNodes.h"
#include "scenes/Scenes.h"
#include "session/Main_Menu.h"
#include "session/PlayerName.h"
#include "shell/AudioManager.h"

namespace crown {

namespace {

// Buttons of the menu, each with its caption's key and what it does.
struct MenuButton {
    const char* id;
    const char* key;
    // A plain function pointer that receives the menu when called. The table can therefore exist
    // before any Main_Menu does, but its functions must not capture anything.
    void (*op)(Main_Menu&);
};
// Used twice below, once to add the buttons with their captions and once to attach the operations,
// so a new row is enough for a new button. The class buttons pass 0, 1 and 2, which are also the
// numbers in their keys.
const MenuButton kButtons[] = {
    {"menu/continue_button", "menu_continue", [](Main_Menu& m) { m.Menu_Continue(); }},
    {"menu/saves_button", "menu_saves", [](Main_Menu& m) { m.Save_Slot_Open(); }},
    {"menu/new_game_button", "menu_new_game", [](Main_Menu& m) { m.NewGame_Sure_Open(); }},
    {"menu/saves_panel/close", "button_back", [](Main_Menu& m) { m.Save_Slot_Exit(); }},
    {"menu/saves_sure/yes", "menu_load", [](Main_Menu& m) { m.Save_Load(); }},
    {"menu/saves_sure/no", "button_cancel", [](Main_Menu& m) { m.Save_Sure_Exit(); }},
    {"menu/newgame_sure/yes", "menu_yes_new", [](Main_Menu& m) { m.NewGame_Open(); }},
    {"menu/newgame_sure/no", "button_cancel", [](Main_Menu& m) { m.NewGame_Sure_Exit(); }},
    {"menu/newgame_panel/classes", "menu_choose_class",
     [](Main_Menu& m) { m.NewGame_Difficulty_Open(); }},
    {"menu/newgame_panel/difficulty/beggar", "class_0",
     [](Main_Menu& m) { m.Difficulty_Button(0); }},
    {"menu/newgame_panel/difficulty/peasant", "class_1",
     [](Main_Menu& m) { m.Difficulty_Button(1); }},
    {"menu/newgame_panel/difficulty/craftsman", "class_2",
     [](Main_Menu& m) { m.Difficulty_Button(2); }},
    {"menu/newgame_panel/begin", "menu_begin", [](Main_Menu& m) { m.Game_Begin(); }},
};

// The menu's buttons sound the click, but the way to the saves and back.
constexpr SoundRule kSounds[] = {
    {"menu/saves_button", ButtonSound::Menu},
    {"menu/saves_panel/close", ButtonSound::Menu},
};

}  // namespace

void build_main_menu(Scene& scene) {
    using Resours::Localization::Localize;
    Process& process = scene.process();
    auto& ui = scene.ui();
    std::vector<std::pair<ui::Label*, std::string>> localized;
    // Adds a label and notes its key; the text itself arrives through Localize. A label made after
    // the loop over the list would stay untranslated.
    auto text = [&](const std::string& id, const char* key) -> ui::Label& {
        auto& label = ui.Add<ui::Label>(id);
        localized.emplace_back(&label, key);
        return label;
    };

    ui.Add<ui::Group>("menu");
    ui.Add<ui::Label>("menu/title").SetText("Humble Crown");
    text("menu/subtitle", "menu_subtitle");
    ui.Add<ui::Group>("menu/saves_panel").SetActive(false);
    text("menu/saves_panel/heading", "menu_saves");
    // Slots count from 1 in the ids, here and in the wiring below.
    for (int s = 1; s <= 3; ++s) {
        const std::string slot = "menu/saves_panel/slot_" + std::to_string(s);
        ui.Add<ui::Button>(slot);
        // The slot's lines say " ", " " and "Empty" until a game is kept there.
        ui.Add<ui::Label>(slot + "/name").SetText(" ");
        ui.Add<ui::Label>(slot + "/day").SetText(" ");
        ui.Add<ui::Label>(slot + "/titul").SetText("Empty");
    }
    ui.Add<ui::Group>("menu/saves_sure").SetActive(false);
    text("menu/saves_sure/text", "saves_sure_text");
    ui.Add<ui::Group>("menu/newgame_sure").SetActive(false);
    // Only a starting text: Main_Menu looks the key up again each time it asks, picks the free or
    // the replace wording and fills in the slot number.
    text("menu/newgame_sure/text", "newgame_sure_free");
    ui.Add<ui::Group>("menu/newgame_panel").SetActive(false);
    text("menu/newgame_panel/heading", "menu_name_heading");
    auto& input = ui.Add<ui::InputField>("menu/newgame_panel/name_input");
    // The same limit that clean_name applies when the edit ends, so a name is not cut shorter
    // merely for its length after it has been typed.
    input.character_limit = kNameCharacters;
    text("menu/newgame_panel/enter_text", "menu_enter_name");
    ui.Add<ui::Group>("menu/newgame_panel/difficulty").SetActive(false);
    text("menu/newgame_panel/difficulty/heading", "menu_class_heading");
    text("menu/newgame_panel/difficulty/chosen", "class_0");
    for (const MenuButton& b : kButtons) {
        ui.Add<ui::Button>(b.id);
        text(std::string(b.id) + "/text", b.key);
    }
    // These two classes stay hidden until Main_Menu::NewGame_Difficulty_Open counts enough days
    // played, 100 for the first and 200 for the second. The lookups work only after the loop above
    // has added the buttons.
    ui.button("menu/newgame_panel/difficulty/peasant").SetActive(false);
    ui.button("menu/newgame_panel/difficulty/craftsman").SetActive(false);
    // NewGame_Input_End makes this button usable, so the name field has to be left once before a
    // game can begin.
    ui.button("menu/newgame_panel/begin").SetInteractable(false);
    ui.Add<ui::Group>("menu/cut_scene").SetActive(false);
    // Receives the same list, so labels it appends are translated with the others. It has to stay
    // ahead of the loop that creates the Localize components.
    build_save_nodes(scene, localized);

    // Labels first: the first of them loads the language.
    for (auto& [label, key] : localized) scene.add<Localize>(process, label, key);
    // Comes after the labels because Main_Menu::Start already looks up a text, the name of the
    // chosen class.
    auto& menu = scene.add<Main_Menu>(process);
    for (int s = 1; s <= 3; ++s) {
        const std::string slot = "menu/saves_panel/slot_" + std::to_string(s);
        // The arrays count from 0 and the ids from 1: "slot_3" goes into name_save[2].
        menu.name_save[s - 1] = &ui.label(slot + "/name");
        menu.day_save[s - 1] = &ui.label(slot + "/day");
        menu.titul_save[s - 1] = &ui.label(slot + "/titul");
        // The slot number is captured by value, since the loop variable is gone when the button is
        // pressed. Save_Slot_Button expects it counted from 1.
        ui.button(slot).AddListener([&menu, s] { menu.Save_Slot_Button(s); });
    }
    // Main_Menu skips references that are null. A line forgotten here causes no crash, only a
    // panel or text that never changes.
    menu.saves_panel = &ui.group("menu/saves_panel");
    menu.saves_sure = &ui.group("menu/saves_sure");
    menu.saves_sure_text = &ui.label("menu/saves_sure/text");
    menu.newgame_sure = &ui.group("menu/newgame_sure");
    menu.newgame_sure_text = &ui.label("menu/newgame_sure/text");
    menu.newgame_panel = &ui.group("menu/newgame_panel");
    menu.difficulty_panel = &ui.group("menu/newgame_panel/difficulty");
    menu.difficulty_text = &ui.label("menu/newgame_panel/difficulty/chosen");
    menu.cut_scene = &ui.group("menu/cut_scene");
    menu.inputField = &input;
    menu.enter_text = &ui.label("menu/newgame_panel/enter_text");
    menu.button_begin = &ui.button("menu/newgame_panel/begin");
    menu.button_saves = &ui.button("menu/saves_button");
    menu.cont_button = &ui.button("menu/continue_button");
    menu.Peasant_button = &ui.button("menu/newgame_panel/difficulty/peasant");
    menu.Craftsman_button = &ui.button("menu/newgame_panel/difficulty/craftsman");
    for (const MenuButton& b : kButtons) {
        ui.button(b.id).AddListener([&menu, op = b.op] { op(menu); });
    }
    input.OnSelect([&menu] { menu.NewGame_Input_Select(); });
    // The text passed in is ignored because NewGame_Input_End reads the field itself and writes
    // the cleaned name back to it.
    input.OnEndEdit([&menu](const std::string&) { menu.NewGame_Input_End(); });
    // Closing the window here asks first too while the game cannot be saved.
    add_save_guard(scene);

    // The menu keeps the chosen volumes and sounds its taps as the game does.
    auto& audio = scene.add<AudioManager>(process);
    // Stands at the end so that the buttons added above can be found by their ids.
    bind_button_sounds(scene, audio, kSounds);
}

}  // namespace crown
