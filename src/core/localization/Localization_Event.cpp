#include "localization/Localization_Event.h"

#include "engine/Process.h"

namespace crown::Resours::Localization {

void Localization_Event::Fill(std::string table) {
    process_.state<Resours::Localization::Localization_Event::Shared>().only_text_data =
        std::move(table);
}

}  // namespace crown::Resours::Localization
