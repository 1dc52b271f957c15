#include "scenes/Process.h"
#include "scenes/game/GameParts.h"

namespace crown {

// Filled in once the language components land.
void add_localizers(Scene&, GameParts&) {}

}  // namespace crown
