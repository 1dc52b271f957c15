/*
 * Holds the battle table both as text and as cells, splitting it only when it changes.
 */
#include "localization/Localization_Battle.h"

#include "common/Text.h"
#include "engine/Process.h"

namespace crown::Resours::Localization {

void Localization_Battle::Put(Process& process, std::string table) {
    Shared& s = process.state<Localization_Battle::Shared>();
    // An empty table equals the initial history, so the cells are checked too.
    if (table == s.history && !s.cells.empty()) return;
    s.cells = split_cells(table);
    s.history = std::move(table);
}

void Localization_Battle::Fill(std::string table) {
    Put(process_, std::move(table));
}

}  // namespace crown::Resours::Localization
