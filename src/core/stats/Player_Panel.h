#pragma once

#include <string>

#include "scenes/Component.h"

namespace crown {

class Process;

// The home screen: name, title, day and possessions.
class Player_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        std::string titul_locale;  // not stored: the localized name of the current title
    };
    explicit Player_Panel(Process& process);
    // Refreshes the home screen.
    void Open_Player_Panel();

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
