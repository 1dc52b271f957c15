#include "localization/LocalizeBase.h"

#include "engine/Process.h"
#include "localization/Locale.h"
#include "localization/Localize.h"
#include "ui/Node.h"

namespace crown::Resours::Localization {

LocalizeBase::LocalizeBase(Process& process, std::string key)
    : localizationKey(std::move(key)), process_(process) {}

void LocalizeBase::Start() {
    Locale::Shared& s = process_.state<Resours::Localization::Locale::Shared>();
    if (!s.currentLanguageHasBeenSet) {
        // The flag goes up before the load: only the first label of the run loads the stored
        // language.
        s.currentLanguageHasBeenSet = true;
        SetCurrentLanguage(process_, Locale::PlayerLanguage(process_));
    }
    UpdateLocale();
}

void LocalizeBase::SetCurrentLanguage(Process& process, int language) {
    Locale::SetCurrentLanguage(process, language_name(language));
    Locale::SetPlayerLanguage(process, language);
    Scene* scene = process.scene();
    if (scene == nullptr) return;
    // Hidden panels too: the player should not find a panel in the old language later.
    for (Localize* label : scene->all<Localize>()) label->UpdateLocale();
}

std::string LocalizeBase::GetLocalizedKey(const Process& process, std::string_view key) {
    const Strings& strings =
        process.state<Resours::Localization::Locale::Shared>().CurrentLanguageStrings;
    auto it = strings.find(key);
    return it == strings.end() ? std::string() : it->second;
}

}  // namespace crown::Resours::Localization
