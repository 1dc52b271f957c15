#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// Sends the game to the background instead of quitting; it keeps running.
class ExitButton : public Component {
public:
    explicit ExitButton(Process& process) : process_(process) {}
    // Bound to the exit button.
    void ExitGameButton();

private:
    Process& process_;
};

}  // namespace crown
