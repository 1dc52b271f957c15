#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// The map of cities, roads and conquered lands.
class Map_Panel : public Component {
public:
    explicit Map_Panel(Process& process) : process_(process) {}
    // The day step of the traveller on the road.
    void Misto_Way();
    // Opens the king's lands on the map.
    void King_Lands(int mode);
    // Prepares the map; `war` tells whether it was opened for a campaign.
    void Map_Panel_Open(int war);
    // Set while the map was opened from the battles: leaving it goes back there.
    bool war_notrade = false;

private:
    Process& process_;
};

}  // namespace crown
