#include "localization/Localization_Event.h"

#include "localization/Locale.h"
#include "scenes/Process.h"
#include "ui/Node.h"

namespace crown::Resours::Localization {

Localization_Event::Localization_Event(Process& process) : process_(process) {}

void Localization_Event::SetCurrentLanguage(Process& process, int /*language*/) {
    Scene* scene = process.scene();
    if (scene == nullptr) return;
    for (Localization_Event* l : scene->all<Localization_Event>()) {
        if (l->object == nullptr || l->object->active_in_hierarchy()) l->UpdateLocale();
    }
}

void Localization_Event::UpdateLocale() {
    if (!Locale::CurrentLanguageHasBeenSet(process_)) return;
    // No English fallback here: a language without its own table keeps the one in use.
    if (auto table = process_.resources().Load(language_resource_path(process_, kResource))) {
        process_.localization_event.only_text_data = std::move(*table);
    }
}

void Localization_Event::Start() {
    UpdateLocale();
    SetCurrentLanguage(process_, Locale::PlayerLanguage(process_));
}

}  // namespace crown::Resours::Localization
