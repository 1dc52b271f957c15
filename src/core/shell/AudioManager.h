#pragma once

#include "scenes/Component.h"

namespace crown {

class Process;

// Plays the game's one-shot sounds.
class AudioManager : public Component {
public:
    explicit AudioManager(Process& process) : process_(process) {}
    // The morning bell of a new day, at half volume.
    void Asound_NewDay();

private:
    Process& process_;
};

}  // namespace crown
