/*
 * Ties a scene object's label to one key; Start finds the label before the base start-up, because
 * that ends in UpdateLocale, which needs it.
 */
#include "localization/Localize.h"

#include "localization/Locale.h"
#include "ui/Node.h"

namespace crown::Resours::Localization {

Localize::Localize(Process& process, ui::Node* object, std::string key)
    : LocalizeBase(process, std::move(key)), object(object) {}

void Localize::Start() {
    text = dynamic_cast<ui::Label*>(object);
    LocalizeBase::Start();
}

void Localize::UpdateLocale() {
    if (text == nullptr || localizationKey.empty()) return;
    lookup(process_, localizationKey, *text);
}

}  // namespace crown::Resours::Localization
