/*
 * Holds the event table as text and as cells, replacing both together so that they stay in step.
 */
#include "localization/Localization_Event.h"

#include "common/Text.h"
#include "engine/Process.h"

namespace crown::Resours::Localization {

void Localization_Event::Put(Process& process, std::string table) {
    Shared& s = process.state<Localization_Event::Shared>();
    if (table == s.only_text_data && !s.cells.empty()) return;
    // Split before the move below, which gives the text away.
    s.cells = split_cells(table);
    s.only_text_data = std::move(table);
}

void Localization_Event::Fill(std::string table) {
    Put(process_, std::move(table));
}

}  // namespace crown::Resours::Localization
