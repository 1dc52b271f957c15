#include "localization/Localization_Battle.h"

#include "localization/Locale.h"
#include "scenes/Process.h"
#include "ui/Node.h"

namespace crown::Resours::Localization {

Localization_Battle::Localization_Battle(Process& process) : process_(process) {}

void Localization_Battle::SetCurrentLanguage(Process& process, int /*language*/) {
    Scene* scene = process.scene();
    if (scene == nullptr) return;
    for (Localization_Battle* l : scene->all<Localization_Battle>()) {
        if (l->object == nullptr || l->object->active_in_hierarchy()) l->UpdateLocale();
    }
}

void Localization_Battle::UpdateLocale() {
    if (!Locale::CurrentLanguageHasBeenSet(process_)) return;
    // No English fallback here: a language without its own table keeps the one in use.
    if (auto table = process_.resources().Load(language_resource_path(process_, kResource))) {
        process_.localization_battle.history = std::move(*table);
    }
}

void Localization_Battle::Start() {
    UpdateLocale();
    SetCurrentLanguage(process_, Locale::PlayerLanguage(process_));
}

}  // namespace crown::Resours::Localization
