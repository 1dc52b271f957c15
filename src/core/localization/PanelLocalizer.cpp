/*
 * Answers the PanelLocalizer template's questions about language, preferences and scene, so that
 * its header needs only a forward declaration of Process. Table paths follow the current language,
 * hence the template's check that one is set.
 */
#include "localization/PanelLocalizer.h"

#include "engine/Process.h"
#include "localization/Locale.h"

namespace crown::Resours::Localization {

std::optional<std::string> load_language_table(Process& process, const char* resource) {
    return process.resources().Load(language_resource_path(process, resource));
}

bool language_has_been_set(const Process& process) {
    return Locale::CurrentLanguageHasBeenSet(process);
}

int stored_language(const Process& process) {
    return Locale::PlayerLanguage(process);
}

Scene* scene_in_play(Process& process) {
    return process.scene();
}

}  // namespace crown::Resours::Localization
