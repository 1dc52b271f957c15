#include "shell/ExitButton.h"

#include "engine/Process.h"

namespace crown {

// Nothing is saved here: every change already is.
void ExitButton::ExitGameButton() {
    process_.os().MoveToBackground();
}

}  // namespace crown
