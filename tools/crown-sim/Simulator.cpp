/*
 * Plays a game held in memory day after day with a chosen strategy and records how it fares. The
 * constructor sets up the store, the game, a Screen and the checker; each Step() lets the strategy
 * act, ends the day through the same Screen and reads the result into a row from which marks,
 * titles and failures are kept. The strategy is handed only the Screen, while the record is read
 * straight from the game's shared state. When the set-up fails, Step() returns false at once and
 * climb() still gives the reason.
 */
#include "Simulator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include "ui/UiModel.h"

#include "Fixes.h"
#include "Invariants.h"
#include "ProbeGame.h"
#include "Screen.h"
#include "Strategy.h"
#include "engine/Process.h"
#include "platform/PrefStore.h"
#include "power/Power_Panel.h"
#include "power/YDomaine_Panel.h"
#include "shop/Buy_Panel.h"
#include "stats/Data_Money.h"
#include "trade/Business_Panel.h"

namespace crown::sim {

namespace {

// Has to stay in ascending order, since Step() walks it with a single index that never goes back.
constexpr int kMarks[] = {30, 100, 365, 730};

// The simulator's own reading of the game, for the record: what the rules hold, not what a
// strategy may see.
DayRow record(Process& p) {
    const auto& d = p.state<Data_Money::Shared>();
    const auto& b = p.state<Business_Panel::Shared>();
    const auto& dom = p.state<YDomaine_Panel::Shared>();
    const auto& pow = p.state<Power_Panel::Shared>();
    DayRow r;
    r.day = d.day;
    r.health = d.health;
    r.glory = d.glory;
    r.money = d.money;
    r.titul = d.titul;
    r.villages = b.selo_number;
    r.towns = b.town_number;
    r.domains = dom.amount_selo + dom.amount_town + dom.amount_castle;
    r.army = pow.amount_peasant + pow.amount_regular + pow.amount_soldat;
    r.loan = p.prefs().GetInt("borrow_amount");
    return r;
}

std::string possessions(Process& p) {
    const auto& shop = p.state<Buy_Panel::Shared>();
    const auto& dom = p.state<YDomaine_Panel::Shared>();
    const auto& pow = p.state<Power_Panel::Shared>();
    const auto& b = p.state<Business_Panel::Shared>();
    std::string out;
    // The names follow the indexes of `stuff_and_being`, so their order matters.
    static const char* kRows[8] = {"food",   "clothes", "parties", "care",
                                   "weapon", "armour",  "horse",   "home"};
    for (int r = 0; r < 8; ++r) {
        if (shop.stuff_and_being[r] > 0)
            out += std::string(kRows[r]) + " " + std::to_string(shop.stuff_and_being[r]) + ", ";
    }
    int books = 0, pictures = 0;
    // The first five places count as books and the other five as pictures: with 0, 1 and 7 set,
    // the text says 2 books and 1 pictures.
    for (int i = 0; i < 10; ++i) (i < 5 ? books : pictures) += shop.book_and_picture[i] ? 1 : 0;
    if (books) out += std::to_string(books) + " books, ";
    if (pictures) out += std::to_string(pictures) + " pictures, ";
    for (int w = 0; w < 2; ++w) {
        if (shop.business_workshop[w] > 0)
            out += (w == 0 ? "yield workshop " : "storehouse ") +
                   std::to_string(shop.business_workshop[w]) + ", ";
    }
    // Villages and towns are written even at 0, so the comma left by the parts before them always
    // has something after it.
    out += std::to_string(b.selo_number) + " villages, " + std::to_string(b.town_number) +
           " towns, domains " + std::to_string(dom.amount_selo) + "/" +
           std::to_string(dom.amount_town) + "/" + std::to_string(dom.amount_castle) + ", army " +
           std::to_string(pow.amount_peasant) + "/" + std::to_string(pow.amount_regular) + "/" +
           std::to_string(pow.amount_soldat);
    const int loan = p.prefs().GetInt("borrow_amount");
    if (loan > 0) out += ", owes " + std::to_string(loan);
    return out;
}

// An advertisement over the screen: skipped as soon as it can be, or closed once it has played.
void sit_out_ads(Screen& s) {
    // Waits a second only when neither button can be tapped, then looks again. The limit of 30
    // turns keeps an advertisement that won't close from holding up the run for ever.
    for (int i = 0; i < 30 && s.shown("game/ad"); ++i) {
        if (!s.tap("game/ad/skip") && !s.tap("game/ad/close")) s.wait(1.0);
    }
}

// Ends the day as a player would once the strategy is done: the hourglass when hours are left,
// the report read and closed, an event answered.
void end_day(Screen& s, Strategy& strategy) {
    // Leave whatever sub-screen is open for the home screen, so the report finds it there.
    s.wait(1.0);
    sit_out_ads(s);
    // A report already on screen means the day is over, so the hourglass is left alone.
    if (!s.shown("game/day_report")) {
        s.tap("game/top_bar/next_day");
        s.wait(1.0);
    }
    // An advertisement may lie over the report and block the tap, so it is cleared on each turn.
    // The short wait gives the game one frame to react before the report is looked for again.
    for (int i = 0; i < 4 && s.shown("game/day_report"); ++i) {
        sit_out_ads(s);
        s.tap("game/day_report/close");
        s.wait(1.0 / 60.0);
    }
    sit_out_ads(s);
    for (int i = 0; i < 4 && s.shown("game/event"); ++i) {
        if (s.shown("game/event/offer")) {
            // If the chosen answer can't be tapped, the event is closed instead.
            if (!s.tap(strategy.Accept(s) ? "game/event/offer/yes" : "game/event/offer/no"))
                s.tap("game/event/close");
        } else {
            s.tap("game/event/close");
        }
        s.wait(1.0 / 60.0);
    }
    for (int i = 0; i < 4 && s.shown("game/ask_panel"); ++i) s.tap("game/ask_panel/close");
}

}  // namespace

const char* csv_header() {
    return "day,health,glory,money,titul,villages,towns,domains,army,loan";
}

struct Simulation::Impl {
    SimOptions o;
    Climb c;
    std::unique_ptr<Strategy> strategy;
    probe::Game game;
    std::unique_ptr<Screen> screen;
    probe::Fixes fixes;
    std::unique_ptr<probe::Invariants> invariants;
    probe::Action day_action;
    std::size_t mark = 0;
    DayRow row;
    // Set only at the end of a complete set-up, and cleared when the day won't end or too many
    // checks fail.
    bool alive = false;
};

Simulation::Simulation(const SimOptions& options) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.o = options;
    m.c.strategy = m.o.strategy;
    m.c.seed = m.o.seed;
    m.strategy = make_strategy(m.o.strategy, m.o.seed);
    if (!m.strategy) {
        m.c.failures.push_back("no strategy called \"" + m.o.strategy + "\"");
        return;
    }
    auto store = std::make_unique<MemoryPrefStore>();
    // The save is written before the game is made, so that the game finds it in its store and can
    // be continued.
    probe::write_continuing_game(*store);
    m.game = probe::make_game(std::move(store), m.o.assets, m.o.seed);
    if (!m.game.started || !probe::continue_game(*m.game.process)) {
        m.c.failures.push_back("the game did not start");
        return;
    }
    m.screen = std::make_unique<Screen>(*m.game.process);
    m.screen->trace = m.o.trace;
    m.invariants = std::make_unique<probe::Invariants>(*m.game.process, *m.game.log, m.fixes);
    // The same action is handed to every check: a day is checked as a whole, with closing its
    // report as the step just taken.
    m.day_action.kind = probe::Action::Tap;
    m.day_action.id = "game/day_report/close";
    // Step() tells that a day has ended by comparing with this row, so it is needed before the
    // first one.
    m.row = record(*m.game.process);
    m.alive = true;
}

Simulation::~Simulation() {
    if (impl_) {
        // The Screen's destructor takes its observers off the process, so it has to run while the
        // game is still there. Resetting here ensures that whatever the order of Impl's fields.
        impl_->invariants.reset();
        impl_->screen.reset();
    }
}

bool Simulation::Step() {
    Impl& m = *impl_;
    if (!m.alive) return false;
    Process& p = *m.game.process;
    Climb& c = m.c;
    const int before = m.row.day;
    // One day may take several rounds of strategy and end_day(). Four are allowed, `tries` 0 to 3;
    // if the day is still the same after them, the run ends with a failure.
    for (int tries = 0; m.row.day == before; ++tries) {
        if (tries > 3) {
            c.failures.push_back("day " + std::to_string(before) + ": the day does not end");
            m.alive = false;
            return false;
        }
        sit_out_ads(*m.screen);
        m.strategy->Day(*m.screen);
        end_day(*m.screen, *m.strategy);
        m.row = record(p);
    }
    const DayRow& row = m.row;
    if (m.o.check) {
        for (const std::string& f : m.invariants->Check(m.day_action))
            c.failures.push_back("day " + std::to_string(row.day) + ": " + f);
        // The run stops after this day, but the day is still counted and written out below.
        if (c.failures.size() > 20) m.alive = false;
    }
    ++c.days_played;
    if (row.titul >= 1 && row.titul <= 9) {
        // A jump in title fills the steps between: from 2 to 4, both 3 and 4 get today's day. 0
        // stands for "not reached", so a title lost and won again keeps its first day.
        for (int t = 1; t <= row.titul; ++t) {
            if (c.title_day[t] == 0) c.title_day[t] = row.day;
        }
    }
    if (row.domains > 0 && c.first_domain_day == 0) c.first_domain_day = row.day;
    if (row.health == 0) ++c.zero_days[0];
    if (row.glory == 0) ++c.zero_days[1];
    if (row.money == 0) ++c.zero_days[2];
    // A loop and not a single test, so that a day that passes two marks at once records its row
    // for both.
    while (m.mark < std::size(kMarks) && row.day >= kMarks[m.mark]) {
        c.marks.push_back(row);
        ++m.mark;
    }
    if (m.o.csv) {
        *m.o.csv << row.day << ',' << row.health << ',' << row.glory << ',' << row.money << ','
                 << row.titul << ',' << row.villages << ',' << row.towns << ',' << row.domains
                 << ',' << row.army << ',' << row.loan << '\n';
    }
    if (m.o.progress) m.o.progress(c.days_played);
    return m.alive;
}

// Can be called at any time: the last row and the possessions are brought up to date on each call.
// The reference lasts as long as the Simulation.
const Climb& Simulation::climb() {
    Impl& m = *impl_;
    m.c.last = m.row;
    if (m.game.process) m.c.owned = possessions(*m.game.process);
    return m.c;
}

Climb simulate(const SimOptions& o) {
    Simulation sim(o);
    for (int n = 0; n < o.days && sim.Step(); ++n) {
    }
    // Returned by value, so the result is copied out before `sim` is destroyed.
    return sim.climb();
}

void print_report(const std::vector<Climb>& climbs, std::ostream& out) {
    for (const Climb& c : climbs) {
        out << c.strategy << " (seed " << c.seed << ", " << c.days_played << " days)\n";
        out << "  first day at title:";
        // Gives a line such as " 1:12 2:40 3:-", where the dash is a title never reached.
        for (int t = 1; t <= 9; ++t) {
            out << ' ' << t << ':';
            if (c.title_day[t] > 0) {
                out << c.title_day[t];
            } else {
                out << '-';
            }
        }
        out << "\n  first domain: ";
        if (c.first_domain_day > 0) {
            out << "day " << c.first_domain_day;
        } else {
            out << "none";
        }
        // The places are health, glory and money, in the order in which Step() counts them.
        out << "\n  days ended at 0: health " << c.zero_days[0] << ", glory " << c.zero_days[1]
            << ", money " << c.zero_days[2] << '\n';
        for (const DayRow& m : c.marks) {
            out << "  day " << m.day << ": money " << m.money << ", glory " << m.glory
                << ", health " << m.health << ", title " << m.titul << '\n';
        }
        out << "  owned at the end: " << c.owned << '\n';
        for (const std::string& f : c.failures) out << "  FAILED " << f << '\n';
    }
}

}  // namespace crown::sim
