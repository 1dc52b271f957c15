#include "scenes/Scenes.h"

namespace crown {

void register_scenes(SceneManager& scenes) {
    scenes.Register(kMainMenuScene, build_main_menu);
    scenes.Register(kGameScene, build_game);
}

}  // namespace crown
