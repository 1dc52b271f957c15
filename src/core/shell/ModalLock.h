#pragma once

#include <vector>

#include "engine/Component.h"

namespace crown {

namespace ui {
class Node;
class Button;
}  // namespace ui

// Shuts the ways out of the screen in play (the tabs, the next-day button) while a screen that
// must be answered first is up, and opens them again when the last such screen goes.
class ModalLock : public Component {
public:
    ModalLock() = default;
    ~ModalLock() override;
    ModalLock(const ModalLock&) = delete;
    ModalLock& operator=(const ModalLock&) = delete;

    // A screen that must be answered first: while it is shown the locked buttons refuse taps.
    void Watch(ui::Node& screen);
    // A way out, refused while any watched screen is shown.
    void Lock(ui::Button& button);
    // True while a watched screen is shown.
    bool up() const;

private:
    void apply();
    std::vector<std::pair<ui::Node*, int>> screens_;  // with the handle of our observer
    std::vector<ui::Button*> locked_;
};

}  // namespace crown
