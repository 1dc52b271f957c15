/*
 * Puts the loaded table into slot 1 of the shop's shared parameters, then tells the panel, if one
 * is set.
 */
#include "localization/LocalizationBP.h"

#include "engine/Process.h"
#include "shop/Buy_Panel.h"

namespace crown::Resours::Localization {

void LocalizationBP::Fill(std::string table) {
    process_.state<Buy_Panel::Shared>().parametrs[1] = std::move(table);
}

void LocalizationBP::Reloaded() {
    if (panel != nullptr) panel->BP_Localize();
}

}  // namespace crown::Resours::Localization
