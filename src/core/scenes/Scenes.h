#pragma once

#include "engine/SceneManager.h"

namespace crown {

// Registers every scene of the game with its assembly, and the check made before the first.
void register_scenes(SceneManager& scenes);

// The menu scene's assembly.
void build_main_menu(Scene& scene);
// The game scene's assembly.
void build_game(Scene& scene);

}  // namespace crown
