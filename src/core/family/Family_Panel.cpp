#include "family/Family_Panel.h"

namespace crown {

// Nobody has joined the household yet, so no place works or rests.
void Family_Panel::Active_Checking() {}
int Family_Panel::ProPan_Health() const {
    return 0;
}
float Family_Panel::Health_Modificator() const {
    return 0.0f;
}
float Family_Panel::Glory_Modificator() {
    return 1.0f;
}
int Family_Panel::Parents_Profit() const {
    return 0;
}
int Family_Panel::Streng_Family() const {
    return 0;
}
float Family_Panel::BlackSwith_Modificator() const {
    return 1.0f;
}
float Family_Panel::Business_Modificator() const {
    return 0.0f;
}
int Family_Panel::Bank_Limit() const {
    return 0;
}

}  // namespace crown
