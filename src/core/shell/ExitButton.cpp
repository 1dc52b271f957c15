#include "shell/ExitButton.h"

#include "scenes/Process.h"

namespace crown {

// Nothing is saved here: every change already is.
void ExitButton::ExitGameButton() {
    process_.os().MoveToBackground();
}

}  // namespace crown
