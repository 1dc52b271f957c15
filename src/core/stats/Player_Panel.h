#pragma once

#include <string>

#include "engine/Component.h"
#include "localization/Locale.h"

namespace crown {

class Process;
class Data_Money;
class Power_Panel;
class Business_Panel;
namespace ui {
class Label;
class Image;
}  // namespace ui

// The home screen: portrait, name, day, title with its glory, the household goods and the
// player's numbers.
class Player_Panel : public Component {
public:
    // Class-wide state, owned by Process.
    struct Shared {
        std::string day_locale;    // not stored: the day word, copied from the hub
        std::string no_locale;     // not stored: the word shown for a missing good
        std::string titul_locale;  // not stored: the localized name of the current title
        // "no_locale", then the nine titles' names, as the language has them; not stored.
        Resours::Localization::TextCache texts{{"no_locale", "titul_1", "titul_2", "titul_3",
                                                "titul_4", "titul_5", "titul_6", "titul_7",
                                                "titul_8", "titul_9"}};
    };

    explicit Player_Panel(Process& process);

    // Shows the stored name, then fills the panel.
    void Start() override;
    // Fills the header, the goods and the numbers.
    void Open_Player_Panel();
    // Refreshes the day word, the missing-good word and the title's name.
    static void UpdateLocale(Process& process);

    // The player's name, read when the panel starts.
    std::string name_player;

    // Per-scene references, set by the scene assembly.
    ui::Image* main_image = nullptr;
    ui::Label* day_text = nullptr;
    ui::Label* name_text = nullptr;
    ui::Label* titul_text = nullptr;
    ui::Label* titul_glory_text = nullptr;
    ui::Label* food_text = nullptr;
    ui::Label* clothes_text = nullptr;
    ui::Label* horse_text = nullptr;
    ui::Label* house_text = nullptr;
    ui::Label* health_text = nullptr;
    ui::Label* streng_text = nullptr;
    ui::Label* army_text = nullptr;
    ui::Label* buildings_text = nullptr;
    ui::Label* domains_text = nullptr;
    Data_Money* Data = nullptr;
    crown::Power_Panel* Power_Script = nullptr;
    crown::Business_Panel* Business_Script = nullptr;

private:
    Process& process_;
    Shared& s_;
};

}  // namespace crown
