#pragma once

#include <string>

#include "localization/PanelLocalizer.h"

namespace crown {
class Buy_Panel;
}

namespace crown::Resours::Localization {

// Keeps the shop's names and descriptions table in the current language.
class LocalizationBP : public PanelLocalizer<LocalizationBP> {
public:
    // The table's own name, after the language's folder.
    static constexpr const char* kResource = "/BP_NameDes";

    explicit LocalizationBP(Process& process, Buy_Panel* panel = nullptr)
        : PanelLocalizer(process), panel(panel) {}

    // The shop it serves, set by the scene assembly.
    Buy_Panel* panel = nullptr;

    // Takes a table found for the language.
    void Fill(std::string table);
    // The shop re-reads its names, found or not.
    void Reloaded();
};

}  // namespace crown::Resours::Localization
