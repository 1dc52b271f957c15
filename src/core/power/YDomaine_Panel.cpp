#include "power/YDomaine_Panel.h"

#include "common/Numeric.h"
#include "engine/Process.h"

namespace crown {

YDomaine_Panel::YDomaine_Panel(Process& process)
    : process_(process), s_(process.state<YDomaine_Panel::Shared>()) {}

void YDomaine_Panel::Awake() {
    s_.amount_selo = process_.prefs().GetInt("amount_selo");
    s_.amount_town = process_.prefs().GetInt("amount_town");
    s_.amount_castle = process_.prefs().GetInt("amount_castle");
}

int YDomaine_Panel::Amount_Domains(const Process& process) {
    const Shared& s = process.state<YDomaine_Panel::Shared>();
    return sat_sum({s.amount_selo, s.amount_town, s.amount_castle});
}

}  // namespace crown
