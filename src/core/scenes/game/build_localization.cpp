/*
 * Adds the text components of the game scene: one Localize for each pair in parts.localized, the
 * language tables, and the handler that sends a new dropdown value to DropDownLocale. Pairs
 * appended after add_localizers has run get no component, so the functions that create labels must
 * run before it.
 */
#include "engine/Process.h"
#include "localization/DropDownLocale.h"
#include "localization/LocalizationBP.h"
#include "localization/Localization_Battle.h"
#include "localization/Localization_Event.h"
#include "localization/Localize.h"
#include "scenes/game/GameNodes.h"
#include "scenes/game/GameParts.h"

namespace crown {

void add_localizers(Scene& scene, GameParts& parts) {
    using namespace Resours::Localization;
    Process& process = scene.process();
    // The first of these to start loads the stored (or the device's) language for all.
    for (auto& [label, key] : parts.localized) scene.add<Localize>(process, label, key);
}

void add_language_tables(Scene& scene, GameParts& parts) {
    using namespace Resours::Localization;
    Process& process = scene.process();
    scene.add<LocalizationBP>(process, parts.shop);
    scene.add<Localization_Battle>(process);
    scene.add<Localization_Event>(process);
}

void add_language_choice(Scene& scene, GameParts& parts) {
    auto& dropdown = scene.ui().dropdown(game_nodes::kLanguage);
    auto& choice = scene.add<DropDownLocale>(scene.process(), &dropdown);
    choice.Data_Script = parts.data;
    // The handler refers to the component itself, so choice must stay in the scene while the
    // dropdown can change.
    dropdown.OnValueChanged([&choice](int v) { choice.LocalChange(v); });
}

}  // namespace crown
