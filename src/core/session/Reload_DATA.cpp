/*
 * Overwrites the running game's stored keys with a developer preset. Each Reloud_ method passes
 * nine numbers to preset(), which stores them and then calls ReloadBaza() for the values common to
 * all stages and the scene load. Keys that neither function writes, such as tax_level_1, are left
 * as the previous game had them.
 */
#include "session/Reload_DATA.h"

#include <string>

#include "engine/Process.h"

namespace crown {

void Reload_DATA::preset(int health, int glory, int money, int zapas, int selo_number,
                         int town_number, int amount_selo, int amount_town, int amount_castle) {
    PrefStore& p = process_.prefs();
    p.SetInt("amount_health", health);
    p.SetInt("amount_glory", glory);
    p.SetInt("amount_money", money);
    p.SetInt("zapas_health", zapas);
    p.SetInt("selo_number", selo_number);
    p.SetInt("town_number", town_number);
    p.SetInt("amount_selo", amount_selo);
    p.SetInt("amount_town", amount_town);
    p.SetInt("amount_castle", amount_castle);
    // Has to come last, because it loads the scene and the preset must be stored by then.
    ReloadBaza();
}

void Reload_DATA::Reloud_Beggar() {
    preset(100, 0, 20, 100, 0, 0, 0, 0, 0);
}
void Reload_DATA::Reloud_Peasant() {
    preset(100, 800, 2000, 100, 0, 0, 0, 0, 0);
}
void Reload_DATA::Reloud_TownPeople() {
    preset(100, 10000, 7000, 100, 0, 0, 0, 0, 0);
}
void Reload_DATA::Reloud_Barron() {
    preset(100, 10000, 7000, 100, 10, 0, 1, 0, 0);
}
// By position: selo_number 20, town_number 4, then 5 selo, 1 town and 1 castle.
void Reload_DATA::Reloud_Duke() {
    preset(100, 20000, 27000, 100, 20, 4, 5, 1, 1);
}
void Reload_DATA::Reloud_King() {
    preset(100, 50000, 30000, 100, 20, 10, 20, 8, 8);
}

void Reload_DATA::ReloadBaza() {
    PrefStore& p = process_.prefs();
    p.SetInt("day_of_game", 1);
    p.SetString("name", kDefaultName);
    for (int i = 1; i <= 8; ++i) p.SetInt("stuff_and_being" + std::to_string(i), 0);
    for (int i = 1; i <= 2; ++i) p.SetInt("business_workshop" + std::to_string(i), 0);
    for (int i = 1; i <= 10; ++i) p.SetInt("book_and_picture" + std::to_string(i), 0);
    p.SetInt("caravan_server_work", 0);
    p.SetInt("imperator_story", 0);
    p.SetInt("amount_peasant", 0);
    p.SetInt("amount_regular", 0);
    p.SetInt("amount_soldat", 0);
    // Loaded after all the writes, so that the new scene starts from the reset values.
    process_.scenes().LoadScene(kGameScene);
}

}  // namespace crown
