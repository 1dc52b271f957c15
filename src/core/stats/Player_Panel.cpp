#include "stats/Player_Panel.h"

#include "scenes/Process.h"

namespace crown {

Player_Panel::Player_Panel(Process& process) : process_(process), s_(process.player_panel) {}

// The home screen's own labels come with the player panel's screen.
void Player_Panel::Open_Player_Panel() {}

}  // namespace crown
