#pragma once

#include <array>

#include "engine/Component.h"

namespace crown {

class Process;
class Data_Money;
namespace ui {
class Dropdown;
}

// The language drop-down of the settings: applies the chosen language and remembers the choice.
class DropDownLocale : public Component {
public:
    // One choice of the drop-down: the device language number and the language's own name.
    struct Choice {
        int language;
        const char* label;
    };
    // The choices in the drop-down's order.
    static constexpr std::array<Choice, 15> kChoices = {{
        {10, "English"},
        {38, "Українська"},
        {30, "Русский"},
        {34, "Español"},
        {21, "Italiano"},
        {15, "Deutsch"},
        {9, "Nederlands"},
        {28, "Português"},
        {14, "Français"},
        {37, "Türkçe"},
        {27, "Polski"},
        {7, "Čeština"},
        {33, "Slovenščina"},
        {20, "Bahasa Indonesia"},
        {39, "Tiếng Việt"},
    }};
    // Preference key of the chosen index; absent means 0, English.
    static constexpr const char* kChoiceKey = "drop_down_locale";

    explicit DropDownLocale(Process& process, ui::Dropdown* dropdown = nullptr);

    // The drop-down it serves, set by the scene assembly.
    ui::Dropdown* dropdown = nullptr;
    // The statistics hub, whose texts are refreshed after every choice.
    Data_Money* Data_Script = nullptr;

    // Fills the drop-down with the languages' names.
    void Awake() override;
    // Restores the stored choice.
    void Start() override;

    // Stores the choice; a known one switches the labels, the shop and the battles to its
    // language. The hub's texts are refreshed in every case.
    void LocalChange(int value);
    // Shows the stored choice on the drop-down and applies it again. With no choice stored yet,
    // the player's language becomes the choice (English when it is not one of ours).
    void Start_DropDown_Locale();

private:
    Process& process_;
};

}  // namespace crown
