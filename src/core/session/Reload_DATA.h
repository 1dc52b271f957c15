#pragma once

#include "scenes/Component.h"

namespace crown {

class Process;

// The three save slots: the running game copied into its slot and back.
class Reload_DATA : public Component {
public:
    explicit Reload_DATA(Process& process) : process_(process) {}
    // Records the running game into its slot.
    void Saves_Record();
    // How many times a recording was asked for since the scene was loaded.
    int records() const { return records_; }

private:
    Process& process_;
    int records_ = 0;
};

}  // namespace crown
