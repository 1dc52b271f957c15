#pragma once

#include <string>
#include <utility>

namespace crown {

// An animal of the hunt: how much it takes to bring down, how fast it runs, and whether it
// changes pace at every turn.
struct Zoopark {
    Zoopark(std::string name, int damage, int speed, bool slowdown)
        : Name(std::move(name)), HP(damage), Speed(speed), Slowdown(slowdown) {}
    std::string Name;
    int HP = 0;
    int Speed = 0;
    bool Slowdown = false;
};

}  // namespace crown
