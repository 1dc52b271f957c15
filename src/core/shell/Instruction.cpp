/*
 * Steps through the instruction pages on an overlay above the game screen. Opening stops the day
 * timer, each numbered button turns one page and some also switch the game panel behind it, and
 * Button_Not() closes the overlay and restarts the timer.
 */
#include "shell/Instruction.h"

#include "engine/Process.h"
#include "shell/High_Panel_Opening.h"
#include "stats/GameDayTime.h"
#include "ui/Node.h"

namespace crown {

// Hides only page n - 1, so it expects the reader to come from there: turn(4) hides page 3 and
// shows page 4. n must be at least 1.
void Instruction::turn(int n) {
    ui::show(instruction[n - 1], false);
    ui::show(instruction[n], true);
}

void Instruction::Instruction_Open() {
    if (gameDayTime) gameDayTime->Stop_Timer();
    ui::show(overlay, true);
    // Only the first and the last page are set: a page left open last time stays open.
    ui::show(instruction[0], true);
    ui::show(instruction[kPages - 1], false);
}

void Instruction::Button_Instruct_1() {
    turn(1);
}
void Instruction::Button_Instruct_2() {
    turn(2);
}
void Instruction::Button_Instruct_3() {
    turn(3);
}
void Instruction::Button_Instruct_4() {
    turn(4);
    if (High_Panel_Script) High_Panel_Script->Being_Panel();
}
void Instruction::Button_Instruct_5() {
    turn(5);
    if (High_Panel_Script) High_Panel_Script->Work_Panel();
}
void Instruction::Button_Instruct_6() {
    turn(6);
}
void Instruction::Button_Instruct_7() {
    turn(7);
    if (High_Panel_Script) High_Panel_Script->Power_Panel();
}
void Instruction::Button_Instruct_8() {
    turn(8);
}
void Instruction::Button_Instruct_9() {
    turn(9);
    if (High_Panel_Script) High_Panel_Script->Player_Panel();
}
// Family_Panel_Open() hides only the home panel, so this step relies on button 9 having opened
// that panel just before.
void Instruction::Button_Instruct_10() {
    turn(10);
    if (High_Panel_Script) High_Panel_Script->Family_Panel_Open();
}

// Stores 0 over the 1 that the key catalogue gives a new game. Only the overlay is hidden; the
// pages keep their own state.
void Instruction::Button_Not() {
    process_.prefs().SetInt("instruction", 0);
    if (gameDayTime) gameDayTime->Begin_Timer();
    ui::show(overlay, false);
}

}  // namespace crown
