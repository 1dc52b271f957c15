#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// The developer panel's resets: each writes a preset stage of a game and reloads the scene.
class Reload_DATA : public Component {
public:
    // The player name a reset writes; any name but the developer's access name.
    static constexpr const char* kDefaultName = "Tester";

    explicit Reload_DATA(Process& process) : process_(process) {}

    void Reloud_Beggar();
    void Reloud_Peasant();
    void Reloud_TownPeople();
    void Reloud_Barron();
    void Reloud_Duke();
    void Reloud_King();
    // What every reset writes, then the reload of the game scene.
    void ReloadBaza();

private:
    void preset(int health, int glory, int money, int zapas, int selo_number, int town_number,
                int amount_selo, int amount_town, int amount_castle);
    Process& process_;
};

}  // namespace crown
