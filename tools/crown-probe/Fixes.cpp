/*
 * Keeps the set of fixes a run holds the game to. It starts from the landed flags in kFixes, and
 * after that switches can be turned on, by name or all together, but not off.
 */
#include "Fixes.h"

namespace crown::probe {

namespace {
constexpr bool in_order() {
    for (std::size_t i = 0; i < kFixes.size(); ++i) {
        if (kFixes[i].fix != static_cast<Fix>(i)) return false;
    }
    return true;
}
// The constructor and Enable write on_ by table position while on() reads it by enum value, so
// both orders must agree.
static_assert(in_order(), "kFixes lists the fixes in the order of the enum");
}  // namespace

Fixes::Fixes() {
    for (std::size_t i = 0; i < kFixes.size(); ++i) on_[i] = kFixes[i].landed;
}

bool Fixes::Enable(std::string_view name) {
    for (std::size_t i = 0; i < kFixes.size(); ++i) {
        if (name == kFixes[i].name) {
            on_[i] = true;
            return true;
        }
    }
    return false;
}

void Fixes::EnableAll() {
    on_.fill(true);
}

}  // namespace crown::probe
