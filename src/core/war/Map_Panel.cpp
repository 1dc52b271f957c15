/*
 * Keeps the map's highlights, lands and realm name in step with the game's state. The current city
 * lives in Market_Trade's shared state: Start marks it with its neighbours, and Misto_Select
 * replaces it and stores it in the preferences. Lands are turned on by index and not turned off
 * here.
 */
#include "war/Map_Panel.h"

#include <vector>

#include "engine/Process.h"
#include "session/PlayerName.h"
#include "trade/Market_Trade.h"

namespace crown {

const std::vector<int>& Map_Panel::Neighbours(int c) {
    // Row 0 is an empty filler, so a city number indexes the table directly. Each road is listed
    // from both ends (5 lists 7, 7 lists 5), so a new road needs two entries.
    static const std::vector<int> kRoads[kCities + 1] = {
        {},        {2},        {1, 3},      {2, 4, 5}, {3, 6},    {3, 7, 8},
        {4, 7, 9}, {6, 5, 10}, {10, 5, 11}, {10, 6},   {9, 7, 8}, {8}};
    static const std::vector<int> kNone;
    return c >= 1 && c <= kCities ? kRoads[c] : kNone;
}

void Map_Panel::Start() {
    Misto_Way();
    empire_name = stored_name(process_.prefs(), "name_empire");
    ui::set_text(enter_text, empire_name);
}

void Map_Panel::Misto_Way() {
    // Everything is hidden first, so an out-of-range city leaves no highlight behind.
    for (ui::Node* b : shadows_buttons) ui::show(b, false);
    const int c = process_.state<Market_Trade::Shared>().current_city;
    if (c < 1 || c > kCities) return;
    ui::show(shadows_buttons[c - 1], true);
    if (shadows_images[c - 1]) shadows_images[c - 1]->SetColor(blue_misto);
    for (int n : Neighbours(c)) Misto_Way_Green(n);
}

void Map_Panel::Misto_Way_Green(int misto_number) {
    if (misto_number < 1 || misto_number > kCities) return;
    ui::show(shadows_buttons[misto_number - 1], true);
    if (shadows_images[misto_number - 1]) shadows_images[misto_number - 1]->SetColor(green_misto);
}

void Map_Panel::Misto_Select(int misto_number) {
    if (misto_number < 1 || misto_number > kCities) return;
    process_.state<Market_Trade::Shared>().current_city = misto_number;
    // The green neighbours go out too, leaving just the chosen city lit until Misto_Way runs
    // again.
    for (ui::Node* b : shadows_buttons) ui::show(b, false);
    ui::show(shadows_buttons[misto_number - 1], true);
    if (shadows_images[misto_number - 1]) shadows_images[misto_number - 1]->SetColor(blue_misto);
    process_.prefs().SetInt("current_tradecity", misto_number);
}

void Map_Panel::Map_Panel_Open(int war) {
    war_notrade = war != 0;
    ui::show(War_Section, war_notrade);
    ui::show(your_empire_panel, war_notrade);
    ui::show(Ask_Button, war_notrade);
    ui::show(Trade_Section, !war_notrade);
}

void Map_Panel::show_land(int index) {
    if (index >= 0 && index < kLands) ui::show(lands[index], true);
}

void Map_Panel::King_Lands(int number) {
    if (number == 0) show_land(0);
}

void Map_Panel::Kindoms_Lands(int number) {
    // Number 0 opens lands 0 and 1, number 3 opens land 4; Imperator_Lands goes on from land 5.
    show_land(number + 1);
    if (number == 0) show_land(0);
}

void Map_Panel::Imperator_Lands(int number) {
    show_land(number + 5);
}

void Map_Panel::Africa_Lands(int number) {
    // Numbers 0 to 3 reach lands 9 to 12, the last index; show_land ignores anything beyond.
    show_land(number + 9);
}

void Map_Panel::Map_Input_Select() {
    ui::set_text(enter_text, "");
}

// The realm's name is shown like the player's, so it is cleaned the same way.
void Map_Panel::Map_Input_End() {
    if (!inputField) return;
    empire_name = clean_name(inputField->text());
    ui::set_text(enter_text, empire_name);
    process_.prefs().SetString("name_empire", empire_name);
}

}  // namespace crown
