#include "localization/Localization_Battle.h"

#include "engine/Process.h"

namespace crown::Resours::Localization {

void Localization_Battle::Fill(std::string table) {
    process_.state<Resours::Localization::Localization_Battle::Shared>().history = std::move(table);
}

}  // namespace crown::Resours::Localization
