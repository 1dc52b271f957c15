#include "war/Map_Panel.h"

namespace crown {

// The map comes with its own screen; until then nobody travels and no land opens.
void Map_Panel::Misto_Way() {}
void Map_Panel::King_Lands(int) {}
void Map_Panel::Map_Panel_Open(int war) {
    war_notrade = war != 0;
}

}  // namespace crown
