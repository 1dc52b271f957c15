/*
 * Runs a battle from the dialog's first page to its prize. The chosen card arrives in the shared
 * state; Begin_BP shows it, Begin_Button picks the story and prize cells and takes the health, and
 * each press of Continue_Button then moves one step through the story. Simple battles and wars
 * have their own step lists, but both fight once, keep the result in win, and settle glory, money
 * and army losses in their last step. Win counts are kept in the shared state and the preferences,
 * and the medals, lands and buttons to the next war are redrawn from the shared counts.
 */
#include "war/Battle_Panel.h"

#include <optional>

#include "common/Format.h"
#include "common/Numeric.h"
#include "common/Text.h"
#include "engine/Process.h"
#include "family/EventPanel.h"
#include "localization/Localization_Battle.h"
#include "power/Power_Panel.h"
#include "shell/AudioManager.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "stats/GameDayTime.h"
#include "trade/Business_Panel.h"
#include "ui/Node.h"
#include "war/BattleTables.h"
#include "war/Map_Panel.h"

namespace crown {

namespace {

using Resours::Localization::Localization_Battle;

constexpr const char* kEnglishStories = "localization/English/History_Battle";
constexpr ui::Color kWon{1.0f, 1.0f, 1.0f, 1.0f};
constexpr ui::Color kNotYet{0.0f, 0.0f, 0.0f, 1.0f};

// "+ 1 500" for a gain, the number alone for a loss.
std::string signed_prize(int value) {
    // Zero counts as a gain, "+ 0"; a loss relies on the minus sign the number brings itself.
    return value >= 0 ? "+ " + FormatNumberWithSpaces(value) : FormatNumberWithSpaces(value);
}

}  // namespace

Battle_Panel::Battle_Panel(Process& process)
    : process_(process), s_(process.state<Battle_Panel::Shared>()) {}

void Battle_Panel::Awake() {
    prise_cells_ = split_cells(process_.resources().Load(kBattlePrizeResource).value_or(""));
    // The English stories are only a fallback: cells already in the shared state are kept.
    if (process_.state<Localization_Battle::Shared>().cells.empty()) {
        Localization_Battle::Put(process_, process_.resources().Load(kEnglishStories).value_or(""));
    }
}

void Battle_Panel::Start() {
    PrefStore& prefs = process_.prefs();
    // The stored counts must be in the shared state before the three redraws, which read them from
    // there.
    s_.king_win = prefs.GetInt("king_win");
    s_.emp_win = prefs.GetInt("imperator_story");
    s_.africa_win = prefs.GetInt("africa_win");
    King_Win();
    Emp_Win();
    Africa_Win();
}

// -- The dialog -------------------------------------------------------------------------------

void Battle_Panel::Begin_BP() {
    for (ui::Node* n : {Begin_panel, Begin_button, Return_button}) ui::show(n, true);
    for (ui::Node* n :
         {Continue_panel, Final_panel, Continue_button, Final_button, Victory_text, Defeat_text}) {
        ui::show(n, false);
    }
    // The shared Variant is left alone here, because Begin_Button works out the next variant from
    // the last one.
    current_number = 0;
    ui::set_text(Health_text, "- " + FormatNumberWithSpaces(s_.HealthCost));
    ui::set_text(Streng_text, FormatNumberWithSpaces(s_.Streng_Min) + " - " +
                                  FormatNumberWithSpaces(s_.Streng_Max));
}

// The battle's cells are read before the health is paid: a table that does not hold them leaves
// the player as they were, instead of taking the health and then going nowhere.
void Battle_Panel::Begin_Button() {
    int variant = 1;
    // A war's variant follows its stored wins: none gives 1, three give 4, and any other count
    // falls back to 1. The remaining rows share one counter that goes round, so variant 2 is
    // followed by 3, and 4 by 1, even when the next battle is on another row.
    if (s_.Row >= 9 && s_.Row <= 11) {
        const char* key = s_.Row == 9    ? "king_win"
                          : s_.Row == 10 ? "imperator_story"
                                         : "africa_win";
        const int w = process_.prefs().GetInt(key);
        variant = w >= 0 && w <= 3 ? w + 1 : 1;
    } else {
        variant = s_.Variant >= 1 && s_.Variant <= 3 ? s_.Variant + 1 : 1;
    }
    std::vector<std::string> history, prize;
    const auto& stories = process_.state<Localization_Battle::Shared>().cells;
    std::array<int, 8> prizes{};
    bool ok = battle_cells(stories, s_.Row, variant, history) &&
              battle_cells(prise_cells_, s_.Row, variant, prize);
    // Stops at the first cell that is not a whole number. A successful battle_cells gives exactly
    // eight cells, so the index stays inside prizes.
    for (std::size_t i = 0; ok && i < prize.size(); ++i) {
        const std::optional<int> v = parse_whole(prize[i]);
        ok = v.has_value();
        prizes[i] = v.value_or(0);
    }
    if (!ok) {
        process_.log().Error("the battle tables do not hold row " + std::to_string(s_.Row) +
                             ", variant " + std::to_string(variant));
        return;
    }
    // Members change only after the health is taken, so a refusal leaves the dialog on its first
    // page.
    if (!Data_Script || !Data_Script->Health_Method(s_.HealthCost)) return;
    current_number = 0;
    s_.Variant = variant;
    current_history = std::move(history);
    current_prise = prizes;
    ui::show(Continue_panel, true);
    ui::show(Continue_button, true);
    ui::set_text(Con_Description, current_history[0]);
    for (ui::Node* n : {Return_button, Begin_button, Begin_panel}) ui::show(n, false);
    if (DayTime_Script) DayTime_Script->Stop_Timer();
}

// Does nothing until Begin_Button has stored a story of eight cells. The step runs before the
// count goes up, so the first press is step 0; after the last step the count matches no case, and
// further presses cannot pay the prize again.
void Battle_Panel::Continue_Button() {
    if (current_history.size() != 8) return;
    if (war_row()) {
        Imperator_Continue();
    } else {
        Simple_Continue();
    }
    ++current_number;
}

// Draws the enemy's strength and keeps it for advantage(). whole_streng must have been set by step
// 0. Equal strengths lose: 500 against 500 is a defeat.
bool Battle_Panel::fight() {
    enemy_streng = process_.random().Range(s_.Streng_Min, s_.Streng_Max);
    win = enemy_streng < whole_streng;
    return win;
}

// The enemy's strength as a share of the player's, for the army's losses: 300 against 600 gives
// 0.5, a draw gives 1. It is meaningful only after fight().
float Battle_Panel::advantage() const {
    return static_cast<float>(enemy_streng) / static_cast<float>(whole_streng);
}

// Three steps through the eight cells: 0 is shown by Begin_Button, 1 comes next, 2 or 3 tells how
// the fight went, 4 is the ending of a defeat and 5 to 7 are the endings of a victory.
void Battle_Panel::Simple_Continue() {
    switch (current_number) {
        case 0:
            whole_streng = Data_Script ? Data_Script->Streng_ALL() : 0;
            ui::set_text(Con_Description, current_history[1]);
            break;
        case 1:
            // The one fight of the battle; the next step must use the stored win, since another
            // call would draw a new enemy.
            ui::set_text(Con_Description, current_history[fight() ? 2 : 3]);
            break;
        case 2: {
            ui::show(Final_panel, true);
            ui::show(Final_button, true);
            int n = 4;
            if (win) {
                if (audioManager) audioManager->Asound_Win();
                ui::show(Victory_text, true);
                const int d = process_.random().Range(0, 100);
                // The roll picks the victory's ending: up to 20 gives 5, 21 to 80 gives 6, above
                // that 7.
                n = d <= 20 ? 5 : d <= 80 ? 6 : 7;
            } else {
                if (audioManager) audioManager->Asound_Lose();
                ui::show(Defeat_text, true);
            }
            // A defeat passes 4 here, which matches no prize, so the call needs no check of win.
            Unique_Prise(s_.Row, s_.Variant, n);
            Final_Method(n);
            ui::show(Continue_button, false);
            ui::show(Continue_panel, false);
            break;
        }
        default:
            break;
    }
}

// Wars take five steps: cells 1, 2 and 3 are told in turn, 4 or 5 tells how the fight went, and
// the ending is 6 for a defeat or 7 for a victory, with no roll between endings.
void Battle_Panel::Imperator_Continue() {
    switch (current_number) {
        case 0:
            whole_streng = Data_Script ? Data_Script->Streng_ALL() : 0;
            ui::set_text(Con_Description, current_history[1]);
            break;
        case 1:
        case 2:
            ui::set_text(Con_Description, current_history[current_number + 1]);
            break;
        case 3:
            ui::set_text(Con_Description, current_history[fight() ? 4 : 5]);
            break;
        case 4:
            ui::show(Final_panel, true);
            ui::show(Final_button, true);
            if (win) {
                if (audioManager) audioManager->Asound_Win();
                ui::show(Victory_text, true);
            } else {
                if (audioManager) audioManager->Asound_Lose();
                ui::show(Defeat_text, true);
            }
            Final_Method_Imperator(win ? 7 : 6, win);
            ui::show(Continue_button, false);
            ui::show(Continue_panel, false);
            break;
        default:
            break;
    }
}

// A prize is earned, a loss spent; a loss the player cannot afford is not taken at all.
void Battle_Panel::pay(int glory, int money) {
    if (!Data_Script) return;
    // The signs turn because these methods take a cost: a prize of 50 goes in as -50, a loss of
    // -20 as 20. The two are settled separately, so one may be refused and the other taken.
    Data_Script->Glory_Method(-glory);
    Data_Script->Money_Method(-money);
}

void Battle_Panel::Final_Method(int number) {
    ui::set_text(Fin_Description, current_history[number]);
    // The first four prize cells are glory and the last four money, both in the order of the
    // endings: ending 6 takes glory from cell 2 and money from cell 6. The number must therefore
    // be 4 to 7.
    const int g = current_prise[number - 4], m = current_prise[number];
    ui::set_text(Glory_text, g < 0 ? std::to_string(g) : "+ " + FormatNumberWithSpaces(g));
    ui::set_text(Money_text, signed_prize(m));
    pay(g, m);
    if (Power_Script) Power_Script->Army_Lose(number - 4, advantage());
}

void Battle_Panel::Final_Method_Imperator(int number, bool won) {
    ui::set_text(Fin_Description, current_history[number]);
    const int g = current_prise[number - 4], m = current_prise[number];
    ui::set_text(Glory_text, signed_prize(g));
    ui::set_text(Money_text, signed_prize(m));
    pay(g, m);
    // Drawn before the result is looked at, so a lost war uses up a random number too; moving it
    // would change the draws that follow a defeat.
    const int k = process_.random().Range(1, 3);
    if (!won) {
        if (Power_Script) Power_Script->Army_Lose(0, advantage());
        return;
    }
    if (Power_Script) Power_Script->Army_Lose(k, advantage());
    // A war's win: counted and stored, fields for the vassals who fought, the medals and lands.
    const bool third = s_.Row == 11;
    // A reference into the shared state, so that the redraw at the end already sees the new count.
    int& wins = third ? s_.africa_win : s_.emp_win;
    ++wins;
    using Fields = std::array<std::pair<int, int>, 3>;
    const Fields fields =
        third ? Fields{{{1, 500}, {3, 500}, {3, 1500}}} : Fields{{{1, 500}, {2, 500}, {3, 1000}}};
    for (const auto& [vassal, count] : fields) {
        if (Power_Script) Power_Script->VAS_Amount_TMP_Update(vassal, count);
    }
    process_.prefs().SetInt(third ? "africa_win" : "imperator_story", wins);
    third ? Africa_Win() : Emp_Win();
}

// -- Prizes -----------------------------------------------------------------------------------

void Battle_Panel::king_war_won() {
    ++s_.king_win;
    process_.prefs().SetInt("king_win", s_.king_win);
    King_Win();
    // Tests for exactly 4, so that later wins do not bring the message up again.
    if (s_.king_win == 4 && Event_Script) Event_Script->Event_Only_Text_Promt(1);
}

// Gives what a row's victory brings besides glory and money. The number is the ending, 5 to 7 for
// a victory; rows and endings without a case give nothing extra.
void Battle_Panel::Unique_Prise(int row, int variant, int number) {
    Power_Panel* p = Power_Script;
    Business_Panel* b = Business_Script;
    auto villages = [b](int n) {
        // Without a Business_Panel the loop ends at once, and the prizes that go through
        // Power_Panel are still given.
        for (int i = 0; i < n && b; ++i) b->Selo_Buy();
    };
    auto towns = [b](int n) {
        for (int i = 0; i < n && b; ++i) b->Town_Buy();
    };
    switch (row) {
        case 1:
            if (number == 5 && variant == 3) {
                // Set in both places: the shared flag for the running game, the preference to
                // store it.
                process_.state<Buy_Panel::Shared>().book_and_picture[0] = true;
                process_.prefs().SetInt("book_and_picture1", 1);
            }
            break;
        case 4:
            if (number == 5) {
                villages(2);
                if (variant == 3 && p) p->DOM_Selo_TMP_Update(1);
            } else if (number == 6) {
                villages(1);
            }
            break;
        case 5:
            if (number == 5) {
                villages(4);
                towns(2);
                if (p) p->DOM_Selo_TMP_Update(1);
            } else if (number == 6) {
                villages(3);
                towns(1);
                if (p) p->DOM_Selo_TMP_Update(2);
            }
            break;
        case 6:
            // The lower the ending's number, the larger the prize: 5 gives 3, 6 gives 2 and 7
            // gives 1.
            if (number >= 5 && number <= 7 && p) p->DOM_Selo_TMP_Update(8 - number);
            break;
        case 7:
            if (number >= 5 && number <= 7 && p) p->DOM_Castle_TMP_Update(1);
            break;
        case 8:
            if (number >= 5 && number <= 7 && p) p->DOM_Town_TMP_Update(1);
            break;
        case 9:
            if (number >= 5 && number <= 7) {
                const int fields = number == 5 ? 600 : number == 6 ? 400 : 200;
                if (p) {
                    p->VAS_Amount_TMP_Update(1, fields);
                    p->VAS_Amount_TMP_Update(2, fields);
                }
                king_war_won();
            }
            break;
        default:
            break;
    }
}

// -- Medals and lands -------------------------------------------------------------------------

void Battle_Panel::medals(const std::array<ui::Image*, 4>& row, int won,
                          void (Map_Panel::*land)(int)) {
    // Colours the medals up to the number of wins and calls land for each of them. Every redraw
    // starts from the first again: with two wins, land gets 0 and 1 both at Start and after the
    // second win, so it must bear repeated calls for the same index. More than four wins light
    // just the four medals.
    for (int i = 0; i < 4; ++i) {
        if (i < won) {
            if (row[i]) row[i]->SetColor(kWon);
            if (Map_Script) (Map_Script->*land)(i);
        } else if (row[i]) {
            row[i]->SetColor(kNotYet);
        }
    }
}

void Battle_Panel::King_Win() {
    const bool open = s_.king_win >= 4;
    ui::show(Emp_Need, !open);
    if (Emp_Button) Emp_Button->SetInteractable(open);
    medals(WinKing, s_.king_win, &Map_Panel::Kindoms_Lands);
}

void Battle_Panel::Emp_Win() {
    const bool open = s_.emp_win > 3;
    // Unlike the king's message, this one comes with every redraw once four wins are counted, the
    // one in Start included.
    if (open && Event_Script) Event_Script->Event_Only_Text_Promt(2);
    ui::show(Africa_Need, !open);
    if (Africa_Button) Africa_Button->SetInteractable(open);
    medals(WinEmp, s_.emp_win, &Map_Panel::Imperator_Lands);
}

void Battle_Panel::Africa_Win() {
    medals(WinAfrica, s_.africa_win, &Map_Panel::Africa_Lands);
}

// -- Closing ----------------------------------------------------------------------------------

void Battle_Panel::Panel_Close() {
    ui::show(Battle_Messedge, false);
    // Sets going again the timer that Begin_Button stopped. Button_Return has no need to, as its
    // button is hidden once the battle has begun.
    if (DayTime_Script) {
        DayTime_Script->Begin_Timer();
        DayTime_Script->SetTimerDay(GameDayTime::kDayHours);
    }
}

void Battle_Panel::Button_Return() {
    ui::show(Battle_Messedge, false);
}

}  // namespace crown
