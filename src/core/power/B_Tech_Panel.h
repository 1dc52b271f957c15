#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// Technologies researched over days. Until research can begin, nothing is under way.
class B_Tech_Panel : public Component {
public:
    explicit B_Tech_Panel(Process& process) : process_(process) {}
    // The day step: a day of research passes.
    void EveryDay_Tech();
    // Refreshes the technology screen.
    void Open_Tech_Panel();

private:
    Process& process_;
};

}  // namespace crown
