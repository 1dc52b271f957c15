/*
 * Keeps which of fourteen technologies are known, runs one research at a time, and draws the tree
 * and the detail box. Awake loads the stored flags into the shared state and must run before
 * Start, which derives from them the limits kept in other panels' state. Tech_Box_Choice selects a
 * technology, Buy_Tech pays for the selected one and starts its countdown, and EveryDay_Tech
 * counts down, grants it at the end and derives the limits again. Callers pass numbers from 1 to
 * 14, while the private drawing helpers take an index from 0 to 13.
 */
#include "power/B_Tech_Panel.h"

#include <string>

#include "common/Format.h"
#include "engine/Process.h"
#include "power/YDomaine_Panel.h"
#include "power/YPeople_Panel.h"
#include "stats/Data_Money.h"

namespace crown {

B_Tech_Panel::B_Tech_Panel(Process& process)
    : process_(process), s_(process.state<B_Tech_Panel::Shared>()) {}

// The order matters: UpdateLocale applies slot n of the text cache to tech_des[n], so the key of
// technology 1 has to come first.
std::vector<std::string> B_Tech_Panel::locale_keys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= kTechs; ++n) keys.push_back("tech_des_" + std::to_string(n));
    return keys;
}

// A flag other than 0 or 1 is no knowledge: it leaves the technology unknown.
void B_Tech_Panel::Awake() {
    PrefStore& prefs = process_.prefs();
    for (int n = 1; n <= kTechs; ++n) {
        const int v = prefs.GetInt("tech_is_" + std::to_string(n));
        s_.tech_is[n - 1] = v == 1;
    }
    s_.tech_researching = prefs.GetInt("tech_researching");
    s_.researching_remnant = prefs.GetInt("researching_remnant");
}

void B_Tech_Panel::Start() {
    Amount_Funcioner(process_);
    Limit_People(process_);
    Corruption(process_);
}

// A number outside 1 to 14 counts as not known. The range test stays in front because it guards
// the index.
bool B_Tech_Panel::TrueYes(const Process& process, int number) {
    const Shared& s = process.state<B_Tech_Panel::Shared>();
    return number >= 1 && number <= kTechs && s.tech_is[number - 1];
}

// The number of known technologies among the seven listed, 0 to 7, picks the entry in both tables;
// which ones they are makes no difference. With 2, 3 and 4 known, k is 3 and the limits become 20
// and 2. A longer list needs longer tables.
void B_Tech_Panel::Amount_Funcioner(Process& process) {
    static constexpr int kMer[8] = {0, 10, 10, 20, 30, 40, 60, 100};
    static constexpr int kGuber[8] = {0, 0, 2, 2, 3, 4, 6, 10};
    int k = 0;
    for (int n : {2, 3, 4, 6, 10, 12, 13}) k += TrueYes(process, n) ? 1 : 0;
    YDomaine_Panel::Shared& d = process.state<YDomaine_Panel::Shared>();
    d.limit_mer = kMer[k];
    d.limit_guber = kGuber[k];
}

// The later line wins, so 14 gives 2400 with or without 11. When neither is known, the limit keeps
// the value it already had.
void B_Tech_Panel::Limit_People(Process& process) {
    YDomaine_Panel::Shared& d = process.state<YDomaine_Panel::Shared>();
    if (TrueYes(process, 11)) d.limit_tech_worker = 2000;
    if (TrueYes(process, 14)) d.limit_tech_worker = 2400;
}

// The factors replace one another and do not multiply: with 5 and 7 known, k ends at 0.7. The
// order of the tests therefore decides the result.
void B_Tech_Panel::Corruption(Process& process) {
    float k = 1.0f;
    if (TrueYes(process, 5)) k = 0.9f;
    if (TrueYes(process, 7)) k = 0.7f;
    if (TrueYes(process, 8)) k = 0.5f;
    if (TrueYes(process, 9)) k = 0.2f;
    process.state<YPeople_Panel::Shared>().coruption_k = k;
}

void B_Tech_Panel::UpdateLocale(Process& process) {
    Shared& s = process.state<B_Tech_Panel::Shared>();
    if (s.texts.unchanged(process)) return;
    for (std::size_t n = 0; n < kTechs; ++n) s.texts.apply(process, n, s.tech_des[n]);
}

// -- Research ---------------------------------------------------------------------------------

void B_Tech_Panel::EveryDay_Tech() {
    // Completion happens on the call that finds the countdown at 0, so a technology of 5 days
    // counts down on five calls and is granted on the sixth.
    const int t = s_.tech_researching;
    if (t == 0) return;
    PrefStore& prefs = process_.prefs();
    if (s_.researching_remnant <= 0) {
        // A stored number outside the tree grants nothing, yet it is cleared below, so that it
        // cannot keep Buy_Tech blocked.
        if (t >= 1 && t <= kTechs) {
            s_.tech_is[t - 1] = true;
            prefs.SetInt("tech_is_" + std::to_string(t), 1);
        }
        s_.tech_researching = 0;
        prefs.SetInt("tech_researching", 0);
        // These read the flags through TrueYes, so they have to follow the grant above.
        Amount_Funcioner(process_);
        Limit_People(process_);
        Corruption(process_);
    } else {
        --s_.researching_remnant;
        prefs.SetInt("researching_remnant", s_.researching_remnant);
    }
}

void B_Tech_Panel::Buy_Tech() {
    const int c = s_.currentBox_tech;
    // The range test comes first because c - 1 is used as an index right after it.
    if (c < 1 || c > kTechs || s_.tech_is[c - 1] || s_.tech_researching != 0 || !Data_Script)
        return;
    const Data_Money::Shared& hub = process_.state<Data_Money::Shared>();
    // Both prices or neither: the button only offers what both can pay for.
    if (hub.money < tech_money_cost[c - 1] || hub.glory < tech_glory_cost[c - 1]) return;
    s_.tech_researching = c;
    s_.researching_remnant = tech_res_time[c - 1];
    Data_Script->Money_Method(tech_money_cost[c - 1]);
    Data_Script->Glory_Method(tech_glory_cost[c - 1]);
    // Storing both values lets Awake pick up the countdown where it stood.
    PrefStore& prefs = process_.prefs();
    prefs.SetInt("tech_researching", s_.tech_researching);
    prefs.SetInt("researching_remnant", s_.researching_remnant);
    if (Box_Button) Box_Button->SetInteractable(false);
    ui::set_text(tech_timer_TMP, std::to_string(s_.researching_remnant));
    ui::show(tech_button_TMP, false);
    ui::show(tech_button_done_TMP, false);
    if (GoldenShadows[c - 1]) GoldenShadows[c - 1]->SetColor(kResearch);
}

// -- The screen -------------------------------------------------------------------------------

void B_Tech_Panel::Open_Tech_Panel() {
    Actual_Tech();
    Tech_Box_Choice(1);
}

void B_Tech_Panel::Actual_Tech_Next(int num) {
    ui::show(GoldenShadows[num], true);
    if (Teches[num]) Teches[num]->SetInteractable(true);
    if (Tech_Image[num]) Tech_Image[num]->SetColor(kActive);
}

void B_Tech_Panel::Actual_Tech_Is(int num) {
    ui::show(GoldenShadows[num], false);
    if (Teches[num]) Teches[num]->SetInteractable(true);
    if (Tech_Image[num]) Tech_Image[num]->SetColor(kActive);
}

// Resets the whole tree to locked, then reopens what the known flags allow, so it can be called
// again at any time without leftovers from the last drawing.
void B_Tech_Panel::Actual_Tech() {
    for (int i = 0; i < kTechs; ++i) {
        ui::show(GoldenShadows[i], false);
        if (Teches[i]) Teches[i]->SetInteractable(false);
        if (Tech_Image[i]) Tech_Image[i]->SetColor(kInactive);
    }
    const auto known = [this](int n) { return s_.tech_is[n - 1]; };
    if (!known(1)) {
        Actual_Tech_Next(0);
    } else {
        Actual_Tech_Is(0);
        Actual_Tech_Next(1);
    }
    static constexpr std::pair<int, int> kOpens[] = {{2, 3},  {3, 4},   {3, 6},  {4, 5},
                                                     {5, 7},  {6, 8},   {7, 9},  {8, 10},
                                                     {9, 11}, {10, 12}, {11, 14}};
    // Later pairs overwrite earlier ones: a technology is first marked open as `next` and then
    // marked known when it comes up as `done`, so the pairs must stay in that order. With 1, 2 and
    // 3 known, 3 is opened by the first pair, marked known by the second, and 4 and 6 stay open.
    for (const auto& [done, next] : kOpens) {
        if (!known(done)) continue;
        Actual_Tech_Is(done - 1);
        Actual_Tech_Next(next - 1);
    }
    if (known(12)) Actual_Tech_Is(11);
    if (known(14)) Actual_Tech_Is(13);
    // Technology 13 is the one with two prerequisites, which is why it is not in the table of
    // pairs.
    if (known(12) && known(14)) Actual_Tech_Next(12);
    if (known(13)) Actual_Tech_Is(12);
}

// Fills the bar by the share of days done, and empties it for a technology not being researched.
// With 5 days in total and 2 left, the fill is 3 / 5 = 0.6.
void B_Tech_Panel::Tech_Timer(int num) {
    if (!Blue_timer) return;
    const int days = tech_res_time[num];
    Blue_timer->SetFill(num + 1 == s_.tech_researching
                            ? static_cast<float>(days - s_.researching_remnant) /
                                  static_cast<float>(days)
                            : 0.0f);
}

void B_Tech_Panel::Tech_Box_Cost(int num) {
    const int money = tech_money_cost[num], glory = tech_glory_cost[num], days = tech_res_time[num];
    shown_money_.Set(money_cost_TMP, money, [money] { return FormatNumberWithSpaces(money); });
    shown_glory_.Set(glory_cost_TMP, glory, [glory] { return FormatNumberWithSpaces(glory); });
    shown_days_.Set(time_cost_TMP, days, [days] { return FormatNumberWithSpaces(days); });
    const Data_Money::Shared& hub = process_.state<Data_Money::Shared>();
    if (Box_Button) {
        Box_Button->SetInteractable(hub.money >= tech_money_cost[num] &&
                                    hub.glory >= tech_glory_cost[num] && !s_.tech_is[num] &&
                                    s_.tech_researching == 0);
    }
    ui::set_text(tech_des_TMP, s_.tech_des[num]);
}

// While a research runs, the remaining days appear for whichever unknown technology is in the box,
// even if another one is being researched.
void B_Tech_Panel::Tech_Box_OrDone(int num) {
    ui::show(tech_button_TMP, false);
    ui::show(tech_button_done_TMP, false);
    ui::set_text(tech_timer_TMP, " ");
    if (s_.tech_is[num]) {
        ui::show(tech_button_done_TMP, true);
    } else if (s_.tech_researching == 0) {
        ui::show(tech_button_TMP, true);
    } else {
        ui::set_text(tech_timer_TMP, std::to_string(s_.researching_remnant));
    }
}

// Turns the number into the helpers' index. An invalid number leaves the box and the selection
// Buy_Tech relies on as they were.
void B_Tech_Panel::Tech_Box_Choice(int num) {
    if (num < 1 || num > kTechs) return;
    Tech_Timer(num - 1);
    s_.currentBox_tech = num;
    if (Tech_Ob_Image) Tech_Ob_Image->SetSprite("tech_" + std::to_string(num));
    Tech_Box_Cost(num - 1);
    Tech_Box_OrDone(num - 1);
}

}  // namespace crown
