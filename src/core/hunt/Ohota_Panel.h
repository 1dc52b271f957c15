#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// The hunt: its catalogue, permissions and the daily minute of shooting.
class Ohota_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        int SecondsRemain = 60;  // not stored: hunting seconds left today
    };
    explicit Ohota_Panel(Process& process);
    // The day step: a fresh minute of hunting.
    void New_Day();
    // Prepares the hunt's entry screen.
    void OpenOhotaPanel();

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
