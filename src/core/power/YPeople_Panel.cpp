#include "power/YPeople_Panel.h"

namespace crown {

// An empty realm: nobody to tax, nobody to move.
void YPeople_Panel::People_Change(Process&, int, int) {}
int YPeople_Panel::Tax_All_Income(Process&) {
    return 0;
}
int YPeople_Panel::Corruotion_Lost(Process&) {
    return 0;
}

}  // namespace crown
