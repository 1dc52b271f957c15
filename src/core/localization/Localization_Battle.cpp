#include "localization/Localization_Battle.h"

#include "scenes/Process.h"

namespace crown::Resours::Localization {

void Localization_Battle::Fill(std::string table) {
    process_.localization_battle.history = std::move(table);
}

}  // namespace crown::Resours::Localization
