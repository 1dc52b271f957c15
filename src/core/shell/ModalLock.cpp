/*
 * Keeps a set of buttons pressable only while no watched screen is visible. Watch and Lock may
 * come in any order, since both end in apply(), which works the state out afresh.
 */
#include "shell/ModalLock.h"

#include <algorithm>

#include "ui/Node.h"

namespace crown {

ModalLock::~ModalLock() {
    // The observers capture this, so they must go first; watched screens have to outlive the lock.
    for (auto& [screen, handle] : screens_) screen->Unobserve(handle);
}

void ModalLock::Watch(ui::Node& screen) {
    const int handle = screen.Observe([this](ui::Node&, ui::Change change) {
        if (change == ui::Change::Active) apply();
    });
    screens_.emplace_back(&screen, handle);
    apply();
}

void ModalLock::Lock(ui::Button& button) {
    locked_.push_back(&button);
    apply();
}

bool ModalLock::up() const {
    return std::any_of(screens_.begin(), screens_.end(),
                       [](const auto& s) { return s.first->active_in_hierarchy(); });
}

void ModalLock::apply() {
    const bool open = !up();
    for (ui::Button* b : locked_) b->SetInteractable(open);
}

}  // namespace crown
