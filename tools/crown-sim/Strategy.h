#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Screen.h"

namespace crown::sim {

// A way of playing, as a player would: it reads the screens and taps what it can reach. Each
// day the simulator hands it the game at the start of the day; the strategy acts and leaves the
// rest of the day to the simulator, which ends it (the hourglass, the report, an event).
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string name() const = 0;
    // One day's actions.
    virtual void Day(Screen& s) = 0;
    // Whether to say yes to an event's offer shown now.
    virtual bool Accept(Screen& s) {
        (void)s;
        return false;
    }
};

// The four strategies by name: "worker", "trader", "landlord", "warlord".
const std::vector<std::string>& strategy_names();
// A fresh strategy; nullptr for an unknown name. `seed` drives its own few choices.
std::unique_ptr<Strategy> make_strategy(const std::string& name, unsigned long long seed);

// What a player learns of the shop by looking once at every item: the numbers each card shows.
struct Item {
    std::string name;
    long long price = 0;   // 0 when the card shows none (work)
    long long health = 0;  // a day, or once for work (a cost, negative)
    long long glory = 0;   // a day, or once for work
    long long money = 0;   // upkeep a day (negative), or the pay of a shift
    long long strength = 0;
    long long needs_glory = 0;  // work only
};

// Shared habits of every strategy: look around the shop once, keep fed, clothed and housed,
// work the best shift the glory allows while health lasts.
class Householder : public Strategy {
public:
    Householder();
    void Day(Screen& s) override;

protected:
    // The strategy's own business of the day, before the shifts.
    virtual void Manage(Screen& s) { (void)s; }
    // Whether today's shifts are worked (a battle, say, takes the day instead).
    virtual bool Works(Screen& s) {
        (void)s;
        return true;
    }
    // Money kept back from the household's purchases for the strategy's own plans; it reads
    // only what the strategy already knows, so asking moves no screen.
    virtual long long Keep(Screen& s) {
        (void)s;
        return 0;
    }

    // The catalogue as seen: rows 1 to 14, items 0 to 4.
    std::array<std::array<Item, 5>, 15> shop_{};
    int row_size(int row) const { return row == 11 || row == 12 ? 4 : 5; }

    // Screens.
    bool open_tab(Screen& s, const char* tab);
    bool open_row(Screen& s, int row);
    bool open_item(Screen& s, int row, int item);
    // The item of the row owned now (by the card's name), -1 for none. Read once a day and
    // after each purchase; a strategy whose own doings change what is owned forgets it.
    int owned(Screen& s, int row);
    void forget_owned() { owned_.fill(kUnread); }
    // Buys item `item` of `row` when the money allows; true when bought.
    bool buy(Screen& s, int row, int item);
    // One work shift of the kind shown at (row, item), played on the table of numbers.
    bool shift(Screen& s, int row, int item);

    long long money(Screen& s) const { return s.number(ui_.money); }
    long long health(Screen& s) const { return s.number(ui_.health); }
    long long glory(Screen& s) const { return s.number(ui_.glory); }
    long long reserve(Screen& s) const { return s.number(ui_.reserve); }
    // The day's upkeep as the home screen's balance shows it.
    long long upkeep(Screen& s) const { return s.number(ui_.minus_money); }
    long long income(Screen& s) const { return s.number(ui_.plus_money); }
    long long health_gain(Screen& s) const { return s.number(ui_.plus_health); }

    // The household's purchases: the next food, clothes, remedy and home worth their upkeep.
    void Household(Screen& s);
    // The first village once housed, for the title it brings.
    void Climb(Screen& s);
    // Up to two shifts of the best work open to the glory, keeping `health_floor` health.
    void Work(Screen& s, long long health_floor);

    // The pay of the best shift the glory opens, from the catalogue as seen.
    long long best_pay(Screen& s) const;
    // What a shift of the best work pays, as the last look at the shop showed.
    long long shift_pay_ = 0;
    long long shift_health_ = 0;
    // Health the strategy's own plans need each day beyond the shifts.
    long long health_need_ = 0;

private:
    // The nodes the household reads and taps, kept from one day to the next.
    struct Tab {
        Ref page, button;
    };
    struct Row {
        Ref open, name;
    };
    struct Nodes {
        Tab tabs[6];  // being, belong, business, work, player, power
        Row rows[15];
        Ref money{"game/top_bar/money_text"}, health{"game/top_bar/health_text"},
            glory{"game/top_bar/glory_text"}, reserve{"game/player/reserve"},
            minus_money{"game/player/balance/minus_money"},
            plus_money{"game/player/balance/plus_money"},
            plus_health{"game/player/balance/plus_health"};
        Ref buy{"game/buy"}, left{"game/buy/left"}, right{"game/buy/right"}, name{"game/buy/name"},
            buy_button{"game/buy/buy_button"}, buy_text{"game/buy/buy_button/text"},
            work_button{"game/buy/work_button"}, description{"game/buy/description/text"};
        // The card's lines: health, glory, money, strength; each shown and its text.
        Ref lines[4], line_texts[4];
        Ref shift{"game/shift"}, shift_table{"game/shift/choice/table"},
            shift_begin{"game/shift/menu/begin"}, shift_grid{"game/shift/table/grid"},
            shift_exit{"game/shift/menu/exit"}, shift_exit_with{"game/shift/menu/exit_with"};
        Ref build_button{"game/business/build_button"},
            selo_count{"game/business_build/selo/count"},
            town_count{"game/business_build/town/count"},
            selo_price{"game/business_build/selo/buy/text"},
            selo_buy{"game/business_build/selo/buy"}, build_back{"game/business_build/back"};
    };
    Nodes ui_;
    // The table of numbers' cells as last seen, and their numbers.
    std::vector<std::string> cell_ids_;
    unsigned long long cells_shape_ = 0;
    std::vector<Ref> cells_, cell_texts_;

    const Tab* tab(const char* name) const;
    static constexpr int kUnread = -2;
    std::array<int, 15> owned_{};
    // The row whose card the buy screen shows, 0 when none is known.
    int card_row_ = 0;
    void Learn(Screen& s);
    bool learned_ = false;
    int days_ = 0;
    bool has_village_ = false;
    int pictures_ = 0;
};

}  // namespace crown::sim
