/*
 * Walks the scene's buttons once and adds to each a listener that plays the sound its id earns
 * from the rules. Buttons created after the call get none.
 */
#include "scenes/ButtonSounds.h"

#include <string_view>

#include "engine/Scene.h"
#include "shell/AudioManager.h"

namespace crown {

namespace {

bool names(std::string_view rule, std::string_view id) {
    // Also keeps back() and front() off an empty string. Otherwise "shop/" names "shop/buy", and
    // "/close" names "shop/close" but not a bare "close".
    if (rule.empty()) return false;
    if (rule.back() == '/') return id.starts_with(rule);
    if (rule.front() == '/') return id.ends_with(rule);
    return id == rule;
}

ButtonSound sound_of(std::string_view id, std::span<const SoundRule> rules) {
    // Order matters: an exact id has to stand before a prefix that covers it.
    for (const SoundRule& r : rules) {
        if (names(r.ids, id)) return r.sound;
    }
    return ButtonSound::Click;
}

}  // namespace

void bind_button_sounds(Scene& scene, AudioManager& audio, std::span<const SoundRule> rules) {
    auto& ui = scene.ui();
    for (const std::string& id : ui.ids()) {
        ui::Node& node = ui.node(id);
        if (node.kind() != ui::Kind::Button || node.from_template()) continue;
        auto& button = static_cast<ui::Button&>(node);
        switch (sound_of(id, rules)) {
            case ButtonSound::None:
                break;
            case ButtonSound::Click:
                // Holds the audio manager by reference, so it must outlive the button's listeners.
                button.AddListener([&audio] { audio.Asound_Click(); });
                break;
            case ButtonSound::Menu:
                button.AddListener([&audio] { audio.Asound_Menu(); });
                break;
            case ButtonSound::Arrow:
                button.AddListener([&audio] { audio.Asound_BParrow(); });
                break;
        }
    }
}

}  // namespace crown
