#include "trade/Business_Panel.h"

#include "common/Numeric.h"
#include "engine/Process.h"

namespace crown {

Business_Panel::Business_Panel(Process& process)
    : process_(process), s_(process.state<Business_Panel::Shared>()) {}

void Business_Panel::Awake() {
    s_.selo_number = process_.prefs().GetInt("selo_number");
    s_.town_number = process_.prefs().GetInt("town_number");
}

int Business_Panel::Amount_Buildings() const {
    return sat_add(s_.selo_number, s_.town_number);
}

// Production and its profit come with the villages' own rules; until then they yield nothing.
int Business_Panel::Business_Profit() const {
    return 0;
}
void Business_Panel::Produce_InDay() {}
void Business_Panel::Profit_TMP_Update() {}
void Business_Panel::Borrow_Limit() {}
void Business_Panel::Borrow_Update() {}

}  // namespace crown
