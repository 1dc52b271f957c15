#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace crown {
class Process;
}

namespace crown::Resours::Localization {

// A scene component that shows the text of one key in the current language.
class LocalizeBase : public Component {
public:
    LocalizeBase(Process& process, std::string key);

    // The key whose text is shown, set per label by the scene assembly.
    std::string localizationKey;

    // Shows the key's text in the current language.
    virtual void UpdateLocale() = 0;
    // The first label to start loads the stored (or the device's) language; then this one
    // shows its text.
    void Start() override;

    // Switches to a language by number, stores it as the player's choice and refreshes every
    // shown text label of the scene.
    static void SetCurrentLanguage(Process& process, int language);
    // The key's text exactly as the file has it (no line breaks made), or "" when missing.
    static std::string GetLocalizedKey(const Process& process, std::string_view key);

protected:
    Process& process_;
};

}  // namespace crown::Resours::Localization
