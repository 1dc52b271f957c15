/*
 * Fills the home screen from the stored preferences, the shared state of Data_Money and Buy_Panel,
 * and the scripts of the other panels. Start reads the name and has the title's glory worked out,
 * then Open_Player_Panel draws the rest. Opening refreshes the localized words first, because the
 * labels are built from the shared strings that UpdateLocale writes. Nothing here changes the
 * player's numbers.
 */
#include "stats/Player_Panel.h"

#include <string>

#include "engine/Process.h"
#include "localization/Locale.h"
#include "power/Power_Panel.h"
#include "session/PlayerName.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "trade/Business_Panel.h"
#include "ui/Node.h"

namespace crown {

Player_Panel::Player_Panel(Process& process)
    : process_(process), s_(process.state<Player_Panel::Shared>()) {}

void Player_Panel::Start() {
    name_player = stored_name(process_.prefs(), "name");
    if (name_text) name_text->SetText(name_player);
    // The title's glory is otherwise first set by the balance at the very end of the start.
    Data_Money::Titul_Glory(process_);
    // Must follow Titul_Glory, since the panel prints the glory from the hub's shared state.
    Open_Player_Panel();
}

void Player_Panel::UpdateLocale(Process& process) {
    Shared& s = process.state<Player_Panel::Shared>();
    const Data_Money::Shared& hub = process.state<Data_Money::Shared>();
    if (s.day_locale != hub.day_locale) s.day_locale = hub.day_locale;
    s.texts.apply(process, 0, s.no_locale);
    // The cache holds "no_locale" at index 0, so a title from 1 to 9 is its own index there.
    // Another title number is looked up directly by its key.
    const int t = hub.titul;
    const bool found =
        t >= 1 && t <= 9
            ? s.texts.apply(process, static_cast<std::size_t>(t), s.titul_locale)
            : Resours::Localization::lookup(process, "titul_" + std::to_string(t), s.titul_locale);
    // The title's name is stored only when the language has it, so a failed lookup leaves the
    // stored text as it was.
    if (found) process.prefs().SetString("titul_text", s.titul_locale);
}

void Player_Panel::Open_Player_Panel() {
    const Data_Money::Shared& hub = process_.state<Data_Money::Shared>();
    PrefStore& prefs = process_.prefs();

    UpdateLocale(process_);
    ui::set_text(day_text, s_.day_locale + " " + std::to_string(hub.day));
    ui::set_text(titul_text, s_.titul_locale);
    ui::set_text(titul_glory_text, "+" + std::to_string(hub.titul_glory));
    // The portrait follows the clothes: no clothes and the first rags look the same.
    const int clothes = prefs.GetInt("stuff_and_being2");
    // Clothes 3 give 7 and so the sprite "being_8"; clothes 0 and 1 both give "being_6".
    const int portrait = clothes >= 1 && clothes <= 5 ? clothes + 4 : 5;
    if (main_image) main_image->SetSprite("being_" + std::to_string(portrait + 1));

    const struct {
        const char* key;
        int row;
        ui::Label* label;
    } goods[] = {{"stuff_and_being1", 0, food_text},
                 {"stuff_and_being2", 1, clothes_text},
                 {"stuff_and_being7", 6, horse_text},
                 {"stuff_and_being8", 7, house_text}};
    // Keys count from 1 and rows from 0; a value outside 1 to 5 shows the missing-good word
    // instead of indexing the names.
    for (const auto& g : goods) {
        const int c = prefs.GetInt(g.key);
        ui::set_text(g.label, c >= 1 && c <= 5
                                  ? process_.state<Buy_Panel::Shared>().names_data[g.row][c - 1]
                                  : s_.no_locale);
    }

    ui::set_text(health_text, std::to_string(hub.zapas_health));
    ui::set_text(streng_text, std::to_string(Data ? Data->StrengPerson() : 0));
    ui::set_text(army_text, std::to_string(Power_Script ? Power_Script->Streng_Army() : 0));
    ui::set_text(buildings_text,
                 std::to_string(Business_Script ? Business_Script->Amount_Buildings() : 0));
    ui::set_text(domains_text, std::to_string(crown::Power_Panel::Amount_Domains(process_)));
}

}  // namespace crown
