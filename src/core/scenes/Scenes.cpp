#include "scenes/Scenes.h"

#include "scenes/ResourceCheck.h"

namespace crown {

void register_scenes(SceneManager& scenes) {
    scenes.Register(kMainMenuScene, build_main_menu);
    scenes.Register(kGameScene, build_game);
    // Neither scene opens on damaged game files.
    scenes.SetStartCheck(check_start);
}

}  // namespace crown
