#include "localization/DropDownLocale.h"

#include <string>
#include <vector>

#include "engine/Process.h"
#include "localization/Locale.h"
#include "localization/LocalizationBP.h"
#include "localization/Localization_Battle.h"
#include "localization/LocalizeBase.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

DropDownLocale::DropDownLocale(Process& process, ui::Dropdown* dropdown)
    : dropdown(dropdown), process_(process) {}

void DropDownLocale::Awake() {
    if (dropdown == nullptr) return;
    std::vector<std::string> options;
    for (const Choice& c : kChoices) options.emplace_back(c.label);
    dropdown->SetOptions(std::move(options));
}

void DropDownLocale::Start() {
    Start_DropDown_Locale();
}

void DropDownLocale::LocalChange(int value) {
    // Remembered as chosen, even when it is not one of ours.
    process_.prefs().SetInt(kChoiceKey, value);
    if (value >= 0 && value < static_cast<int>(kChoices.size())) {
        const int language = kChoices[value].language;
        Resours::Localization::LocalizeBase::SetCurrentLanguage(process_, language);
        Resours::Localization::LocalizationBP::SetCurrentLanguage(process_, language);
        Resours::Localization::Localization_Battle::SetCurrentLanguage(process_, language);
    }
    if (Data_Script != nullptr) Data_Script->UpdateLocaleData();
}

void DropDownLocale::Start_DropDown_Locale() {
    PrefStore& prefs = process_.prefs();
    if (!prefs.HasKey(kChoiceKey)) {
        // Nothing chosen yet: keep the language the menu was shown in (the device's on a first
        // start) when we offer it, else English.
        const int language = Resours::Localization::Locale::PlayerLanguage(process_);
        int choice = 0;
        for (std::size_t i = 0; i < kChoices.size(); ++i) {
            if (kChoices[i].language == language) choice = static_cast<int>(i);
        }
        prefs.SetInt(kChoiceKey, choice);
    }
    const int stored = prefs.GetInt(kChoiceKey);
    // Quietly: the choice is applied once, just below.
    if (dropdown != nullptr) dropdown->SetValueWithoutNotify(stored);
    LocalChange(stored);
}

}  // namespace crown
