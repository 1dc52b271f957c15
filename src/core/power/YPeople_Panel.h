#pragma once

#include <array>

namespace crown {

class Process;

// The realm's three groups of people, their taxes and loyalty. Until the people can be ruled
// nobody lives in the realm: no people, no taxes, no corruption from them.
class YPeople_Panel {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        std::array<int, 3> p_amount{};  // people of each group
        int sum_people = 0;
        float coruption_k = 1.0f;  // how much of a high tax corruption eats, set by learning
    };

    // A group (1 to 3) grows or shrinks by `amount` people.
    static void People_Change(Process& process, int group, int amount);
    // The day's taxes of every group.
    static int Tax_All_Income(Process& process);
    // The day's loss to corruption by high taxes.
    static int Corruotion_Lost(Process& process);
};

}  // namespace crown
