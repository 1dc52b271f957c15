#include "power/B_Tech_Panel.h"

namespace crown {

// No research is under way yet.
void B_Tech_Panel::EveryDay_Tech() {}
void B_Tech_Panel::Open_Tech_Panel() {}

}  // namespace crown
