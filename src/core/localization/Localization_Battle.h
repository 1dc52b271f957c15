#pragma once

#include <string>

#include "scenes/Component.h"

namespace crown {
class Process;
namespace ui {
class Node;
}
}  // namespace crown

namespace crown::Resours::Localization {

// Keeps the battle histories in the current language.
class Localization_Battle : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        // The battle histories table in the current language; not stored: reloaded with the
        // language.
        std::string history;
    };

    // First part of the table's path.
    static constexpr const char* STR_LOCALIZATION_PREFIX = "localization/";
    // The table's own name, after the language's folder.
    static constexpr const char* kResource = "/History_Battle";

    explicit Localization_Battle(Process& process);

    // The scene object it sits on; none means an object that is always active.
    ui::Node* object = nullptr;

    // Reloads the table of every active localizer of this kind in the scene (the number is not
    // used).
    static void SetCurrentLanguage(Process& process, int language);
    // Reloads the table once a language has been set.
    void UpdateLocale();
    // Loads the table, then reloads it through the stored language.
    void Start() override;

private:
    Process& process_;
};

}  // namespace crown::Resours::Localization
