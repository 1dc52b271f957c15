#include "work/Work_Panel.h"

#include "engine/Process.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "ui/Node.h"

namespace crown {

void Work_Panel::Start() {
    switch (process_.prefs().GetInt("caravan_server_work")) {
        case 2:
            server = true;
            break;
        case 1:
            caravan = true;
            break;
        case 0:
            break;
        default:
            return;  // nothing we know: the buttons stay as the screen has them
    }
    // Both buttons of an occupation are set, so a held one never shows its choose button too.
    show_choices();
}

void Work_Panel::show_choices() {
    ui::show(caravan_button_choose, !caravan);
    ui::show(caravan_button_refuse, caravan);
    ui::show(server_button_choose, !server);
    ui::show(server_button_refuse, server);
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
    // A horse to ride out with; a rider who sold it can still come home.
    if (!caravan && process_.state<Buy_Panel::Shared>().stuff_and_being[6] <= 0) return;
    caravan = !caravan;
    server = false;
    show_choices();
    process_.prefs().SetInt("caravan_server_work", caravan ? 1 : 0);
    recalculate();
}

void Work_Panel::NaimArmy_Choice() {
    server = !server;
    caravan = false;
    show_choices();
    process_.prefs().SetInt("caravan_server_work", server ? 2 : 0);
    recalculate();
}

}  // namespace crown
