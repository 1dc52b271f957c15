#pragma once

#include <string>
#include <utility>

namespace crown {

// A bow of the hunt: what one body hit takes, how fast its arrows fly, and whether they tire.
struct Bow {
    Bow(std::string name, int damage, int speed, bool slowdown)
        : Name(std::move(name)), Damage(damage), Speed(speed), Slowdown(slowdown) {}
    std::string Name;
    // Health taken by a body hit.
    int Damage = 0;
    // Arrow speed in percent.
    int Speed = 0;
    // The arrow loses speed late in its flight.
    bool Slowdown = false;
};

}  // namespace crown
