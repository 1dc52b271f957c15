#pragma once

#include <string>
#include <vector>

#include "localization/PanelLocalizer.h"

namespace crown::Resours::Localization {

// Keeps the event table in the current language.
class Localization_Event : public PanelLocalizer<Localization_Event> {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        // The table in the current language; not stored: reloaded with the language.
        std::string only_text_data;
        // The same table cut into its cells at every tab and line feed, once per table.
        std::vector<std::string> cells;
    };

    // The table's own name, after the language's folder.
    static constexpr const char* kResource = "/Events_Only";

    explicit Localization_Event(Process& process) : PanelLocalizer(process) {}

    // Takes a table found for the language.
    void Fill(std::string table);
    // Puts a table in place for every event panel: the language's own, or the one shipped.
    static void Put(Process& process, std::string table);
};

}  // namespace crown::Resours::Localization
