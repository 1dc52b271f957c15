#pragma once

#include "scenes/Component.h"

namespace crown {
class Process;
class Buy_Panel;
namespace ui {
class Node;
}
}  // namespace crown

namespace crown::Resours::Localization {

// Keeps the shop's names and descriptions table in the current language.
class LocalizationBP : public Component {
public:
    // First part of the table's path.
    static constexpr const char* STR_LOCALIZATION_PREFIX = "localization/";
    // The table's own name, after the language's folder.
    static constexpr const char* kResource = "/BP_NameDes";

    explicit LocalizationBP(Process& process, Buy_Panel* panel = nullptr);

    // The shop it serves, set by the scene assembly.
    Buy_Panel* panel = nullptr;
    // The scene object it sits on; none means an object that is always active.
    ui::Node* object = nullptr;

    // Reloads the table of every active shop localizer of the scene (the number is not used).
    static void SetCurrentLanguage(Process& process, int language);
    // Reloads the table once a language has been set, then has the shop re-read its texts.
    void UpdateLocale();
    // Loads the table, then reloads it through the stored language.
    void Start() override;

private:
    Process& process_;
};

}  // namespace crown::Resours::Localization
