#pragma once

#include <span>

namespace crown {

class Scene;
class AudioManager;

// The sound a button makes when tapped.
enum class ButtonSound { None, Click, Menu, Arrow };

// Buttons that sound other than the click: one id, every button under a prefix that ends in
// "/", or every button whose id ends in a suffix that starts with "/".
struct SoundRule {
    const char* ids;
    ButtonSound sound;
};

// Gives every button the scene has so far its sound, played once per tap however many
// operations the tap runs: the first rule naming it decides, the click otherwise. Copies of
// templates (pieces of a game, such as the Schulte cells) stay silent.
void bind_button_sounds(Scene& scene, AudioManager& audio, std::span<const SoundRule> rules);

}  // namespace crown
