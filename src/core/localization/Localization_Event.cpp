#include "localization/Localization_Event.h"

#include "scenes/Process.h"

namespace crown::Resours::Localization {

void Localization_Event::Fill(std::string table) {
    process_.localization_event.only_text_data = std::move(table);
}

}  // namespace crown::Resours::Localization
