#pragma once

#include "engine/Component.h"

namespace crown {

class Process;

// The domains: villages, towns and castles ruled, and their officials.
class YDomaine_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        int amount_selo = 0;    // stored under "amount_selo"
        int amount_town = 0;    // stored under "amount_town"
        int amount_castle = 0;  // stored under "amount_castle"
    };

    explicit YDomaine_Panel(Process& process);
    // Reads the domains from the store.
    void Awake() override;
    // Number of domains ruled.
    static int Amount_Domains(const Process& process);

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
