#include "scenes/Process.h"
#include "scenes/Scenes.h"

namespace crown {

void build_main_menu(Scene& scene) {
    auto& ui = scene.ui();
    ui.Add<ui::Group>("menu");
    ui.Add<ui::Label>("menu/title").SetText("Humble Crown");
    ui.Add<ui::Label>("menu/subtitle").SetText("From beggar to emperor, one day at a time");
    auto& start = ui.Add<ui::Button>("menu/start_button");
    ui.Add<ui::Label>("menu/start_button/text").SetText("Play");

    Process& process = scene.process();
    start.AddListener([&process] { process.scenes().LoadScene(kGameScene); });
}

}  // namespace crown
