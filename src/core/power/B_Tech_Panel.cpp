#include "power/B_Tech_Panel.h"

#include <string>

#include "engine/Process.h"
#include "power/YDomaine_Panel.h"
#include "power/YPeople_Panel.h"

namespace crown {

B_Tech_Panel::B_Tech_Panel(Process& process)
    : process_(process), s_(process.state<B_Tech_Panel::Shared>()) {}

// A flag other than 0 or 1 is no knowledge: it leaves the technology unknown.
void B_Tech_Panel::Awake() {
    for (int n = 1; n <= kTechs; ++n) {
        const int v = process_.prefs().GetInt("tech_is_" + std::to_string(n));
        s_.tech_is[n - 1] = v == 1;
    }
}

void B_Tech_Panel::Start() {
    Amount_Funcioner(process_);
    Limit_People(process_);
    Corruption(process_);
}

bool B_Tech_Panel::TrueYes(const Process& process, int number) {
    const Shared& s = process.state<B_Tech_Panel::Shared>();
    return number >= 1 && number <= kTechs && s.tech_is[number - 1];
}

void B_Tech_Panel::Amount_Funcioner(Process& process) {
    static constexpr int kMer[8] = {0, 10, 10, 20, 30, 40, 60, 100};
    static constexpr int kGuber[8] = {0, 0, 2, 2, 3, 4, 6, 10};
    int k = 0;
    for (int n : {2, 3, 4, 6, 10, 12, 13}) k += TrueYes(process, n) ? 1 : 0;
    YDomaine_Panel::Shared& d = process.state<YDomaine_Panel::Shared>();
    d.limit_mer = kMer[k];
    d.limit_guber = kGuber[k];
}

void B_Tech_Panel::Limit_People(Process& process) {
    YDomaine_Panel::Shared& d = process.state<YDomaine_Panel::Shared>();
    if (TrueYes(process, 11)) d.limit_tech_worker = 2000;
    if (TrueYes(process, 14)) d.limit_tech_worker = 2400;
}

void B_Tech_Panel::Corruption(Process& process) {
    float k = 1.0f;
    if (TrueYes(process, 5)) k = 0.9f;
    if (TrueYes(process, 7)) k = 0.7f;
    if (TrueYes(process, 8)) k = 0.5f;
    if (TrueYes(process, 9)) k = 0.2f;
    process.state<YPeople_Panel::Shared>().coruption_k = k;
}

// Research comes with the technology screen; until then no day of it passes.
void B_Tech_Panel::EveryDay_Tech() {}
void B_Tech_Panel::Open_Tech_Panel() {}

}  // namespace crown
