#include "localization/LocalizationBP.h"

#include "localization/Locale.h"
#include "scenes/Process.h"
#include "shop/Buy_Panel.h"
#include "ui/Node.h"

namespace crown::Resours::Localization {

LocalizationBP::LocalizationBP(Process& process, Buy_Panel* panel)
    : panel(panel), process_(process) {}

void LocalizationBP::SetCurrentLanguage(Process& process, int /*language*/) {
    Scene* scene = process.scene();
    if (scene == nullptr) return;
    for (LocalizationBP* l : scene->all<LocalizationBP>()) {
        if (l->object == nullptr || l->object->active_in_hierarchy()) l->UpdateLocale();
    }
}

void LocalizationBP::UpdateLocale() {
    if (!Locale::CurrentLanguageHasBeenSet(process_)) return;
    // No English fallback here: a language without its own table keeps the one the shop has.
    if (auto table = process_.resources().Load(language_resource_path(process_, kResource))) {
        process_.buy_panel.parametrs[1] = std::move(*table);
    }
    if (panel != nullptr) panel->BP_Localize();
}

void LocalizationBP::Start() {
    UpdateLocale();
    SetCurrentLanguage(process_, Locale::PlayerLanguage(process_));
}

}  // namespace crown::Resours::Localization
