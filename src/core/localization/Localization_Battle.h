#pragma once

#include <string>
#include <vector>

#include "localization/PanelLocalizer.h"

namespace crown::Resours::Localization {

// Keeps the battle histories in the current language.
class Localization_Battle : public PanelLocalizer<Localization_Battle> {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        // The table in the current language; not stored: reloaded with the language.
        std::string history;
        // The same table cut into its cells at every tab and line feed, once per table.
        std::vector<std::string> cells;
    };

    // The table's own name, after the language's folder.
    static constexpr const char* kResource = "/History_Battle";

    explicit Localization_Battle(Process& process) : PanelLocalizer(process) {}

    // Takes a table found for the language.
    void Fill(std::string table);
    // Puts a table in place for the battles: the language's own, or the one shipped.
    static void Put(Process& process, std::string table);
};

}  // namespace crown::Resours::Localization
