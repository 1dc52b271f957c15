#include "scenes/Process.h"
#include "scenes/Scenes.h"

namespace crown {

void build_game(Scene& scene) {
    auto& ui = scene.ui();
    ui.Add<ui::Group>("game");
    ui.Add<ui::Label>("game/title").SetText("Kingsford");
    ui.Add<ui::Label>("game/day_text").SetText("Day 1");
    auto& back = ui.Add<ui::Button>("game/menu_button");
    ui.Add<ui::Label>("game/menu_button/text").SetText("Main Menu");

    Process& process = scene.process();
    back.AddListener([&process] { process.scenes().LoadScene(kMainMenuScene); });
}

}  // namespace crown
