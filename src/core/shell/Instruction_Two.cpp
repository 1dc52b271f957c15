/*
 * Walks the player through twelve pages laid over the live screens. Opening stops the day's clock
 * and shows page 0 alone; each next button then moves one page on, and some also open or close a
 * screen through High_Panel_Script. The buttons count on being pressed in order, since a step that
 * closes a screen relies on an earlier one having opened it. Closing restarts the clock and hides
 * only the overlay.
 */
#include "shell/Instruction_Two.h"

#include "shell/High_Panel_Opening.h"
#include "stats/GameDayTime.h"
#include "ui/Node.h"

namespace crown {

// n runs from 1 to kPages - 1; a 0 would index before the array.
void Instruction_Two::turn(int n) {
    ui::show(instruction[n - 1], false);
    ui::show(instruction[n], true);
}

void Instruction_Two::Instruction_Open() {
    if (gameDayTime) gameDayTime->Stop_Timer();
    ui::show(overlay, true);
    // Sets every page, so a tutorial closed halfway starts again with just one showing.
    for (int i = 0; i < kPages; ++i) ui::show(instruction[i], i == 0);
    if (Bussiness_Content) Bussiness_Content->SetPosition({0.0f, 0.0f});
}

void Instruction_Two::Button_Instruct_1() {
    turn(1);
}
void Instruction_Two::Button_Instruct_2() {
    turn(2);
    if (High_Panel_Script) High_Panel_Script->Map_Panel_Open(0);
}
void Instruction_Two::Button_Instruct_3() {
    turn(3);
}
void Instruction_Two::Button_Instruct_4() {
    turn(4);
    if (High_Panel_Script) High_Panel_Script->Map_Panel_Exit();
    // Leaving the map starts the clock, but the day stands still while the tutorial is open.
    if (gameDayTime) gameDayTime->Stop_Timer();
}
void Instruction_Two::Button_Instruct_5() {
    turn(5);
    if (High_Panel_Script) High_Panel_Script->Business_Build();
}
void Instruction_Two::Button_Instruct_6() {
    turn(6);
    if (High_Panel_Script) High_Panel_Script->Business_Build_Exit();
}
void Instruction_Two::Button_Instruct_7() {
    turn(7);
    if (High_Panel_Script) High_Panel_Script->Business_Inventar();
}
void Instruction_Two::Button_Instruct_8() {
    turn(8);
}
void Instruction_Two::Button_Instruct_9() {
    turn(9);
}
void Instruction_Two::Button_Instruct_10() {
    turn(10);
    if (High_Panel_Script) High_Panel_Script->Business_Inventar_Exit();
}
void Instruction_Two::Button_Instruct_11() {
    turn(11);
}

void Instruction_Two::Button_Not() {
    if (gameDayTime) gameDayTime->Begin_Timer();
    ui::show(overlay, false);
}

}  // namespace crown
