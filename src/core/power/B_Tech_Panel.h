#pragma once

#include <array>

#include "engine/Component.h"

namespace crown {

class Process;

// Technologies researched over days. The effects of what is known already apply; the research
// itself comes with the technology screen.
class B_Tech_Panel : public Component {
public:
    static constexpr int kTechs = 14;

    // Class-wide state, owned by Process.
    struct Shared {
        // Technology n is known at n - 1, stored under "tech_is_<n>".
        std::array<bool, kTechs> tech_is{};
    };

    explicit B_Tech_Panel(Process& process);
    // Reads what is known.
    void Awake() override;
    // Applies what is known.
    void Start() override;
    // The day step: a day of research passes.
    void EveryDay_Tech();
    // Refreshes the technology screen.
    void Open_Tech_Panel();

    // Technology `number` (1 to 14) is known.
    static bool TrueYes(const Process& process, int number);
    // The officials the realm manages without corruption, by the learning in government.
    static void Amount_Funcioner(Process& process);
    // The workers a town holds.
    static void Limit_People(Process& process);
    // How much of a high tax corruption eats.
    static void Corruption(Process& process);

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
