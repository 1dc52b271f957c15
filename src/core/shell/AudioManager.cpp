#include "shell/AudioManager.h"

#include "scenes/Process.h"

namespace crown {

void AudioManager::Asound_NewDay() {
    process_.audio().PlayOneShot("newday", 0.5f);
}

}  // namespace crown
