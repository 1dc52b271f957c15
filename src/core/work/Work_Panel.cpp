#include "work/Work_Panel.h"

#include "engine/Process.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

void Work_Panel::Start() {
    switch (process_.prefs().GetInt("caravan_server_work")) {
        case 2:
            ui::show(caravan_button_choose, true);
            ui::show(server_button_refuse, true);
            server = true;
            break;
        case 1:
            ui::show(caravan_button_refuse, true);
            ui::show(server_button_choose, true);
            caravan = true;
            break;
        case 0:
            ui::show(caravan_button_choose, true);
            ui::show(server_button_choose, true);
            break;
        default:
            break;
    }
}

void Work_Panel::recalculate() {
    // The glory gain first: it is the one that reads the stored choice.
    if (!Data_Script) return;
    Data_Script->Plus_Glory_Recalculation();
    Data_Script->Plus_Money_Recalculation();
    Data_Script->Minus_Health_Recalculation();
}

void Work_Panel::Caravan_Choice() {
    if (process_.state<Data_Money::Shared>().glory < CARAVAN_GLORY_NEEDED) return;
    if (process_.state<Buy_Panel::Shared>().stuff_and_being[6] <= 0) return;
    caravan = !caravan;
    ui::show(caravan_button_choose, !caravan);
    ui::show(caravan_button_refuse, caravan);
    server = false;
    ui::show(server_button_choose, true);
    ui::show(server_button_refuse, false);
    process_.prefs().SetInt("caravan_server_work", caravan ? 1 : 0);
    recalculate();
}

void Work_Panel::NaimArmy_Choice() {
    server = !server;
    ui::show(server_button_choose, !server);
    ui::show(server_button_refuse, server);
    caravan = false;
    ui::show(caravan_button_choose, true);
    ui::show(caravan_button_refuse, false);
    process_.prefs().SetInt("caravan_server_work", server ? 2 : 0);
    recalculate();
}

}  // namespace crown
